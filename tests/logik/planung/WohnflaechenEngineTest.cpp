#include "logik/planung/WohnflaechenEngine.h"

#include "logik/planung/Din277Engine.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/projekt/Dachschraege.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/RaumWohnflaecheDaten.h"

#include <QtNumeric>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wohnflaechenenginetest {

// areas are sums of a few products; only the last binary digits may differ
constexpr double toleranzM2 = 1e-9;

RaumModel raum(double flaecheM2, const QString &name = u"Zimmer"_s)
{
    RaumModel r;
    r.id = name;
    r.bezeichnung = name;
    r.flaeche = flaecheM2;
    return r;
}

RaumWohnflaecheDaten daten(WoFlVRaumTyp typ, QList<Dachschraege> schraegen = {})
{
    RaumWohnflaecheDaten d;
    d.woflvTyp = typ;
    d.schraegen = std::move(schraegen);
    return d;
}

// The shares of WoFlV § 4: living rooms in full, unheatable winter gardens and swimming pools
// half (Nr. 3), balconies and loggias a quarter as a rule and at most half (Nr. 4); cellars,
// garages and other rooms outside the flat do not belong to the living area (§ 2 Abs. 3).
TEST(WohnflaechenEngine, AnteileNachRaumart)
{
    struct Fall
    {
        WoFlVRaumTyp typ;
        double balkonAnrechnung;
        double bruttoM2;
        double wohnflaecheM2;
    };
    const Fall faelle[] = {
        {WoFlVRaumTyp::wohnraum, 0.25, 20, 20},
        {WoFlVRaumTyp::balkonLoggia, 0.25, 8, 2},
        {WoFlVRaumTyp::balkonLoggia, 0.7, 8, 4},
        {WoFlVRaumTyp::balkonLoggia, -0.1, 8, 0},
        {WoFlVRaumTyp::wintergartenKalt, 0.25, 12, 6},
        {WoFlVRaumTyp::wintergartenWarm, 0.25, 12, 12},
        {WoFlVRaumTyp::schwimmbad, 0.25, 30, 15},
        {WoFlVRaumTyp::kellerAbseits, 0.25, 10, 0},
        {WoFlVRaumTyp::garage, 0.25, 18, 0},
        {WoFlVRaumTyp::treppenhaus, 0.25, 9, 0},
        {WoFlVRaumTyp::sonstigeNutzflaeche, 0.25, 9, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(namensTabelle(f.typ).name(f.typ).toStdString() + " "
                     + std::to_string(f.balkonAnrechnung));
        RaumWohnflaecheDaten d = daten(f.typ);
        d.balkonAnrechnung = f.balkonAnrechnung;
        EXPECT_NEAR(
            WohnflaechenEngine::wohnflaecheM2(raum(f.bruttoM2), d), f.wohnflaecheM2, toleranzM2);
    }
    // without data a room counts as a living room with a level ceiling
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::wohnflaecheM2(raum(14), std::nullopt), 14);
}

TEST(WohnflaechenEngine, HandwerteGehenVor)
{
    RaumWohnflaecheDaten garage = daten(WoFlVRaumTyp::garage);
    garage.manuelleWohnflaecheM2 = 12;
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::wohnflaecheM2(raum(18), garage), 12);
    RaumWohnflaecheDaten wintergarten = daten(WoFlVRaumTyp::wintergartenKalt);
    wintergarten.manuelleBgfM2 = 30;
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::wohnflaecheM2(raum(18), wintergarten), 15);
}

