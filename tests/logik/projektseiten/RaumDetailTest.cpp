#include "logik/projektseiten/RaumDetail.h"

#include "models/elemente/LeuchtenInstanz.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(projektseiten::berechnungsMeldung(512.4, 0.614, 18.35),
              u"Em = 512 lx  ·  U₀ = 0.61  ·  UGR = 18.4"_s);
    EXPECT_EQ(projektseiten::berechnungsMeldung(512.4, 0.614, std::nullopt),
              u"Em = 512 lx  ·  U₀ = 0.61"_s);
}
