#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Presses and typing as a user makes them: addressed to the widget's top-level window, so that
// application event filters, focus and pop-ups see them as they see a real press.
namespace fenstereingabe {

inline void klicke(QWidget *w)
{
    // The window is painted, and so seen and pressed, only once the layouts its last change
    // posted have run: before that a part just shown may still lie at a height of nothing, and
    // the press would land on whatever is under its place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget *fenster = w->window();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      w->mapTo(fenster, w->rect().center()),
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QApplication::processEvents();
}

// Clicks into the field, then types `text` key by key (ASCII only).
inline void tippe(QWidget *feld, const QString &text)
{
    klicke(feld);
    for (const QChar c : text)
        QTest::keyClick(feld->window()->windowHandle(), c.toLatin1());
    QApplication::processEvents();
}

} // namespace fenstereingabe
