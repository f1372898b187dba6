#include "provider/zeichnen/AnnotationsOperationen.h"

#include "hilfen/TestHilfen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <gtest/gtest.h>

namespace annotationsoperationentest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

TEST(ZeichenAnnotationen, MassbandBeginntBeimDrittenTippNeu)
{
    ZeichenUmgebung u;
    const QPointF a {1, 1}, b {2, 2}, c {3, 3}, d {4, 4};
    for (const QPointF &p : {a, b, c})
        u.n.annotationen().massbandPunktSetzen(p);
    EXPECT_EQ(u.z().massbandPunkt1, c);
    EXPECT_FALSE(u.z().massbandPunkt2);
    u.n.annotationen().massbandPunktSetzen(d);
    EXPECT_EQ(u.z().massbandPunkt2, d);

    u.n.annotationen().bemassungVorschauP1Setzen(a);
    u.n.annotationen().bemassungHinzufuegenUndZuruecksetzen(
        BemassungInstanz::zweiPunkte(u"m"_s, true, {0, 0}, {1, 0}, 1));
    EXPECT_EQ(u.z().bemassungenAktuell.size(), 1);
    EXPECT_FALSE(u.z().bemassungVorschauP1);
    EXPECT_FALSE(u.z().massbandPunkt1);
}

// Limits, and which changes are written to the open floor at once.
TEST(ZeichenAnnotationen, BemassungGrenzenUndSchreiben)
{
    ZeichenUmgebung u;
    u.n.annotationen().bemassungHinzufuegenUndZuruecksetzen(
        BemassungInstanz::zweiPunkte(u"m"_s, true, {0, 0}, {1, 0}, 1));
    u.n.annotationen().bemassungOffsetAktualisieren(u"m"_s, -0.3);
    u.abwarten();
    EXPECT_EQ(u.z().bemassungenAktuell[0].offsetM, 0.0);
    EXPECT_TRUE(u.etage().bemassungen.isEmpty());

    struct Fall
    {
        double eingabe;
        double soll;
    };
    for (const Fall &fall : {Fall {6, 5.0}, Fall {1, 1.5}}) {
        SCOPED_TRACE(fall.eingabe);
        u.n.annotationen().bemassungTextgroesseAktualisieren(u"m"_s, fall.eingabe);
        u.abwarten();
        EXPECT_EQ(u.z().bemassungenAktuell[0].textgroesseMm, fall.soll);
        ASSERT_EQ(u.etage().bemassungen.size(), 1);
        EXPECT_EQ(u.etage().bemassungen[0].textgroesseMm, fall.soll);
        // the offset changed before reaches the floor with this write
        EXPECT_EQ(u.etage().bemassungen[0].offsetM, 0.0);
    }

    u.n.annotationen().bemassungManuelleMasszahlSetzen(u"m"_s, u"ca. 1 m"_s);
    EXPECT_EQ(u.z().bemassungenAktuell[0].manuelleMasszahlen,
              (QMap<int, QString> {{0, u"ca. 1 m"_s}}));
    u.n.annotationen().bemassungManuelleMasszahlSetzen(u"m"_s, std::nullopt);
    EXPECT_FALSE(u.z().bemassungenAktuell[0].manuelleMasszahlen);

    u.n.aendere([](ZeichenZustand &z) {
        z.auswahl.setze({ElementArt::leuchte, u"l"_s, u"r1"_s});
        z.auswahl.setze({ElementArt::verteilerdose, u"vd"_s, u"r1"_s});
        z.auswahl.setze({ElementArt::brandschutzSymbol, u"b"_s, u"e"_s});
        z.auswahl.setze(ElementArt::unterverteilung, u"uv"_s);
    });
    u.n.objekte().elementAuswaehlen({ElementArt::bemassung, u"m"_s});
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::leuchte));
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::verteilerdose));
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::brandschutzSymbol));
    EXPECT_EQ(u.z().auswahl.id(ElementArt::unterverteilung), u"uv"_s);
    u.n.annotationen().bemassungLoeschen(u"m"_s);
    EXPECT_TRUE(u.z().bemassungenAktuell.isEmpty());
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::bemassung));
}

TEST(ZeichenAnnotationen, PfeilLinien)
{
    ZeichenUmgebung u;
    u.n.annotationen().pfeilLinieEndSetzenUndHinzufuegen({1, 1});
    EXPECT_TRUE(u.z().pfeilLinienAktuell.isEmpty());

    u.n.annotationen().pfeilLinieVorschauIstPfeilSetzen(true);
    u.n.annotationen().pfeilLinieStartSetzen({1, 1});
    u.n.annotationen().pfeilLinieEndSetzenUndHinzufuegen({1, 1});
    ASSERT_EQ(u.z().pfeilLinienAktuell.size(), 1);
    const PfeilLinieInstanz linie = u.z().pfeilLinienAktuell[0];
    EXPECT_EQ(linie.dickeMm, 2.0);
    EXPECT_EQ(linie.farbeArgb, qint64 {0xff1a3340});
    EXPECT_TRUE(linie.istPfeil);
    EXPECT_FALSE(u.z().pfeilLinieVorschauStartM);

    u.n.annotationen().pfeilLinieDickeAktualisieren(linie.id, 20);
    u.abwarten();
    EXPECT_EQ(u.z().pfeilLinienAktuell[0].dickeMm, 12.0);
    ASSERT_EQ(u.etage().pfeilLinien.size(), 1);
    EXPECT_EQ(u.etage().pfeilLinien[0].dickeMm, 12.0);
}

TEST(ZeichenAnnotationen, OhneOffeneEtageWirdNichtsGeschrieben)
{
    ZeichenListe store;
    TestUhr uhr;
    ProjektOperationen rahmen {store, uhr};
    ProjektModel p;
    p.id = u"p"_s;
    store.liste = {p};
    ZeichenZustandNotifier n {u"p"_s, rahmen};
    n.annotationen().pfeilLinieStartSetzen({0, 0});
    n.annotationen().pfeilLinieEndSetzenUndHinzufuegen({1, 0});
    n.annotationen().pfeilLinieFarbeAktualisieren(n.zustand().pfeilLinienAktuell[0].id, 0xffff0000);
    QCoreApplication::processEvents();
    EXPECT_EQ(n.zustand().pfeilLinienAktuell[0].farbeArgb, qint64 {0xffff0000});
    EXPECT_EQ(store.uebernahmen, 0);
}

// A write that fails takes the working copy back to what the floor holds.
TEST(ZeichenAnnotationen, GescheitertesSchreibenZeigtDasGespeicherte)
{
    ZeichenUmgebung u;
    u.n.annotationen().pfeilLinieStartSetzen({0, 0});
    u.n.annotationen().pfeilLinieEndSetzenUndHinzufuegen({1, 0});
    const QString id = u.z().pfeilLinienAktuell[0].id;
    u.n.annotationen().pfeilLinieIstPfeilAktualisieren(id, true);
    u.abwarten();
    ASSERT_EQ(u.etage().pfeilLinien.size(), 1);

    u.store.scheitert = true;
    u.n.annotationen().pfeilLinieFarbeAktualisieren(id, 0xffff0000);
    u.abwarten();
    EXPECT_EQ(u.z().pfeilLinienAktuell, u.etage().pfeilLinien);
    EXPECT_EQ(u.z().pfeilLinienAktuell[0].farbeArgb, qint64 {0xff1a3340});
    EXPECT_EQ(u.hinweise.size(), 1);
}

} // namespace annotationsoperationentest
