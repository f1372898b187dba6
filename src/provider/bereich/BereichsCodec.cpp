#include "provider/bereich/BereichsCodec.h"

#include "kern/json/Json.h"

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
    QVariantList werte(static_cast<qsizetype>(index.size()));
    for (auto it = objekt.begin(); it != objekt.end(); ++it) {
        const auto spalte = index.find(it.key());
        if (spalte == index.end() || it->is_null())
            continue;
        QVariant &wert = werte[spalte->second];
        if (it->is_string())
            wert = json::text(it->get<std::string>());
        else if (it->is_boolean())
            wert = it->get<bool>() ? 1 : 0;
        else if (it->is_number_integer())
            wert = static_cast<qlonglong>(it->get<qint64>());
        else if (it->is_number())
            wert = it->get<double>();
        else
            wert = QString::fromUtf8(json::schreibe(*it));
    }
    return werte;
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

ZeilenForm zeilenForm(const QStringList &spalten, const QSet<QString> &strukturiert)
{
    ZeilenForm form;
    for (const QString &spalte : spalten) {
        form.schluessel.push_back(json::utf8(spalte));
        form.strukturiert.push_back(strukturiert.contains(spalte));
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
        const int spalte = static_cast<int>(i);
        z.art = i < spalten ? zeile.art(spalte) : ZeilenSicht::Art::leer;
        switch (z.art) {
        case ZeilenSicht::Art::leer:
            break;
        case ZeilenSicht::Art::ganz:
            z.ganz = zeile.ganz(spalte);
            break;
        case ZeilenSicht::Art::zahl:
            z.zahl = zeile.zahl(spalte);
            break;
        case ZeilenSicht::Art::text: {
            const std::string_view t = zeile.text(spalte);
            z.anfang = m_text.size();
            z.laenge = static_cast<quint32>(t.size());
            m_text.append(t);
            break;
        }
        }
        m_zellen.push_back(z);
    }
    ++m_zeilen;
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

} // namespace bereich
