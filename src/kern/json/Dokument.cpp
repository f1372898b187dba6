#include "kern/Speicher.h"
#include "kern/Verteilen.h"
#include "kern/json/Aufteilung.h"
#include "kern/json/Band.h"
#include "kern/json/Json.h"
#include "kern/json/Knoten.h"
#include "kern/json/LeseReserve.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <simdjson.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace json {

namespace {

// Above this, a text's tape and structure fill thousands of pages of 4 KB, each faulted in on its
// own: a new parser read a 30 MB project in 140 ms, a reused one in 57.
constexpr std::size_t grosseSeitenAb = std::size_t(4) << 20;

// Asks the kernel to back the pages of `ort` not yet touched with pages of 2 MB where it can.
void grosseSeiten(void *ort, std::size_t bytes)
{
    const auto seite = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto anfang = (reinterpret_cast<std::uintptr_t>(ort) + seite - 1) / seite * seite;
    const auto ende = (reinterpret_cast<std::uintptr_t>(ort) + bytes) / seite * seite;
    if (ende > anfang)
        // only a wish: without it the pages are as before
        (void)::madvise(reinterpret_cast<void *>(anfang), ende - anfang, MADV_HUGEPAGE);
}

// A parser and the length of the largest text its buffers were allocated for.
struct Parser
{
    simdjson::dom::parser parser;
    std::size_t kapazitaet = 0;

    // Parses `laenge` bytes at `text`, `platz` telling whether SIMDJSON_PADDING bytes past them
    // may be read; `tiefe` is the deepest nesting taken.
    bool parse(const char *text, std::size_t laenge, bool platz, std::size_t tiefe)
    {
        // A document read again and again (one per row of a table) keeps its buffers while they
        // are large enough.
        if (kapazitaet == 0 || laenge > kapazitaet || parser.max_depth() != tiefe) {
            // Grown by half at least: texts a little longer one after the other (a pull's
            // records, their numbers counting up) made a new buffer for nearly every one.
            constexpr std::size_t seite = 4096;
            const std::size_t neu =
                (std::max(laenge, kapazitaet + kapazitaet / 2) + seite - 1) / seite * seite;
            if (parser.allocate(neu, tiefe) != simdjson::SUCCESS) {
                kapazitaet = 0;
                return false;
            }
            kapazitaet = neu;
            if (neu >= grosseSeitenAb) {
                grosseSeiten(parser.doc.tape.get(), SIMDJSON_ROUNDUP_N(neu + 3, 64) * 8);
                grosseSeiten(parser.implementation->structural_indexes.get(),
                             (SIMDJSON_ROUNDUP_N(neu, 64) + 2 + 7) * 4);
            }
        }
        return parser.parse(text, laenge, !platz).error() == simdjson::SUCCESS;
    }
};

// From this length a text is parsed in parts where it splits: its parse alone took as long as
// reading the records from the tape on two threads.
constexpr qsizetype teilenAb = 1024 * 1024;
// Parts of at least this many bytes, at most so many: enough to share the parse among the
// threads there are, few enough that each part's buffers stay large.
constexpr qsizetype teilMindestens = 256 * 1024;
constexpr std::size_t teileHoechstens = 16;

} // namespace

struct Dokument::Daten
{
    Parser ganz;
    bool gelesen = false;
    // A large text split at the list that holds its bulk: `ganz` holds the frame, each part a
    // run of the list's members, and `ziele` the member each of the frame's nulls stands for.
    struct Teil
    {
        Parser parser;
        std::size_t von = 0;
        std::size_t bis = 0;
        bool gelesen = false;
    };
    std::vector<std::unique_ptr<Teil>> teile;
    // of them, those the last text was parsed in
    std::size_t genutzt = 0;
    std::string rahmen;
    std::vector<Knoten> ziele;
};

Dokument::Dokument()
    : d(std::make_unique<Daten>())
{}

Dokument::~Dokument() = default;

bool Dokument::lies(const QByteArray &text)
{
    d->gelesen = false;
    d->genutzt = 0;
    if (text.size() >= teilenAb && liesGeteilt(text)) {
        d->gelesen = true;
        return true;
    }
    // The parser's own depth limit stands for the tree reader's: deeper text is refused here
    // and so gets the tree reader's error.
    // The parser reads up to SIMDJSON_PADDING bytes past the end; a text with that much room
    // in its buffer is read in place instead of copied.
    static_assert(leseReserve >= qsizetype(simdjson::SIMDJSON_PADDING));
    const bool platz = text.capacity() - text.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    // What the tape parser refuses (a byte-order mark, a NUL byte after the value, integers
    // beyond 64 bits) the tree reader may still read or report with its position.
    if (!d->ganz.parse(text.constData(), std::size_t(text.size()), platz, std::size_t(maxTiefe)))
        return false;
    d->gelesen = true;
    return true;
}

