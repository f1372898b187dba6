#include "logik/belege/Wartungsplan.h"

#include "hilfen/TestHilfen.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/RaumModel.h"

#include <gtest/gtest.h>

namespace wartungsplantest {

using namespace Qt::StringLiterals;

namespace {

const QList<WartungsNormAufgabe> wartungsNormen {
    {u"buero"_s, u"Bürogebäude"_s, u"Schreiben, Lesen"_s, 500},
    {u"industrie"_s, u"Industrie"_s, u"Montage grob"_s, 200},
    {u"gesundheit"_s, u"Krankenhaus"_s, u"Flure nachts"_s, 50},
};

RaumModel wartungsRaum(double faktor, const QStringList &leuchtenIds = {})
{
    RaumModel raum;
    raum.bezeichnung = u"Halle 1"_s;
    raum.wartungsfaktor = faktor;
    for (const QString &id : leuchtenIds) {
        LeuchtenInstanz l;
        l.leuchtenId = id;
        raum.leuchten << l;
    }
    return raum;
}

LeuchteModel wartungsLeuchte(const QString &hersteller, int lxx, int stunden)
{
    LeuchteModel l;
    l.hersteller = hersteller;
    l.modellName = u"Linea"_s;
    l.lebensdauerLxx = lxx;
    l.lebensdauerStunden = stunden;
    return l;
}

} // namespace

TEST(Wartungsplan, BetriebsstundenAusDerNormaufgabe)
{
    struct Fall
    {
        QString normBereich;
        int eigene;
        int stunden;
        bool automatisch;
    };
    const Fall faelle[] = {
        {QString(), 0, 2750, true},
        {u"Industrie \u2013 Montage grob"_s, 0, 4000, true},
        {u"Krankenhaus \u2013 Flure nachts"_s, -5, 8760, true},
        // a hyphen instead of the dash names no task
        {u"Industrie - Montage grob"_s, 0, 2750, true},
        {u"Industrie \u2013 Montage grob"_s, 1200, 1200, false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.normBereich.toStdString());
        RaumModel raum = wartungsRaum(0.8);
        raum.normBereich = fall.normBereich;
        raum.betriebsstundenProJahr = fall.eigene;
        const auto plan = wartungsplan::berechne(raum, {}, wartungsNormen);
        EXPECT_EQ(plan.betriebsstundenProJahr, fall.stunden);
        EXPECT_EQ(plan.betriebsstundenAuto, fall.automatisch);
    }
    EXPECT_EQ(wartungsplan::defaultBetriebsstundenFuerBereichId(u"museum"_s), 2001);
    EXPECT_EQ(wartungsplan::defaultBetriebsstundenFuerBereichId(u"mond"_s), 2750);
}

TEST(Wartungsplan, ReinigungUndVerschmutzungNachFaktor)
{
    struct Fall
    {
        double faktor;
        int eigeneMonate;
        int monate;
        QString grad;
    };
    const Fall faelle[] = {
        {0.95, 0, 60, u"sehr sauber"_s},
        {0.85, 0, 36, u"normal"_s},
        {0.7, 0, 24, u"verschmutzt"_s},
        {0.6, 0, 12, u"stark verschmutzt"_s},
        {0.59, 0, 6, u"extrem"_s},
        {std::nan(""), 0, 6, u"extrem"_s},
        {0.59, 18, 18, u"extrem"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.faktor);
        RaumModel raum = wartungsRaum(fall.faktor);
        raum.reinigungsintervallMonate = fall.eigeneMonate;
        const auto plan = wartungsplan::berechne(raum, {}, wartungsNormen);
        EXPECT_EQ(plan.reinigungsintervallMonate, fall.monate);
        EXPECT_EQ(plan.reinigungsintervallAuto, fall.eigeneMonate == 0);
        EXPECT_EQ(plan.verschmutzungsgrad, fall.grad);
        EXPECT_EQ(plan.schritte.value(1).turnus, u"alle %1 Monate"_s.arg(fall.monate));
    }
}

// Groups per type in order of first appearance, sorted by replacement; unknown types are
// assumptions; the steps follow the groups.
TEST(Wartungsplan, GruppentauschJeLeuchtentyp)
{
    const QHash<QString, LeuchteModel> katalog {
        {u"L70"_s, wartungsLeuchte(u"Lumo"_s, 70, 60000)},
        {u"L90"_s, wartungsLeuchte(u"Hella"_s, 90, 20000)},
    };
    RaumModel raum =
        wartungsRaum(0.8, {u"L70"_s, u"fremd"_s, u"L70"_s, u"L70"_s, u"L90"_s, u"L70"_s});
    raum.betriebsstundenProJahr = 4000;
    const auto plan = wartungsplan::berechne(raum, katalog, wartungsNormen);
    ASSERT_EQ(plan.gruppen.size(), 3);
    EXPECT_EQ(plan.gruppen[0], (WartungsLeuchtenGruppe {u"Hella Linea"_s, 1, 90, 20000, 5, false}));
    EXPECT_EQ(plan.gruppen[1],
              (WartungsLeuchtenGruppe {u"Unbekannte Leuchte"_s, 1, 80, 50000, 13, true}));
    EXPECT_EQ(plan.gruppen[2], (WartungsLeuchtenGruppe {u"Lumo Linea"_s, 4, 70, 60000, 15, false}));
    EXPECT_EQ(plan.fruehesterTauschJahre, 5);
    EXPECT_DOUBLE_EQ(plan.lichtstromerhalt, 0.7);
    EXPECT_TRUE(plan.tauschIstAnnahme());
    ASSERT_EQ(plan.schritte.size(), 5);
    EXPECT_EQ(
        plan.schritte[0],
        (Wartungsschritt {u"jährlich"_s, u"Sicht- und Funktionsprüfung"_s, u"alle Leuchten"_s}));
    EXPECT_EQ(plan.schritte[4],
              (Wartungsschritt {u"nach 60000 h (~15 Jahre)"_s,
                                u"Gruppentausch LED-Module (L70)"_s,
                                u"4\u00d7 Lumo Linea"_s}));

    RaumModel rund = wartungsRaum(0.8, {u"fremd"_s});
    rund.betriebsstundenProJahr = 8760;
    // 50,000 / 8,760 = 5.71 years
    EXPECT_EQ(wartungsplan::berechne(rund, {}, {}).gruppen[0].tauschNachJahren, 6);
}

TEST(Wartungsplan, RaumOhneLeuchtenUndBeleuchtungsstaerke)
{
    RaumModel raum = wartungsRaum(0.8);
    raum.bezeichnung.clear();
    auto plan = wartungsplan::berechne(raum, {}, wartungsNormen);
    EXPECT_TRUE(plan.gruppen.isEmpty());
    EXPECT_DOUBLE_EQ(plan.lichtstromerhalt, 0.8);
    EXPECT_EQ(plan.fruehesterTauschJahre, std::nullopt);
    EXPECT_EQ(plan.schritte.size(), 2);
    EXPECT_EQ(plan.schritte[1].umfang, u"Raum"_s);
    EXPECT_EQ(plan.emNeuwert, std::nullopt);
    EXPECT_EQ(plan.normErfuellt, std::nullopt);

    raum.normBereich = u"Bürogebäude \u2013 Schreiben, Lesen (Arbeitsplatz 2)"_s;
    raum.emMittelwert = 480.0;
    plan = wartungsplan::berechne(raum, {}, wartungsNormen);
    EXPECT_EQ(plan.emSoll, 500);
    EXPECT_EQ(plan.normErfuellt, false);
    EXPECT_DOUBLE_EQ(*plan.emNeuwert, 600.0);
    EXPECT_EQ(plan.emWartungswert, 480.0);

    raum.wartungsfaktor = 0.0;
    EXPECT_EQ(wartungsplan::berechne(raum, {}, wartungsNormen).emNeuwert, std::nullopt);
}

} // namespace wartungsplantest
