#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "logik/planung/KiPlacementText.h"
#include "logik/planung/KiPlacementValidator.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// a 6 × 5 m room, 2.8 m high, with a catalogue of 51 luminaires
KiPlacementAnfrage kiAnfrage()
{
    KiPlacementAnfrage a;
    a.raumKontext.polygonM = {{0, 0}, {6, 0}, {6, 5}, {0, 5}};
    a.raumKontext.deckenhoeheM = 2.8;
    for (int i = 1; i <= 51; ++i) {
        KiPlacementLeuchtenKandidat k;
        k.id = u"L%1"_s.arg(i);
        a.leuchten.append(k);
    }
    return a;
}

KiPlacementPosition kiPos(QPointF p, const QString &id = u"L1"_s, double hoehe = 2.8)
{
    return {id, p, 0, hoehe};
}

} // namespace

TEST(KiPlacementValidator, RegelnInIhrerReihenfolge)
{
    KiPlacementVorschlag v;
    v.positionen = {
        kiPos({1, 1}, u"fremd"_s), // 1: not in the catalogue
        kiPos({7, 1}), // 2: outside
        kiPos({0.3, 2}), // 3: exactly 0.3 m from the wall: kept
        kiPos({0.8, 2}), // 4: exactly 0.5 m from 3: kept
        kiPos({0.3, 2.4}), // 5: 0.4 m from 3
        kiPos({3, 0.2}), // 6: 0.2 m from the wall
        kiPos({3, 3}, u"L51"_s, 3.0), // 7: the 51st entry, at ceiling + 0.2 m: kept
        kiPos({4, 3}, u"L1"_s, 0), // 8: no mounting height given
    };
    const KiPlacementVorschlag e = KiPlacementValidator::validiere(v, kiAnfrage());
    ASSERT_EQ(e.positionen.size(), 3);
    EXPECT_EQ(e.positionen[2].leuchtenId, u"L51"_s);
    const QList<QString> soll {
        u"Position 1: leuchten_id \"fremd\" nicht im Katalog — verworfen."_s,
        u"Position 2 liegt außerhalb des Raum-Polygons — verworfen."_s,
        u"Position 5 überlappt mit Position 1 (< 0.5 m) — verworfen."_s,
        u"Position 6: Wandabstand 0.20 m < 0.3 m — verworfen."_s,
        u"Position 8: Montagehöhe 0.00 m außerhalb plausibler Spanne (0.3–3.00 m) — verworfen."_s,
    };
    EXPECT_EQ(e.hinweise, soll);
}

TEST(KiPlacementValidator, AlleVerworfen)
{
    KiPlacementVorschlag v;
    for (int i = 0; i < 4; ++i)
        v.positionen.append(kiPos({10.0 + i, 1}));
    const KiPlacementVorschlag e = KiPlacementValidator::validiere(v, kiAnfrage());
    EXPECT_TRUE(e.positionen.isEmpty());
    EXPECT_EQ(e.hinweise.first(), u"Position 1 liegt außerhalb des Raum-Polygons — verworfen."_s);
    EXPECT_EQ(e.hinweise.last(),
              u"Alle 4 KI-Vorschläge wurden verworfen — bitte Raum/Katalog prüfen."_s);
}

TEST(KiPlacementValidator, PunktInPolygonUndRand)
{
    const QList<QPointF> l {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
    EXPECT_TRUE(KiPlacementValidator::punktInPolygon({0.5, 3}, l));
    EXPECT_FALSE(KiPlacementValidator::punktInPolygon({3, 3}, l));
    EXPECT_FALSE(KiPlacementValidator::punktInPolygon({0.5, 0.5}, {{0, 0}, {1, 0}}));
    EXPECT_DOUBLE_EQ(KiPlacementValidator::abstandZuPolygonRand({2, 2}, l), 1.0);
    EXPECT_TRUE(std::isinf(KiPlacementValidator::abstandZuPolygonRand({2, 2}, {{0, 0}})));
}

TEST(KiPlacementText, PromptUndKoerper)
{
    const QString prompt = kiplacement::anfrageText(kiAnfrage());
    const QStringList zeilen = prompt.split(u'\n');
    EXPECT_EQ(zeilen[0], u"Du bist erfahrener Lichtplaner und arbeitest nach DIN EN 12464-1."_s);
    EXPECT_EQ(zeilen[3].size(), 80);
    EXPECT_TRUE(zeilen[3].startsWith(u"═══ RAUM ═"_s));
    // 50 candidates are written; the 51st is not
    EXPECT_TRUE(prompt.contains(u"\"L50\""_s));
    EXPECT_FALSE(prompt.contains(u"\"L51\""_s));
    EXPECT_TRUE(prompt.contains(u"Cap bei 60."_s));
    EXPECT_TRUE(prompt.endsWith(u"Keine Markdown-Fences.\n"_s));
    const qsizetype regeln = zeilen.indexOf(zeilen.filter(u"═══ REGELN"_s).value(0));
    EXPECT_EQ(zeilen[regeln].size(), 79);

    const json::Json k = json::lies(kiplacement::anfrageKoerper(u"ä"_s));
    EXPECT_EQ(k["contents"][0]["parts"][0]["text"], "ä");
}

TEST(KiPlacementText, AntwortLesen)
{
    const QByteArray koerper =
        R"({"candidates":[{"content":{"parts":[{"text":"```json\n{\"positionen\":[]}\n```"}]}}]})";
    EXPECT_EQ(kiplacement::bereinige(kiplacement::antwortText(koerper)), u"{\"positionen\":[]}"_s);
    EXPECT_EQ(kiplacement::bereinige(u"```\n{}\n```"_s), u"{}"_s);
    EXPECT_TRUE(kiplacement::antwortText(R"({"promptFeedback":{}})").isEmpty());
    EXPECT_THROW((void)kiplacement::antwortText("<html>"), json::LeseFehler);
}
