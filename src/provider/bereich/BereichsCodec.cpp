#include "provider/bereich/BereichsCodec.h"

#include "kern/json/Json.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace bereich {

namespace {
json::Json zellenTextAlsJson(std::string_view utf8)
{
    // Most list columns hold an empty list; the parser's set-up costs more than its work.
    if (utf8 == "[]")
        return json::Json::array();
    if (utf8 == "{}")
        return json::Json::object();
    json::Json j = json::Json::parse(utf8, nullptr, false);
    if (j.is_discarded())
        return std::string(utf8);
    return j;
}
void setzeZelle(json::Json &ziel, const QVariant &w, bool strukturiert)
{
    if (w.isNull())
        ziel = nullptr;
    else if (w.typeId() == QMetaType::LongLong || w.typeId() == QMetaType::Int)
        ziel = w.toLongLong();
    else if (w.typeId() == QMetaType::Double)
        ziel = w.toDouble();
    else if (strukturiert)
        ziel = zellenTextAlsJson(json::utf8(w.toString()));
    else
        ziel = json::utf8(w.toString());
}

} // namespace

SpaltenIndex spaltenIndex(const QStringList &spalten)
{
    SpaltenIndex index;
    for (qsizetype i = 0; i < spalten.size(); ++i)
        index.emplace(json::utf8(spalten[i]), i);
    return index;
}

QVariantList zeileAus(const json::Json &objekt, const SpaltenIndex &index)
{
    return json::zeileAusObjekt(objekt, index, static_cast<qsizetype>(index.size()));
}

QSet<QString> strukturierteSpalten(const json::Json &objekt, const QStringList &spalten)
{
    QSet<QString> ergebnis;
    for (const QString &spalte : spalten) {
        const auto it = objekt.find(json::utf8(spalte));
        if (it != objekt.end() && it->is_structured())
            ergebnis.insert(spalte);
    }
    return ergebnis;
}

json::Json jsonAus(const QVariantMap &zeile, const QSet<QString> &strukturiert)
{
    json::Json j = json::Json::object();
    // The row's column names are unique, so each key is appended without the ordered map's
    // search for an existing one, which made a row of n columns cost n² comparisons.
    auto &felder = j.get_ref<json::Json::object_t &>();
    felder.reserve(static_cast<std::size_t>(zeile.size()));
    for (auto it = zeile.cbegin(); it != zeile.cend(); ++it) {
        felder.Container::emplace_back(json::utf8(it.key()), nullptr);
        setzeZelle(felder.back().second, it.value(), strukturiert.contains(it.key()));
    }
    return j;
}

namespace {
char *schreibeText(char *aus, std::string_view utf8);
} // namespace

ZeilenForm zeilenForm(const QStringList &spalten, const QSet<QString> &strukturiert)
{
    static std::atomic<std::uint64_t> naechste {1};
    ZeilenForm form;
    form.nummer = naechste.fetch_add(1, std::memory_order_relaxed);
    for (const QString &spalte : spalten) {
        form.schluessel.push_back(json::utf8(spalte));
        form.strukturiert.push_back(strukturiert.contains(spalte) ? 1 : 0);
        const std::string &name = form.schluessel.back();
        // at most six bytes per byte escaped, the quotes, the colon and the comma
        std::string kopf(name.size() * 6 + 4, '\0');
        char *p = kopf.data();
        if (form.koepfe.size() > 0)
            *p++ = ',';
        p = schreibeText(p, name);
        *p++ = ':';
        kopf.resize(static_cast<std::size_t>(p - kopf.data()));
        form.koepfe.push_back(std::move(kopf));
    }
    return form;
}

