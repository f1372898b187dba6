#include "logik/plan/DreiDTakt.h"

#include "logik/plan/RenderSchleife.h"

#include <QCoreApplication>
#include <QPromise>

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

constexpr double walkToleranz = 1e-9;

} // namespace

TEST(DreiDTakt, BildGroesse)
{
    struct Fall
    {
        QSizeF logisch;
        double verhaeltnis;
        bool geste;
        QSize erwartet;
    };
    const Fall faelle[] = {
        {{1600, 900}, 2, false, {2400, 1350}},
        {{1600, 900}, 2, true, {1100, 619}},
        {{800, 600}, 1, false, {800, 600}},
        {{0, 600}, 1, false, {1, 600}},
        {{std::numeric_limits<double>::infinity(), 10}, 1, false, {1, 10}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.logisch.width());
        EXPECT_EQ(dreid::bildGroesse(f.logisch, f.verhaeltnis, f.geste), f.erwartet);
    }
}

TEST(DreiDTakt, ZehnAnforderungenEinWeiteresBild)
{
    dreid::RenderTakt takt;
    ASSERT_TRUE(takt.anfordern());
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(takt.anfordern());
    EXPECT_TRUE(takt.fertig());
    EXPECT_FALSE(takt.fertig());
    EXPECT_FALSE(takt.laeuft());
    // leaving the view drops the pending one
    ASSERT_TRUE(takt.anfordern());
    EXPECT_FALSE(takt.anfordern());
    takt.abbrechen();
    EXPECT_FALSE(takt.fertig());
}

TEST(DreiDTakt, WalkSchritt)
{
    struct Fall
    {
        dreid::WalkTasten tasten;
        bool shift;
        double vor;
        double seit;
    };
    const Fall faelle[] = {
        {{true, false, false, false}, false, 9, 0},
        {{true, false, false, false}, true, 27, 0},
        {{false, true, false, true}, false, 0, 0},
        {{true, false, true, false}, false, 0, 0},
        {{true, false, false, true}, false, 9, 9},
    };
    for (const Fall &f : faelle) {
        dreid::WalkTakt takt;
        takt.tasten() = f.tasten;
        // the first tick only sets the time base
        EXPECT_FALSE(takt.tick(0, true, f.shift, 12));
        const auto schritt = takt.tick(0.5, true, f.shift, 12);
        if (f.vor == 0 && f.seit == 0) {
            EXPECT_FALSE(schritt);
            continue;
        }
        ASSERT_TRUE(schritt);
        EXPECT_NEAR(schritt->vor, f.vor, walkToleranz);
        EXPECT_NEAR(schritt->seit, f.seit, walkToleranz);
    }
}

TEST(DreiDTakt, LoslassenBeimFokusverlust)
{
    dreid::WalkTakt takt;
    takt.tasten().w = true;
    (void)takt.tick(0, true, false, 12);
    ASSERT_TRUE(takt.tick(0.1, true, false, 12));
    takt.alleLoslassen();
    EXPECT_FALSE(takt.brauchtTakt());
    EXPECT_FALSE(takt.tick(0.2, true, false, 12));
    // another view moves nothing even with a key held
    takt.tasten().w = true;
    EXPECT_FALSE(takt.tick(0.3, false, false, 12));
}

TEST(DreiDTakt, SzeneNurBeiNeuerSignatur)
{
    dreid::SzenenCache<int, QString> cache;
    int gebaut = 0;
    const auto bauen = [&] { return ++gebaut; };
    EXPECT_EQ(*cache.hole(QStringLiteral("a"), bauen), 1);
    EXPECT_EQ(*cache.hole(QStringLiteral("a"), bauen), 1);
    EXPECT_EQ(cache.bauten(), 1);
    EXPECT_EQ(*cache.hole(QStringLiteral("b"), bauen), 2);
    // a failed build is not retried while the layout stays the same
    int versuche = 0;
    const std::function<int()> scheitert = [&]() -> int {
        ++versuche;
        throw std::runtime_error("kaputt");
    };
    EXPECT_EQ(cache.hole(QStringLiteral("c"), scheitert), nullptr);
    EXPECT_EQ(cache.hole(QStringLiteral("c"), scheitert), nullptr);
    EXPECT_EQ(versuche, 1);
    EXPECT_EQ(*cache.hole(QStringLiteral("d"), bauen), 3);
}

// The loop over a renderer that answers later: requests during a frame give one more frame, and
// a renderer that fails ends the loop with its error reported, so the next request starts anew.
TEST(DreiDTakt, RenderSchleifeFaengtFehlerUndFasstZusammen)
{
    QObject kontext;
    QList<std::shared_ptr<QPromise<int>>> offen;
    QList<int> gezeigt;
    QStringList fehler;
    bool aktiv = true;
    dreid::RenderSchleife<int> schleife({&kontext,
                                         [&] { return aktiv; },
                                         [&]() -> std::optional<QFuture<int>> {
                                             auto p = std::make_shared<QPromise<int>>();
                                             p->start();
                                             offen.append(p);
                                             return p->future();
                                         },
                                         [&](int bild) { gezeigt.append(bild); },
                                         [&](const QString &text) { fehler.append(text); }});
    const auto liefere = [&](int bild) {
        const auto p = offen.takeFirst();
        p->addResult(bild);
        p->finish();
        QCoreApplication::processEvents();
    };

    schleife.anfordern();
    for (int i = 0; i < 10; ++i)
        schleife.anfordern();
    ASSERT_EQ(offen.size(), 1);
    liefere(1);
    // ten requests during the frame: exactly one more
    ASSERT_EQ(offen.size(), 1);
    liefere(2);
    EXPECT_TRUE(offen.isEmpty());
    EXPECT_EQ(gezeigt, QList<int>({1, 2}));
    EXPECT_FALSE(schleife.laeuft());

    schleife.anfordern();
    schleife.anfordern();
    auto scheitert = offen.takeFirst();
    scheitert->setException(std::make_exception_ptr(std::runtime_error("GPU weg")));
    scheitert->finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(fehler, QStringList({QStringLiteral("GPU weg")}));
    EXPECT_FALSE(schleife.laeuft());
    // the request made during the failed frame is dropped; the next one starts a new loop
    EXPECT_TRUE(offen.isEmpty());
    schleife.anfordern();
    ASSERT_EQ(offen.size(), 1);
    // leaving the iso view discards the frame in flight
    aktiv = false;
    liefere(3);
    EXPECT_EQ(gezeigt, QList<int>({1, 2}));
    EXPECT_FALSE(schleife.laeuft());
}
