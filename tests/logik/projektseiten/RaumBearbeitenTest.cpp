#include "logik/projektseiten/RaumBearbeiten.h"

#include "models/material/Material.h"

#include <QList>

#include <functional>
#include <gtest/gtest.h>

namespace raumbearbeitentest {

using namespace Qt::StringLiterals;
using namespace projektseiten;

TEST(RaumBearbeiten, DeckenhoeheUndEtagenFrage)
{
    struct Fall
    {
        QString text;
        double erwartet;
    };
    // stored 2.5 m: comma and point, clamped to 1..20 m, unreadable keeps what is stored
    for (const Fall &f : {Fall {u"2,8"_s, 2.8},
                          Fall {u" 2.8 "_s, 2.8},
                          Fall {u"25"_s, 20.0},
                          Fall {u"0,5"_s, 1.0},
                          Fall {u"abc"_s, 2.5},
                          Fall {u""_s, 2.5}}) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_DOUBLE_EQ(raumHoeheAus(f.text, 2.5), f.erwartet);
    }
    EtageModel og;
    og.bezeichnung = u"OG"_s;
    og.deckenhoehe = 2.75;
    const auto frage = etagenAnhebungsFrage(2.8, og);
    ASSERT_TRUE(frage);
    EXPECT_EQ(*frage,
              u"Die Deckenhöhe des Raums (2,80 m) liegt über der aktuellen Etagenhöhe (2,75 m).\n\n"
              u"Die Etagenhöhe von „OG\" wird automatisch auf 2,80 m angehoben. Andere Räume auf "
              u"dieser Etage bleiben unverändert."_s);
    // as high as the floor, or lower: nothing to ask
    EXPECT_FALSE(etagenAnhebungsFrage(2.75, og));
    EXPECT_FALSE(etagenAnhebungsFrage(2.5, og));
}

TEST(RaumBearbeiten, VerschmutzungUndReinigung)
{
    struct Fall
    {
        double mf;
        const char *grad;
        int monate;
    };
    for (const Fall &f : {Fall {1.0, "sehr sauber", 60},
                          Fall {0.9, "sehr sauber", 60},
                          Fall {0.85, "normal", 36},
                          Fall {0.8, "normal", 36},
                          Fall {0.7, "verschmutzt", 24},
                          Fall {0.6, "stark verschmutzt", 12},
                          Fall {0.55, "extrem", 6}}) {
        SCOPED_TRACE(f.mf);
        EXPECT_EQ(verschmutzungsgrad(f.mf), QString::fromUtf8(f.grad));
        EXPECT_EQ(autoReinigungMonate(f.mf), f.monate);
    }
}

// The sheet's values land field by field on the room as it is when written: results, outline
// and luminaires that arrived meanwhile stay; no norm chosen keeps the stored one; blank hours
// and months mean automatic.
TEST(RaumBearbeiten, EingabenAnwenden)
{
    RaumModel r;
    r.bezeichnung = u"Büro"_s;
    r.normBereich = u"Bürogebäude – Schreiben"_s;
    r.deckenhoehe = 2.5;
    r.betriebsstundenProJahr = 3000;
    r.reinigungsintervallMonate = 24;
    const RaumEingaben anfang = eingabenAus(r);
    EXPECT_EQ(anfang.hoeheText, u"2,50"_s);
    EXPECT_EQ(anfang.stundenText, u"3000"_s);
    EXPECT_EQ(anfang.monateText, u"24"_s);

    RaumModel jetzt = r;
    jetzt.emMittelwert = 512;
    jetzt.polygon = {{0, 0}, {100, 0}, {100, 100}};
    RaumEingaben e = anfang;
    e.name = u"  Chefbüro "_s;
    e.hoeheText = u"3,1"_s;
    e.wartungsfaktor = 0.82;
    e.stundenText = u""_s;
    e.monateText = u"zwölf"_s;
    e.heizkreise = 3;
    e.reflexionDecke = 0.8;
    eingabenAnwenden(jetzt, e);
    EXPECT_EQ(jetzt.bezeichnung, u"Chefbüro"_s);
    EXPECT_EQ(jetzt.normBereich, u"Bürogebäude – Schreiben"_s);
    EXPECT_DOUBLE_EQ(jetzt.deckenhoehe, 3.1);
    EXPECT_DOUBLE_EQ(jetzt.wartungsfaktor, 0.82);
    EXPECT_EQ(jetzt.betriebsstundenProJahr, 0);
    EXPECT_EQ(jetzt.reinigungsintervallMonate, 0);
    EXPECT_EQ(jetzt.anzahlHeizkreise, 3);
    EXPECT_DOUBLE_EQ(jetzt.reflexionsgradDecke, 0.8);
    EXPECT_EQ(jetzt.emMittelwert, std::optional(512.0));
    EXPECT_EQ(jetzt.polygon.size(), 3);
    e.normText = u"Verkehrsflächen – Flure"_s;
    eingabenAnwenden(jetzt, e);
    EXPECT_EQ(jetzt.normBereich, u"Verkehrsflächen – Flure"_s);
}

