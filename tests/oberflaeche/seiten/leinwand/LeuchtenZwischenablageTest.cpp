// The session's luminaire clipboard: what a copy takes, what the pasted records look like and
// which room takes them.

#include "oberflaeche/seiten/leinwand/LeuchtenZwischenablage.h"

#include "hilfen/TestHilfen.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Copies are shifted by exactly half a metre.
constexpr double ablageToleranz = 1e-12;

LeuchtenInstanz ablageLeuchte(const QString &id, QPointF positionM)
{
    LeuchtenInstanz l;
    l.id = id;
    l.leuchtenId = u"panel"_s;
    l.position = positionM;
    l.montagehoeheM = 2.7;
    l.rotationZ = 90;
    l.neigungTilt = 15;
    l.eigendrehungGrad = 30;
    l.dimmlevel = 0.6;
    l.querAusgerichtet = true;
    l.gruppenId = u"alt"_s;
    l.lichtbandGruppenId = u"band"_s;
    l.lichtbandMontageArt = LichtbandMontageArt::kettenabhaengung;
    l.istStripeStuetzstelle = true;
    l.kontext = LeuchtenKontext::notbeleuchtung;
    l.rettungswegId = u"weg"_s;
    l.erkennungsweiteM = 25;
    l.montageArtInstanz = MontageArt::pendel;
    return l;
}

} // namespace

TEST(LeuchtenZwischenablage, KopienSindNeueEigenstaendigeLeuchten)
{
    const QList<LeuchtenInstanz> quelle {ablageLeuchte(u"a"_s, {1, 1}),
                                         ablageLeuchte(u"b"_s, {2, 1}),
                                         ablageLeuchte(u"c"_s, {3, 1})};
    const QList<LeuchtenInstanz> kopien = LeuchtenZwischenablage::kopien(quelle, 1700000000000000);
    ASSERT_EQ(kopien.size(), 3);
    for (qsizetype i = 0; i < kopien.size(); ++i) {
        SCOPED_TRACE(i);
        const LeuchtenInstanz &k = kopien[i];
        EXPECT_EQ(k.id, u"1700000000000000_%1"_s.arg(i));
        EXPECT_NEAR(k.position.x(), quelle[i].position.x() + 0.5, ablageToleranz);
        EXPECT_NEAR(k.position.y(), quelle[i].position.y() + 0.5, ablageToleranz);
        // three copies form a new group of their own
        EXPECT_EQ(k.gruppenId, u"kopie_1700000000000000"_s);
        // joined to the original's band or escape route they would bend its body and vanish
        // with it
        EXPECT_FALSE(k.lichtbandGruppenId);
        EXPECT_FALSE(k.rettungswegId);
        EXPECT_EQ(k.eigendrehungGrad, 0);
        EXPECT_FALSE(k.istStripeStuetzstelle);
        EXPECT_FALSE(k.montageArtInstanz);
        // the rest is the original's
        EXPECT_EQ(k.leuchtenId, u"panel"_s);
        EXPECT_EQ(k.montagehoeheM, 2.7);
        EXPECT_EQ(k.rotationZ, 90);
        EXPECT_EQ(k.neigungTilt, 15);
        EXPECT_EQ(k.dimmlevel, 0.6);
        EXPECT_TRUE(k.querAusgerichtet);
        EXPECT_EQ(k.kontext, LeuchtenKontext::notbeleuchtung);
        EXPECT_EQ(k.erkennungsweiteM, 25);
    }
    // a single copy joins no group
    EXPECT_FALSE(LeuchtenZwischenablage::kopien({quelle[0]}, 5).first().gruppenId);
}

TEST(LeuchtenZwischenablage, ZielraumIstDerRaumDerKopie)
{
    ZeichenZustand z;
    // a multiple selection over two rooms: the room is that of the first found
    z.leuchtenProRaum.insert(u"links"_s, {ablageLeuchte(u"a"_s, {3.7, 1})});
    z.leuchtenProRaum.insert(u"rechts"_s, {ablageLeuchte(u"b"_s, {5, 1})});
    z.ausgewaehlteLeuchtenIds = {u"a"_s, u"b"_s};
    LeuchtenZwischenablage ablage;
    // before any copy nothing can be pasted
    EXPECT_FALSE(ablage.zielraum(u"p"_s));
    ASSERT_TRUE(ablage.kopieren(u"p"_s, z));
    EXPECT_EQ(ablage.inhalt()->leuchten.size(), 2);
    // wherever the copies would land, they go back to the copied room
    EXPECT_EQ(ablage.zielraum(u"p"_s), u"links"_s);
    // another project cannot hold that room
    EXPECT_FALSE(ablage.zielraum(u"q"_s));

    // a selected luminaire the drawing no longer holds copies nothing and keeps the clipboard
    ZeichenZustand weg = z;
    weg.auswahl.setze({ElementArt::leuchte, u"fort"_s, u"rechts"_s});
    EXPECT_FALSE(ablage.kopieren(u"p"_s, weg));
    EXPECT_EQ(ablage.inhalt()->leuchten.size(), 2);
    EXPECT_EQ(ablage.zielraum(u"p"_s), u"links"_s);

    // one selected luminaire: its own room, even when an earlier copy named another
    ZeichenZustand einzeln = z;
    einzeln.auswahl.setze({ElementArt::leuchte, u"b"_s, u"rechts"_s});
    ASSERT_TRUE(ablage.kopieren(u"p"_s, einzeln));
    EXPECT_EQ(ablage.zielraum(u"p"_s), u"rechts"_s);
}
