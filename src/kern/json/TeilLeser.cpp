#include "kern/json/TeilLeser.h"

#include "kern/Verteilen.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace json::intern {
namespace {

// Containers are located down to this depth in the first scan; deeper ones are only skipped.
// Records keep their bulky lists a few levels down, so this reaches the parts worth splitting.
constexpr int verfolgteTiefe = 10;

struct Behaelter
{
    qsizetype auf = 0;
    qsizetype zu = -1;
    int eltern = -1;
};

bool leer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// End of the string that starts at `i` (its closing quote), or -1.
qsizetype textEnde(const char *d, qsizetype i, qsizetype n)
{
    for (++i; i < n; ++i) {
        if (d[i] == '\\')
            ++i;
        else if (d[i] == '"')
            return i;
    }
    return -1;
}

// The containers down to verfolgteTiefe in the order they open; empty when the text is not one
// object or array with only blanks around it, or its brackets do not pair.
std::optional<std::vector<Behaelter>> vermesse(const char *d, qsizetype n)
{
    std::vector<Behaelter> alle;
    int offen[verfolgteTiefe];
    int tiefe = 0;
    qsizetype i = 0;
    while (i < n && leer(d[i]))
        ++i;
    if (i == n || (d[i] != '{' && d[i] != '['))
        return std::nullopt;
    for (; i < n; ++i) {
        switch (d[i]) {
        case '"':
            i = textEnde(d, i, n);
            if (i < 0)
                return std::nullopt;
            break;
        case '{':
        case '[':
            if (tiefe < verfolgteTiefe) {
                offen[tiefe] = int(alle.size());
                alle.push_back({i, -1, tiefe > 0 ? offen[tiefe - 1] : -1});
            }
            ++tiefe;
            break;
        case '}':
        case ']':
            if (tiefe == 0)
                return std::nullopt;
            --tiefe;
            if (tiefe < verfolgteTiefe) {
                Behaelter &b = alle[size_t(offen[tiefe])];
                if ((d[b.auf] == '{') != (d[i] == '}'))
                    return std::nullopt;
                b.zu = i;
            }
            if (tiefe == 0) {
                while (++i < n)
                    if (!leer(d[i]))
                        return std::nullopt;
                return alle;
            }
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

// A run of members parsed as one piece, wrapped in its container's brackets.
struct Stueck
{
    qsizetype von = 0;
    qsizetype bis = 0;
    bool objekt = false;
};

struct Knoten
{
    bool objekt = false;
    // in document order: a piece (>= 0) or a split member (-1 - node)
    std::vector<int> teile;
    // the keys of the split members of an object, in order
    std::vector<std::string> schluessel;
};

class Planer
{
public:
    Planer(const char *d, const std::vector<Behaelter> &behaelter, qsizetype teilGroesse)
        : m_d(d)
        , m_behaelter(behaelter)
        , m_kinder(behaelter.size())
        , m_teilGroesse(teilGroesse)
    {
        for (size_t i = 1; i < behaelter.size(); ++i)
            m_kinder[size_t(behaelter[i].eltern)].push_back(int(i));
    }

    // Plans the container and returns its node, or -1 when its members do not separate as JSON
    // members do (the whole parse then reports the fault).
    int plane(int nr)
    {
        const Behaelter &b = m_behaelter[size_t(nr)];
        const bool objekt = m_d[b.auf] == '{';
        std::vector<qsizetype> trenner;
        if (!trennerSuchen(nr, trenner))
            return -1;

        const int knotenNr = int(m_knoten.size());
        m_knoten.push_back({objekt, {}, {}});
        const std::vector<int> &kinder = m_kinder[size_t(nr)];
        size_t naechstesKind = 0;

        qsizetype gruppeVon = -1;
        qsizetype gruppeBis = -1;
        const auto gruppeSchliessen = [&] {
            if (gruppeVon >= 0) {
                m_knoten[size_t(knotenNr)].teile.push_back(int(m_stuecke.size()));
                m_stuecke.push_back({gruppeVon, gruppeBis, objekt});
            }
            gruppeVon = -1;
        };

        // segment k runs from after separator k-1 to before separator k
        const qsizetype segmente = qsizetype(trenner.size()) + 1;
        const auto segment = [&](qsizetype k) {
            qsizetype von = k == 0 ? b.auf + 1 : trenner[size_t(k - 1)] + 1;
            qsizetype bis = k == segmente - 1 ? b.zu : trenner[size_t(k)];
            while (von < bis && leer(m_d[von]))
                ++von;
            while (bis > von && leer(m_d[bis - 1]))
                --bis;
            return std::pair {von, bis};
        };

        if (trenner.empty() && segment(0).first == segment(0).second)
            return knotenNr; // an empty container
        const qsizetype schritt = objekt ? 2 : 1;
        if (objekt && segmente % 2 != 0)
            return -1;
        for (qsizetype k = 0; k < segmente; k += schritt) {
            const auto [schluesselVon, schluesselBis] = segment(k);
            const auto [wertVon, wertBis] = segment(objekt ? k + 1 : k);
            if (wertVon == wertBis || schluesselVon == schluesselBis)
                return -1;
            while (naechstesKind < kinder.size()
                   && m_behaelter[kinder[naechstesKind]].auf < wertVon)
                ++naechstesKind;
            const bool teilen = naechstesKind < kinder.size()
                && m_behaelter[kinder[naechstesKind]].auf == wertVon
                && wertBis - wertVon > m_teilGroesse;
            // a value that runs on past its container's bracket is left to the whole parse
            if (teilen && m_behaelter[kinder[naechstesKind]].zu != wertBis - 1)
                return -1;
            if (!teilen) {
                if (gruppeVon < 0)
                    gruppeVon = schluesselVon;
                gruppeBis = wertBis;
                if (gruppeBis - gruppeVon >= m_teilGroesse)
                    gruppeSchliessen();
                continue;
            }
            gruppeSchliessen();
            if (objekt) {
                // The parser stops at a NUL byte and skips a byte order mark in front, so a key
                // parsed on its own would take `"a"\0 xyz` or `\xEF\xBB\xBF"a"` as "a": the segment
                // must be one string and nothing else, as it must be in the whole text.
                if (m_d[schluesselVon] != '"'
                    || textEnde(m_d, schluesselVon, schluesselBis) != schluesselBis - 1)
                    return -1;
                m_knoten[size_t(knotenNr)].schluessel.push_back(
                    Json::parse(m_d + schluesselVon, m_d + schluesselBis).get<std::string>());
            }
            const int kind = plane(kinder[naechstesKind]);
            if (kind < 0)
                return -1;
            m_knoten[size_t(knotenNr)].teile.push_back(-1 - kind);
        }
        gruppeSchliessen();
        return knotenNr;
    }

    const std::vector<Knoten> &knoten() const { return m_knoten; }
    const std::vector<Stueck> &stuecke() const { return m_stuecke; }

private:
    // The commas and colons directly inside the container, in order: located children are
    // jumped over, deeper ones matched bracket by bracket.
    bool trennerSuchen(int nr, std::vector<qsizetype> &trenner) const
    {
        const Behaelter &b = m_behaelter[size_t(nr)];
        const std::vector<int> &kinder = m_kinder[size_t(nr)];
        size_t kind = 0;
        int tiefe = 0;
        const bool objekt = m_d[b.auf] == '{';
        for (qsizetype i = b.auf + 1; i < b.zu; ++i) {
            switch (m_d[i]) {
            case '"':
                i = textEnde(m_d, i, b.zu);
                if (i < 0)
                    return false;
                break;
            case '{':
            case '[':
                if (tiefe == 0 && kind < kinder.size() && m_behaelter[kinder[kind]].auf == i)
                    i = m_behaelter[kinder[kind++]].zu;
                else
                    ++tiefe;
                break;
            case '}':
            case ']':
                if (--tiefe < 0)
                    return false;
                break;
            case ',':
            case ':':
                if (tiefe == 0) {
                    // members alternate key ':' value ',' in an object; an array has commas only
                    const char erwartet = objekt && trenner.size() % 2 == 0 ? ':' : ',';
                    if (m_d[i] != erwartet)
                        return false;
                    trenner.push_back(i);
                }
                break;
            default:
                break;
            }
        }
        return tiefe == 0;
    }

    const char *m_d;
    const std::vector<Behaelter> &m_behaelter;
    std::vector<std::vector<int>> m_kinder;
    qsizetype m_teilGroesse;
    std::vector<Knoten> m_knoten;
    std::vector<Stueck> m_stuecke;
};

Json liesStueck(const char *d, const Stueck &s)
{
    std::string text;
    text.reserve(size_t(s.bis - s.von) + 2);
    text += s.objekt ? '{' : '[';
    text.append(d + s.von, size_t(s.bis - s.von));
    text += s.objekt ? '}' : ']';
    return parseGanz(text.data(), text.data() + text.size());
}

Json baue(int nr, const std::vector<Knoten> &knoten, std::vector<Json> &teile)
{
    const Knoten &k = knoten[size_t(nr)];
    size_t anzahl = k.schluessel.size();
    for (const int t : k.teile)
        if (t >= 0)
            anzahl += teile[size_t(t)].size();

    if (!k.objekt) {
        Json wert = Json::array();
        auto &liste = wert.get_ref<Json::array_t &>();
        liste.reserve(anzahl);
        for (const int t : k.teile) {
            if (t < 0) {
                liste.push_back(baue(-1 - t, knoten, teile));
                continue;
            }
            auto &neu = teile[size_t(t)].get_ref<Json::array_t &>();
            liste.insert(liste.end(),
                         std::make_move_iterator(neu.begin()),
                         std::make_move_iterator(neu.end()));
        }
        return wert;
    }

    // A member's key is const, so a growing object copies its values instead of moving them:
    // the room for every member is taken first.
    Json wert = Json::object();
    wert.get_ref<Json::object_t &>().reserve(anzahl);
    size_t schluessel = 0;
    for (const int t : k.teile) {
        // operator[] keeps a repeated key at its first place with the last value, as the parser
        if (t < 0) {
            wert[k.schluessel[schluessel++]] = baue(-1 - t, knoten, teile);
            continue;
        }
        for (auto &[name, w] : teile[size_t(t)].get_ref<Json::object_t &>())
            wert[name] = std::move(w);
    }
    return wert;
}

} // namespace

std::optional<Json> liesInTeilen(const QByteArray &text, qsizetype teilGroesse)
{
    const char *d = text.constData();
    const std::optional<std::vector<Behaelter>> behaelter = vermesse(d, text.size());
    if (!behaelter)
        return std::nullopt;
    try {
        Planer planer(d, *behaelter, std::max<qsizetype>(teilGroesse, 1));
        if (planer.plane(0) < 0)
            return std::nullopt;
        const std::vector<Stueck> &stuecke = planer.stuecke();
        std::vector<Json> teile(stuecke.size());
        std::atomic<bool> fehler {false};
        // A thread is woken for every 64 KiB of text: pieces of a small text cost less than the
        // hand-off, and a text large enough to be read in pieces wakes as many as before.
        verteile(
            qsizetype(stuecke.size()),
            [&](qsizetype k) {
                if (fehler.load(std::memory_order_relaxed))
                    return;
                try {
                    teile[size_t(k)] = liesStueck(d, stuecke[size_t(k)]);
                } catch (...) {
                    fehler.store(true, std::memory_order_relaxed);
                }
            },
            text.size() / (64 * 1024));
        if (fehler.load())
            return std::nullopt;
        return baue(0, planer.knoten(), teile);
    } catch (const Json::exception &) {
        return std::nullopt;
    }
}

} // namespace json::intern
