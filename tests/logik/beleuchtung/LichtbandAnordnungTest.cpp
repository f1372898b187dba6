#include "logik/beleuchtung/LichtbandAnordnung.h"

#include "LeuchtenTypen.h"
#include "hilfen/TestHilfen.h"

#include <QSet>

#include <gtest/gtest.h>

namespace lichtbandanordnungtest {

using namespace Qt::StringLiterals;
using namespace beleuchtung;

namespace {

AnordnungsRaum bandRaum(double breite, double tiefe)
{
    AnordnungsRaum r;
    for (const QPointF &p : testtypen::rechteck(breite, tiefe))
        r.polygon.append(p * 50);
    r.raumHoeheM = 3;
    r.montagehoeheM = 3;
    return r;
}

// A linear module whose intensity falls to half the peak at `halbwertGrad` in every plane.
LeuchteModel modul(double halbwertGrad)
{
    LeuchteModel l = testtypen::typ(u"band"_s, 3000, [halbwertGrad](double g) {
        return g < halbwertGrad ? 400.0 : g < 90 ? 150.0 : 0.0;
    });
    l.laengeM = 1.5;
    l.breiteM = 0.1;
    return l;
}

double entlang(const ::LeuchtenInstanz &l)
{
    return l.position.x();
}

} // namespace

TEST(LichtbandAnordnung, ZugabstandAusDerLvk)
{
    constexpr double tanToleranz = 1e-9;
    EXPECT_NEAR(LichtbandAnordnung::zugAbstandAusLvk(modul(30), 3),
                2 * 3 * std::tan(std::numbers::pi / 6),
                tanToleranz);
    // 2 · 3 · tan 70° = 16.5 m is limited to 2.5 mounting heights
    EXPECT_DOUBLE_EQ(LichtbandAnordnung::zugAbstandAusLvk(modul(70), 3), 7.5);
    LeuchteModel ohne;
    EXPECT_DOUBLE_EQ(LichtbandAnordnung::zugAbstandAusLvk(ohne, 3), 3.6);
    // no gamma at or below half the peak
    LeuchteModel flach = testtypen::typ(u"f"_s, 1000, [](double) { return 100.0; });
    EXPECT_DOUBLE_EQ(LichtbandAnordnung::zugAbstandAusLvk(flach, 2), 2.4);
}

TEST(LichtbandAnordnung, MusterModuleUndZubehoer)
{
    // 11.5 m run extent: usable 10.5 m, seven 1.5 m modules starting 0.5 m from the wall
    LichtbandOptionen o;
    o.muster = {1, 0};
    o.erzwungeneZuege = 1;
    const auto e = LichtbandAnordnung::berechne(o, modul(30), bandRaum(11.5, 4));
    EXPECT_EQ(e.segmenteProZug, 7);
    EXPECT_EQ(e.leermoduleProZug, 3);
    EXPECT_EQ(e.musterText, u"1-0"_s);
    ASSERT_EQ(e.anzahlSegmenteGesamt(), 4);
    const double erwartet[] = {1.25, 4.25, 7.25, 10.25};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(entlang(e.instanzen[i]), erwartet[i]);
        EXPECT_DOUBLE_EQ(e.instanzen[i].position.y(), 2);
        EXPECT_FALSE(e.instanzen[i].querAusgerichtet);
    }
    EXPECT_EQ(e.anzahlZuege, 1);
    EXPECT_DOUBLE_EQ(e.zugabstandM, 4);
    EXPECT_DOUBLE_EQ(e.zuglaengeM, 11.5);
    EXPECT_EQ(e.anzahlVerbinder, 6);
    EXPECT_EQ(e.anzahlEinspeiser, 1);
    EXPECT_EQ(e.anzahlEndkappen, 2);
    // U0 = 1 − 0.27 · 4 / 2.15; recommended ⌈4 / (1.48 · 2.15)⌉
    EXPECT_DOUBLE_EQ(e.gleichmaessigkeitU0, 1 - 0.27 * 4 / 2.15);
    EXPECT_EQ(e.empfohleneZuege, 2);

