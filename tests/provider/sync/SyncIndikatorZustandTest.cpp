#include "provider/sync/SyncIndikatorZustand.h"

#include "hilfen/TestHilfen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LeereBeobachtung final : Beobachtung
{
    bool *beendet;
    explicit LeereBeobachtung(bool *b)
        : beendet(b)
    {}
    ~LeereBeobachtung() override { *beendet = true; }
};

// The store's in-sync signal, fired by the test.
struct TaktQuelle
{
    std::function<void()> imTakt;
    std::function<void(const CloudFehler &)> fehler;
    bool beendet = false;

    SyncIndikatorZustand::Anmelden anmelden()
    {
        return
            [this](QObject *, std::function<void()> t, std::function<void(const CloudFehler &)> f) {
                imTakt = std::move(t);
                fehler = std::move(f);
                return std::make_unique<LeereBeobachtung>(&beendet);
            };
    }
};

} // namespace

// Checked every 4 s: "Sync läuft" at the first check more than 3 whole seconds after the last
// in-sync signal, "Offline" at the first more than 10; the next signal is in sync again.
TEST(SyncIndikatorZustand, ZustaendeNachZeitOhneTakt)
{
    TestUhr uhr;
    TaktQuelle quelle;
    auto zustand = std::make_unique<SyncIndikatorZustand>(uhr, quelle.anmelden());
    EXPECT_EQ(zustand->status(), IndikatorStatus::pending);
    uhr.vorspulen(1'000);
    quelle.imTakt();
    EXPECT_EQ(zustand->status(), IndikatorStatus::synchron);

    struct Schritt
    {
        qint64 bis;
        IndikatorStatus status;
    };
    // Checks at 4, 8, 12 s after the start; the signal came at 1 s.
    const Schritt schritte[] = {{4'000, IndikatorStatus::synchron},
                                {8'000, IndikatorStatus::pending},
                                {12'000, IndikatorStatus::offline}};
    qint64 jetzt = 1'000;
    for (const Schritt &s : schritte) {
        SCOPED_TRACE(s.bis);
        uhr.vorspulen(s.bis - jetzt);
        jetzt = s.bis;
        EXPECT_EQ(zustand->status(), s.status);
    }
    quelle.imTakt();
    EXPECT_EQ(zustand->status(), IndikatorStatus::synchron);
    quelle.fehler(CloudFehler(u"unavailable"_s));
    EXPECT_EQ(zustand->status(), IndikatorStatus::offline);

    zustand.reset();
    EXPECT_TRUE(quelle.beendet) << "the subscription ends with the indicator";
}

TEST(SyncIndikatorZustand, OhneTaktBleibtEsPending)
{
    TestUhr uhr;
    TaktQuelle quelle;
    SyncIndikatorZustand zustand(uhr, quelle.anmelden());
    uhr.vorspulen(60'000);
    EXPECT_EQ(zustand.status(), IndikatorStatus::pending);
}
