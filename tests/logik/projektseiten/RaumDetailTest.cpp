#include "logik/projektseiten/RaumDetail.h"

#include "models/elemente/LeuchtenInstanz.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace raumdetailtest {

using namespace Qt::StringLiterals;
using projektseiten::Wertung;

// The table's task wins; a text of no task gives its "(… lx)" or 300 lx.
TEST(RaumDetail, ZielbeleuchtungsstaerkeAusDemNormtext)
{
    const struct
    {
        QString text;
        qint64 soll;
    } faelle[] = {
        {u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s, 500},
        {u"Bürogebäude – Technisches Zeichnen (750 lx)"_s, 750},
        {u"Eigene Aufgabe (500 lx)"_s, 500},
        {u"Eigene Aufgabe (1000lx) danach (200 lx)"_s, 1000},
        {u"Eigene Aufgabe"_s, 300},
        {u"Eigene Aufgabe (lx)"_s, 300},
        {u"Eigene Aufgabe (99999999999999999999999 lx)"_s, 300},
        {QString(), 300},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(projektseiten::emSoll(f.text), f.soll) << f.text.toStdString();
}

TEST(RaumDetail, FortschrittGegenDasZiel)
{
    const struct
    {
        double ist;
        double anteil;
        Wertung wertung;
        QString text;
    } faelle[] = {
        {420, 0.84, Wertung::knapp, u"420 / 500 lx"_s},
        {400, 0.8, Wertung::knapp, u"400 / 500 lx"_s},
        {390, 0.78, Wertung::unterschritten, u"390 / 500 lx"_s},
        {760, 1.0, Wertung::erfuellt, u"760 / 500 lx"_s},
        {500, 1.0, Wertung::erfuellt, u"500 / 500 lx"_s},
        // rounds to 500 on screen, but is below the target
        {499.6, 0.9992, Wertung::knapp, u"500 / 500 lx"_s},
        {0, 0, Wertung::unterschritten, u"0 / 500 lx"_s},
    };
    for (const auto &f : faelle) {
        const auto e = projektseiten::emFortschritt(f.ist, 500);
        EXPECT_NEAR(e.anteil, f.anteil, 1e-9) << f.ist;
        EXPECT_EQ(e.wertung, f.wertung) << f.ist;
        EXPECT_EQ(e.text, f.text);
    }
}

// No task: no limit, judged by 19; a task with UGR 16 is judged by 16.
TEST(RaumDetail, BlendungsgrenzeDerAufgabe)
{
    EXPECT_EQ(projektseiten::ugrGrenze(QString()), std::nullopt);
    EXPECT_EQ(projektseiten::ugrGrenze(u"Eigene Aufgabe (500 lx)"_s), std::nullopt);
    const auto zeichnen = projektseiten::ugrGrenze(u"Bürogebäude – Technisches Zeichnen"_s);
    EXPECT_EQ(zeichnen, 16);
    EXPECT_TRUE(projektseiten::ugrEingehalten(19.0, std::nullopt));
    EXPECT_FALSE(projektseiten::ugrEingehalten(19.1, std::nullopt));
    EXPECT_FALSE(projektseiten::ugrEingehalten(17.2, zeichnen));
    EXPECT_TRUE(projektseiten::ugrEingehalten(16.0, zeichnen));
    EXPECT_DOUBLE_EQ(projektseiten::uoMindestens(QString()), 0.6);
    EXPECT_DOUBLE_EQ(projektseiten::uoMindestens(u"Bürogebäude – Technisches Zeichnen"_s), 0.7);
}

TEST(RaumDetail, LeuchtenzeilenUndTexte)
{
    RaumModel r;
    LeuchtenInstanz a;
    a.leuchtenId = u"p1"_s;
    LeuchtenInstanz fremd;
    fremd.leuchtenId = u"weg"_s;
    r.leuchten = {a, fremd, a};
    LeuchteModel panel;
    panel.id = u"p1"_s;
    panel.modellName = u"Panel 625"_s;
    panel.lichtstromLm = 3399.6;
    const auto zeilen = projektseiten::leuchtenZeilen(r, {{panel.id, panel}});
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[0], (projektseiten::LeuchtenKartenZeile {u"Panel 625"_s, u"3400 lm"_s, true}));
    EXPECT_EQ(zeilen[1],
              (projektseiten::LeuchtenKartenZeile {u"Unbekannte Leuchte"_s, u"—"_s, false}));
    EXPECT_EQ(zeilen[2], zeilen[0]);

    EXPECT_EQ(projektseiten::raumPfad(u"Schule"_s, u"Haus A"_s, u"EG"_s, u"Büro 1"_s),
              u"Schule  ›  Haus A  ›  EG  ›  Büro 1"_s);
    EXPECT_EQ(projektseiten::raumPfad(u"Schule"_s, QString(), u"EG"_s, u"Büro 1"_s),
              u"Schule  ›  EG  ›  Büro 1"_s);
    // the notice names the UGR the room's verdict shows, the table's before the point value,
    // under its method, so it never reads as a second value beside the verdict's
    const struct
    {
        std::optional<double> tabelle, punkt;
        QString text;
    } meldungen[] = {
        {18.35, 16.2, u"Em = 512 lx  ·  U₀ = 0,61  ·  UGR (Tabelle) = 18,4"_s},
        {std::nullopt, 16.24, u"Em = 512 lx  ·  U₀ = 0,61  ·  UGR (Punkt) = 16,2"_s},
        {std::nullopt, std::nullopt, u"Em = 512 lx  ·  U₀ = 0,61"_s},
    };
    for (const auto &m : meldungen)
        EXPECT_EQ(projektseiten::berechnungsMeldung(
                      512.4, 0.614, raumurteil::massgeblicherUgr(m.tabelle, m.punkt)),
                  m.text);
}

