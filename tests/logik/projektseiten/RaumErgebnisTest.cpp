#include "logik/projektseiten/RaumErgebnis.h"

#include "models/elemente/LeuchtenInstanz.h"

#include <gtest/gtest.h>

namespace raumergebnistest {

using namespace Qt::StringLiterals;
using projektseiten::RaumErgebnisStand;

namespace {

const QString ablage = u"Bürogebäude – Ablage, Kopieren u. Ä."_s;

RaumModel raum(const QString &norm, std::optional<double> em, int leuchten = 1)
{
    RaumModel r;
    r.id = u"r"_s;
    r.normBereich = norm;
    r.emMittelwert = em;
    for (int i = 0; i < leuchten; ++i)
        r.leuchten.append(LeuchtenInstanz {});
    return r;
}

const projektseiten::IstSollZeile *zeile(const projektseiten::RaumErgebnis &e, const QString &label)
{
    for (const auto &z : e.zeilen)
        if (z.label == label)
            return &z;
    return nullptr;
}

} // namespace

// The stored text finds its task with or without a bracketed lux note; its targets are those of
// EN 12464-1:2021 for filing and copying in offices: U0 0.40, Ēm,wall 100 lx, Ēm,ceiling 75 lx,
// Ēm,z 100 lx.
TEST(RaumErgebnis, NormSollwerteAusDemText)
{
    for (const QString &text : {ablage, ablage + u" (300 lx)"_s, u"  "_s + ablage + u"  "_s}) {
        const auto s = projektseiten::normSollwerte(text);
        ASSERT_TRUE(s) << text.toStdString();
        EXPECT_EQ(s->emSoll, 300);
        EXPECT_DOUBLE_EQ(s->uoMin, 0.4);
        EXPECT_EQ(s->ugrMax, 19);
        EXPECT_EQ(s->raMin, 80);
        EXPECT_EQ(s->emWand, 100);
        EXPECT_EQ(s->emDecke, 75);
        EXPECT_EQ(s->emZylindrisch, 100);
    }
    EXPECT_FALSE(projektseiten::normSollwerte({}));
    EXPECT_FALSE(projektseiten::normSollwerte(u"Bürogebäude – Gibt es nicht"_s));
}

// What a row shows: the values against the targets, the stale notice instead of old values, or
// why there is nothing to calculate.
TEST(RaumErgebnis, StandUndZeilen)
{
    // 499.6 lx shows as 500 lx and still misses 500 lx
    RaumModel knapp = raum(u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s, 499.6);
    auto e = projektseiten::raumErgebnis(knapp, false);
    ASSERT_EQ(e.stand, RaumErgebnisStand::berechnet);
    EXPECT_FALSE(e.normOk);
    EXPECT_EQ(e.zeilen.value(0),
              (projektseiten::IstSollZeile {u"Em"_s, u"500 lx"_s, u"≥ 500 lx"_s, false, true}));

    // a UGR above the task's limit fails the room and its own line, not the others; the
    // ceiling is judged like every other value
    RaumModel blendet = raum(ablage, 350);
    blendet.ugr = 21.04;
    blendet.uniformitaet = 0.65;
    blendet.deckenEmMittel = 120;
    e = projektseiten::raumErgebnis(blendet, false);
    EXPECT_FALSE(e.normOk);
    ASSERT_TRUE(zeile(e, u"UGR (Tabelle)"_s));
    EXPECT_EQ(zeile(e, u"UGR (Tabelle)"_s)->ist, u"21,0"_s);
    EXPECT_FALSE(zeile(e, u"UGR (Tabelle)"_s)->erfuellt);
    EXPECT_TRUE(zeile(e, u"Em"_s)->erfuellt);
    EXPECT_TRUE(zeile(e, u"U₀"_s)->erfuellt);
    EXPECT_EQ(zeile(e, u"U₀"_s)->soll, u"≥ 0,40"_s);
    EXPECT_EQ(*zeile(e, u"Decke"_s),
              (projektseiten::IstSollZeile {u"Decke"_s, u"120 lx"_s, u"≥ 75 lx"_s, true, true}));

    // without a task: no verdict, no targets, nothing judged
    RaumModel frei = raum({}, 120);
    frei.uniformitaet = 0.55;
    frei.ugr = 19;
    frei.raIst = 79;
    frei.wandEmMittel = 10;
    e = projektseiten::raumErgebnis(frei, false);
    EXPECT_TRUE(e.ohneVerdikt);
    EXPECT_FALSE(e.normOk);
    for (const auto &z : e.zeilen) {
        SCOPED_TRACE(z.label.toStdString());
        EXPECT_FALSE(z.bewertet);
        EXPECT_TRUE(z.soll.isEmpty());
    }
    EXPECT_TRUE(zeile(e, u"Wand"_s));

    // an office at 80 lx without a task, or with a text the table does not know, is never
    // "Norm OK"; with its task it fails
    for (const QString &text : {QString(), u"  "_s, u"Bürogebäude – Gibt es nicht"_s}) {
        SCOPED_TRACE(text.toStdString());
        e = projektseiten::raumErgebnis(raum(text, 80), false);
        EXPECT_TRUE(e.ohneVerdikt);
        EXPECT_FALSE(e.normOk);
    }
    e = projektseiten::raumErgebnis(raum(ablage, 80), false);
    EXPECT_FALSE(e.ohneVerdikt);
    EXPECT_FALSE(e.normOk);
    EXPECT_TRUE(projektseiten::raumErgebnis(raum(ablage, 300), false).normOk);

    // a classroom: its task's table row here gives no surface targets, so a dim ceiling is shown
    // as not tabulated and leaves the verdict to the values that have targets
    RaumModel klasse = raum(u"Bildungseinrichtungen – Klassenräume, Seminarräume"_s, 320);
    klasse.uniformitaet = 0.65;
    klasse.deckenEmMittel = 12;
    e = projektseiten::raumErgebnis(klasse, false);
    EXPECT_TRUE(e.normOk);
    ASSERT_TRUE(zeile(e, u"Decke"_s));
    EXPECT_EQ(*zeile(e, u"Decke"_s),
              (projektseiten::IstSollZeile {
                  u"Decke"_s, u"12 lx"_s, u"nicht tabelliert"_s, false, false}));
    const auto soll = projektseiten::normSollwerte(klasse.normBereich);
    ASSERT_TRUE(soll);
    EXPECT_FALSE(soll->emDecke);

    // zero lux with a task: never met
    EXPECT_FALSE(projektseiten::raumErgebnis(raum(ablage, 0), false).normOk);

    // a stale result shows no values at all
    e = projektseiten::raumErgebnis(raum(ablage, 350), true);
    EXPECT_EQ(e.stand, RaumErgebnisStand::veraltet);
    EXPECT_TRUE(e.zeilen.isEmpty());
    EXPECT_EQ(projektseiten::raumErgebnis(raum(ablage, std::nullopt), true).stand,
              RaumErgebnisStand::nichtBerechnet);

    // only emergency luminaires and outlets: nothing to calculate, the outlets as chips
    RaumModel ohne = raum(ablage, 350, 0);
    LeuchtenInstanz schild;
    schild.kontext = LeuchtenKontext::rettungszeichen;
    ohne.leuchten = {schild};
    ohne.wandauslaesse.resize(3);
    ohne.sensoren.resize(1);
    e = projektseiten::raumErgebnis(ohne, false);
    EXPECT_EQ(e.stand, RaumErgebnisStand::keineLeuchten);
    EXPECT_EQ(e.ePlanung, (QStringList {u"3 Wandauslass…"_s, u"1 Sensor"_s}));
}

} // namespace raumergebnistest
