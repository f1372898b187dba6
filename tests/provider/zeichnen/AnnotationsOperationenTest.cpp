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
        AnnotationsOperationen {u.n}.massbandPunktSetzen(p);
    EXPECT_EQ(u.z().massbandPunkt1, c);
    EXPECT_FALSE(u.z().massbandPunkt2);
    AnnotationsOperationen {u.n}.massbandPunktSetzen(d);
    EXPECT_EQ(u.z().massbandPunkt2, d);

    AnnotationsOperationen {u.n}.bemassungVorschauP1Setzen(a);
    AnnotationsOperationen {u.n}.bemassungHinzufuegenUndZuruecksetzen(
        BemassungInstanz::zweiPunkte(u"m"_s, true, {0, 0}, {1, 0}, 1));
    EXPECT_EQ(u.z().bemassungenAktuell.size(), 1);
    EXPECT_FALSE(u.z().bemassungVorschauP1);
    EXPECT_FALSE(u.z().massbandPunkt1);
}

// Limits, and which changes are written to the open floor at once.
TEST(ZeichenAnnotationen, BemassungGrenzenUndSchreiben)
{
    ZeichenUmgebung u;
    AnnotationsOperationen {u.n}.bemassungHinzufuegenUndZuruecksetzen(
        BemassungInstanz::zweiPunkte(u"m"_s, true, {0, 0}, {1, 0}, 1));
    AnnotationsOperationen {u.n}.bemassungOffsetAktualisieren(u"m"_s, -0.3);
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
        AnnotationsOperationen {u.n}.bemassungTextgroesseAktualisieren(u"m"_s, fall.eingabe);
        u.abwarten();
        EXPECT_EQ(u.z().bemassungenAktuell[0].textgroesseMm, fall.soll);
        ASSERT_EQ(u.etage().bemassungen.size(), 1);
        EXPECT_EQ(u.etage().bemassungen[0].textgroesseMm, fall.soll);
        // the offset changed before reaches the floor with this write
        EXPECT_EQ(u.etage().bemassungen[0].offsetM, 0.0);
    }

    AnnotationsOperationen {u.n}.bemassungManuelleMasszahlSetzen(u"m"_s, u"ca. 1 m"_s);
    EXPECT_EQ(u.z().bemassungenAktuell[0].manuelleMasszahlen,
              (QMap<int, QString> {{0, u"ca. 1 m"_s}}));
    AnnotationsOperationen {u.n}.bemassungManuelleMasszahlSetzen(u"m"_s, std::nullopt);
    EXPECT_FALSE(u.z().bemassungenAktuell[0].manuelleMasszahlen);

    u.n.aendere([](ZeichenZustand &z) {
        z.auswahl.setze({ElementArt::leuchte, u"l"_s, u"r1"_s});
        z.auswahl.setze({ElementArt::verteilerdose, u"vd"_s, u"r1"_s});
        z.auswahl.setze({ElementArt::brandschutzSymbol, u"b"_s, u"e"_s});
        z.auswahl.setze(ElementArt::unterverteilung, u"uv"_s);
    });
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::bemassung, u"m"_s});
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::leuchte));
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::verteilerdose));
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::brandschutzSymbol));
    EXPECT_EQ(u.z().auswahl.id(ElementArt::unterverteilung), u"uv"_s);
    AnnotationsOperationen {u.n}.bemassungLoeschen(u"m"_s);
    EXPECT_TRUE(u.z().bemassungenAktuell.isEmpty());
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::bemassung));
}

TEST(ZeichenAnnotationen, PfeilLinien)
{
    ZeichenUmgebung u;
    AnnotationsOperationen {u.n}.pfeilLinieEndSetzenUndHinzufuegen({1, 1});
    EXPECT_TRUE(u.z().pfeilLinienAktuell.isEmpty());

    AnnotationsOperationen {u.n}.pfeilLinieVorschauIstPfeilSetzen(true);
    AnnotationsOperationen {u.n}.pfeilLinieStartSetzen({1, 1});
    AnnotationsOperationen {u.n}.pfeilLinieEndSetzenUndHinzufuegen({1, 1});
    ASSERT_EQ(u.z().pfeilLinienAktuell.size(), 1);
    const PfeilLinieInstanz linie = u.z().pfeilLinienAktuell[0];
    EXPECT_EQ(linie.dickeMm, 2.0);
    EXPECT_EQ(linie.farbeArgb, qint64 {0xff1a3340});
    EXPECT_TRUE(linie.istPfeil);
    EXPECT_FALSE(u.z().pfeilLinieVorschauStartM);

    AnnotationsOperationen {u.n}.pfeilLinieDickeAktualisieren(linie.id, 20);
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
    AnnotationsOperationen {n}.pfeilLinieStartSetzen({0, 0});
    AnnotationsOperationen {n}.pfeilLinieEndSetzenUndHinzufuegen({1, 0});
    AnnotationsOperationen {n}.pfeilLinieFarbeAktualisieren(n.zustand().pfeilLinienAktuell[0].id,
                                                            0xffff0000);
    QCoreApplication::processEvents();
    EXPECT_EQ(n.zustand().pfeilLinienAktuell[0].farbeArgb, qint64 {0xffff0000});
    EXPECT_EQ(store.uebernahmen, 0);
}

// A write that fails takes the working copy back to what the floor holds.
TEST(ZeichenAnnotationen, GescheitertesSchreibenZeigtDasGespeicherte)
{
    ZeichenUmgebung u;
    AnnotationsOperationen {u.n}.pfeilLinieStartSetzen({0, 0});
    AnnotationsOperationen {u.n}.pfeilLinieEndSetzenUndHinzufuegen({1, 0});
    const QString id = u.z().pfeilLinienAktuell[0].id;
    AnnotationsOperationen {u.n}.pfeilLinieIstPfeilAktualisieren(id, true);
    u.abwarten();
    ASSERT_EQ(u.etage().pfeilLinien.size(), 1);

    u.store.scheitert = true;
    AnnotationsOperationen {u.n}.pfeilLinieFarbeAktualisieren(id, 0xffff0000);
    u.abwarten();
    EXPECT_EQ(u.z().pfeilLinienAktuell, u.etage().pfeilLinien);
    EXPECT_EQ(u.z().pfeilLinienAktuell[0].farbeArgb, qint64 {0xff1a3340});
    EXPECT_EQ(u.hinweise.size(), 1);
}

} // namespace annotationsoperationentest
