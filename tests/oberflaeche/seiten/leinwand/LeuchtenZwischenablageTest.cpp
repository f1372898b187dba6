// The session's luminaire clipboard: what a copy takes, what the pasted records look like and
// which room of the open floor takes them.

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

CadPolygon ablageRaum(const QString &id, QRectF flaecheM)
{
    CadPolygon p;
    p.id = id;
    for (const QPointF &e :
         {flaecheM.topLeft(), flaecheM.topRight(), flaecheM.bottomRight(), flaecheM.bottomLeft()})
        p.punkte.append(e * 50);
    return p;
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

TEST(LeuchtenZwischenablage, ZielraumNachEinfuegestelle)
{
    ZeichenZustand z;
    z.raumPolygone = {ablageRaum(u"links"_s, {0, 0, 4, 4}), ablageRaum(u"rechts"_s, {4, 0, 4, 4})};
    // a multiple selection over two rooms: the room is that of the first found
    z.leuchtenProRaum.insert(u"links"_s, {ablageLeuchte(u"a"_s, {3.7, 1})});
    z.leuchtenProRaum.insert(u"rechts"_s, {ablageLeuchte(u"b"_s, {5, 1})});
    z.ausgewaehlteLeuchtenIds = {u"a"_s, u"b"_s};
    LeuchtenZwischenablage ablage;
    // before any copy only a room under the copies can take them
    EXPECT_FALSE(ablage.zielraum(u"p"_s, z, {ablageLeuchte(u"x"_s, {-1, 1})}));
    ASSERT_TRUE(ablage.kopieren(u"p"_s, z));
    EXPECT_EQ(ablage.inhalt()->raumId, u"links"_s);
    EXPECT_EQ(ablage.inhalt()->leuchten.size(), 2);

    struct Fall
    {
        const char *name;
        QString projektId;
        QPointF stelleM;
        std::optional<QString> raum;
    };
    const Fall faelle[] = {
        // the first copy lands across the wall: the room it lands in takes them
        {"im Nachbarraum", u"p"_s, {4.2, 1.5}, u"rechts"_s},
        {"im eigenen Raum", u"p"_s, {2, 2}, u"links"_s},
        // beside every room: the copied room, when this drawing holds it
        {"außerhalb", u"p"_s, {-1, 2}, u"links"_s},
        // another project's floor has no such room to fall back on
        {"außerhalb, anderes Projekt", u"q"_s, {-1, 2}, std::nullopt},
        {"im Raum des anderen Projekts", u"q"_s, {5, 2}, u"rechts"_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ablage.zielraum(f.projektId, z, {ablageLeuchte(u"k"_s, f.stelleM)}), f.raum);
    }

    // a selected luminaire the drawing no longer holds copies nothing and keeps the clipboard
    ZeichenZustand weg = z;
    weg.ausgewaehlteLeuchte = ElementOrt {u"fort"_s, u"links"_s};
    EXPECT_FALSE(ablage.kopieren(u"p"_s, weg));
    EXPECT_EQ(ablage.inhalt()->leuchten.size(), 2);
}
