#include "oberflaeche/design/UmbruchText.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include <functional>
#include <gtest/gtest.h>

namespace umbruchtexttest {

using namespace Qt::StringLiterals;

struct Aenderung
{
    const char *name;
    std::function<void(QLabel &)> anwenden;
};

// Each change a page or the style sheet makes to a text after it was measured: the remembered
// sizes must give way, so the text measures as a plain wrapping label built in that state does.
// (A plain label that went through the same keeps a stale hint after a change of its least or
// greatest width; the fresh one is what a layout should get.)
TEST(UmbruchText, MisstNachJederAenderungWieEinGewoehnlichesLabel)
{
    const QString anfang = u"🏢 Bürogebäude mit einer Beschreibung, die umbrechen muss"_s;
    const Aenderung faelle[] = {
        {"text", [](QLabel &l) { l.setText(l.text() + u" und noch viel mehr Worte dahinter"_s); }},
        {"schrift",
         [](QLabel &l) {
             QFont f = l.font();
             f.setPixelSize(28);
             l.setFont(f);
         }},
        {"raender", [](QLabel &l) { l.setContentsMargins(30, 4, 50, 9); }},
        {"rand", [](QLabel &l) { l.setMargin(12); }},
        {"einzug", [](QLabel &l) { l.setIndent(40); }},
        {"rahmen", [](QLabel &l) { l.setFrameStyle(QFrame::Box | QFrame::Plain); }},
        {"mindestbreite", [](QLabel &l) { l.setMinimumWidth(300); }},
        {"hoechstbreite", [](QLabel &l) { l.setMaximumWidth(90); }},
        {"ohneUmbruch", [](QLabel &l) { l.setWordWrap(false); }},
        {"reicherText", [](QLabel &l) { l.setText(u"<b>fett</b><br>zweite<br>dritte"_s); }},
        {"stilBlatt", [](QLabel &l) { l.setStyleSheet(u"padding: 14px; font-size: 24px;"_s); }},
        {"bild",
         [](QLabel &l) {
             QPixmap bild(20, 20);
             bild.fill(Qt::red);
             l.setPixmap(bild);
         }},
    };
    const int breiten[] = {60, 140, 400};
    for (const Aenderung &fall : faelle) {
        // once in a state another label measured before, once in one no label did
        for (const QString &beginn : {anfang, anfang + u' ' + QString::fromLatin1(fall.name)}) {
            SCOPED_TRACE(fall.name);
            UmbruchText gemerkt(beginn);
            QLabel vergleich(beginn);
            vergleich.setWordWrap(true);
            (void)gemerkt.sizeHint();
            (void)gemerkt.minimumSizeHint();
            for (int b : breiten)
                (void)gemerkt.heightForWidth(b);
            fall.anwenden(gemerkt);
            fall.anwenden(vergleich);
            gemerkt.ensurePolished();
            vergleich.ensurePolished();
            EXPECT_EQ(gemerkt.sizeHint(), vergleich.sizeHint());
            EXPECT_EQ(gemerkt.minimumSizeHint(), vergleich.minimumSizeHint());
            for (int b : breiten)
                EXPECT_EQ(gemerkt.heightForWidth(b), vergleich.heightForWidth(b)) << b;
        }
    }
}

// Beyond the handful of widths it keeps, older answers make room and every width is still
// answered as measured.
TEST(UmbruchText, VieleBreitenBleibenRichtig)
{
    const QString text = u"Ein Satz, der bei jeder Breite anders umbricht und so fort"_s;
    UmbruchText gemerkt(text);
    QLabel vergleich(text);
    vergleich.setWordWrap(true);
    for (int runde = 0; runde < 2; ++runde)
        for (int b = 30; b < 400; b += 17)
            ASSERT_EQ(gemerkt.heightForWidth(b), vergleich.heightForWidth(b)) << b;
}

} // namespace umbruchtexttest