void ZeilenStapel::nimm(const ZeilenSicht &zeile)
{
    const auto spalten = static_cast<std::size_t>(zeile.spalten());
    if (m_zeilen == 0) {
        m_spalten = spalten;
        m_zellen.reserve(static_cast<std::size_t>(m_erwartet) * spalten);
    }
    for (std::size_t i = 0; i < m_spalten; ++i) {
        Zelle z {};
        const ZeilenSicht::Zelle wert =
            i < spalten ? zeile.zelle(static_cast<int>(i)) : ZeilenSicht::Zelle {};
        z.art = wert.art;
        switch (z.art) {
        case ZeilenSicht::Art::leer:
            break;
        case ZeilenSicht::Art::ganz:
            z.ganz = wert.ganz;
            break;
        case ZeilenSicht::Art::zahl:
            z.zahl = wert.zahl;
            break;
        case ZeilenSicht::Art::text:
            z.anfang = m_text.size();
            z.laenge = static_cast<quint32>(wert.text.size());
            m_text.append(wert.text);
            break;
        }
        m_zellen.push_back(z);
    }
    ++m_zeilen;
}

ZeilenSicht::Zelle ZeilenStapel::zelle(qsizetype zeile, std::size_t spalte) const
{
    if (spalte >= m_spalten || zeile >= m_zeilen)
        return {};
    const Zelle &z = m_zellen[static_cast<std::size_t>(zeile) * m_spalten + spalte];
    ZeilenSicht::Zelle aus;
    aus.art = z.art;
    switch (z.art) {
    case ZeilenSicht::Art::leer:
        break;
    case ZeilenSicht::Art::ganz:
        aus.ganz = z.ganz;
        break;
    case ZeilenSicht::Art::zahl:
        aus.zahl = z.zahl;
        break;
    case ZeilenSicht::Art::text:
        aus.text = std::string_view(m_text.data() + z.anfang, z.laenge);
        break;
    }
    return aus;
}

QString ZeilenStapel::text(qsizetype zeile, std::size_t spalte) const
{
    if (spalte >= m_spalten || zeile >= m_zeilen)
        return {};
    const Zelle &z = m_zellen[static_cast<std::size_t>(zeile) * m_spalten + spalte];
    if (z.art != ZeilenSicht::Art::text)
        return {};
    return QString::fromUtf8(m_text.data() + z.anfang, static_cast<qsizetype>(z.laenge));
}

qint64 ZeilenStapel::ganz(qsizetype zeile, std::size_t spalte) const
{
    if (spalte >= m_spalten || zeile >= m_zeilen)
        return 0;
    const Zelle &z = m_zellen[static_cast<std::size_t>(zeile) * m_spalten + spalte];
    return z.art == ZeilenSicht::Art::ganz ? z.ganz : 0;
}

json::Json ZeilenStapel::json(qsizetype zeile, const ZeilenForm &form) const
{
    json::Json j = json::Json::object();
    auto &felder = j.get_ref<json::Json::object_t &>();
    const std::size_t n = std::min(form.schluessel.size(), m_spalten);
    felder.reserve(n);
    const Zelle *zellen = m_zellen.data() + static_cast<std::size_t>(zeile) * m_spalten;
    for (std::size_t i = 0; i < n; ++i) {
        felder.Container::emplace_back(form.schluessel[i], nullptr);
        json::Json &ziel = felder.back().second;
        const Zelle &z = zellen[i];
        switch (z.art) {
        case ZeilenSicht::Art::leer:
            break;
        case ZeilenSicht::Art::ganz:
            ziel = z.ganz;
            break;
        case ZeilenSicht::Art::zahl:
            ziel = z.zahl;
            break;
        case ZeilenSicht::Art::text: {
            const std::string_view t(m_text.data() + z.anfang, z.laenge);
            ziel = form.strukturiert[i] ? zellenTextAlsJson(t) : json::Json(std::string(t));
            break;
        }
        }
    }
    return j;
}