// The frame and the parts parsed, each of the frame's nulls in the list made to stand for its
// member. JSON's grammar reads a text one way only, so when the frame and every part parse, the
// parts hold as many members as planned and only blanks and one comma lie between members, the
// whole is JSON and these are its values; anything else is left to the parse of the whole.
bool Dokument::liesGeteilt(const QByteArray &text)
{
    Daten &d = *this->d;
    const std::optional<intern::Aufteilung> a =
        intern::aufteilungFinden(text.constData(), text.size());
    if (!a)
        return false;
    const std::size_t glieder = a->glieder.size();
    const qsizetype umfang = a->glieder.back().bis + 1 - a->glieder.front().von;
    const std::size_t anzahl = std::min(
        {glieder, teileHoechstens, std::size_t(std::max<qsizetype>(2, umfang / teilMindestens))});
    while (d.teile.size() < anzahl)
        d.teile.push_back(std::make_unique<Daten::Teil>());
    // runs of members of about the same number of bytes
    std::size_t glied = 0;
    for (std::size_t t = 0; t < anzahl; ++t) {
        const qsizetype grenze =
            a->glieder.front().von + umfang * qsizetype(t + 1) / qsizetype(anzahl);
        d.teile[t]->von = glied;
        ++glied;
        while (glied < glieder - (anzahl - 1 - t) && a->glieder[glied].bis < grenze)
            ++glied;
        d.teile[t]->bis = t + 1 == anzahl ? glieder : glied;
        glied = d.teile[t]->bis;
    }
    // The members lie as deep in a part as in the text, less the levels above the list.
    const auto tiefe = std::size_t(maxTiefe - a->tiefe);
    std::atomic<bool> gut {true};
    verteile(qsizetype(anzahl), [&](qsizetype nr) {
        Daten::Teil &t = *d.teile[std::size_t(nr)];
        t.gelesen = false;
        try {
            // The part's copy goes once it is parsed (the tape keeps its strings): kept, the
            // copies held another 30 MB for a large project until the process went quiet.
            const char *von = text.constData() + a->glieder[t.von].von;
            const char *bis = text.constData() + a->glieder[t.bis - 1].bis + 1;
            std::string teil;
            teil.reserve(std::size_t(bis - von) + 2 + simdjson::SIMDJSON_PADDING);
            teil.assign(1, '[');
            teil.append(von, bis);
            teil.push_back(']');
            t.gelesen = t.parser.parse(teil.data(), teil.size(), true, tiefe);
        } catch (...) {
            // no memory for the part's text: the whole is parsed as one
        }
        if (!t.gelesen)
            gut.store(false, std::memory_order_relaxed);
    });
    if (!gut.load())
        return false;
    intern::rahmenText(text.constData(), text.size(), *a, d.rahmen);
    d.rahmen.reserve(d.rahmen.size() + simdjson::SIMDJSON_PADDING);
    if (!d.ganz.parse(d.rahmen.data(), d.rahmen.size(), true, std::size_t(maxTiefe)))
        return false;
    // each part's members, as many as planned
    d.ziele.assign(glieder, Knoten());
    for (std::size_t t = 0; t < anzahl; ++t) {
        const simdjson::dom::document &dok = d.teile[t]->parser.parser.doc;
        const band::Ref liste(&dok, 1);
        if (liste.tape_ref_type() != band::Typ::START_ARRAY)
            return false;
        const std::size_t ende = liste.matching_brace_index() - 1;
        std::size_t i = 2;
        for (std::size_t g = d.teile[t]->von; g < d.teile[t]->bis; ++g) {
            if (i >= ende)
                return false;
            d.ziele[g].m_dok = &dok;
            d.ziele[g].m_index = i;
            i = band::Ref(&dok, i).after_element();
        }
        if (i != ende)
            return false;
    }
    // the list in the frame: as many containers open before it as in the text
    std::uint64_t *woerter = d.ganz.parser.doc.tape.get();
    const std::size_t bandEnde = woerter[0] & simdjson::internal::JSON_VALUE_MASK;
    std::size_t i = 1;
    for (qsizetype geoeffnet = 0; i < bandEnde; ++i) {
        const auto typ = static_cast<band::Typ>(woerter[i] >> 56);
        if (typ == band::Typ::START_ARRAY || typ == band::Typ::START_OBJECT) {
            if (geoeffnet++ == a->vorher)
                break;
        } else if (typ == band::Typ::INT64 || typ == band::Typ::UINT64
                   || typ == band::Typ::DOUBLE) {
            ++i;
        }
    }
    if (i >= bandEnde || static_cast<band::Typ>(woerter[i] >> 56) != band::Typ::START_ARRAY
        || band::Ref(&d.ganz.parser.doc, i).matching_brace_index() != i + 2 + glieder)
        return false;
    for (std::size_t g = 0; g < glieder; ++g) {
        const auto ort = reinterpret_cast<std::uintptr_t>(&d.ziele[g]);
        if (static_cast<band::Typ>(woerter[i + 1 + g] >> 56) != band::Typ::NULL_VALUE
            || (ort & ~simdjson::internal::JSON_VALUE_MASK) != 0)
            return false;
    }
    d.genutzt = anzahl;
    for (std::size_t g = 0; g < glieder; ++g)
        woerter[i + 1 + g] =
            (band::umgeleitet << 56) | reinterpret_cast<std::uintptr_t>(&d.ziele[g]);
    return true;
}