// Clear heights of WoFlV § 4 Nr. 1 and 2: below 1 m nothing counts, from 1 m to below 2 m half,
// from 2 m all; across a slope the height changes linearly.
TEST(WohnflaechenEngine, Dachschraegen)
{
    struct Fall
    {
        Dachschraege schraege;
        double abzugM2;
    };
    const Fall faelle[] = {
        {{1.0, 2.5, 4.0, {}}, 4.0 / 1.5 * 0.5},
        {{2.5, 1.0, 4.0, {}}, 4.0 / 1.5 * 0.5},
        {{0.5, 1.5, 6.0, {}}, 3 + 1.5},
        {{0.8, 0.8, 5.0, {}}, 5},
        {{1.0, 1.0, 5.0, {}}, 2.5},
        {{1.99, 1.99, 5.0, {}}, 2.5},
        {{2.0, 2.0, 5.0, {}}, 0},
        {{0.0, 0.9, 3.0, {}}, 3},
        {{2.1, 3.0, 3.0, {}}, 0},
        {{1.0, 2.5, 0.0, {}}, 0},
        {{1.0, 2.5, -2.0, {}}, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.schraege.minHoeheM) + " … "
                     + std::to_string(f.schraege.maxHoeheM));
        EXPECT_NEAR(WohnflaechenEngine::schraegenAbzugM2(f.schraege), f.abzugM2, toleranzM2);
    }

    // 20 m² with a slope of 4 m² from 1.0 m to 2.5 m: 16 m² level and 2.667 m² of the slope
    const RaumWohnflaecheDaten eine = daten(WoFlVRaumTyp::wohnraum, {{1.0, 2.5, 4.0, {}}});
    EXPECT_NEAR(WohnflaechenEngine::wohnflaecheM2(raum(20), eine), 16 + 4 - 4.0 / 3, toleranzM2);
    // slopes larger than the room: nothing level, the slopes' counted shares in full
    const RaumWohnflaecheDaten zuViel =
        daten(WoFlVRaumTyp::wohnraum, {{2.0, 2.0, 8.0, {}}, {1.0, 1.0, 6.0, {}}});
    EXPECT_NEAR(WohnflaechenEngine::wohnflaecheM2(raum(10), zuViel), 8 + 3, toleranzM2);
    // a stored null reads as no number: that area is left out, the room keeps a living area
    const RaumWohnflaecheDaten ohneZahl =
        daten(WoFlVRaumTyp::wohnraum,
              {{qQNaN(), 2.5, 4.0, {}}, {1.0, 2.5, qQNaN(), {}}, {1.0, 1.0, 4.0, {}}});
    EXPECT_NEAR(WohnflaechenEngine::wohnflaecheM2(raum(20), ohneZahl), 16 + 2, toleranzM2);
    RaumWohnflaecheDaten balkonOhneZahl = daten(WoFlVRaumTyp::balkonLoggia);
    balkonOhneZahl.balkonAnrechnung = qQNaN();
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::wohnflaecheM2(raum(8), balkonOhneZahl), 2);
    // a balcony keeps its slopes in the data, but they do not count for it
    RaumWohnflaecheDaten balkon = daten(WoFlVRaumTyp::balkonLoggia, {{0.5, 0.5, 8.0, {}}});
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::wohnflaecheM2(raum(8), balkon), 2);
}

// The worked example of frage.de, "Wie berechne ich Wohnflächen im Dachgeschoss mit Schrägen?":
// 20 m² at 2 m or more, 10 m² between 1 and 2 m and 5 m² below 1 m give 25 m² of living area.
// As one attic room of 35 m² whose slope runs from 0.5 m to 2.0 m over 15 m², its 1-m line
// cuts off 5 m² and the 2-m line bounds 10 m², as in the example.
TEST(WohnflaechenEngine, VeroeffentlichtesBeispielDachgeschoss)
{
    const RaumWohnflaecheDaten schraege = daten(WoFlVRaumTyp::wohnraum, {{0.5, 2.0, 15.0, {}}});
    EXPECT_NEAR(WohnflaechenEngine::wohnflaecheM2(raum(35), schraege), 25, toleranzM2);
    // the same example entered as three level areas
    const RaumWohnflaecheDaten stufen =
        daten(WoFlVRaumTyp::wohnraum, {{1.5, 1.5, 10.0, {}}, {0.8, 0.8, 5.0, {}}});
    EXPECT_NEAR(WohnflaechenEngine::wohnflaecheM2(raum(35), stufen), 25, toleranzM2);
}

TEST(WohnflaechenEngine, SummenVonEtageUndGebaeude)
{
    EtageModel eg;
    eg.raeume = {raum(20), raum(8, u"Balkon"_s)};
    eg.raeume[1].wohnflaecheDaten = daten(WoFlVRaumTyp::balkonLoggia);
    EtageModel og;
    og.raeume = {raum(35, u"Studio"_s)};
    og.raeume[0].wohnflaecheDaten = daten(WoFlVRaumTyp::wohnraum, {{0.5, 2.0, 15.0, {}}});
    GebaeudeModel haus;
    haus.etagen = {eg, og, EtageModel {}};
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::etageWohnflaecheM2(eg), 22);
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::etageWohnflaecheM2(EtageModel {}), 0);
    EXPECT_NEAR(WohnflaechenEngine::gebaeudeWohnflaecheM2(haus), 47, toleranzM2);
}