namespace {

// The row's text is written through a pointer into room reserved for the longest text the row
// can give: appending each piece to the array cost more than the escaping itself.

// The longest JSON string of `laenge` bytes: every byte a six-character escape, and the quotes.
constexpr std::size_t hoechstensText(std::size_t laenge)
{
    return 6 * laenge + 2;
}

// A JSON string of `utf8` as it stands; bytes that are no UTF-8 are left for the parser to
// refuse.
char *schreibeText(char *aus, std::string_view utf8)
{
    static constexpr char hex[] = "0123456789abcdef";
    *aus++ = '"';
    std::size_t frei = 0;
    const auto kopiere = [&](std::size_t bis) {
        std::memcpy(aus, utf8.data() + frei, bis - frei);
        aus += bis - frei;
    };
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        kopiere(i);
        frei = i + 1;
        if (c == '"' || c == '\\') {
            *aus++ = '\\';
            *aus++ = static_cast<char>(c);
        } else {
            const char folge[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            std::memcpy(aus, folge, sizeof folge);
            aus += sizeof folge;
        }
    }
    kopiere(utf8.size());
    *aus++ = '"';
    return aus;
}

constexpr std::size_t hoechstensZahl = 32;

// A real as the shortest text that reads back as the same double, always with a fraction or
// an exponent, so that it stays a real and never becomes an integer; nullptr for a real that
// is not finite.
char *schreibeReal(char *aus, double wert)
{
    if (!std::isfinite(wert))
        return nullptr;
    char puffer[hoechstensZahl];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer - 2, wert);
    if (fehler != std::errc())
        return nullptr;
    const std::string_view t(puffer, static_cast<std::size_t>(ende - puffer));
    std::memcpy(aus, t.data(), t.size());
    aus += t.size();
    if (t.find_first_of(".e") == std::string_view::npos) {
        *aus++ = '.';
        *aus++ = '0';
    }
    return aus;
}

} // namespace

bool ZeilenStapel::jsonText(qsizetype zeile, const ZeilenForm &form, QByteArray &aus) const
{
    const std::size_t n = std::min(form.schluessel.size(), m_spalten);
    const Zelle *zellen = m_zellen.data() + static_cast<std::size_t>(zeile) * m_spalten;
    std::size_t grenze = 2;
    for (std::size_t i = 0; i < n; ++i) {
        grenze += form.koepfe[i].size();
        grenze += zellen[i].art == ZeilenSicht::Art::text ? hoechstensText(zellen[i].laenge)
                                                          : hoechstensZahl;
    }
    aus.resize(static_cast<qsizetype>(grenze));
    char *const anfang = aus.data();
    char *p = anfang;
    *p++ = '{';
    for (std::size_t i = 0; i < n; ++i) {
        std::memcpy(p, form.koepfe[i].data(), form.koepfe[i].size());
        p += form.koepfe[i].size();
        const Zelle &z = zellen[i];
        switch (z.art) {
        case ZeilenSicht::Art::leer:
            std::memcpy(p, "null", 4);
            p += 4;
            break;
        case ZeilenSicht::Art::ganz:
            p = std::to_chars(p, p + hoechstensZahl, z.ganz).ptr;
            break;
        case ZeilenSicht::Art::zahl:
            p = schreibeReal(p, z.zahl);
            if (!p) {
                aus.resize(0);
                return false;
            }
            break;
        case ZeilenSicht::Art::text: {
            const std::string_view t(m_text.data() + z.anfang, z.laenge);
            // An empty structured cell is no JSON, so the tree keeps it as an empty text.
            if (form.strukturiert[i] && !t.empty()) {
                std::memcpy(p, t.data(), t.size());
                p += t.size();
            } else {
                p = schreibeText(p, t);
            }
            break;
        }
        }
    }
    *p++ = '}';
    aus.resize(static_cast<qsizetype>(p - anfang));
    return true;
}

const json::Knoten *
ZeilenLeser::lies(const ZeilenStapel &stapel, qsizetype zeile, const ZeilenForm &form)
{
    if (!stapel.jsonText(zeile, form, m_text))
        return nullptr;
    // Room for the parser to read past the end, so the text is read where it lies.
    m_text.reserve(m_text.size() + 64);
    if (!m_band.lies(m_text))
        return nullptr;
    m_wurzel = m_band.wurzel();
    if (m_wurzel.typ() != json::Knoten::Typ::objekt)
        return nullptr;
    // A structured cell that held more than one value, or ended early, shows as a key that is
    // not the next column's or as one member too many or too few.
    json::Knoten::Laeufer l = m_wurzel.laeufer();
    std::string_view schluessel;
    json::Knoten wert;
    const std::size_t n = std::min(form.schluessel.size(), stapel.spalten());
    std::size_t i = 0;
    while (l.naechstes(schluessel, wert)) {
        if (i >= n || schluessel != form.schluessel[i])
            return nullptr;
        ++i;
    }
    return i == n ? &m_wurzel : nullptr;
}

