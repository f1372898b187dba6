#include "logik/plan/DreiDTakt.h"

#include "logik/plan/RenderSchleife.h"
#include "logik/plan/SzenenBau.h"

#include <QCoreApplication>
#include <QPromise>

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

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

// The scene build off the interface thread: the last scene stays until the new one is there,
// layouts asked for during a build collapse into one build of the newest, a failed build is not
// retried for its layout and shows nothing, and an answer after the builder is gone is dropped.
TEST(DreiDTakt, SzenenBauImHintergrund)
{
    QObject kontext;
    QList<std::pair<QString, std::shared_ptr<QPromise<QString>>>> offen;
    int fertigGemeldet = 0;
    auto bau = std::make_unique<dreid::SzenenBau<QString, QString>>(
        dreid::SzenenBau<QString, QString>::Dienste {
            &kontext,
            [&](const QString &s) {
                auto p = std::make_shared<QPromise<QString>>();
                p->start();
                offen.append({s, p});
                return p->future();
            },
            [&] { ++fertigGemeldet; },
        });
    const auto liefere = [&](const std::optional<QString> &fehler = std::nullopt) {
        auto [signatur, p] = offen.takeFirst();
        if (fehler)
            p->setException(std::make_exception_ptr(std::runtime_error(fehler->toStdString())));
        else
            p->addResult(u"Szene "_s + signatur);
        p->finish();
        QCoreApplication::processEvents();
    };

    bau->verlange(u"a"_s);
    bau->verlange(u"a"_s);
    ASSERT_EQ(offen.size(), 1);
    EXPECT_EQ(bau->szene(), nullptr) << "nothing before the first build";
    liefere();
    ASSERT_TRUE(bau->szene());
    EXPECT_EQ(*bau->szene(), u"Szene a"_s);
    EXPECT_EQ(fertigGemeldet, 1);
    bau->verlange(u"a"_s);
    EXPECT_TRUE(offen.isEmpty()) << "an unchanged layout is not built again";

    // b, c, d during b's build: a is shown until b is there, then only d is built
    bau->verlange(u"b"_s);
    bau->verlange(u"c"_s);
    bau->verlange(u"d"_s);
    ASSERT_EQ(offen.size(), 1);
    EXPECT_EQ(*bau->szene(), u"Szene a"_s);
    liefere();
    EXPECT_EQ(*bau->szene(), u"Szene b"_s);
    ASSERT_EQ(offen.size(), 1);
    EXPECT_EQ(offen.first().first, u"d"_s);
    EXPECT_TRUE(bau->baut());
    // asking again for the layout under way needs no further build
    bau->verlange(u"e"_s);
    bau->verlange(u"d"_s);
    liefere();
    EXPECT_TRUE(offen.isEmpty());
    EXPECT_EQ(*bau->szene(), u"Szene d"_s);
    EXPECT_FALSE(bau->baut());

    // a failure: no scene of another layout, no retry for the same layout, a new one builds
    bau->verlange(u"kaputt"_s);
    liefere(u"Wand ohne Ecken"_s);
    EXPECT_EQ(bau->szene(), nullptr);
    bau->verlange(u"kaputt"_s);
    EXPECT_TRUE(offen.isEmpty());
    bau->verlange(u"f"_s);
    liefere();
    EXPECT_EQ(*bau->szene(), u"Szene f"_s);
    EXPECT_EQ(bau->bauten(), 5);

    // the canvas closed during a build: the late answer touches nothing
    bau->verlange(u"g"_s);
    bau.reset();
    const int vorher = fertigGemeldet;
    liefere();
    EXPECT_EQ(fertigGemeldet, vorher);
}
