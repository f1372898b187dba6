#include "provider/zeichnen/LeuchtenVorschlag.h"

#include "ZeichenTestUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/KiPlacementVorschlag.h"

#include <gtest/gtest.h>

namespace leuchtenvorschlagtest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// The room holds two general luminaires, an emergency luminaire, an exit sign and two
// support points of a strip.
RaumModel belegterRaum()
{
    RaumModel r = zeichenRaum(u"r1"_s, 0);
    r.leuchten = {zeichenLeuchte(u"alt1"_s, {1, 1}), zeichenLeuchte(u"alt2"_s, {2, 1})};
    LeuchtenInstanz not_ = zeichenLeuchte(u"not"_s, {0.5, 0.5});
    not_.kontext = LeuchtenKontext::notbeleuchtung;
    LeuchtenInstanz zeichen = zeichenLeuchte(u"rz"_s, {3, 0.5});
    zeichen.kontext = LeuchtenKontext::rettungszeichen;
    r.leuchten << not_ << zeichen;
    for (int i = 0; i < 2; ++i) {
        LeuchtenInstanz s = zeichenLeuchte(u"st%1"_s.arg(i), {0.05 + 0.1 * i, 2});
        s.istStripeStuetzstelle = true;
        s.lichtbandGruppenId = u"band"_s;
        r.leuchten << s;
    }
    return r;
}

// six positions in a 2 × 3 grid, as the assisted placement proposes them
QList<LeuchtenInstanz> sechsAusVorschlag()
{
    KiPlacementVorschlag v;
    for (int i = 0; i < 6; ++i)
        v.positionen.append({u"kat"_s, {0.7 + (i % 3) * 1.3, 0.75 + (i / 3) * 1.5}, 0, 2.8});
    return v.alsLeuchten();
}

QStringList sortiert(QStringList ids)
{
    ids.sort();
    return ids;
}

} // namespace

TEST(LeuchtenVorschlag, UebernehmenRueckgaengigWiederholen)
{
    ZeichenUmgebung u({belegterRaum(), zeichenRaum(u"r2"_s, 300)});
    const QList<LeuchtenInstanz> neu = sechsAusVorschlag();
    const QStringList bleibt {u"not"_s, u"rz"_s, u"st0"_s, u"st1"_s};
    const QStringList vorher = sortiert(idsIn(u.raum(0).leuchten));
    const QStringList nachher = sortiert(bleibt + idsIn(neu));

    QFuture<Aenderung> antwort = leuchtenvorschlag::uebernehmen(u.n, u"r1"_s, neu);
    u.abwarten();
    ASSERT_TRUE(antwort.isFinished());
    EXPECT_EQ(antwort.result().ausgang, Ausgang::angewendet);
    EXPECT_EQ(sortiert(idsIn(u.raum(0).leuchten)), nachher);
    EXPECT_EQ(sortiert(idsIn(u.z().leuchtenProRaum.value(u"r1"_s))), nachher);
    EXPECT_TRUE(u.n.kannUndo());

    u.n.undo();
    u.abwarten();
    EXPECT_EQ(sortiert(idsIn(u.raum(0).leuchten)), vorher);
    EXPECT_EQ(sortiert(idsIn(u.z().leuchtenProRaum.value(u"r1"_s))), vorher);

    // Taking the same proposal over once more leaves the room exactly as after the first time.
    antwort = leuchtenvorschlag::uebernehmen(u.n, u"r1"_s, neu);
    u.abwarten();
    EXPECT_EQ(antwort.result().ausgang, Ausgang::angewendet);
    EXPECT_EQ(sortiert(idsIn(u.raum(0).leuchten)), nachher);
    EXPECT_EQ(sortiert(idsIn(u.z().leuchtenProRaum.value(u"r1"_s))), nachher);
    EXPECT_EQ(u.raum(0).leuchten.size(), 10);
}

// A step taken back is carried out again by redo, in the drawing and in the project, until a
// new step comes; a redo the store refuses is dropped like a refused new step.
TEST(LeuchtenVorschlag, WiederholenNachRueckgaengig)
{
    ZeichenUmgebung u({belegterRaum(), zeichenRaum(u"r2"_s, 300)});
    const QList<LeuchtenInstanz> neu = sechsAusVorschlag();
    const QStringList vorher = sortiert(idsIn(u.raum(0).leuchten));
    const QStringList nachher =
        sortiert(QStringList {u"not"_s, u"rz"_s, u"st0"_s, u"st1"_s} + idsIn(neu));
    EXPECT_FALSE(u.n.kannRedo());
    (void)leuchtenvorschlag::uebernehmen(u.n, u"r1"_s, neu);
    u.abwarten();
    u.n.undo();
    u.abwarten();
    ASSERT_TRUE(u.n.kannRedo());
    EXPECT_FALSE(u.n.kannUndo());

    u.n.redo();
    u.abwarten();
    EXPECT_EQ(sortiert(idsIn(u.raum(0).leuchten)), nachher);
    EXPECT_EQ(sortiert(idsIn(u.z().leuchtenProRaum.value(u"r1"_s))), nachher);
    EXPECT_FALSE(u.n.kannRedo());
    ASSERT_TRUE(u.n.kannUndo());
    // redo without a step taken back changes nothing
    u.n.redo();
    u.abwarten();
    EXPECT_EQ(sortiert(idsIn(u.raum(0).leuchten)), nachher);

    u.n.undo();
    u.abwarten();
    EXPECT_EQ(sortiert(idsIn(u.raum(0).leuchten)), vorher);
    // a new step ends the redo
    (void)leuchtenvorschlag::uebernehmen(u.n, u"r2"_s, sechsAusVorschlag());
    u.abwarten();
    EXPECT_FALSE(u.n.kannRedo());
    u.n.redo();
    u.abwarten();
    EXPECT_EQ(sortiert(idsIn(u.raum(0).leuchten)), vorher);

    u.n.undo();
    u.abwarten();
    ASSERT_TRUE(u.n.kannRedo());
    u.store.konflikt = true;
    u.n.redo();
    u.abwarten();
    EXPECT_FALSE(u.n.kannUndo());
    EXPECT_FALSE(u.n.kannRedo());
}

TEST(LeuchtenVorschlag, GeloeschterRaumMeldetKeinZiel)
{
    ZeichenUmgebung u;
    const QFuture<Aenderung> antwort =
        leuchtenvorschlag::uebernehmen(u.n, u"weg"_s, sechsAusVorschlag());
    u.abwarten();
    ASSERT_TRUE(antwort.isFinished());
    EXPECT_EQ(antwort.result().ausgang, Ausgang::keinZiel);
    EXPECT_FALSE(u.n.kannUndo());
    EXPECT_EQ(u.store.uebernahmen, 0);
}

TEST(LeuchtenVorschlag, KonfliktWirdNichtAlsErfolgGemeldet)
{
    ZeichenUmgebung u({belegterRaum(), zeichenRaum(u"r2"_s, 300)});
    u.store.konflikt = true;
    const QFuture<Aenderung> antwort =
        leuchtenvorschlag::uebernehmen(u.n, u"r1"_s, sechsAusVorschlag());
    u.abwarten();
    ASSERT_TRUE(antwort.isFinished());
    EXPECT_EQ(antwort.result().ausgang, Ausgang::konflikt);
    EXPECT_EQ(u.raum(0).leuchten.size(), 6);
    EXPECT_EQ(u.z().leuchtenProRaum.value(u"r1"_s).size(), 6);
}

} // namespace leuchtenvorschlagtest
