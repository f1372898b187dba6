#pragma once

#include "FensterEingabe.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScrollArea>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>

// A control below the fold is reached as a user reaches it: the page is scrolled until it shows,
// then it is pressed through the window. A control that is still covered afterwards fails the
// test, since a user could not press it either.
namespace fenstereingabe {

inline void blaettereZu(QWidget *w)
{
    for (QWidget *v = w->parentWidget(); v; v = v->parentWidget())
        if (auto *flaeche = qobject_cast<QScrollArea *>(v); flaeche && flaeche->widget())
            if (flaeche->widget()->isAncestorOf(w))
                flaeche->ensureWidgetVisible(w, 0, 40);
    // posted moves only: a timer a test set for the coming dialog must not fire before the press
    QCoreApplication::sendPostedEvents();
}

// Where a user presses: a check box reacts on its box and label only, not on the empty rest of
// a stretched row.
inline QPoint druckpunkt(QWidget *w)
{
    if (auto *box = qobject_cast<QCheckBox *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box).center();
    }
    return w->rect().center();
}

inline bool liegtFrei(QWidget *w)
{
    QWidget *fenster = w->window();
    const QPoint mitte = w->mapTo(fenster, druckpunkt(w));
    QWidget *oben = fenster->childAt(mitte);
    return oben && (oben == w || w->isAncestorOf(oben));
}

inline void blaettereUndKlicke(QWidget *w)
{
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is hidden";
    blaettereZu(w);
    QWidget *oben = w->window()->childAt(w->mapTo(w->window(), druckpunkt(w)));
    ASSERT_TRUE(liegtFrei(w)) << w->objectName().toStdString() << " is covered by "
                              << (oben ? oben->metaObject()->className() : "nothing") << " "
                              << (oben ? oben->objectName().toStdString() : std::string());
    QWidget *fenster = w->window();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      w->mapTo(fenster, druckpunkt(w)),
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QApplication::processEvents();
}

// A press reaches its slot only after the release, and a modal dialog runs its own loop; `tun`
// runs inside that loop once the dialog is up, however long the press took.
inline void wennModal(std::function<void(QWidget *)> tun, int versuche = 500)
{
    QTimer::singleShot(5, [tun = std::move(tun), versuche]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            tun(modal);
        else if (versuche > 0)
            wennModal(std::move(tun), versuche - 1);
        else
            ADD_FAILURE() << "no modal dialog came up";
    });
}

// The same for a step that reads the dialog itself through QApplication::activeModalWidget().
inline void nachDruck(std::function<void()> tun)
{
    wennModal([tun = std::move(tun)](QWidget *) { tun(); });
}

} // namespace fenstereingabe
