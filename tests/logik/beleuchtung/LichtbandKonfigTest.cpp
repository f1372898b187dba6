#include "logik/beleuchtung/LichtbandKonfig.h"

#include "logik/beleuchtung/LichtbandAnordnung.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteModel.h"

#include <QList>
#include <QPointF>

#include <gtest/gtest.h>

namespace lichtbandkonfigtest {

using namespace Qt::StringLiterals;

// A first opening in a 3.0 m room: ceiling mounting at 3.0 m, suspension offered at 2.7 m,
// along x, automatic rows, full pattern. Remembered settings win over a reconfigured band's.
TEST(LichtbandKonfig, StartUndErinnerung)
{
    const lichtband::Einstellungen e = lichtband::startEinstellungen(3.0, std::nullopt, {});
    EXPECT_EQ(e.montageArt, LichtbandMontageArt::decke);
    EXPECT_TRUE(e.laengs);
    EXPECT_EQ(e.zuege, std::nullopt);
    EXPECT_EQ(e.muster, QList<int> {1});
    EXPECT_DOUBLE_EQ(e.abhaengeHoeheM, 2.7);
    EXPECT_DOUBLE_EQ(lichtband::montagehoehe(e, 3.0), 3.0);
    // a 15 m hall is mounted at most at 12 m
    EXPECT_DOUBLE_EQ(lichtband::montagehoehe(e, 15.0), 12.0);

    lichtband::Einstellungen kette;
    kette.montageArt = LichtbandMontageArt::kettenabhaengung;
    kette.laengs = false;
    kette.zuege = 4;
    kette.muster = {1, 1, 0};
    kette.abhaengeHoeheM = 2.4;
    const lichtband::Start umkonfiguriert {2, true, {1, 0}};
    EXPECT_EQ(lichtband::startEinstellungen(3.0, kette, umkonfiguriert), kette);
    EXPECT_DOUBLE_EQ(lichtband::montagehoehe(kette, 3.0), 2.4);
    // without memory the reconfigured band's values are taken; an empty pattern is full
    const auto alt = lichtband::startEinstellungen(3.0, std::nullopt, {2, false, {}});
    EXPECT_EQ(alt.zuege, 2);
    EXPECT_FALSE(alt.laengs);
    EXPECT_EQ(alt.muster, QList<int> {1});
}

// The suspension height moves in tenths between 1.0 m and 0.1 m under the ceiling, also under
// a ceiling too low for that range; rows stay within 1..50.
TEST(LichtbandKonfig, SchrittGrenzen)
{
    struct Fall
    {
        double hoehe;
        int schritt;
        double decke;
        double erwartet;
    };
    const Fall faelle[] = {
        {2.3, 1, 2.5, 2.4},
        {2.4, 1, 2.5, 2.4},
        {1.1, -1, 2.5, 1.0},
        {1.0, -1, 2.5, 1.0},
        {2.9, 1, 3.0, 2.9},
        {1.0, 1, 1.05, 1.0},
        {1.0, -1, 0.8, 1.0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.hoehe);
        EXPECT_DOUBLE_EQ(lichtband::abhaengeSchritt(f.hoehe, f.schritt, f.decke), f.erwartet);
    }
    double h = 1.0;
    for (int i = 0; i < 14; ++i)
        h = lichtband::abhaengeSchritt(h, 1, 2.5);
    EXPECT_DOUBLE_EQ(h, 2.4);

    EXPECT_EQ(lichtband::zuegeSchritt(std::nullopt, 3, -1), 2);
    EXPECT_EQ(lichtband::zuegeSchritt(1, 3, -1), 1);
    EXPECT_EQ(lichtband::zuegeSchritt(50, 3, 1), 50);
    EXPECT_EQ(lichtband::zuegeSchritt(std::nullopt, 0, -1), 1);
}

TEST(LichtbandKonfig, ZubehoerTexte)
{
    EXPECT_EQ(lichtband::schienenLaenge(4.5), u"4.5 m"_s);
    EXPECT_EQ(lichtband::schienenLaenge(3.07), u"3.07 m"_s);
    EXPECT_EQ(lichtband::schienenLaenge(1.0), u"1 m"_s);
    EXPECT_EQ(lichtband::schienenLaenge(0.7675), u"768 mm"_s);
    EXPECT_EQ(lichtband::schienenLaenge(0.5), u"500 mm"_s);

    // 10.5 m of Ridi rail: two of 4.5 m and one of 1.5 m
    const auto stuecke =
        beleuchtung::LichtbandAnordnung::schienenAufteilung(Schienensystem::ridiLineaEvo, 10.5);
    int summe = 0;
    double laenge = 0;
    for (const auto &[l, n] : stuecke) {
        summe += n;
        laenge += l * n;
    }
    EXPECT_EQ(summe, 3);
    EXPECT_DOUBLE_EQ(laenge, 10.5);

    // a 6 m row hangs at 0, 1.5, 3, 4.5 and 6 m
    EXPECT_EQ(lichtband::abhaengepunkteJeZug(6.0), 5);
    EXPECT_EQ(lichtband::abhaengepunkteJeZug(6.1), 6);

    LeuchteModel modul;
    modul.laengeM = 0;
    modul.breiteM = 1.5;
    EXPECT_DOUBLE_EQ(lichtband::segmentLaengeM(modul), 1.5);
    modul.breiteM = 0;
    EXPECT_DOUBLE_EQ(lichtband::segmentLaengeM(modul), 0.1);
}

TEST(LichtbandKonfig, DaliHinweisNachSchiene)
{
    using A = lichtband::DaliHinweis::Art;
    EXPECT_EQ(lichtband::daliHinweis(DimmTyp::einsZehnV, Schienensystem::regioluxSrt),
              std::nullopt);
    const auto ohne = lichtband::daliHinweis(DimmTyp::dali, std::nullopt);
    ASSERT_TRUE(ohne);
    EXPECT_EQ(ohne->art, A::warnung);
    const auto srt = lichtband::daliHinweis(DimmTyp::dali, Schienensystem::regioluxSrt);
    EXPECT_EQ(srt->text, u"DALI: Schiene 11-adrig – DALI-Leiter ab Werk integriert"_s);
    EXPECT_EQ(srt->art, A::passt);
    const auto ridi = lichtband::daliHinweis(DimmTyp::dali, Schienensystem::ridiLineaEvo);
    EXPECT_EQ(ridi->art, A::info);
    EXPECT_TRUE(ridi->text.startsWith(u"DALI: VL2TM"_s));
}

// A band read back for its reconfiguration: modules centred on the room, a luminaire counting
// for the module its centre lies in, the pattern's shortest period.
TEST(LichtbandKonfig, BandLesenFindetRichtungZuegeUndMuster)
{
    const auto umriss = [](double laengeM) {
        return QList<QPointF> {{0, 0}, {laengeM, 0}, {laengeM, 4}, {0, 4}};
    };
    const auto band = [](const QList<QPointF> &punkte, bool quer = false) {
        QList<LeuchtenInstanz> m;
        for (const QPointF p : punkte) {
            LeuchtenInstanz l;
            l.position = p;
            l.querAusgerichtet = quer;
            m.append(l);
        }
        return m;
    };
    struct Fall
    {
        const char *was;
        QList<LeuchtenInstanz> mitglieder;
        QList<QPointF> umriss;
        double modulM;
        bool laengs;
        int zuege;
        QList<int> muster;
    };
    const Fall faelle[] = {
        {"7.5 m, modules 0, 2, 4",
         band({{0.75, 1}, {3.75, 1}, {6.75, 1}}),
         umriss(7.5),
         1.5,
         true,
         1,
         {1, 0, 1, 0, 1}},
        {"every module", band({{0.75, 1}, {2.25, 1}, {3.75, 1}}), umriss(4.5), 1.5, true, 1, {1}},
        {"0, 2, 4 of six",
         band({{0.75, 1}, {3.75, 1}, {6.75, 1}}),
         umriss(9),
         1.5,
         true,
         1,
         {1, 0}},
        {"0, 2 of six", band({{0.75, 1}, {3.75, 1}}), umriss(9), 1.5, true, 1, {1, 0, 1, 0, 0, 0}},
        // 6.2 m: five modules overhang 0.65 m on either side
        {"6.2 m overhang", band({{0.1, 1}, {6.1, 1}}), umriss(6.2), 1.5, true, 1, {1, 0, 0, 0, 1}},
        {"no length: 1.5 m", band({{0.75, 1}, {3.75, 1}}), umriss(4.5), 0, true, 1, {1, 0, 1}},
        {"outside the modules", band({{0.75, 1}, {9, 1}}), umriss(4.5), 1.5, true, 1, {1, 0, 0}},
        // 1.02 and 1.04 round to 1.0 and 1.05: two rows, both within 0.1 m of the first
        {"two rows close",
         band({{0.75, 1.02}, {3.75, 1.04}}),
         umriss(4.5),
         1.5,
         true,
         2,
         {1, 0, 1}},
        {"across: along y",
         band({{1, 0.75}, {1, 2.25}, {3, 0.75}, {3, 2.25}}, true),
         {{0, 0}, {4, 0}, {4, 3}, {0, 3}},
         1.5,
         false,
         2,
         {1}},
    };
    for (const Fall &f : faelle) {
        const lichtband::Start s = lichtband::bandLesen(f.mitglieder, f.umriss, f.modulM);
        EXPECT_EQ(s.laengs, f.laengs) << f.was;
        EXPECT_EQ(s.zuege, f.zuege) << f.was;
        EXPECT_EQ(s.muster, f.muster) << f.was;
    }
}

} // namespace lichtbandkonfigtest
