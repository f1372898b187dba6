#include "kern/json/Tolerant.h"

#include "kern/Geld.h"
#include "kern/json/Knoten.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <system_error>

using namespace Qt::StringLiterals;

namespace json {

namespace detail {

Json jsonAusText(const Json &j, const LeseKontext &k)
{
    const std::string &s = j.get_ref<const std::string &>();
    try {
        return lies(QByteArray::fromStdString(s));
    } catch (const LeseFehler &f) {
        k.fehler(u"JSON-Text erwartet: "_s + f.meldung());
    }
}

qint64 ganzzahlTolerant(const Json &j, const LeseKontext &k)
{
    if (j.is_number_integer())
        return j.get<qint64>();
    if (j.is_number_float()) {
        if (const auto g = ganzzahlAus<qint64>(j.get<double>()))
            return *g;
        k.fehler(u"Ganzzahl außerhalb des Bereichs"_s);
    }
    if (j.is_string()) {
        bool ok = false;
        const qint64 wert = text(j.get<std::string>()).trimmed().toLongLong(&ok);
        if (ok)
            return wert;
    }
    falscheArt(j, u"Ganzzahl"_s, k);
}

namespace {

// Plain decimal digits, with a minus sign before them, and with one point or comma between
// them where `mitBruch`; anything else (spaces, a plus sign, an exponent, other digits) is left
// to the text reader, whose answer for these is the same.
bool schlichteZahl(std::string_view t, bool mitBruch)
{
    constexpr std::size_t hoechstens = 18;
    std::size_t i = !t.empty() && t.front() == '-' ? 1 : 0;
    const std::size_t anfang = i;
    bool trenner = false;
    bool zifferDavor = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            zifferDavor = true;
            continue;
        }
        if (!mitBruch || trenner || !zifferDavor || (c != '.' && c != ','))
            return false;
        trenner = true;
        zifferDavor = false;
    }
    return zifferDavor && t.size() - anfang <= hoechstens;
}

} // namespace

qint64 ganzzahlTolerant(const Knoten &j, const LeseKontext &k)
{
    if (j.typ() == Knoten::Typ::text) {
        const std::string_view t = j.text();
        // at most 18 digits: no overflow
        if (schlichteZahl(t, false)) {
            qint64 wert = 0;
            for (const char c : t.substr(t.front() == '-' ? 1 : 0))
                wert = wert * 10 + (c - '0');
            return t.front() == '-' ? -wert : wert;
        }
    }
    return ganzzahlTolerant(j.alsJson(), k);
}

double realTolerant(const Knoten &j, const LeseKontext &k)
{
    if (j.typ() == Knoten::Typ::text) {
        const std::string_view t = j.text();
        if (schlichteZahl(t, true)) {
            // Both readers round to the nearest double.
            std::array<char, 24> punkt {};
            std::copy(t.cbegin(), t.cend(), punkt.begin());
            std::replace(punkt.begin(), punkt.begin() + t.size(), ',', '.');
            double wert = 0;
            const auto [ende, fehler] =
                std::from_chars(punkt.data(), punkt.data() + t.size(), wert);
            if (fehler == std::errc() && ende == punkt.data() + t.size())
                return wert;
        }
    }
    return realTolerant(j.alsJson(), k);
}

double realTolerant(const Json &j, const LeseKontext &k)
{
    if (j.is_number())
        return j.get<double>();
    if (j.is_string()) {
        bool ok = false;
        const double wert = text(j.get<std::string>()).trimmed().replace(u',', u'.').toDouble(&ok);
        if (ok && std::isfinite(wert))
            return wert;
    }
    falscheArt(j, u"Zahl"_s, k);
}

bool flagEinsOderWahr(const Json &j)
{
    return (j.is_boolean() && j.get<bool>()) || (j.is_number_integer() && j.get<qint64>() == 1);
}

} // namespace detail

qint64 EuroAlsCent::lese(const Json &j, const LeseKontext &k)
{
    if (j.is_number())
        return geld::ausEuro(j.get<double>());
    if (j.is_string())
        if (const auto cent = geld::liesSkaliert(text(j.get<std::string>()), 2))
            return *cent;
    detail::falscheArt(j, u"Betrag"_s, k);
}

Json EuroAlsCent::schreibe(qint64 cent)
{
    return geld::inEuro(cent);
}

QList<QString> TextListeTolerant::lese(const Json &j, const LeseKontext &k)
{
    Json liste = j;
    if (j.is_string()) {
        if (j.get_ref<const std::string &>().empty())
            return {};
        try {
            liste = detail::jsonAusText(j, k);
        } catch (const LeseFehler &) {
            return {};
        }
    }
    if (!liste.is_array())
        return {};
    QList<QString> texte;
    texte.reserve(static_cast<qsizetype>(liste.size()));
    for (const Json &e : liste)
        texte.append(e.is_string() ? text(e.get<std::string>()) : text(e.dump()));
    return texte;
}

QList<QString> TextListeTolerant::lese(const Knoten &j, const LeseKontext &k)
{
    // A list held as text is rare (rows of old builds): the tree reads it.
    if (j.typ() != Knoten::Typ::liste)
        return lese(j.alsJson(), k);
    QList<QString> texte;
    texte.reserve(static_cast<qsizetype>(j.groesse()));
    Knoten::Laeufer l = j.laeufer();
    Knoten e;
    while (l.naechstes(e)) {
        if (e.typ() == Knoten::Typ::text) {
            const std::string_view t = e.text();
            texte.append(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
        } else {
            texte.append(text(e.alsJson().dump()));
        }
    }
    return texte;
}

} // namespace json