// A result holds for the ceiling height, maintenance factor and reflectances it was calculated
// with: a change of any of them marks it stale, while a new name, hours or heating circuits
// leave it current, and a room without a result has nothing to outdate.
TEST(RaumBearbeiten, LichtwerteMachenDasErgebnisVeraltet)
{
    RaumModel r;
    r.bezeichnung = u"Büro"_s;
    r.deckenhoehe = 2.5;
    r.polygon = {{0, 0}, {100, 0}, {100, 100}};
    r.emMittelwert = 512;
    r.uniformitaet = 0.6;
    r.ugr = 18;
    struct Fall
    {
        const char *was;
        std::function<void(RaumEingaben &)> aendern;
        bool veraltet;
    };
    const QList<Fall> faelle {
        {"Deckenhöhe", [](RaumEingaben &e) { e.hoeheText = u"3,0"_s; }, true},
        {"Wartungsfaktor", [](RaumEingaben &e) { e.wartungsfaktor = 0.67; }, true},
        {"Reflexion Decke", [](RaumEingaben &e) { e.reflexionDecke = 0.8; }, true},
        {"Reflexion Wand", [](RaumEingaben &e) { e.reflexionWand = 0.3; }, true},
        {"Reflexion Boden", [](RaumEingaben &e) { e.reflexionBoden = 0.1; }, true},
        {"eine Wand", [](RaumEingaben &e) { e.wandReflexionGesetzt.insert(1, 0.35); }, true},
        {"Name", [](RaumEingaben &e) { e.name = u"Chefbüro"_s; }, false},
        {"Stunden und Heizkreise",
         [](RaumEingaben &e) {
             e.stundenText = u"2000"_s;
             e.heizkreise = 2;
         },
         false},
        // the height typed as stored
        {"gleiche Höhe", [](RaumEingaben &e) { e.hoeheText = u"2,5"_s; }, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        RaumEingaben e = eingabenAus(r);
        f.aendern(e);
        RaumModel jetzt = r;
        EXPECT_EQ(eingabenAnwenden(jetzt, e), f.veraltet);
        EXPECT_EQ(jetzt.ergebnisVeraltet, f.veraltet);
        // the values stay, shown as outdated
        EXPECT_EQ(jetzt.emMittelwert, r.emMittelwert);
        RaumModel ohne = r;
        ohne.emMittelwert.reset();
        EXPECT_FALSE(eingabenAnwenden(ohne, e));
        EXPECT_FALSE(ohne.ergebnisVeraltet);
    }
}

// Walls: "Wand 1" for index 0; a wall's own value, else the room's; a wall taken back shows the
// room's value; applying writes only the changed walls.
TEST(RaumBearbeiten, JeWand)
{
    RaumModel r;
    r.polygon = {{0, 0}, {1, 0}, {1, 1}};
    r.reflexionsgradWand = 0.5;
    r.wandReflexionsgrade = {{0, 0.2}, {2, 0.8}};
    r.wandMaterialIds = {{0, u"a"_s}, {1, u"b"_s}};
    projektseiten::RaumEingaben e = projektseiten::eingabenAus(r);
    EXPECT_EQ(e.waende, 3);
    EXPECT_EQ(projektseiten::wandName(0), u"Wand 1"_s);
    EXPECT_DOUBLE_EQ(projektseiten::wandReflexion(e, 0), 0.2);
    EXPECT_DOUBLE_EQ(projektseiten::wandReflexion(e, 1), 0.5);
    e.wandZurueckgesetzt.insert(0);
    EXPECT_DOUBLE_EQ(projektseiten::wandReflexion(e, 0), 0.5);
    e.wandReflexionGesetzt.insert(1, 0.35);
    EXPECT_DOUBLE_EQ(projektseiten::wandReflexion(e, 1), 0.35);
    // the room as it stands when saving: wall 2 changed elsewhere meanwhile
    RaumModel jetzt = r;
    jetzt.wandReflexionsgrade[2] = 0.9;
    projektseiten::eingabenAnwenden(jetzt, e);
    EXPECT_EQ(jetzt.wandReflexionsgrade, (QMap<int, double> {{1, 0.35}, {2, 0.9}}));
    EXPECT_EQ(jetzt.wandMaterialIds, (QMap<int, QString> {{1, u"b"_s}}));

    r.polygon = {{0, 0}, {1, 0}};
    EXPECT_EQ(projektseiten::eingabenAus(r).waende, 0);
}

// A material picked for a wall brings its reflectance when it has light data and keeps the
// wall's shown one otherwise; a wall without a material of its own shows the room's; a reset
// takes the wall back to the room's values; saving writes only the walls (and the ceiling's or
// floor's material) the user touched.
TEST(RaumBearbeiten, WandMaterial)
{
    RaumModel r;
    r.polygon = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    r.reflexionsgradWand = 0.5;
    r.materialIdWand = u"putz"_s;
    r.wandReflexionsgrade = {{0, 0.2}};
    r.wandMaterialIds = {{0, u"ziegel"_s}};
    projektseiten::RaumEingaben e = projektseiten::eingabenAus(r);
    Material hell;
    hell.id = u"weiss"_s;
    hell.licht = MaterialLicht {0.85};
    Material ohneLicht;
    ohneLicht.id = u"tapete"_s;

    EXPECT_EQ(projektseiten::wandMaterial(e, 0), u"ziegel"_s);
    EXPECT_EQ(projektseiten::wandMaterial(e, 1), u"putz"_s);
    EXPECT_TRUE(projektseiten::wandHatEigenes(e, 0));
    EXPECT_FALSE(projektseiten::wandHatEigenes(e, 1));

    projektseiten::wandMaterialWaehlen(e, 1, hell);
    EXPECT_EQ(projektseiten::wandMaterial(e, 1), u"weiss"_s);
    EXPECT_DOUBLE_EQ(projektseiten::wandReflexion(e, 1), 0.85);
    EXPECT_TRUE(projektseiten::wandHatEigenes(e, 1));
    projektseiten::wandMaterialWaehlen(e, 2, ohneLicht);
    EXPECT_EQ(projektseiten::wandMaterial(e, 2), u"tapete"_s);
    EXPECT_DOUBLE_EQ(projektseiten::wandReflexion(e, 2), 0.5);
    projektseiten::wandZuruecksetzen(e, 0);
    EXPECT_EQ(projektseiten::wandMaterial(e, 0), u"putz"_s);
    EXPECT_DOUBLE_EQ(projektseiten::wandReflexion(e, 0), 0.5);
    EXPECT_FALSE(projektseiten::wandHatEigenes(e, 0));

    // wall 3 painted on the canvas while the sheet was open
    RaumModel jetzt = r;
    jetzt.wandMaterialIds.insert(3, u"beton"_s);
    jetzt.wandReflexionsgrade.insert(3, 0.4);
    projektseiten::eingabenAnwenden(jetzt, e);
    EXPECT_EQ(jetzt.wandMaterialIds,
              (QMap<int, QString> {{1, u"weiss"_s}, {2, u"tapete"_s}, {3, u"beton"_s}}));
    EXPECT_EQ(jetzt.wandReflexionsgrade, (QMap<int, double> {{1, 0.85}, {3, 0.4}}));
    EXPECT_EQ(jetzt.materialIdWand, u"putz"_s);

    // ceiling and floor: written only when picked or removed in the sheet
    RaumModel gemalt = r;
    gemalt.materialIdDecke = u"holz"_s;
    gemalt.materialIdBoden = u"fliese"_s;
    e.materialIdBoden.reset();
    e.materialBodenGeaendert = true;
    projektseiten::eingabenAnwenden(gemalt, e);
    EXPECT_EQ(gemalt.materialIdDecke, u"holz"_s);
    EXPECT_FALSE(gemalt.materialIdBoden);

    // picked after a reset: the material is the wall's again, the removed reflectance stays gone
    projektseiten::wandMaterialWaehlen(e, 0, ohneLicht);
    EXPECT_EQ(projektseiten::wandMaterial(e, 0), u"tapete"_s);
    RaumModel spaeter = r;
    projektseiten::eingabenAnwenden(spaeter, e);
    EXPECT_EQ(spaeter.wandMaterialIds.value(0), u"tapete"_s);
    EXPECT_FALSE(spaeter.wandReflexionsgrade.contains(0));
}

} // namespace raumbearbeitentest
