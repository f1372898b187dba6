#include "plattform/cloud/heim/DokumentFelder.h"

#include "kern/json/Json.h"
#include "plattform/cloud/postgres/PostgresDatenLeser.h"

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

qsizetype dfUeberLeerzeichen(QByteArrayView t, qsizetype i)
{
    while (i < t.size() && dfIstLeerzeichen(t[i]))
        ++i;
    return i;
}

// Behind the string that opens at `i`; -1 when it does not end.
qsizetype dfTextEnde(QByteArrayView t, qsizetype i)
{
    for (qsizetype j = i + 1; j < t.size(); ++j) {
        if (t[j] == '\\')
            ++j;
        else if (t[j] == '"')
            return j + 1;
    }
    return -1;
}

// Behind the value that begins at `i`, stepping over strings and nested containers; -1 when
// the text breaks off first. What lies inside is left to whoever reads the value.
qsizetype dfWertEnde(QByteArrayView t, qsizetype i)
{
    if (i >= t.size())
        return -1;
    const char c = t[i];
    if (c == '"')
        return dfTextEnde(t, i);
    if (c == '{' || c == '[') {
        int tiefe = 0;
        for (qsizetype j = i; j < t.size(); ++j) {
            const char z = t[j];
            if (z == '"') {
                j = dfTextEnde(t, j);
                if (j < 0)
                    return -1;
                --j;
            } else if (z == '{' || z == '[') {
                ++tiefe;
            } else if ((z == '}' || z == ']') && --tiefe == 0) {
                return j + 1;
            }
        }
        return -1;
    }
    qsizetype j = i;
    while (j < t.size() && t[j] != ',' && t[j] != '}' && t[j] != ']' && !dfIstLeerzeichen(t[j]))
        ++j;
    return j == i ? -1 : j;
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
    qsizetype i = dfUeberLeerzeichen(t, 0);
    if (i >= t.size() || t[i] != '{')
        return false;
    i = dfUeberLeerzeichen(t, i + 1);
    if (i < t.size() && t[i] == '}')
        return true;
    int gefunden = 0;
    while (i < t.size()) {
        if (t[i] != '"')
            return false;
        const qsizetype schluesselEnde = dfTextEnde(t, i);
        if (schluesselEnde < 0)
            return false;
        const QByteArrayView name = t.sliced(i + 1, schluesselEnde - i - 2);
        if (name.contains('\\')) {
            einfach = false;
            return false;
        }
        i = dfUeberLeerzeichen(t, schluesselEnde);
        if (i >= t.size() || t[i] != ':')
            return false;
        i = dfUeberLeerzeichen(t, i + 1);
        const qsizetype ende = dfWertEnde(t, i);
        if (ende < 0)
            return false;
        if (felder.contains(name)) {
            if (gefunden++ > 0)
                schnipsel.append(',');
            schnipsel.append('"').append(name).append("\":");
            schnipsel.append(t.sliced(i, ende - i));
        }
        i = dfUeberLeerzeichen(t, ende);
        if (i < t.size() && t[i] == ',') {
            i = dfUeberLeerzeichen(t, i + 1);
            continue;
        }
        return i < t.size() && t[i] == '}';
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
