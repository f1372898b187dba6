/*
 * Drives automatic cable routing through the notifier and checks the result both on the stored
 * floor and in the drawing state. One test seeds the stored floor, opens it, starts the routing
 * and waits for it before reading anything; the other starts it without a board and expects one
 * hint instead of a run.
 */
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "plattform/Warten.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cmath>
#include <gtest/gtest.h>

namespace kabelroutinghintergrundtest {

using namespace Qt::StringLiterals;
using zeichentest::ZeichenUmgebung;

namespace {

// The result of the wait is dropped, so a routing still running after the limit shows up only in
// the expectations that follow.
void routingAbwarten(ZeichenUmgebung &u)
{
    (void)warten::bis([&] { return !u.n.kabel().routingLaeuft(); }, 10000);
    // The end of the routing alone is not enough: the step it writes has to settle before the
    // floor is read.
    u.abwarten();
}

// a 4 × 3 m room with a board, a socket outlet and two luminaires
void bestuecken(ZeichenUmgebung &u)
{
    EtageModel &e = u.gespeicherteEtage();
    UnterverteilungInstanz uv;
    uv.id = u"uv"_s;
    uv.position = {0.5, 0.1};
    e.unterverteilungen = {uv};
    WandauslassInstanz w;
    w.id = u"wa"_s;
    w.position = {4, 2};
    // The outlet sits at x = 4, on the room's right-hand wall, hence the quarter turn.
    w.wandWinkelRad = M_PI / 2;
    w.felderUnten = {WandauslassFeldTyp::steckdose230V};
    e.raeume[0].wandauslaesse = {w};
    e.raeume[0].leuchten = {zeichentest::zeichenLeuchte(u"l1"_s, {1, 1}),
                            zeichentest::zeichenLeuchte(u"l2"_s, {3, 2})};
    // The edits above went into the stored floor, so it is opened afterwards for the notifier to
    // work on them.
    u.n.etageOeffnen(ZeichenUmgebung::etagenPfad());
}

} // namespace

// Routed on a worker, written as one step; undo brings the floor back, routing again works.
TEST(KabelRoutingHintergrund, EinSchrittUndRueckgaengig)
{
    ZeichenUmgebung u;
    bestuecken(u);
    u.n.kabel().kabelAutoGenerierenImHintergrund();
    // a second press while the first runs adds nothing
    u.n.kabel().kabelAutoGenerierenImHintergrund();
    routingAbwarten(u);
    // A copy, since the floor's own list is emptied by the undo and refilled below.
    const auto erste = u.etage().kabelstraenge;
    ASSERT_FALSE(erste.isEmpty());
    EXPECT_EQ(u.z().kabelstrangPolylines.size(), erste.size());
    QStringList namen;
    for (const auto &s : erste)
        namen.append(s.bezeichnung);
    EXPECT_TRUE(namen.contains(u"WA-Routing r1"_s)) << namen.join(u", "_s).toStdString();
    EXPECT_TRUE(namen.contains(u"Leuchten-Zuleitung r1"_s)) << namen.join(u", "_s).toStdString();
    // One entry despite two calls.
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    // what is stored reads back as the next start reads it
    for (const auto &strang : erste)
        EXPECT_EQ(json::lese<KabelstrangModel>(json::lies(json::schreibe(json::schreibe(strang)))),
                  strang)
            << strang.bezeichnung.toStdString();

    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.etage().kabelstraenge.isEmpty());
    EXPECT_TRUE(u.z().kabelstrangPolylines.isEmpty());

    u.n.kabel().kabelAutoGenerierenImHintergrund();
    routingAbwarten(u);
    // Must stop here on a mismatch, because the next line reads the first element.
    ASSERT_EQ(u.etage().kabelstraenge.size(), erste.size());
    EXPECT_EQ(u.etage().kabelstraenge[0].bezeichnung, erste[0].bezeichnung);
}

TEST(KabelRoutingHintergrund, OhneUnterverteilungEinHinweis)
{
    ZeichenUmgebung u;
    u.n.kabel().kabelAutoGenerierenImHintergrund();
    // Checked without waiting: the refusal is already decided when the call returns.
    EXPECT_FALSE(u.n.kabel().routingLaeuft());
    ASSERT_EQ(u.hinweise.size(), 1);
    EXPECT_TRUE(u.hinweise[0].contains(u"Unterverteilung"_s));
}

} // namespace kabelroutinghintergrundtest
