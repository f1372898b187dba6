// The annotation's text dialog: "OK" trims the ends and keeps line breaks, Enter breaks the line
// instead of confirming, and cancelling answers nothing.

#include "oberflaeche/seiten/leinwand/TextAnnotationDialog.h"

#include "../../FensterDruck.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace textannotationdialogtest {

using namespace Qt::StringLiterals;

TEST(TextAnnotationDialog, OkKuerztDieRaenderEnterBrichtDieZeile)
{
    std::optional<QString> antwort;
    int antworten = 0;
    auto *d = new TextAnnotationDialog(
        {},
        [&](std::optional<QString> a) {
            antwort = std::move(a);
            ++antworten;
        },
        nullptr);
    d->show();
    d->feld()->setPlainText(u"  Verteiler"_s);
    d->feld()->moveCursor(QTextCursor::End);
    QTest::keyClick(d->feld(), Qt::Key_Return);
    QTest::keyClicks(d->feld(), u"UG  "_s);
    EXPECT_EQ(antworten, 0);
    fensterdruck::druecke(d->findChild<QPushButton *>(u"textAnnotationOk"_s));
    ASSERT_TRUE(antwort);
    EXPECT_EQ(*antwort, u"Verteiler\nUG"_s);
    EXPECT_EQ(antworten, 1);
}

TEST(TextAnnotationDialog, AbbrechenAntwortetNichts)
{
    std::optional<QString> antwort = u"x"_s;
    auto *d = new TextAnnotationDialog(
        u"alt"_s, [&](std::optional<QString> a) { antwort = std::move(a); }, nullptr);
    fensterdruck::druecke(d->findChild<QPushButton *>(u"textAnnotationAbbrechen"_s));
    EXPECT_FALSE(antwort);
}

} // namespace textannotationdialogtest