    // three runs across y: one layout id, one id per run
    o.muster = {};
    o.erzwungeneZuege = 3;
    o.laengsAusgerichtet = false;
    const auto quer = LichtbandAnordnung::berechne(o, modul(30), bandRaum(9, 11.5));
    EXPECT_EQ(quer.anzahlSegmenteGesamt(), 21);
    EXPECT_TRUE(quer.querAusgerichtet);
    QSet<QString> gruppen, zuege;
    QSet<double> querLagen;
    for (const auto &l : quer.instanzen) {
        gruppen.insert(*l.gruppenId);
        zuege.insert(*l.lichtbandGruppenId);
        querLagen.insert(l.position.x());
        EXPECT_TRUE(l.querAusgerichtet);
    }
    EXPECT_EQ(gruppen.size(), 1);
    EXPECT_EQ(zuege.size(), 3);
    EXPECT_EQ(querLagen, (QSet<double> {1.5, 4.5, 7.5}));
    EXPECT_EQ(quer.anzahlVerbinder, 18);
}

TEST(LichtbandAnordnung, KurzeLaufstrecken)
{
    LichtbandOptionen o;
    o.erzwungeneZuege = 1;
    // 2 m: one module whose centre lies 1.25 m from the start
    const auto zwei = LichtbandAnordnung::berechne(o, modul(30), bandRaum(2, 3));
    ASSERT_EQ(zwei.anzahlSegmenteGesamt(), 1);
    EXPECT_DOUBLE_EQ(entlang(zwei.instanzen.first()), 1.25);
    // 1.2 m: the only module centre lies beyond the extent
    const auto kurz = LichtbandAnordnung::berechne(o, modul(30), bandRaum(1.2, 3));
    EXPECT_EQ(kurz.anzahlSegmenteGesamt(), 0);
    EXPECT_EQ(kurz.segmenteProZug, 1);

    AnordnungsRaum ohne;
    const auto leer = LichtbandAnordnung::berechne(o, modul(30), ohne);
    EXPECT_EQ(leer.anzahlZuege, 0);
    EXPECT_TRUE(leer.querAusgerichtet);
    EXPECT_EQ(leer.musterText, u"1"_s);
    EXPECT_EQ(leer.gleichmaessigkeitU0, 1.0);
    EXPECT_EQ(leer.empfohleneZuege, 1);
}

TEST(LichtbandAnordnung, ZielwertErhoehtDieZuege)
{
    LichtbandOptionen o;
    const auto ohneZiel = LichtbandAnordnung::berechne(o, modul(30), bandRaum(10, 10));
    o.emSoll = 1500;
    const auto mitZiel = LichtbandAnordnung::berechne(o, modul(30), bandRaum(10, 10));
    EXPECT_GT(mitZiel.anzahlZuege, ohneZiel.anzahlZuege);
    EXPECT_LE(mitZiel.anzahlZuege, LichtbandAnordnung::hoechstensZuege);
    EXPECT_GT(mitZiel.emErwartet, ohneZiel.emErwartet);
}

TEST(LichtbandAnordnung, Schienenaufteilung)
{
    struct Fall
    {
        std::optional<Schienensystem> system;
        double laenge;
        SchienenStuecke stuecke;
    };
    const Fall faelle[] = {
        {Schienensystem::ridiLineaEvo, 10, {{4.5, 2}}},
        {Schienensystem::regioluxSdt, 6.14, {{4.605, 1}, {1.535, 1}}},
        {Schienensystem::regioluxSrt, 4.605 + 0.7675, {{4.605, 1}, {0.7675, 1}}},
        {Schienensystem::triluxELineNext, 0.5, {}},
        {std::nullopt, 10, {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.laenge);
        EXPECT_EQ(LichtbandAnordnung::schienenAufteilung(fall.system, fall.laenge), fall.stuecke);
    }
}

} // namespace lichtbandanordnungtest
