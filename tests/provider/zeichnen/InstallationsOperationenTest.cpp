#include "provider/zeichnen/InstallationsOperationen.h"

#include "hilfen/TestHilfen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <gtest/gtest.h>

namespace installationsoperationentest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

TEST(ZeichenInstallation, RaumschritteUndEbenen)
{
    ZeichenUmgebung u;
    u.n.aendere(
        [](ZeichenZustand &z) { z.ebeneSichtbar.insert(ZeichenEbene::hintergrundBild, true); });
    u.n.installation().installationsModusStarten({u"r1"_s, u"r2"_s});
    EXPECT_EQ(u.z().installationsSchritt, 0);
    EXPECT_EQ(u.z().aktivesWerkzeug, ZeichenWerkzeug::uvSetzen);
    EXPECT_FALSE(u.z().ebeneIstSichtbar(ZeichenEbene::wandauslass));
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::notleuchten));
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::hintergrundBild));

    const ZeichenZustand vorher = u.z();
    for (const int n : {0, -1, 3}) {
        SCOPED_TRACE(n);
        u.n.installation().installationsRaumAktivieren(n);
        EXPECT_EQ(u.z(), vorher);
    }
    u.n.installation().installationsRaumAktivieren(2);
    EXPECT_EQ(u.z().installationsSchritt, 2);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r2"_s);
    EXPECT_FALSE(u.z().ebeneIstSichtbar(ZeichenEbene::notleuchten));
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::wandauslass));
    EXPECT_FALSE(u.z().ebeneIstSichtbar(ZeichenEbene::sensor));

    u.n.installation().installationsWaPhaseAktivieren();
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::sensor));
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::hintergrundBild));

    u.n.installation().etageAlsErledigt(u"e"_s);
    u.n.installation().etageAlsErledigt(u"e"_s);
    EXPECT_EQ(u.z().erledigteEtageIds, QStringList {u"e"_s});
    u.n.installation().installationsModusBeenden();
    EXPECT_TRUE(u.z().erledigteEtageIds.isEmpty());
    EXPECT_EQ(u.z().installationsSchritt, -1);
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::rettungsweg));
    EXPECT_FALSE(u.z().ebeneIstSichtbar(ZeichenEbene::unterverteilung));
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::hintergrundBild));
}

// The floor has one main strand, found again by its name; it outlives installation mode.
TEST(ZeichenInstallation, HauptstrangUndKabelmodus)
{
    ZeichenUmgebung u;
    u.n.installation().installationsModusStarten({u"r1"_s});
    u.n.installation().installationsKabelPfadAktivieren(u"r1"_s);
    ASSERT_EQ(u.z().kabelstrangPolylines.size(), 1);
    const CadPolyline haupt = u.z().kabelstrangPolylines[0];
    EXPECT_EQ(haupt.bezeichnung, InstallationsOperationen::hauptstrangBezeichnung);
    EXPECT_EQ(u.z().kabelstrangHauptId, haupt.id);
    EXPECT_TRUE(u.z().kabelmodusAktiv);
    EXPECT_EQ(u.z().installationsSchritt, 3);

    u.n.installation().installationsKabelPfadAktivieren();
    EXPECT_EQ(u.z().kabelstrangPolylines, QList<CadPolyline> {haupt});
    EXPECT_EQ(u.z().kabelZielraumId, u"r1"_s);
    u.n.installation().kabelmodusKabelzeichnenAktivieren();
    EXPECT_EQ(u.z().kabelZielraumId, u"r1"_s);
    EXPECT_FALSE(u.z().einzelraumModus);
    u.n.installation().kabelmodusKabelzeichnenAktivieren(u"r2"_s);
    EXPECT_EQ(u.z().einzelraumId, u"r2"_s);
    EXPECT_TRUE(u.z().einzelraumModus);

    // a branch needs two points; the strand takes the cable look either way
    u.n.aendere([](ZeichenZustand &z) { z.kabelstrangPolylines[0].breiteM = 3; });
    u.n.installation().kabelstrangWaKonfigSpeichern(haupt.id, QList<QPointF> {{1, 1}});
    EXPECT_TRUE(u.z().kabelstrangPolylines[0].aeste.isEmpty());
    EXPECT_EQ(u.z().kabelstrangPolylines[0].breiteM, 1.2);
    u.n.installation().kabelstrangWaKonfigSpeichern(haupt.id, QList<QPointF> {{1, 1}, {2, 2}});
    EXPECT_EQ(u.z().kabelstrangPolylines[0].aeste.size(), 1);

    u.n.installation().installationsModusBeenden();
    EXPECT_EQ(u.z().kabelstrangHauptId, haupt.id);
    EXPECT_FALSE(u.z().kabelmodusAktiv);
    u.n.installation().kabelmodusBeenden();
    EXPECT_FALSE(u.z().kabelstrangHauptId);
    EXPECT_EQ(u.z().kabelSchritt, -1);
    EXPECT_EQ(u.z().aktiveEbene, ZeichenEbene::unterverteilung);

    u.n.installation().raumSchaltgruppenImZustandAktualisieren(u"r1"_s, {SchaltgruppeModel {}});
    EXPECT_TRUE(u.z().schaltgruppenProRaum.contains(u"r1"_s));
    u.n.installation().raumSchaltgruppenImZustandAktualisieren(u"r1"_s, {});
    EXPECT_FALSE(u.z().schaltgruppenProRaum.contains(u"r1"_s));
}

} // namespace installationsoperationentest
