#include "models/reisen/ReiseZeilen.h"

#include "kern/json/Json.h"

#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace reisezeilen {

QString isoLokal(const QDateTime &zeit)
{
    return zeit.toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

std::optional<QDateTime> liesIso(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QDateTime z = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!z.isValid()) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid())
            return std::nullopt;
        z = QDateTime(d, QTime(0, 0));
    }
    return z.toLocalTime();
}

QVariant zeitOderNull(const std::optional<QDateTime> &zeit)
{
    return zeit ? QVariant(isoLokal(*zeit)) : QVariant(QMetaType::fromType<QString>());
}

QVariant textOderNull(const std::optional<QString> &text)
{
    return text ? QVariant(alsText(*text)) : QVariant(QMetaType::fromType<QString>());
}

QString text(const QVariantMap &zeile, const QString &spalte, const QString &ersatz)
{
    const QVariant w = zeile.value(spalte);
    return w.isNull() ? ersatz : w.toString();
}

std::optional<QString> optText(const QVariantMap &zeile, const QString &spalte)
{
    const QVariant w = zeile.value(spalte);
    if (w.isNull())
        return std::nullopt;
    return w.toString();
}

qint64 ganz(const QVariantMap &zeile, const QString &spalte)
{
    const QVariant w = zeile.value(spalte);
    if (w.isNull())
        return 0;
    bool ok = false;
    const double d = w.toDouble(&ok);
    return ok && std::isfinite(d) ? static_cast<qint64>(std::trunc(d)) : 0;
}

std::optional<double> zahl(const QVariantMap &zeile, const QString &spalte)
{
    const QVariant w = zeile.value(spalte);
    if (w.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = w.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<QDateTime> optZeit(const QVariantMap &zeile, const QString &spalte)
{
    const QVariant w = zeile.value(spalte);
    if (w.isNull())
        return std::nullopt;
    return liesIso(w.toString());
}

QString alsText(const QString &text)
{
    return text.isNull() ? u""_s : text;
}

QVariant zelleAusJson(const json::Json &wert)
{
    if (wert.is_string())
        return json::text(wert.get<std::string>());
    if (wert.is_number_unsigned() && wert.get<quint64>() > quint64(INT64_MAX))
        return static_cast<double>(wert.get<quint64>());
    if (wert.is_number_integer())
        return QVariant::fromValue<qint64>(wert.get<qint64>());
    if (wert.is_number_float())
        return wert.get<double>();
    if (wert.is_boolean())
        return wert.get<bool>() ? 1 : 0;
    return {};
}

} // namespace reisezeilen
