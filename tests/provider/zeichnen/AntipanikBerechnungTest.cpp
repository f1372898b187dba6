#include "../../logik/beleuchtung/LeuchtenTypen.h"
#include "provider/zeichnen/BerechnungsUebernahme.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

// The anti-panic step of "Berechnen": only rooms with an area and emergency luminaires in it are
// calculated; one isotropic 1000 lm luminaire 2.5 m straight above the only point of a 1 × 1 m
// area gives I / h² = 1000 / 4π / 6.25 lx; a room without emergency luminaires and one whose
// luminaire lights nothing (dimmed to 0) are left out, and an empty run keeps the last results.
TEST(AntipanikBerechnung, NurBereicheMitNotleuchtenMitDirektemLicht)
{
    const double f = 50; // drawing units per metre
    ZeichenZustand z;
    const QList<QPointF> quadrat {{0, 0}, {f, 0}, {f, f}, {0, f}};
    z.antipanikBereiche.insert(u"foyer"_s, quadrat);
    z.antipanikBereiche.insert(u"halle"_s, quadrat);
    z.antipanikBereiche.insert(u"dunkel"_s, quadrat);
    LeuchtenInstanz not_;
    not_.id = u"n1"_s;
    not_.leuchtenId = u"iso"_s;
    not_.position = {0.5, 0.5};
    not_.montagehoeheM = 2.5;
    not_.kontext = LeuchtenKontext::notbeleuchtung;
    LeuchtenInstanz allgemein = not_;
    allgemein.id = u"a1"_s;
    allgemein.kontext = LeuchtenKontext::allgemein;
    LeuchtenInstanz gedimmt = not_;
    gedimmt.id = u"n2"_s;
    gedimmt.dimmlevel = 0;
    z.leuchtenProRaum.insert(u"foyer"_s, {allgemein, not_});
    z.leuchtenProRaum.insert(u"halle"_s, {allgemein});
    z.leuchtenProRaum.insert(u"dunkel"_s, {gedimmt});
    // a room without an area is no part of it
    z.leuchtenProRaum.insert(u"buero"_s, {not_});

    const zeichnen::AntipanikAuftrag auftrag = zeichnen::antipanikAuftrag(z);
    EXPECT_EQ(auftrag.bereiche.keys(), (QStringList {u"dunkel"_s, u"foyer"_s}));
    ASSERT_EQ(auftrag.leuchten.value(u"foyer"_s).size(), 1);
    EXPECT_EQ(auftrag.leuchten.value(u"foyer"_s)[0].id, u"n1"_s);

    const beleuchtung::Katalog katalog {{u"iso"_s, testtypen::isotrop(1000)}};
    const auto ergebnisse = zeichnen::antipanikBerechnen(auftrag, katalog);
    ASSERT_EQ(ergebnisse.keys(), QStringList {u"foyer"_s});
    EXPECT_NEAR(
        ergebnisse.value(u"foyer"_s).emMittelwert, 1000 / (4 * std::numbers::pi) / 6.25, 1e-6);
    EXPECT_TRUE(zeichnen::antipanikBerechnen(auftrag, {}).isEmpty());
}
