#include "logik/planung/BrandschutzEngine.h"

#include "logik/planung/WohnflaechenEngine.h"
#include "models/projekt/Brandabschnitt.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/RaumWohnflaecheDaten.h"

#include <QtMath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brandschutzenginetest {

constexpr double einheiten = 50;

RaumModel masse(const QString &id, double laengeM, double breiteM)
{
    RaumModel r;
    r.id = id;
    r.laengeM = laengeM;
    r.breiteM = breiteM;
    return r;
}

RaumModel umriss(const QString &id, QList<QPointF> punkteM)
{
    RaumModel r;
    r.id = id;
    for (const QPointF &p : punkteM)
        r.polygon.append(p * einheiten);
    return r;
}

EtageModel etage(QList<RaumModel> raeume)
{
    EtageModel e;
    e.id = u"eg"_s;
    e.bezeichnung = u"EG"_s;
    e.raeume = std::move(raeume);
    return e;
}

// Sixteen rooms of 10 × 10 m fill exactly 1600 m²; the diagonal of 14.1 m stays inside every
// route limit.
QList<RaumModel> sechzehnRaeume(double letzteBreiteM)
{
    QList<RaumModel> raeume;
    for (int i = 0; i < 16; ++i)
        raeume.append(masse(u"r%1"_s.arg(i), 10, i == 15 ? letzteBreiteM : 10));
    return raeume;
}

