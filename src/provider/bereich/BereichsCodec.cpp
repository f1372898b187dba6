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

QVariantList zeileAus(const json::Json &objekt, const QStringList &spalten)
{
    QVariantList werte;
    werte.reserve(spalten.size());
    for (const QString &spalte : spalten) {
        const auto it = objekt.find(json::utf8(spalte));
        if (it == objekt.end() || it->is_null()) {
            werte.append(QVariant());
        } else if (it->is_string()) {
            werte.append(json::text(it->get<std::string>()));
        } else if (it->is_boolean()) {
            werte.append(it->get<bool>() ? 1 : 0);
        } else if (it->is_number_integer()) {
            werte.append(static_cast<qlonglong>(it->get<qint64>()));
        } else if (it->is_number()) {
            werte.append(it->get<double>());
        } else {
            werte.append(QString::fromUtf8(json::schreibe(*it)));
        }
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
    for (auto it = zeile.cbegin(); it != zeile.cend(); ++it) {
        const QVariant &w = it.value();
        json::Json &ziel = j[json::utf8(it.key())];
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
