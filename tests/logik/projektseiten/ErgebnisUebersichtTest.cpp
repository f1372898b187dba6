#include "logik/projektseiten/ErgebnisUebersicht.h"

#include "hilfen/TestHilfen.h"

#include <QStringList>

#include <algorithm>
#include <gtest/gtest.h>

namespace ergebnisuebersichttest {

using namespace Qt::StringLiterals;

namespace {

RaumModel ergebnisRaum(const QString &norm,
                       std::optional<double> em,
                       std::optional<double> u0 = {},
                       std::optional<double> ugr = {})
{
    RaumModel r;
    r.normBereich = norm;
    r.emMittelwert = em;
    r.uniformitaet = u0;
    r.ugr = ugr;
    return r;
}

} // namespace

// A target named only as "(500 lx)" judges the unrounded mean alone; a room without a target
// shows its values unjudged.
TEST(ErgebnisUebersicht, ChipsGegenNormZiel)
{
    EXPECT_EQ(projektseiten::normZielLux(u"Büro – Schreiben (500 lx)"_s), 500);
    EXPECT_EQ(projektseiten::normZielLux(u"Flur (100lx) und Treppe (150 lx)"_s), 100);
    EXPECT_FALSE(projektseiten::normZielLux(u"Büro – Schreiben"_s));

    using Chips = QList<projektseiten::WertChip>;
    struct Fall
    {
        RaumModel raum;
        Chips chips;
    };
    const std::optional<bool> offen;
    const Fall faelle[] = {
        {ergebnisRaum(u"Büro (500 lx)"_s, 499.6), Chips {{u"Em"_s, u"500 lx"_s, false}}},
        {ergebnisRaum(u"Büro (500 lx)"_s, 500.0, 0.40, 19.0),
         Chips {{u"Em"_s, u"500 lx"_s, true},
                {u"U₀"_s, u"0,40"_s, offen},
                {u"UGR (Tabelle)"_s, u"19,0"_s, offen}}},
        {ergebnisRaum(u"Lager"_s, 12.0, 0.39, 19.1),
         Chips {{u"Em"_s, u"12 lx"_s, offen},
                {u"U₀"_s, u"0,39"_s, offen},
                {u"UGR (Tabelle)"_s, u"19,1"_s, offen}}},
        {ergebnisRaum(u"Lager"_s, qQNaN()), Chips {{u"Em"_s, u"– lx"_s, offen}}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(projektseiten::ergebnisChips(f.raum), f.chips);
}

// Calculated rooms first, whatever else they hold; then e-planning rooms; then the open ones.
TEST(ErgebnisUebersicht, Gruppen)
{
    GebaeudeModel b;
    b.bezeichnung = u"Haus"_s;
    EtageModel e;
    e.bezeichnung = u"EG"_s;
    RaumModel berechnet = ergebnisRaum({}, 300);
    berechnet.bezeichnung = u"A"_s;
    berechnet.wandauslaesse.append(WandauslassInstanz {});
    RaumModel eplanung;
    eplanung.bezeichnung = u"B"_s;
    eplanung.wandauslaesse = {WandauslassInstanz {}, WandauslassInstanz {}};
    RaumModel offen;
    offen.bezeichnung = u"C"_s;
    e.raeume = {offen, eplanung, berechnet};
    b.etagen = {e};
    const auto g = projektseiten::gruppiere(projektseiten::ergebnisZeilen(b));
    ASSERT_EQ(g.berechnet.size(), 1);
    EXPECT_EQ(g.berechnet[0].raum.bezeichnung, u"A"_s);
    EXPECT_EQ(g.berechnet[0].gebBez, u"Haus"_s);
    EXPECT_EQ(g.berechnet[0].etageBez, u"EG"_s);
    ASSERT_EQ(g.ePlanung.size(), 1);
    EXPECT_EQ(g.ePlanung[0].raum.bezeichnung, u"B"_s);
    ASSERT_EQ(g.offen.size(), 1);
    EXPECT_EQ(g.offen[0].raum.bezeichnung, u"C"_s);
}

// A task chosen in the room sheet is stored by its plain label, without "(500 lx)": the chips
// judge it against the norm table's targets like the room rows do, so 499.6 lx misses 500 lx
// and a uniformity of 0.55 misses the task's 0.60; a bracketed note changes nothing.
TEST(ErgebnisUebersicht, ChipsGegenDieAufgabeDerNormtabelle)
{
    const QString buero = u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s;
    using Chips = QList<projektseiten::WertChip>;
    struct Fall
    {
        RaumModel raum;
        Chips chips;
    };
    const Fall faelle[] = {
        {ergebnisRaum(buero, 499.6), Chips {{u"Em"_s, u"500 lx"_s, false}}},
        {ergebnisRaum(buero + u" (500 lx)"_s, 499.6), Chips {{u"Em"_s, u"500 lx"_s, false}}},
        {ergebnisRaum(buero, 500.0, 0.60, 19.0),
         Chips {{u"Em"_s, u"500 lx"_s, true},
                {u"U₀"_s, u"0,60"_s, true},
                {u"UGR (Tabelle)"_s, u"19,0"_s, true}}},
        {ergebnisRaum(buero, 320.0, 0.55, 19.1),
         Chips {{u"Em"_s, u"320 lx"_s, false},
                {u"U₀"_s, u"0,55"_s, false},
                {u"UGR (Tabelle)"_s, u"19,1"_s, false}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.raum.normBereich.toStdString());
        EXPECT_EQ(projektseiten::ergebnisChips(f.raum), f.chips);
        // the room's verdict fails on any value, here the first
        EXPECT_EQ(projektseiten::beleuchtungErfuellt(f.raum), f.chips[0].erfuellt);
    }
}

// The overview judged ahead of its card (behind the window for a large project) holds what the
// room's own chips and verdict say, in the groups and order of `gruppiere`; a result outdated by
// later changes keeps its verdict's colour but shows no values. Read from the project it is the
// same as from its rows.
TEST(ErgebnisUebersicht, UebersichtWieChipsUndUrteilJeRaum)
{
    RaumModel knapp = ergebnisRaum(u"Büro (500 lx)"_s, 499.6, 0.40, 19.0);
    knapp.id = u"knapp"_s;
    knapp.bezeichnung = u"Knapp"_s;
    RaumModel gut = ergebnisRaum(u"Büro (500 lx)"_s, 540);
    gut.id = u"gut"_s;
    RaumModel veraltet = ergebnisRaum(u"Büro (500 lx)"_s, 540);
    veraltet.id = u"veraltet"_s;
    veraltet.ergebnisVeraltet = true;
    RaumModel eplanung;
    eplanung.id = u"e"_s;
    eplanung.sensoren = {SensorInstanz {}};
    RaumModel offen;
    offen.id = u"o"_s;
    EtageModel eg;
    eg.bezeichnung = u"EG"_s;
    eg.raeume = {offen, knapp, eplanung};
    EtageModel og;
    og.bezeichnung = u"OG"_s;
    og.raeume = {veraltet, gut};
    GebaeudeModel b;
    b.bezeichnung = u"Haus"_s;
    b.etagen = {eg, og};
    GrundstueckModel g;
    g.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {g};

    const projektseiten::Uebersicht u = projektseiten::uebersicht(p);
    EXPECT_EQ(u, projektseiten::uebersicht(projektseiten::ergebnisZeilen(p)));
    EXPECT_EQ(u.raeume, 5);
    const auto ids = [](const QList<projektseiten::UebersichtZeile> &zeilen) {
        QStringList r;
        for (const auto &z : zeilen)
            r << z.raumId;
        return r;
    };
    EXPECT_EQ(ids(u.berechnet), (QStringList {u"knapp"_s, u"veraltet"_s, u"gut"_s}));
    EXPECT_EQ(ids(u.ePlanung), QStringList {u"e"_s});
    EXPECT_EQ(u.ePlanung[0].sensoren, 1);
    EXPECT_EQ(ids(u.offen), QStringList {u"o"_s});
    for (const RaumModel &r : {knapp, gut}) {
        SCOPED_TRACE(r.id.toStdString());
        const auto z =
            std::find_if(u.berechnet.cbegin(),
                         u.berechnet.cend(),
                         [&](const projektseiten::UebersichtZeile &z) { return z.raumId == r.id; });
        ASSERT_NE(z, u.berechnet.cend());
        EXPECT_EQ(z->chips, projektseiten::ergebnisChips(r));
        EXPECT_EQ(z->erfuellt, projektseiten::beleuchtungErfuellt(r));
        EXPECT_FALSE(z->veraltet);
    }
    EXPECT_EQ(u.berechnet[0].erfuellt, false);
    EXPECT_EQ(u.berechnet[0].gebBez, u"Haus"_s);
    EXPECT_EQ(u.berechnet[0].etageBez, u"EG"_s);
    EXPECT_EQ(u.berechnet[0].bezeichnung, u"Knapp"_s);
    EXPECT_TRUE(u.berechnet[1].veraltet);
    EXPECT_TRUE(u.berechnet[1].chips.isEmpty());
    EXPECT_EQ(u.berechnet[1].erfuellt, true);
}

} // namespace ergebnisuebersichttest
