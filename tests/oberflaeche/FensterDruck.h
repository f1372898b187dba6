#pragma once

#include "FensterEingabe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// Presses for tests that build a page or dialog on its own: the window is put on screen as the
// user would see it, and a control that is hidden or not yet shown fails loudly instead of
// swallowing the press somewhere else.
namespace fensterdruck {

// Where a user aims: a checkbox or radio button only takes a press on its box and its label, and
// a wide one has empty room beside them.
inline QPoint zielpunkt(QWidget *w)
{
    const bool haken = qobject_cast<QCheckBox *>(w);
    if (!haken && !qobject_cast<QRadioButton *>(w))
        return w->rect().center();
    QStyleOptionButton opt;
    opt.initFrom(w);
    opt.text = static_cast<QAbstractButton *>(w)->text();
    return w->style()
        ->subElementRect(
            haken ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, w)
        .center();
}

inline void druecke(QWidget *w)
{
    ASSERT_TRUE(w);
    QWidget *fenster = w->window();
    if (!fenster->isVisible())
        fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    // what lies below the fold the user scrolls to first
    for (QWidget *p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (auto *rollen = qobject_cast<QScrollArea *>(p)) {
            rollen->ensureWidgetVisible(w, 0, 0);
            QApplication::processEvents();
        }
    ASSERT_TRUE(w->isVisible()) << "verdeckt oder versteckt: " << qPrintable(w->objectName());
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      w->mapTo(fenster, zielpunkt(w)),
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QApplication::processEvents();
}

// A press on a checkbox or radio button that must change it to `an`.
inline void schalte(QAbstractButton *b, bool an)
{
    ASSERT_TRUE(b);
    ASSERT_NE(b->isChecked(), an) << qPrintable(b->objectName());
    druecke(b);
    EXPECT_EQ(b->isChecked(), an) << qPrintable(b->objectName());
}

// The question's button that reads `text`, looked up before the press: pressing it may close
// and delete the question with its buttons.
inline QAbstractButton *knopfMitText(QMessageBox *frage, const QString &text)
{
    if (!frage)
        return nullptr;
    for (QAbstractButton *k : frage->buttons())
        if (k->text() == text)
            return k;
    return nullptr;
}

} // namespace fensterdruck
