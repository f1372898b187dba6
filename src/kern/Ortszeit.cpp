#include "kern/Ortszeit.h"

#include <QDateTime>

#include <array>
#include <atomic>
#include <cstdint>
#include <initializer_list>

namespace ortszeit {

namespace {

constexpr qint64 msProTag = 86'400'000;
constexpr int plaetze = 4096;
// An entry packs the day (low 32 bits), the offset plus a bias (18 bits), whether the offset
// holds all day, and whether the entry is set, into one word, so a reader never sees half of a
// writer's entry.
constexpr int versatzBias = 1 << 17;
constexpr std::uint64_t gesetzt = std::uint64_t(1) << 63;
constexpr std::uint64_t ganzerTag = std::uint64_t(1) << 62;

// Raised by zoneNeuLesen, so that each thread's kept local times are dropped.
std::atomic<std::uint64_t> &zonenStand()
{
    static std::atomic<std::uint64_t> stand {0};
    return stand;
}

std::array<std::atomic<std::uint64_t>, plaetze> &utcTage()
{
    static std::array<std::atomic<std::uint64_t>, plaetze> tage {};
    return tage;
}

qint64 abgerundetGeteilt(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int qtVersatz(qint64 utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc();
}

struct Tag
{
    int versatz = 0;
    bool ganz = false;
};

// The offset of one UTC day, asked of Qt at its start, middle and end; the same answer three
// times means no change that day (no zone changes and changes back within twelve hours).
Tag utcTag(qint64 tag)
{
    // The table keeps 32 bits of the day: days further out (beyond year 5 million) go to Qt.
    if (tag < INT32_MIN || tag > INT32_MAX)
        return {0, false};
    auto &platz = utcTage()[std::size_t(tag & (plaetze - 1))];
    const std::uint64_t e = platz.load(std::memory_order_relaxed);
    if ((e & gesetzt) && std::uint32_t(e) == std::uint32_t(tag))
        return {int((e >> 32) & 0x3ffff) - versatzBias, (e & ganzerTag) != 0};
    const qint64 anfang = tag * msProTag;
    const int a = qtVersatz(anfang);
    const bool ganz =
        qtVersatz(anfang + msProTag / 2) == a && qtVersatz(anfang + msProTag - 1) == a;
    platz.store(gesetzt | (ganz ? ganzerTag : 0) | (std::uint64_t(a + versatzBias) << 32)
                    | std::uint32_t(tag),
                std::memory_order_relaxed);
    return {a, ganz};
}

} // namespace

int versatzBeiUtc(qint64 utcMs)
{
    const Tag t = utcTag(abgerundetGeteilt(utcMs, msProTag));
    return t.ganz ? t.versatz : qtVersatz(utcMs);
}

std::optional<qint64> utcAusOrtszeit(qint64 lokalMs)
{
    // No offset reaches a full day, so the instant lies within the UTC days before, of and after
    // the local day; one offset over all three means the wall-clock time is met exactly once.
    const qint64 tag = abgerundetGeteilt(lokalMs, msProTag);
    const Tag mitte = utcTag(tag);
    if (!mitte.ganz)
        return std::nullopt;
    for (const qint64 nachbar : {tag - 1, tag + 1}) {
        const Tag t = utcTag(nachbar);
        if (!t.ganz || t.versatz != mitte.versatz)
            return std::nullopt;
    }
    return lokalMs - qint64(mitte.versatz) * 1000;
}

QDateTime alsOrtszeit(qint64 utcMs)
{
    struct Gemerkt
    {
        qint64 utcMs = 0;
        QDateTime zeit;
    };
    // Few and direct-mapped: a hit costs a compare and a copy of a small value, a miss no search.
    constexpr std::size_t gemerkte = 16;
    thread_local std::array<Gemerkt, gemerkte> letzte;
    thread_local std::uint64_t stand = 0;
    const std::uint64_t jetzt = zonenStand().load(std::memory_order_acquire);
    if (stand != jetzt) {
        letzte.fill({});
        stand = jetzt;
    }
    // A second's instants share a slot; the low bits of milliseconds rarely tell times apart.
    Gemerkt &g = letzte[std::size_t(abgerundetGeteilt(utcMs, 1000)) & (gemerkte - 1)];
    if (!g.zeit.isValid() || g.utcMs != utcMs) {
        g.zeit = QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime);
        g.utcMs = utcMs;
    }
    return g.zeit;
}

void zoneNeuLesen()
{
    zonenStand().fetch_add(1, std::memory_order_acq_rel);
    for (auto &platz : utcTage())
        platz.store(0, std::memory_order_relaxed);
}

} // namespace ortszeit
