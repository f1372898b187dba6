#include "plattform/cloud/heim/DokumentFelder.h"

#include "kern/json/Json.h"
#include "plattform/cloud/postgres/PostgresDatenLeser.h"

#include <cstring>
#include <simdjson.h>
#include <string>
#include <string_view>
#include <utility>

struct DokumentFelderLeser::Innen
{
    simdjson::ondemand::parser parser;
    // the document, copied with the padding the parser reads past its end
    std::string puffer;
    // the wanted fields as a document of their own, for the reader of whole documents
    QByteArray schnipsel;
    PostgresDatenLeser leser;
    // The documents of one answer mostly agree in the fields a rule looks at (one owner, no
    // shares): the map of the last such text is handed out again, shared, instead of read anew.
    QByteArray letzterSchnipsel;
    std::optional<CloudMap> letzteFelder;
    bool wieZuvor = false;
};

DokumentFelderLeser::DokumentFelderLeser()
    : m_innen(std::make_unique<Innen>())
{}

DokumentFelderLeser::~DokumentFelderLeser() = default;

namespace {

// The text of one value as it stands in the document: scalars are one token, lists and maps
// run to their closing bracket.
simdjson::error_code rohText(simdjson::ondemand::value wert, std::string_view &roh)
{
    simdjson::ondemand::json_type typ;
    if (const auto fehler = wert.type().get(typ))
        return fehler;
    switch (typ) {
    case simdjson::ondemand::json_type::array: {
        simdjson::ondemand::array liste;
        if (const auto fehler = wert.get_array().get(liste))
            return fehler;
        return liste.raw_json().get(roh);
    }
    case simdjson::ondemand::json_type::object: {
        simdjson::ondemand::object map;
        if (const auto fehler = wert.get_object().get(map))
            return fehler;
        return map.raw_json().get(roh);
    }
    default:
        roh = wert.raw_json_token();
        return simdjson::SUCCESS;
    }
}

bool dfIstLeerzeichen(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

const char *dfUeberLeerzeichen(const char *p, const char *ende)
{
    while (p < ende && dfIstLeerzeichen(*p))
        ++p;
    return p;
}

// Behind the string whose opening quote is at `p`; null when it does not end. A query walks
// every member of every document through here, so the closing quote is looked for with memchr:
// it is escaped when an odd number of backslashes stands right before it.
const char *dfTextEnde(const char *p, const char *ende)
{
    const char *innen = p + 1;
    for (const char *von = innen; von < ende;) {
        const auto *q = static_cast<const char *>(std::memchr(von, '"', std::size_t(ende - von)));
        if (!q)
            return nullptr;
        const char *b = q;
        while (b > innen && b[-1] == '\\')
            --b;
        if (((q - b) & 1) == 0)
            return q + 1;
        von = q + 1;
    }
    return nullptr;
}

// Behind the value that begins at `p`, stepping over strings and nested containers; null when
// the text breaks off first. What lies inside is left to whoever reads the value.
const char *dfWertEnde(const char *p, const char *ende)
{
    if (p >= ende)
        return nullptr;
    const char c = *p;
    if (c == '"')
        return dfTextEnde(p, ende);
    if (c == '{' || c == '[') {
        int tiefe = 0;
        for (const char *q = p; q < ende; ++q) {
            const char z = *q;
            if (z == '"') {
                q = dfTextEnde(q, ende);
                if (!q)
                    return nullptr;
                --q;
            } else if (z == '{' || z == '[') {
                ++tiefe;
            } else if ((z == '}' || z == ']') && --tiefe == 0) {
                return q + 1;
            }
        }
        return nullptr;
    }
    const char *q = p;
    while (q < ende && *q != ',' && *q != '}' && *q != ']' && !dfIstLeerzeichen(*q))
        ++q;
    return q == p ? nullptr : q;
}

// The wanted members of the object's top level, appended to `schnipsel` as they stand. A walk
// over the bytes: the members in between are stepped over, not read. Nothing when the text is
// no object that ends; false in `einfach` when a key is spelt with escapes, which only a
// parser compares.
bool dfSammleFelder(QByteArrayView t,
                    const QList<QByteArray> &felder,
                    QByteArray &schnipsel,
                    bool &einfach)
{
    einfach = true;
    const char *const ende = t.data() + t.size();
    const char *p = dfUeberLeerzeichen(t.data(), ende);
    if (p >= ende || *p != '{')
        return false;
    p = dfUeberLeerzeichen(p + 1, ende);
    if (p < ende && *p == '}')
        return true;
    int gefunden = 0;
    while (p < ende) {
        if (*p != '"')
            return false;
        const char *schluesselEnde = dfTextEnde(p, ende);
        if (!schluesselEnde)
            return false;
        const QByteArrayView name(p + 1, schluesselEnde - p - 2);
        if (name.contains('\\')) {
            einfach = false;
            return false;
        }
        p = dfUeberLeerzeichen(schluesselEnde, ende);
        if (p >= ende || *p != ':')
            return false;
        p = dfUeberLeerzeichen(p + 1, ende);
        const char *wertEnde = dfWertEnde(p, ende);
        if (!wertEnde)
            return false;
        if (felder.contains(name)) {
            if (gefunden++ > 0)
                schnipsel.append(',');
            schnipsel.append('"').append(name).append("\":");
            schnipsel.append(p, wertEnde - p);
        }
        p = dfUeberLeerzeichen(wertEnde, ende);
        if (p < ende && *p == ',') {
            p = dfUeberLeerzeichen(p + 1, ende);
            continue;
        }
        return p < ende && *p == '}';
    }
    return false;
}

} // namespace

std::optional<CloudMap> DokumentFelderLeser::lies(QByteArrayView text,
                                                  const QList<QByteArray> &felder)
{
    Innen &i = *m_innen;
    i.wieZuvor = false;
    i.schnipsel.resize(0);
    i.schnipsel.append('{');
    bool einfach = true;
    if (dfSammleFelder(text, felder, i.schnipsel, einfach)) {
        i.schnipsel.append('}');
        return ausSchnipsel();
    }
    if (einfach)
        return std::nullopt;
    return liesMitParser(text, felder);
}

std::optional<CloudMap> DokumentFelderLeser::liesMitParser(QByteArrayView text,
                                                           const QList<QByteArray> &felder)
{
    Innen &i = *m_innen;
    i.puffer.assign(text.data(), std::size_t(text.size()));
    i.puffer.reserve(i.puffer.size() + simdjson::SIMDJSON_PADDING);
    const simdjson::padded_string_view sicht(i.puffer.data(), i.puffer.size(), i.puffer.capacity());

    simdjson::ondemand::document dok;
    if (i.parser.iterate(sicht).get(dok))
        return std::nullopt;
    simdjson::ondemand::object wurzel;
    if (dok.get_object().get(wurzel))
        return std::nullopt;
    // The wanted fields are read as a document of their own by the reader of whole documents,
    // so that timestamps, special reals and escaped keys inside them come out the same. The
    // buffer of the last document is kept.
    i.schnipsel.resize(0);
    i.schnipsel.append('{');
    int gefunden = 0;
    for (auto eintrag : wurzel) {
        simdjson::ondemand::field feld;
        std::string_view schluessel;
        if (std::move(eintrag).get(feld) || feld.unescaped_key().get(schluessel))
            return std::nullopt;
        const QByteArrayView name(schluessel.data(), qsizetype(schluessel.size()));
        if (!felder.contains(name))
            continue;
        std::string_view roh;
        if (rohText(feld.value(), roh))
            return std::nullopt;
        if (gefunden++ > 0)
            i.schnipsel.append(',');
        i.schnipsel.append('"').append(name).append("\":");
        i.schnipsel.append(roh.data(), qsizetype(roh.size()));
    }
    i.schnipsel.append('}');
    return ausSchnipsel();
}

std::optional<CloudMap> DokumentFelderLeser::ausSchnipsel()
{
    Innen &i = *m_innen;
    if (i.letzteFelder && i.schnipsel == i.letzterSchnipsel) {
        i.wieZuvor = true;
        return i.letzteFelder;
    }
    try {
        i.letzteFelder = i.leser.lies(i.schnipsel);
        i.letzterSchnipsel = i.schnipsel;
        return i.letzteFelder;
    } catch (const json::LeseFehler &) {
        i.letzteFelder.reset();
        return std::nullopt;
    }
}

bool DokumentFelderLeser::wieZuvor() const
{
    return m_innen->wieZuvor;
}

std::optional<QList<QByteArray>> abfrageFelder(const Abfrage &abfrage, const QStringList &weitere)
{
    QStringList namen = weitere;
    for (const auto &b : abfrage.bedingungen)
        namen.append(b.feld);
    for (const auto &s : abfrage.sortierungen)
        namen.append(s.feld);
    QList<QByteArray> felder;
    for (const QString &name : std::as_const(namen)) {
        const bool einfach = !name.isEmpty() && !name.startsWith(u'$') && !name.contains(u'.')
            && !name.contains(u'"') && !name.contains(u'\\');
        if (!einfach)
            return std::nullopt;
        if (QByteArray utf8 = name.toUtf8(); !felder.contains(utf8))
            felder.append(std::move(utf8));
    }
    return felder;
}