std::size_t Dokument::kapazitaet() const
{
    std::size_t summe = d->ganz.kapazitaet;
    for (const std::unique_ptr<Daten::Teil> &t : d->teile)
        summe += t->parser.kapazitaet;
    return summe;
}

std::size_t Dokument::teile() const
{
    return d->genutzt;
}

Knoten Dokument::wurzel() const
{
    Knoten k;
    if (d->gelesen) {
        k.m_dok = &d->ganz.parser.doc;
        k.m_index = 1;
    }
    return k;
}

namespace {

// The idle documents, at most two: each holds the buffers of the largest text it read, so more
// would keep memory that only a burst of parallel reads ever needed.
struct LeereDokumente
{
    static constexpr std::size_t hoechstens = 2;
    // The largest text whose buffers are kept: every row of a table, not a large project's
    // floor. The buffers hold some fifteen times the text (eight bytes of tape and four of
    // structure a byte, the strings, a padded copy): a floor of 700 KB read back on a worker
    // kept 10 MB there after the edit.
    static constexpr std::size_t behaltenBis = 256 * 1024;
    std::mutex sperre;
    std::vector<std::unique_ptr<Dokument>> frei;
};

LeereDokumente &leereDokumente()
{
    // never destroyed: a worker may still give one back while the program ends
    static auto *const alle = new LeereDokumente;
    return *alle;
}

} // namespace

GeliehenesDokument::GeliehenesDokument(std::size_t laenge)
{
    LeereDokumente &leer = leereDokumente();
    {
        const std::lock_guard<std::mutex> gesperrt(leer.sperre);
        // the smallest that holds the text, else the largest: a row's read leaves a large
        // text's buffers to the project read beside it
        const auto besser = [laenge](const std::unique_ptr<Dokument> &a,
                                     const std::unique_ptr<Dokument> &b) {
            const std::size_t ka = a->kapazitaet();
            const std::size_t kb = b->kapazitaet();
            if ((ka >= laenge) != (kb >= laenge))
                return ka >= laenge;
            return ka >= laenge ? ka < kb : ka > kb;
        };
        // of equals the one given back last, whose pages are the likeliest still in the caches
        auto beste = leer.frei.end();
        for (auto it = leer.frei.begin(); it != leer.frei.end(); ++it)
            if (beste == leer.frei.end() || !besser(*beste, *it))
                beste = it;
        if (beste != leer.frei.end()) {
            m_eigenes = std::move(*beste);
            leer.frei.erase(beste);
        }
    }
    if (!m_eigenes)
        m_eigenes = std::make_unique<Dokument>();
    m_dokument = m_eigenes.get();
}

GeliehenesDokument::~GeliehenesDokument()
{
    LeereDokumente &leer = leereDokumente();
    const bool gross = m_eigenes->kapazitaet() > LeereDokumente::behaltenBis;
    {
        const std::lock_guard<std::mutex> gesperrt(leer.sperre);
        if (leer.frei.size() >= LeereDokumente::hoechstens)
            return;
        // one set of a large text's buffers is enough for the reads that follow each other
        if (gross && std::ranges::any_of(leer.frei, [](const std::unique_ptr<Dokument> &d) {
                return d->kapazitaet() > LeereDokumente::behaltenBis;
            }))
            return;
        leer.frei.push_back(std::move(m_eigenes));
    }
    // The buffers of a large text hold several times its size, more than the project read
    // from it: they stay only until the process has gone quiet, so that reads following each
    // other (a start's rows on the loader's workers) do not fault them in anew each.
    if (gross)
        speicher::freiesZurueckgeben();
}

void leereDokumenteFreigeben()
{
    LeereDokumente &leer = leereDokumente();
    std::vector<std::unique_ptr<Dokument>> frei;
    {
        const std::lock_guard<std::mutex> gesperrt(leer.sperre);
        frei.swap(leer.frei);
    }
}

} // namespace json