TEST(Din277Engine, KategorieAusDemNamen)
{
    struct Fall
    {
        QString name;
        QString normBereich;
        Din277Kategorie kategorie;
    };
    const Fall faelle[] = {
        {u"Flur EG"_s, {}, Din277Kategorie::verkehrsflaeche},
        {u"Treppenhaus"_s, {}, Din277Kategorie::verkehrsflaeche},
        {u"Aufzugsvorraum"_s, {}, Din277Kategorie::verkehrsflaeche},
        {u"Büro"_s, u"Verkehrszone"_s, Din277Kategorie::verkehrsflaeche},
        {u"Technik-Flur"_s, {}, Din277Kategorie::verkehrsflaeche},
        {u"Heizraum"_s, {}, Din277Kategorie::technikflaeche},
        {u"Technikraum"_s, {}, Din277Kategorie::technikflaeche},
        {u"Lüftungszentrale"_s, {}, Din277Kategorie::technikflaeche},
        {u"Installationsschacht"_s, {}, Din277Kategorie::technikflaeche},
        {u"Bad"_s, {}, Din277Kategorie::nutzungsflaeche},
        {u"Wohnzimmer"_s, {}, Din277Kategorie::nutzungsflaeche},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        RaumModel r = raum(10, f.name);
        r.normBereich = f.normBereich;
        EXPECT_EQ(Din277Engine::klassifiziereRaum(r, std::nullopt), f.kategorie);
    }
    // a category chosen by hand wins over the name
    EXPECT_EQ(Din277Engine::klassifiziereRaum(raum(10, u"Flur"_s), RaumWohnflaecheDaten {}),
              Din277Kategorie::nutzungsflaeche);
    EXPECT_EQ(din277::kurz(Din277Kategorie::konstruktionsGrundflaeche), u"KGF"_s);
    EXPECT_EQ(din277::lang(Din277Kategorie::technikflaeche), u"TF — Technikfläche"_s);
}

TEST(Din277Engine, FlaechenVonEtageGebaeudeUndProjekt)
{
    EtageModel ohneHuelle;
    ohneHuelle.raeume = {raum(20, u"Wohnen"_s), raum(5, u"Flur"_s), raum(2, u"Heizraum"_s)};
    const Din277Ergebnis a = Din277Engine::fuerEtage(ohneHuelle);
    EXPECT_NEAR(a.bgfM2, 28.89, toleranzM2);
    EXPECT_DOUBLE_EQ(a.nrfM2, 27);
    EXPECT_DOUBLE_EQ(a.nufM2, 20);
    EXPECT_DOUBLE_EQ(a.vfM2, 5);
    EXPECT_DOUBLE_EQ(a.tfM2, 2);
    EXPECT_NEAR(a.kgfM2, 1.89, toleranzM2);

    // a hull of 25 m² (250 × 250 drawing units) smaller than the rooms: no negative KGF
    EtageModel mitHuelle = ohneHuelle;
    mitHuelle.aussenHuelle = {CanvasPolygon {{}, {{0, 0}, {250, 0}, {250, 250}, {0, 250}}, {}, {}},
                              CanvasPolygon {{}, {{0, 0}, {500, 0}}, {}, {}}};
    const Din277Ergebnis b = Din277Engine::fuerEtage(mitHuelle);
    EXPECT_DOUBLE_EQ(b.bgfM2, 25);
    EXPECT_DOUBLE_EQ(b.kgfM2, 0);

    // a construction area chosen by hand enters BGF only
    EtageModel mitKgf;
    mitKgf.raeume = {raum(3, u"Schacht"_s)};
    RaumWohnflaecheDaten kgf;
    kgf.din277 = Din277Kategorie::konstruktionsGrundflaeche;
    mitKgf.raeume[0].wohnflaecheDaten = kgf;
    const Din277Ergebnis c = Din277Engine::fuerEtage(mitKgf);
    EXPECT_NEAR(c.bgfM2, 3.21, toleranzM2);
    EXPECT_DOUBLE_EQ(c.nrfM2, 0);

    GebaeudeModel haus;
    haus.etagen = {ohneHuelle, mitHuelle};
    const Din277Ergebnis h = Din277Engine::fuerGebaeude(haus);
    EXPECT_NEAR(h.bgfM2, 28.89 + 25, toleranzM2);
    EXPECT_DOUBLE_EQ(h.nrfM2, 54);
    EXPECT_NEAR(h.kgfM2, 1.89, toleranzM2);
    EXPECT_EQ(Din277Engine::fuerGebaeude(GebaeudeModel {}), Din277Ergebnis {});

    ProjektModel p;
    p.grundstuecke = {GrundstueckModel {}, GrundstueckModel {}};
    p.grundstuecke[0].gebaeude = {haus};
    p.grundstuecke[1].gebaeude = {GebaeudeModel {}, haus};
    const Din277Ergebnis s = Din277Engine::fuerProjekt(p);
    EXPECT_NEAR(s.bgfM2, 2 * h.bgfM2, toleranzM2);
    EXPECT_DOUBLE_EQ(s.nufM2, 80);
}

} // namespace wohnflaechenenginetest