// Floors against building classes, with the findings in the order the check gives them.
TEST(BrandschutzEngine, EtagenGegenGebaeudeklassen)
{
    struct Fall
    {
        const char *name;
        QList<RaumModel> raeume;
        GebaeudeKlasse klasse;
        double bgfM2;
        double rettungswegM;
        QStringList hinweise;
    };
    const Fall faelle[] = {
        {"1600 m² liegen auf der Grenze",
         sechzehnRaeume(10),
         GebaeudeKlasse::gk1,
         1600,
         std::hypot(10.0, 10.0),
         {}},
        {"1600,4 m² zeigen beide Seiten ohne Stellen",
         sechzehnRaeume(10.04),
         GebaeudeKlasse::gk2,
         1600.4,
         std::hypot(10.0, 10.04),
         {u"BGF 1600 m² > 1600 m² zulässig (GK 2)"_s}},
        {"kleine Räume unter GK 1",
         {masse(u"a"_s, 4, 5)},
         GebaeudeKlasse::gk1,
         20,
         std::hypot(4.0, 5.0),
         {}},
        {"dieselben unter GK 3 fordern den zweiten Weg",
         {masse(u"a"_s, 4, 5)},
         GebaeudeKlasse::gk3,
         20,
         std::hypot(4.0, 5.0),
         {u"Zweiter Rettungsweg Pflicht für GK 3"_s}},
        {"30 × 20 m aus Länge und Breite",
         {masse(u"a"_s, 30, 20)},
         GebaeudeKlasse::gk2,
         600,
         std::hypot(30.0, 20.0),
         {u"Rettungsweg 36,1 m > 35 m zulässig"_s}},
        {"derselbe Raum als Sonderbau",
         {masse(u"a"_s, 30, 20)},
         GebaeudeKlasse::sonderbau,
         600,
         std::hypot(30.0, 20.0),
         {u"Rettungsweg 36,1 m > 25 m zulässig"_s, u"Zweiter Rettungsweg Pflicht für Sonderbau"_s}},
        {"Umriss 80 × 60 m",
         {umriss(u"a"_s, {{0, 0}, {80, 0}, {80, 60}, {0, 60}})},
         GebaeudeKlasse::gk5,
         4800,
         100,
         {u"BGF 4800 m² > 1600 m² zulässig (GK 5)"_s,
          u"Rettungsweg 100,0 m > 35 m zulässig"_s,
          u"Zweiter Rettungsweg Pflicht für GK 5"_s}},
        {"ohne Räume", {}, GebaeudeKlasse::gk1, 0, 0, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const QList<BrandschutzAbschnittErgebnis> ergebnis =
            BrandschutzEngine::pruefeEtage(etage(f.raeume), f.klasse);
        ASSERT_EQ(ergebnis.size(), 1);
        const BrandschutzAbschnittErgebnis &e = ergebnis[0];
        EXPECT_EQ(e.bezeichnung, u"Etage EG"_s);
        EXPECT_NEAR(e.bgfM2, f.bgfM2, 1e-9);
        EXPECT_NEAR(e.rettungswegM, f.rettungswegM, 1e-9);
        EXPECT_EQ(e.rettungswegUeberschritten,
                  e.rettungswegM > (f.klasse == GebaeudeKlasse::sonderbau ? 25 : 35));
        EXPECT_EQ(e.hinweise, f.hinweise);
        EXPECT_EQ(e.erfuellt, f.hinweise.isEmpty());
    }
}

// The room's longest straight distance, from whichever geometry it has.
TEST(BrandschutzEngine, RaumDiagonale)
{
    struct Fall
    {
        const char *name;
        RaumModel raum;
        double meter;
    };
    RaumModel zweiPunkte = umriss(u"z"_s, {{0, 0}, {3, 4}});
    zweiPunkte.laengeM = 30;
    zweiPunkte.breiteM = 20;
    RaumModel einPunkt = umriss(u"e"_s, {{7, 7}});
    RaumModel einPunktMitMassen = einPunkt;
    einPunktMitMassen.laengeM = 6;
    einPunktMitMassen.breiteM = 8;
    RaumModel nurLaenge = masse(u"l"_s, 6, 0);
    // an L whose farthest corners are not neighbours
    RaumModel ell = umriss(u"l"_s, {{0, 0}, {12, 0}, {12, 3}, {3, 3}, {3, 9}, {0, 9}});
    const Fall faelle[] = {
        {"zwei Punkte schlagen Länge und Breite", zweiPunkte, 5},
        {"ein Punkt ohne Maße", einPunkt, 0},
        {"ein Punkt mit Maßen", einPunktMitMassen, 10},
        {"nur eine Länge", nurLaenge, 0},
        {"L-Form", ell, std::hypot(12.0, 9.0)},
        {"Rechteck 4000 × 3000 Einheiten",
         umriss(u"r"_s, {{0, 0}, {80, 0}, {80, 60}, {0, 60}}),
         100},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_DOUBLE_EQ(BrandschutzEngine::maxDiagonaleM(f.raum), f.meter);
    }
}

// A long outline compares its hull's corners only: a round room of 2000 points still spans its
// diameter, and a wavy one gives the same as every pair compared.
TEST(BrandschutzEngine, LangerUmrissWieAllePaare)
{
    QList<QPointF> kreis;
    QList<QPointF> welle;
    for (int i = 0; i < 2000; ++i) {
        const double w = 2 * M_PI * i / 2000;
        kreis.append(QPointF(20 + 15 * std::cos(w), 20 + 15 * std::sin(w)));
        const double r = 15 + 2 * std::sin(7 * w);
        welle.append(QPointF(20 + r * std::cos(w), 20 + r * std::sin(w)));
    }
    EXPECT_NEAR(BrandschutzEngine::maxDiagonaleM(umriss(u"k"_s, kreis)), 30, 1e-9);
    double allePaare = 0;
    for (qsizetype i = 0; i < welle.size(); ++i)
        for (qsizetype j = i + 1; j < welle.size(); ++j)
            allePaare = std::max(
                allePaare, std::hypot(welle[i].x() - welle[j].x(), welle[i].y() - welle[j].y()));
    EXPECT_NEAR(BrandschutzEngine::maxDiagonaleM(umriss(u"w"_s, welle)), allePaare, 1e-9);
}

// A compartment takes the rooms it names, all of the floor's when it names none, and meets the
// second-route duty with a second route of its own.
TEST(BrandschutzEngine, AbschnittRaeumeUndZweiterWeg)
{
    const EtageModel e = etage({masse(u"a"_s, 4, 5), masse(u"b"_s, 30, 20), masse(u"c"_s, 2, 2)});
    Brandabschnitt teil;
    teil.bezeichnung = u"BA 1"_s;
    teil.raumIds = {u"a"_s, u"c"_s, u"fehlt"_s};
    teil.hatZweiteFluchtmoeglichkeit = true;
    const BrandschutzAbschnittErgebnis t =
        BrandschutzEngine::pruefeAbschnitt(teil, e, GebaeudeKlasse::gk4);
    EXPECT_EQ(t.bezeichnung, u"BA 1"_s);
    EXPECT_DOUBLE_EQ(t.bgfM2, 24);
    EXPECT_DOUBLE_EQ(t.rettungswegM, std::hypot(4.0, 5.0));
    EXPECT_TRUE(t.erfuellt);
    EXPECT_TRUE(t.hinweise.isEmpty());

    Brandabschnitt alle;
    alle.bezeichnung = u"BA 2"_s;
    const BrandschutzAbschnittErgebnis a =
        BrandschutzEngine::pruefeAbschnitt(alle, e, GebaeudeKlasse::gk4);
    EXPECT_DOUBLE_EQ(a.bgfM2, 624);
    EXPECT_TRUE(a.rettungswegUeberschritten);
    EXPECT_FALSE(a.erfuellt);
    EXPECT_EQ(a.hinweise,
              QStringList({u"Rettungsweg 36,1 m > 35 m zulässig"_s,
                           u"Zweiter Rettungsweg Pflicht für GK 4"_s}));
}

// A floor with stored compartments: those naming its rooms are checked with their own second
// route, the rooms none names form the floor's rest, and without any the floor is one compartment.
TEST(BrandschutzEngine, GespeicherteAbschnitteDerEtage)
{
    const EtageModel e = etage({masse(u"a"_s, 4, 5), masse(u"b"_s, 6, 5), masse(u"c"_s, 2, 2)});
    Brandabschnitt wohnung;
    wohnung.bezeichnung = u"Wohnung 1"_s;
    wohnung.raumIds = {u"a"_s, u"b"_s, u"anderswo"_s};
    wohnung.hatZweiteFluchtmoeglichkeit = true;
    Brandabschnitt fremd;
    fremd.bezeichnung = u"OG"_s;
    fremd.raumIds = {u"anderswo"_s};
    const Brandabschnitt ohneRaeume;
    const QList<BrandschutzAbschnittErgebnis> teile =
        BrandschutzEngine::pruefeEtage(e, GebaeudeKlasse::gk3, {wohnung, fremd, ohneRaeume});
    ASSERT_EQ(teile.size(), 2);
    EXPECT_EQ(teile[0].bezeichnung, u"Wohnung 1"_s);
    EXPECT_DOUBLE_EQ(teile[0].bgfM2, 50);
    EXPECT_TRUE(teile[0].erfuellt);
    EXPECT_EQ(teile[1].bezeichnung, u"Etage EG"_s);
    EXPECT_DOUBLE_EQ(teile[1].bgfM2, 4);
    EXPECT_EQ(teile[1].hinweise, QStringList {u"Zweiter Rettungsweg Pflicht für GK 3"_s});

    // every room in a stored compartment: no rest
    wohnung.raumIds.append(u"c"_s);
    ASSERT_EQ(BrandschutzEngine::pruefeEtage(e, GebaeudeKlasse::gk3, {wohnung}).size(), 1);
    // none that names a room of the floor: the floor as one compartment
    EXPECT_EQ(BrandschutzEngine::pruefeEtage(e, GebaeudeKlasse::gk3, {fremd}),
              BrandschutzEngine::pruefeEtage(e, GebaeudeKlasse::gk3));
}

// The gross floor area the check sums: a manual value first, then an outline of three or more
// points in either direction, then length × width, then the stored area.
TEST(WohnflaechenEngine, BruttoGrundflaeche)
{
    const QList<QPointF> quadrat {{0, 0}, {250, 0}, {250, 250}, {0, 250}};
    QList<QPointF> andersrum = quadrat;
    std::reverse(andersrum.begin(), andersrum.end());
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::polygonFlaecheM2(quadrat), 25);
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::polygonFlaecheM2(andersrum), 25);
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::polygonFlaecheM2({{0, 0}, {250, 0}}), 0);

    RaumModel r;
    r.polygon = quadrat;
    r.laengeM = 3;
    r.breiteM = 4;
    r.flaeche = 99;
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::bgfM2(r, std::nullopt), 25);
    RaumWohnflaecheDaten manuell;
    manuell.manuelleBgfM2 = 30;
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::bgfM2(r, manuell), 30);
    r.polygon = {{0, 0}, {250, 0}};
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::bgfM2(r, RaumWohnflaecheDaten {}), 12);
    r.breiteM = 0;
    EXPECT_DOUBLE_EQ(WohnflaechenEngine::bgfM2(r, std::nullopt), 99);
}

