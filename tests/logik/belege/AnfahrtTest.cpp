#include "logik/belege/Anfahrt.h"

#include <gtest/gtest.h>

TEST(Anfahrt, FreikilometerUndMindestpauschale)
{
    struct Fall
    {
        qint64 meter;
        int fahrten;
        anfahrt::Tarif tarif;
        std::optional<qint64> cent;
    };
    const Fall faelle[] = {
        // 12 km there and back, 10 km free at 0,80 €: 14 km = 1120 ct, raised to 25 €
        {12000, 1, {80, 2500, 10, true}, 2500},
        {12000, 1, {80, 0, 10, true}, 1120},
        {12500, 1, {80, 0, 0, false}, 1000},
        {3000, 2, {80, 0, 20, true}, 0},
        {12000, 0, {80, 2500, 0, true}, std::nullopt},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.meter);
        EXPECT_EQ(anfahrt::preisCent(f.meter, f.fahrten, f.tarif), f.cent);
    }
}

// One degree along a meridian is 6371 km × π / 180; the straight line is driven 1.4 times.
TEST(Anfahrt, LuftlinieUndReisezeile)
{
    const anfahrt::Ort start {48.0, 11.0};
    const anfahrt::Ort ziel {49.0, 11.0};
    EXPECT_NEAR(anfahrt::haversineKm(start, ziel), 111.19492664, 1e-6);
    EXPECT_NEAR(anfahrt::haversineKm(start, start), 0.0, 1e-12);
    const auto route = anfahrt::luftlinie(start, ziel);
    EXPECT_FALSE(route.exakt);
    EXPECT_FALSE(route.fahrzeitMinuten);
    EXPECT_NEAR(route.kilometer, 155.67289729, 1e-6);
    EXPECT_EQ(anfahrt::berechnungsdetails(route),
              QStringLiteral("Luftlinie geschätzt: 155,7 km einfach"));

    // 12 km one way, there and back, 10 km free, 0,80 €/km: 14 km = 11,20 €, raised to 25 €.
    const anfahrt::RouteErgebnis zwoelf {12.0, 18, true, QStringLiteral("OpenRouteService")};
    const auto zeile = anfahrt::reisePosition(zwoelf, 1, {80, 2500, 10, true});
    ASSERT_TRUE(zeile);
    EXPECT_EQ(zeile->typ, RechnungPositionsTyp::anfahrt);
    EXPECT_EQ(zeile->bezeichnung, QStringLiteral("Anfahrt"));
    EXPECT_EQ(zeile->beschreibung, QStringLiteral("OpenRouteService: 12,0 km einfach"));
    EXPECT_EQ(zeile->menge, 24.0);
    EXPECT_EQ(zeile->einheit, QStringLiteral("km"));
    EXPECT_EQ(zeile->gesamtInCent, 2500);
    EXPECT_FALSE(anfahrt::reisePosition(zwoelf, 0, {80, 2500, 10, true}));
    EXPECT_FALSE(anfahrt::reisePosition(zwoelf, 1, {80, 0, 30, true}));
}

// The settings say what the travel line is computed by: a typed key alone routes nothing, so
// it is no "aktiv" road route; only a routing service with its key is.
TEST(Anfahrt, VerfahrenSagtWasGenutztWird)
{
    struct Fall
    {
        bool planer;
        bool schluessel;
        bool strasse;
        const char *kurz;
    };
    const Fall faelle[] = {
        {false, false, false, "Luftlinie geschätzt"},
        {false, true, false, "Luftlinie geschätzt"},
        {true, false, false, "Luftlinie geschätzt"},
        {true, true, true, "Straßenroute"},
    };
    for (const Fall &f : faelle) {
        const anfahrt::Verfahren v = anfahrt::verfahren(f.planer, f.schluessel);
        EXPECT_EQ(v.strasse, f.strasse);
        EXPECT_EQ(v.kurz, QString::fromUtf8(f.kurz));
        EXPECT_FALSE(v.kurz.contains(QStringLiteral("aktiv")));
        EXPECT_FALSE(v.hinweis.isEmpty());
    }
    EXPECT_TRUE(anfahrt::verfahren(false, true).hinweis.contains(QStringLiteral("gespeichert")));
}
