#include "kern/json/Aufteilung.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace json::intern {
namespace {

// Containers are told apart down to this level: a building's floors lie at 6, a floor's rooms at
// 8. Deeper ones are only counted, which keeps the table to some thousand entries for 30 MB.
constexpr int verfolgteTiefe = 8;

struct Behaelter
{
    qsizetype auf = 0;
    qsizetype zu = -1;
    qsizetype vorher = 0;
    int eltern = -1;
    int tiefe = 0;
};

bool leer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Walks the bytes that matter for brackets and strings: quotes, backslashes and brackets, found
// sixteen at a time. The other bytes of a large project (the digits of its grids) are never
// looked at one by one, which kept a byte loop at a third of the parser's own time.
class Vermesser
{
public:
    Vermesser(const char *d, qsizetype n)
        : m_d(d)
        , m_n(n)
    {}

    // false when the brackets do not pair or the text does not end its outermost container
    bool vermesse(std::vector<Behaelter> &alle)
    {
        m_alle = &alle;
        qsizetype i = 0;
#if defined(__SSE2__)
        const __m128i anfuehrung = _mm_set1_epi8('"');
        const __m128i rueckstrich = _mm_set1_epi8('\\');
        // '[' and '{', ']' and '}' differ in one bit only
        const __m128i klein = _mm_set1_epi8(0x20);
        const __m128i auf = _mm_set1_epi8('{');
        const __m128i zu = _mm_set1_epi8('}');
        for (; i + 64 <= m_n; i += 64) {
            std::uint64_t maske = 0;
            for (int teil = 0; teil < 4; ++teil) {
                const __m128i b =
                    _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_d + i + teil * 16));
                const __m128i k = _mm_or_si128(b, klein);
                const __m128i treffer = _mm_or_si128(
                    _mm_or_si128(_mm_cmpeq_epi8(b, anfuehrung), _mm_cmpeq_epi8(b, rueckstrich)),
                    _mm_or_si128(_mm_cmpeq_epi8(k, auf), _mm_cmpeq_epi8(k, zu)));
                maske |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(treffer))) << (teil * 16);
            }
            while (maske != 0) {
                const qsizetype stelle = i + std::countr_zero(maske);
                maske &= maske - 1;
                if (!zeichen(stelle))
                    return m_fertig;
            }
        }
#endif
        for (; i < m_n; ++i) {
            const char c = m_d[i];
            if (c == '"' || c == '\\' || (c | 0x20) == '{' || (c | 0x20) == '}')
                if (!zeichen(i))
                    return m_fertig;
        }
        return false;
    }

private:
    // Takes the byte at `i`; false once the walk ends, `m_fertig` telling how.
    bool zeichen(qsizetype i)
    {
        if (i < m_frei)
            return true;
        const char c = m_d[i];
        if (m_imText) {
            if (c == '\\')
                m_frei = i + 2;
            else if (c == '"')
                m_imText = false;
            return true;
        }
        switch (c) {
        case '"':
            m_imText = true;
            return true;
        case '{':
        case '[':
            if (m_tiefe < verfolgteTiefe + 1) {
                m_offen[m_tiefe] = int(m_alle->size());
                m_alle->push_back(
                    {i, -1, m_geoeffnet, m_tiefe > 0 ? m_offen[m_tiefe - 1] : -1, m_tiefe});
            }
            ++m_geoeffnet;
            ++m_tiefe;
            return true;
        case '}':
        case ']':
            if (m_tiefe == 0)
                return false;
            --m_tiefe;
            if (m_tiefe < verfolgteTiefe + 1) {
                Behaelter &b = (*m_alle)[size_t(m_offen[m_tiefe])];
                if ((m_d[b.auf] == '{') != (c == '}'))
                    return false;
                b.zu = i;
            }
            if (m_tiefe == 0) {
                m_fertig = true;
                return false;
            }
            return true;
        default:
            // a backslash outside a string
            return false;
        }
    }

    const char *m_d;
    qsizetype m_n;
    std::vector<Behaelter> *m_alle = nullptr;
    int m_offen[verfolgteTiefe + 1] = {};
    int m_tiefe = 0;
    qsizetype m_geoeffnet = 0;
    // the first byte not escaped by a backslash before it
    qsizetype m_frei = 0;
    bool m_imText = false;
    bool m_fertig = false;
};

// The members of the list `nr` when each is a container and only blanks and one comma lie
// between them.
std::optional<std::vector<Aufteilung::Glied>>
glieder(const char *d, const std::vector<Behaelter> &alle, int nr)
{
    const Behaelter &liste = alle[size_t(nr)];
    std::vector<Aufteilung::Glied> g;
    qsizetype nach = liste.auf + 1;
    for (size_t k = size_t(nr) + 1; k < alle.size() && alle[k].auf < liste.zu; ++k) {
        if (alle[k].eltern != nr)
            continue;
        bool komma = g.empty();
        for (qsizetype i = nach; i < alle[k].auf; ++i) {
            if (d[i] == ',' && !komma)
                komma = true;
            else if (!leer(d[i]))
                return std::nullopt;
        }
        if (!komma)
            return std::nullopt;
        g.push_back({alle[k].auf, alle[k].zu});
        nach = alle[k].zu + 1;
    }
    for (qsizetype i = nach; i < liste.zu; ++i)
        if (!leer(d[i]))
            return std::nullopt;
    return g;
}

} // namespace

std::optional<Aufteilung> aufteilungFinden(const char *text, qsizetype laenge)
{
    std::vector<Behaelter> alle;
    alle.reserve(4096);
    if (!Vermesser(text, laenge).vermesse(alle))
        return std::nullopt;
    // the lists that could carry the bulk, longest first: the members of a list of one are
    // looked into by the next
    std::vector<int> kandidaten;
    for (size_t k = 0; k < alle.size(); ++k) {
        const Behaelter &b = alle[k];
        if (text[b.auf] == '[' && b.tiefe < verfolgteTiefe && b.zu - b.auf >= laenge / 2)
            kandidaten.push_back(int(k));
    }
    std::ranges::sort(kandidaten, [&alle](int a, int b) {
        return alle[size_t(a)].zu - alle[size_t(a)].auf > alle[size_t(b)].zu - alle[size_t(b)].auf;
    });
    for (const int nr : kandidaten) {
        std::optional<std::vector<Aufteilung::Glied>> g = glieder(text, alle, nr);
        if (!g || g->size() < 2)
            continue;
        const Behaelter &b = alle[size_t(nr)];
        return Aufteilung {b.auf, b.zu, b.vorher, b.tiefe, std::move(*g)};
    }
    return std::nullopt;
}

void rahmenText(const char *text, qsizetype laenge, const Aufteilung &a, std::string &ziel)
{
    ziel.clear();
    qsizetype nach = 0;
    for (const Aufteilung::Glied &g : a.glieder) {
        ziel.append(text + nach, size_t(g.von - nach));
        ziel.append("null");
        nach = g.bis + 1;
    }
    ziel.append(text + nach, size_t(laenge - nach));
}

} // namespace json::intern
