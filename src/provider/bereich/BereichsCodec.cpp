#include "provider/bereich/BereichsCodec.h"

#include "kern/json/Json.h"

namespace bereich {

namespace {
json::Json zellenTextAlsJson(const QString &text)
{
    const std::string utf8 = json::utf8(text);
    json::Json j = json::Json::parse(utf8, nullptr, false);
    if (j.is_discarded())
        return utf8;
    return j;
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
        const QVariant &w = it.value();
        felder.Container::emplace_back(json::utf8(it.key()), nullptr);
        json::Json &ziel = felder.back().second;
        if (w.isNull())
            ziel = nullptr;
        else if (w.typeId() == QMetaType::LongLong || w.typeId() == QMetaType::Int)
            ziel = w.toLongLong();
        else if (w.typeId() == QMetaType::Double)
            ziel = w.toDouble();
        else if (strukturiert.contains(it.key()))
            ziel = zellenTextAlsJson(w.toString());
        else
            ziel = json::utf8(w.toString());
    }
    return j;
}

} // namespace bereich