TEST(BrandschutzEngine, KlassenUndDateiName)
{
    const GebaeudeKlasse alle[] = {GebaeudeKlasse::gk1,
                                   GebaeudeKlasse::gk2,
                                   GebaeudeKlasse::gk3,
                                   GebaeudeKlasse::gk4,
                                   GebaeudeKlasse::gk5,
                                   GebaeudeKlasse::sonderbau};
    QStringList texte;
    QList<bool> pflicht;
    for (const GebaeudeKlasse k : alle) {
        texte.append(brandschutz::klassenText(k));
        pflicht.append(brandschutz::zweiterRettungswegPflicht(k));
    }
    EXPECT_EQ(texte,
              QStringList({u"GK 1"_s, u"GK 2"_s, u"GK 3"_s, u"GK 4"_s, u"GK 5"_s, u"Sonderbau"_s}));
    EXPECT_EQ(pflicht, QList<bool>({false, false, true, true, true, true}));
    EXPECT_EQ(brandschutz::beschreibung(GebaeudeKlasse::gk4), u"≤ 13 m, NE ≤ 400 m²"_s);
    EXPECT_EQ(brandschutz::rettungsplanDateiName(u"Haus A/B (neu)"_s),
              u"Rettungsplan_Haus_A_B_neu_.pdf"_s);
    // the umlauts stay: a planner finds "Müller" again, not "M_ller"
    EXPECT_EQ(brandschutz::rettungsplanDateiName(u"Müller-Bau_2"_s),
              u"Rettungsplan_Müller-Bau_2.pdf"_s);
}

} // namespace brandschutzenginetest
