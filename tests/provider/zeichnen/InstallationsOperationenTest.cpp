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
    InstallationsOperationen {u.n}.installationsModusStarten({u"r1"_s, u"r2"_s});
    EXPECT_EQ(u.z().installationsSchritt, 0);
    EXPECT_EQ(u.z().aktivesWerkzeug, ZeichenWerkzeug::uvSetzen);
    EXPECT_FALSE(u.z().ebeneIstSichtbar(ZeichenEbene::wandauslass));
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::notleuchten));
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::hintergrundBild));

    const ZeichenZustand vorher = u.z();
    for (const int n : {0, -1, 3}) {
        SCOPED_TRACE(n);
        InstallationsOperationen {u.n}.installationsRaumAktivieren(n);
        EXPECT_EQ(u.z(), vorher);
    }
    InstallationsOperationen {u.n}.installationsRaumAktivieren(2);
    EXPECT_EQ(u.z().installationsSchritt, 2);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r2"_s);
    EXPECT_FALSE(u.z().ebeneIstSichtbar(ZeichenEbene::notleuchten));
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::wandauslass));
    EXPECT_FALSE(u.z().ebeneIstSichtbar(ZeichenEbene::sensor));

    InstallationsOperationen {u.n}.installationsWaPhaseAktivieren();
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::sensor));
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::hintergrundBild));

    InstallationsOperationen {u.n}.etageAlsErledigt(u"e"_s);
    InstallationsOperationen {u.n}.etageAlsErledigt(u"e"_s);
    EXPECT_EQ(u.z().erledigteEtageIds, QStringList {u"e"_s});
    InstallationsOperationen {u.n}.installationsModusBeenden();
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
    InstallationsOperationen {u.n}.installationsModusStarten({u"r1"_s});
    InstallationsOperationen {u.n}.installationsKabelPfadAktivieren(u"r1"_s);
    ASSERT_EQ(u.z().kabelstrangPolylines.size(), 1);
    const CadPolyline haupt = u.z().kabelstrangPolylines[0];
    EXPECT_EQ(haupt.bezeichnung, InstallationsOperationen::hauptstrangBezeichnung);
    EXPECT_EQ(u.z().kabelstrangHauptId, haupt.id);
    EXPECT_TRUE(u.z().kabelmodusAktiv);
    EXPECT_EQ(u.z().installationsSchritt, 3);

    InstallationsOperationen {u.n}.installationsKabelPfadAktivieren();
    EXPECT_EQ(u.z().kabelstrangPolylines, QList<CadPolyline> {haupt});
    EXPECT_EQ(u.z().kabelZielraumId, u"r1"_s);
    InstallationsOperationen {u.n}.kabelmodusKabelzeichnenAktivieren();
    EXPECT_EQ(u.z().kabelZielraumId, u"r1"_s);
    EXPECT_FALSE(u.z().einzelraumModus);
    InstallationsOperationen {u.n}.kabelmodusKabelzeichnenAktivieren(u"r2"_s);
    EXPECT_EQ(u.z().einzelraumId, u"r2"_s);
    EXPECT_TRUE(u.z().einzelraumModus);

    // a branch needs two points; the strand takes the cable look either way
    u.n.aendere([](ZeichenZustand &z) { z.kabelstrangPolylines[0].breiteM = 3; });
    InstallationsOperationen {u.n}.kabelstrangWaKonfigSpeichern(haupt.id, QList<QPointF> {{1, 1}});
    EXPECT_TRUE(u.z().kabelstrangPolylines[0].aeste.isEmpty());
    EXPECT_EQ(u.z().kabelstrangPolylines[0].breiteM, 1.2);
    InstallationsOperationen {u.n}.kabelstrangWaKonfigSpeichern(haupt.id,
                                                                QList<QPointF> {{1, 1}, {2, 2}});
    EXPECT_EQ(u.z().kabelstrangPolylines[0].aeste.size(), 1);

    InstallationsOperationen {u.n}.installationsModusBeenden();
    EXPECT_EQ(u.z().kabelstrangHauptId, haupt.id);
    EXPECT_FALSE(u.z().kabelmodusAktiv);
    InstallationsOperationen {u.n}.kabelmodusBeenden();
    EXPECT_FALSE(u.z().kabelstrangHauptId);
    EXPECT_EQ(u.z().kabelSchritt, -1);
    EXPECT_EQ(u.z().aktiveEbene, ZeichenEbene::unterverteilung);

    InstallationsOperationen {u.n}.raumSchaltgruppenImZustandAktualisieren(u"r1"_s,
                                                                           {SchaltgruppeModel {}});
    EXPECT_TRUE(u.z().schaltgruppenProRaum.contains(u"r1"_s));
    InstallationsOperationen {u.n}.raumSchaltgruppenImZustandAktualisieren(u"r1"_s, {});
    EXPECT_FALSE(u.z().schaltgruppenProRaum.contains(u"r1"_s));
}

} // namespace installationsoperationentest
