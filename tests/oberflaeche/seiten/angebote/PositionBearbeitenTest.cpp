#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/seiten/angebote/PositionBearbeitenDialog.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

AngebotPosition zeile()
{
    AngebotPosition p = AngebotPosition::neu(u" Panel LED "_s, AngebotKategorie::leuchten, 0.333);
    p.einheit = u"Stk"_s;
    p.ekProEinheitInCent = 1250;
    p.aufschlagProzent = 24.6;
    p.lieferantId = u"L1"_s;
    p.vkProEinheitInCentOverride = 2000;
    return p;
}

} // namespace

// Confirmed unchanged, the line keeps its values but for trimmed texts, the shown markup and a
// quantity of two decimals; then typed values as the sheet reads them.
TEST(PositionBearbeiten, UebernimmtWasGetipptIst)
{
    const AngebotPosition p = zeile();
    {
        PositionBearbeitenDialog d(p);
        const AngebotPosition r = d.ergebnis();
        EXPECT_EQ(r.id, p.id);
        EXPECT_EQ(r.bezeichnung, u"Panel LED"_s);
        EXPECT_DOUBLE_EQ(r.menge, 0.33);
        EXPECT_DOUBLE_EQ(r.aufschlagProzent, 25);
        EXPECT_EQ(r.ekProEinheitInCent, 1250);
        EXPECT_EQ(r.vkProEinheitInCentOverride, 2000);
        EXPECT_EQ(r.lieferantId, u"L1"_s);
        EXPECT_FALSE(d.vkFormular()->isHidden());
    }
    const struct
    {
        QString feld;
        QString wert;
        std::function<void(const AngebotPosition &)> pruefe;
    } faelle[] = {
        {u"ek"_s,
         u"12,5"_s,
         [](const AngebotPosition &r) { EXPECT_EQ(r.ekProEinheitInCent, 1250); }},
        {u"ek"_s,
         u"1.234,56"_s,
         [](const AngebotPosition &r) { EXPECT_EQ(r.ekProEinheitInCent, 0); }},
        {u"einheit"_s, u"  "_s, [](const AngebotPosition &r) { EXPECT_EQ(r.einheit, u"Stk"_s); }},
        {u"menge"_s, u""_s, [](const AngebotPosition &r) { EXPECT_DOUBLE_EQ(r.menge, 0.333); }},
        {u"menge"_s, u"-2,5"_s, [](const AngebotPosition &r) { EXPECT_DOUBLE_EQ(r.menge, -2.5); }},
        {u"bezeichnung"_s,
         u""_s,
         [](const AngebotPosition &r) { EXPECT_TRUE(r.bezeichnung.isEmpty()); }},
    };
    for (const auto &f : faelle) {
        PositionBearbeitenDialog d(p);
        d.formular()->setzeWert(f.feld, f.wert);
        f.pruefe(d.ergebnis());
    }

    // the switch off: the sale price follows purchase price and markup again
    PositionBearbeitenDialog aus(p);
    aus.formular()->setzeWert(u"vkManuell"_s, false);
    QApplication::processEvents();
    EXPECT_TRUE(aus.vkFormular()->isHidden());
    const AngebotPosition r = aus.ergebnis();
    EXPECT_FALSE(r.vkProEinheitInCentOverride);
    EXPECT_EQ(r.vkProEinheitInCent(), 1563); // 12,50 € + 25 %

    // switched on with an empty price: a fixed sale price of 0
    AngebotPosition ohne = p;
    ohne.vkProEinheitInCentOverride.reset();
    PositionBearbeitenDialog an(ohne);
    EXPECT_TRUE(an.vkFormular()->isHidden());
    an.formular()->setzeWert(u"vkManuell"_s, true);
    an.vkFormular()->setzeWert(u"vk"_s, u""_s);
    EXPECT_EQ(an.ergebnis().vkProEinheitInCentOverride, 0);

    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty()) {
        QDir().mkpath(ordner);
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            PositionBearbeitenDialog foto(p);
            foto.show();
            QApplication::processEvents();
            foto.grab().save(QDir(ordner).filePath(dunkel ? u"position-bearbeiten-dunkel.png"_s
                                                          : u"position-bearbeiten-hell.png"_s));
        }
    }
}