// The handover checklist: which points a room fulfils, which it misses critically, and the
// hints; the maintenance factor counts from 0.5 to 1.0; Ra and the 2021 surface values only
// appear when known, the surface values only for a task of the table.
TEST(RaumDetail, UebergabeCheckliste)
{
    RaumModel r;
    r.laengeM = 6;
    r.breiteM = 5;
    r.deckenhoehe = 2.8;
    r.wartungsfaktor = 0.8;
    const auto erfuellt = [](const QList<projektseiten::CheckPunkt> &punkte) {
        return std::count_if(
            punkte.cbegin(), punkte.cend(), [](const auto &p) { return p.erfuellt; });
    };
    auto punkte = projektseiten::uebergabeCheckliste(r);
    ASSERT_EQ(punkte.size(), 8);
    EXPECT_EQ(erfuellt(punkte), 4);
    EXPECT_EQ(punkte[2].hinweis, u"Normbereich im Bearbeiten-Dialog wählen"_s);
    // a drawn room has no length and width, its outline counts
    RaumModel gezeichnet;
    gezeichnet.polygon = {{0, 0}, {300, 0}, {300, 250}, {0, 250}};
    EXPECT_TRUE(projektseiten::uebergabeCheckliste(gezeichnet)[0].erfuellt);
    gezeichnet.polygon = {{0, 0}, {300, 0}};
    EXPECT_FALSE(projektseiten::uebergabeCheckliste(gezeichnet)[0].erfuellt);
    EXPECT_EQ(punkte[7].hinweis,
              u"Keine Sehaufgabe gewählt – Normbereich im Bearbeiten-Dialog wählen"_s);
    EXPECT_FALSE(punkte[7].kritisch);
    // calculated without a task: the assumed 300 lx are no norm, so no tick and no failure
    for (const double em : {80.0, 400.0}) {
        RaumModel ohneAufgabe = r;
        ohneAufgabe.leuchten = {LeuchtenInstanz {}};
        ohneAufgabe.emMittelwert = em;
        const auto p = projektseiten::uebergabeCheckliste(ohneAufgabe);
        EXPECT_FALSE(p[7].erfuellt) << em;
        EXPECT_FALSE(p[7].kritisch) << em;
    }

    struct Fall
    {
        double mf;
        bool erfuellt;
    };
    for (const Fall f :
         {Fall {1.0, true}, Fall {1.01, false}, Fall {0.49, false}, Fall {0.5, true}}) {
        r.wartungsfaktor = f.mf;
        EXPECT_EQ(projektseiten::uebergabeCheckliste(r)[4].erfuellt, f.erfuellt) << f.mf;
    }
    r.wartungsfaktor = 0.8;

    // a calculated 280 lx against the 300 lx of a text without target: critical, 300 passes
    r.normBereich = u"Eigene Aufgabe"_s;
    r.leuchten = {LeuchtenInstanz {}};
    r.emMittelwert = 280;
    r.raIst = 70;
    r.wandEmMittel = 40;
    punkte = projektseiten::uebergabeCheckliste(r);
    ASSERT_EQ(punkte.size(), 9);
    EXPECT_TRUE(punkte[7].kritisch);
    EXPECT_EQ(punkte[8].titel, u"Farbwiedergabe (Ra)"_s);
    EXPECT_TRUE(punkte[8].erfuellt);
    r.emMittelwert = 300;
    EXPECT_TRUE(projektseiten::uebergabeCheckliste(r)[7].erfuellt);

    // a task of the table: Ra 70 misses its 80, the wall's 40 lx miss theirs
    r.normBereich = u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s;
    r.emMittelwert = 512;
    r.wandEmMittel = 40.5;
    r.deckenEmMittel = 120;
    r.zylindrischEm = 180;
    r.reflexionsgradBoden = 0;
    punkte = projektseiten::uebergabeCheckliste(r);
    ASSERT_EQ(punkte.size(), 12);
    EXPECT_FALSE(punkte[3].erfuellt);
    EXPECT_TRUE(punkte[7].erfuellt);
    EXPECT_FALSE(punkte[8].erfuellt);
    EXPECT_TRUE(punkte[8].kritisch);
    EXPECT_EQ(punkte[8].hinweis, u"Ist: Ra 70 · Soll: Ra ≥ 80"_s);
    EXPECT_EQ(punkte[9].titel, u"Wand-Beleuchtung (DIN 2021)"_s);
    EXPECT_TRUE(punkte[9].kritisch);
    EXPECT_EQ(punkte[9].hinweis.left(20), u"Ist: 41 lx · Soll ≥ "_s);
    EXPECT_EQ(punkte[10].titel, u"Decken-Beleuchtung (DIN 2021)"_s);
    EXPECT_EQ(punkte[11].titel, u"Zylindrisch Ēz (DIN 2021)"_s);

    // a classroom: the table row here gives no surface targets, so the checklist judges none
    r.normBereich = u"Bildungseinrichtungen – Klassenräume, Seminarräume"_s;
    punkte = projektseiten::uebergabeCheckliste(r);
    ASSERT_EQ(punkte.size(), 9);
    EXPECT_EQ(punkte[8].titel, u"Farbwiedergabe (Ra)"_s);
}

} // namespace raumdetailtest
