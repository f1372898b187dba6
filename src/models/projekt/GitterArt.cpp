#include "models/projekt/GitterArt.h"

#include "kern/json/Json.h"
#include "kern/json/Knoten.h"
#include "kern/json/SchemaArten.h"

#include <QList>
#include <QVarLengthArray>

#include <cstddef>
#include <limits>
#include <optional>
#include <span>

namespace projekt {

namespace {

using LangsameArt = json::ListeVon<QList<double>>;

// The grid a list of lists of numbers and nulls gives, or nothing when the text is any other
// value; the caller then reads it as a list of lists, which reports where it went wrong.
std::optional<Gitter> schnellAusBaum(const json::Json &j)
{
    QVarLengthArray<qsizetype, 64> laengen;
    for (const json::Json &z : j) {
        if (!z.is_array())
            return std::nullopt;
        laengen.append(static_cast<qsizetype>(z.size()));
    }
    Gitter g {std::span<const qsizetype>(laengen)};
    qsizetype i = 0;
    for (const json::Json &z : j) {
        double *wert = g.beschreibbareZeile(i++).data();
        for (const json::Json &e : z) {
            if (e.is_null())
                *wert++ = std::numeric_limits<double>::quiet_NaN();
            else if (e.is_number())
                *wert++ = e.get<double>();
            else
                return std::nullopt;
        }
    }
    return g;
}

// Read from a tape, the values go from there into the grid held small without the full block:
// most grids of a large project are packed, and the block made first cost an allocation and
// another pass over every value.
std::optional<Gitter> schnellAusBand(const json::Knoten &j)
{
    // One walk over the rows, each row's length and values read where it starts: a first walk
    // for the lengths alone touched the tape once more a row, and a large project's tape is far
    // out of the caches by the time its grids are read.
    QVarLengthArray<qsizetype, 64> laengen;
    QVarLengthArray<double, 2048> werte;
    json::Knoten::Laeufer l = j.laeufer();
    json::Knoten z;
    while (l.naechstes(z)) {
        if (z.typ() != json::Knoten::Typ::liste)
            return std::nullopt;
        const auto n = static_cast<qsizetype>(z.groesse());
        const qsizetype bisher = werte.size();
        werte.resize(bisher + n);
        if (!z.zahlenLesen(std::span<double>(werte.data() + bisher, static_cast<std::size_t>(n))))
            return std::nullopt;
        laengen.append(n);
    }
    return Gitter::verdichtetAus(
        std::span<const qsizetype>(laengen.constData(), static_cast<std::size_t>(laengen.size())),
        std::span<const double>(werte.constData(), static_cast<std::size_t>(werte.size())));
}

// A grid read from text is held small where its values allow: a large project's short lux values
// would otherwise take more memory than its whole text.
Gitter verdichtet(Gitter g)
{
    g.verdichten();
    return g;
}

} // namespace

Gitter GitterArt::lese(const json::Json &j, const json::LeseKontext &k)
{
    if (j.is_array())
        if (std::optional<Gitter> g = schnellAusBaum(j))
            return verdichtet(*std::move(g));
    return verdichtet(Gitter(LangsameArt::lese(j, k)));
}

Gitter GitterArt::lese(const json::Knoten &j, const json::LeseKontext &k)
{
    if (j.typ() == json::Knoten::Typ::liste)
        if (std::optional<Gitter> g = schnellAusBand(j))
            return *std::move(g);
    return verdichtet(Gitter(LangsameArt::lese(j, k)));
}

json::Json GitterArt::schreibe(const Gitter &w)
{
    json::Json j = json::Json::array();
    w.zeilenLesen([&j](std::span<const double> z) {
        json::Json zeile = json::Json::array();
        for (const double e : z)
            zeile.push_back(json::Art<double>::schreibe(e));
        j.push_back(std::move(zeile));
    });
    return j;
}

void GitterArt::schreibeText(const Gitter &w, std::string &aus)
{
    aus += '[';
    bool ersteZeile = true;
    w.zeilenLesen([&](std::span<const double> z) {
        if (!ersteZeile)
            aus += ',';
        ersteZeile = false;
        aus += '[';
        for (std::size_t i = 0; i < z.size(); ++i) {
            if (i > 0)
                aus += ',';
            json::Art<double>::schreibeText(z[i], aus);
        }
        aus += ']';
    });
    aus += ']';
}

QVariant GitterArt::zelle(const Gitter &w)
{
    return json::detail::strukturZelle<GitterArt>(w);
}

} // namespace projekt
