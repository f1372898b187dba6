#pragma once

#include "kern/Fehler.h"
#include "kern/json/JsonFwd.h"

#include <QByteArray>
#include <QString>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// JSON of records: nlohmann's ordered form keeps the key order of a record and tells 2 from 2.0.
namespace json {

[[nodiscard]] inline std::string utf8(const QString &text)
{
    return text.toStdString();
}
[[nodiscard]] inline QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// A value that could not be read, with the JSON path of the value ("$.raeume[3].hoehe").
class LeseFehler : public Fehler
{
public:
    LeseFehler(QString pfad, const QString &meldung);
    [[nodiscard]] const QString &pfad() const { return m_pfad; }

private:
    QString m_pfad;
};

// Deepest nesting of arrays and objects `lies` accepts. Records nest a few levels; the limit
// keeps the recursive copy, compare and write of a value far from the end of the stack.
inline constexpr int maxTiefe = 256;

// Parses JSON text; throws LeseFehler with the position for text that is no JSON, for nesting
// deeper than maxTiefe and for a number beyond the range of a double.
[[nodiscard]] Json lies(const QByteArray &text);
// Compact by default; `einzug` > 0 gives indented text.
[[nodiscard]] QByteArray schreibe(const Json &wert, int einzug = -1);

// The integer a real stands for, cut towards zero as older builds wrote counts as 3.0; empty
// when the real is not finite or lies outside I, where a plain cast is undefined.
template <typename I> [[nodiscard]] std::optional<I> ganzzahlAus(double wert)
{
    // 2^63 and the like are exact doubles; the open upper bound keeps the cast defined.
    constexpr double unten = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double oben = static_cast<double>(std::numeric_limits<I>::max()) + 1.0;
    if (!(wert > unten - 1.0 && wert < oben))
        return std::nullopt;
    return static_cast<I>(wert);
}

// German name of the kind of a JSON value, for error texts ("Text", "Zahl", ...).
[[nodiscard]] QString artName(const Json &wert);

// Small lenient readers for code that is not a record codec (settings, protocol answers):
// a missing key, null or a value of another kind gives the fallback.
[[nodiscard]] QString
textOder(const Json &objekt, std::string_view schluessel, const QString &ersatz = {});
[[nodiscard]] double zahlOder(const Json &objekt, std::string_view schluessel, double ersatz);
[[nodiscard]] qint64 ganzOder(const Json &objekt, std::string_view schluessel, qint64 ersatz);
[[nodiscard]] bool flagOder(const Json &objekt, std::string_view schluessel, bool ersatz);

} // namespace json