namespace {
// at least the tape parser's padding
constexpr qsizetype zellPolster = 64;
} // namespace

template <typename Zelle>
const json::KnotenObjekt *
ZeilenLeser::ausZellen(std::size_t spalten, Zelle zelle, const ZeilenForm &form)
{
    const std::size_t n = std::min(form.schluessel.size(), spalten);
    // Sized once, so that the members' views of the values stay where they are.
    if (m_werte.size() < form.schluessel.size()) {
        m_werte.resize(form.schluessel.size());
        m_zellBaender.resize(form.schluessel.size());
        m_zellTexte.resize(form.schluessel.size());
    }
    const bool gleicheSchluessel =
        form.nummer != 0 && m_objektForm == form.nummer && m_objektSpalten == n;
    if (!gleicheSchluessel) {
        m_objekt.leere();
        m_objekt.merkePlaetze(true);
        m_objektForm = 0;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const ZeilenSicht::Zelle z = zelle(i);
        json::EinzelWert &wert = m_werte[i];
        json::Knoten knoten(wert);
        switch (z.art) {
        case ZeilenSicht::Art::leer:
            wert = json::EinzelWert();
            break;
        case ZeilenSicht::Art::ganz:
            wert = json::EinzelWert::ganzzahl(z.ganz);
            break;
        case ZeilenSicht::Art::zahl:
            // JSON has no such number; the tree holds it as it is
            if (!std::isfinite(z.zahl))
                return nullptr;
            wert = json::EinzelWert::zahl(z.zahl);
            break;
        case ZeilenSicht::Art::text:
            // An empty structured cell is no JSON, so the tree keeps it as an empty text.
            if (!form.strukturiert[i] || z.text.empty()) {
                if (!json::istUtf8(z.text))
                    return nullptr;
                wert = json::EinzelWert::text(z.text);
            } else if (z.text == "[]") {
                // most list columns hold an empty list: no parser for it
                wert = json::EinzelWert::leereListe();
            } else if (z.text == "{}") {
                wert = json::EinzelWert::leeresObjekt();
            } else {
                auto &band = m_zellBaender[i];
                if (!band)
                    band = std::make_unique<json::Dokument>();
                // Copied into a buffer kept per column with room for the parser to read past
                // the end: the parser otherwise allocates a padded copy of each text.
                QByteArray &text = m_zellTexte[i];
                const auto laenge = static_cast<qsizetype>(z.text.size());
                text.reserve(laenge + zellPolster);
                text.resize(laenge);
                std::memcpy(text.data(), z.text.data(), z.text.size());
                if (!band->lies(text))
                    return nullptr;
                knoten = band->wurzel();
            }
            break;
        }
        if (gleicheSchluessel)
            m_objekt.ersetze(static_cast<qsizetype>(i), form.schluessel[i], knoten);
        else
            m_objekt.haengeAn(form.schluessel[i], knoten);
    }
    // A row left halfway above leaves the keys as they were: all of them, or none yet.
    m_objektForm = form.nummer;
    m_objektSpalten = n;
    return &m_objekt;
}

const json::KnotenObjekt *
ZeilenLeser::zellen(const ZeilenStapel &stapel, qsizetype zeile, const ZeilenForm &form)
{
    return ausZellen(
        stapel.spalten(), [&](std::size_t i) { return stapel.zelle(zeile, i); }, form);
}

const json::KnotenObjekt *ZeilenLeser::zellen(const ZeilenSicht &zeile, const ZeilenForm &form)
{
    return ausZellen(
        static_cast<std::size_t>(zeile.spalten()),
        [&](std::size_t i) { return zeile.zelle(static_cast<int>(i)); },
        form);
}

} // namespace bereich
