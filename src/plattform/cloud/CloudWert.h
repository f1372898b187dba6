#pragma once

#include "kern/json/Json.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <compare>
#include <optional>
#include <variant>

class CloudWert;
using CloudListe = QList<CloudWert>;
// A document's data: field name to value.
using CloudMap = QMap<QString, CloudWert>;

// A point in time as the cloud store keeps it: microseconds since the epoch, UTC.
struct Zeitstempel
{
    qint64 mikrosekunden = 0;

    [[nodiscard]] static Zeitstempel aus(const QDateTime &zeit);
    [[nodiscard]] QDateTime alsDatumZeit() const;

    auto operator<=>(const Zeitstempel &) const = default;
};

// What a write asks the store to compute from the stored value instead of sending a value.
enum class FeldTransform {
    serverZeit,
    arrayVereinigung,
    arrayEntfernen,
    erhoehen,
    feldLoeschen,
};

// One value of a cloud document: null, flag, integer, real, text, timestamp, list or map.
// Field transforms travel as values of their own kind and only ever appear in writes.
// Lists and maps are implicitly shared, so copies are cheap.
class CloudWert
{
public:
    enum class Art { null, flag, ganz, real, text, zeit, liste, map, transform };

    CloudWert() = default;
    CloudWert(std::nullptr_t) {}
    CloudWert(bool wert);
    CloudWert(int wert);
    CloudWert(qint64 wert);
    CloudWert(double wert);
    CloudWert(const QString &wert);
    CloudWert(const char16_t *wert);
    CloudWert(Zeitstempel wert);
    CloudWert(const CloudListe &wert);
    CloudWert(const CloudMap &wert);
    CloudWert(const QStringList &texte);

    // Transforms, for `setze` with merge, `aktualisiere`, batches and transactions.
    [[nodiscard]] static CloudWert serverZeit();
    [[nodiscard]] static CloudWert arrayVereinigung(const CloudListe &elemente);
    [[nodiscard]] static CloudWert arrayEntfernen(const CloudListe &elemente);
    [[nodiscard]] static CloudWert erhoehen(CloudWert um);
    [[nodiscard]] static CloudWert feldLoeschen();

    [[nodiscard]] Art art() const;
    [[nodiscard]] bool istNull() const { return art() == Art::null; }
    [[nodiscard]] bool istZahl() const { return art() == Art::ganz || art() == Art::real; }

    // Each reader gives its value when the kind fits and nothing otherwise; `zahl` reads
    // integers and reals alike.
    [[nodiscard]] std::optional<bool> flag() const;
    [[nodiscard]] std::optional<qint64> ganz() const;
    [[nodiscard]] std::optional<double> zahl() const;
    [[nodiscard]] std::optional<QString> text() const;
    [[nodiscard]] std::optional<Zeitstempel> zeit() const;
    [[nodiscard]] const CloudListe &liste() const;
    [[nodiscard]] const CloudMap &map() const;
    // The text, or `ersatz` for any other kind.
    [[nodiscard]] QString textOder(const QString &ersatz = {}) const;

    [[nodiscard]] std::optional<FeldTransform> transform() const;
    // The operands of a transform: the elements of a union or removal, the step of an increment.
    [[nodiscard]] const CloudListe &operanden() const;

    // Same kind and value; 1 and 1.0 are equal, as the store compares them.
    bool operator==(const CloudWert &ander) const;

private:
    struct Transform
    {
        FeldTransform art;
        CloudListe operanden;
    };
    std::variant<std::monostate,
                 bool,
                 qint64,
                 double,
                 QString,
                 Zeitstempel,
                 CloudListe,
                 CloudMap,
                 Transform>
        m_wert;
};

namespace cloud {

// The store's order of values of different kinds: null, flags, numbers, timestamps, texts,
// lists, maps; within a kind the natural order. Used by ordered queries and range filters.
[[nodiscard]] std::partial_ordering vergleiche(const CloudWert &a, const CloudWert &b);

// How document data is spelt in a JSON dialect. Plain JSON (a record's form) has no
// timestamps, non-finite reals or transforms; a stored form may spell them as objects of their
// own and escape the keys those objects use. Without hooks, the plain form is read and written.
struct JsonDialekt
{
    // The value an object stands for, or nothing to read it as a map.
    std::optional<CloudWert> (*sonderwertAus)(const json::Json &objekt) = nullptr;
    // The JSON form of a timestamp, a non-finite real or a transform.
    json::Json (*sonderwertZu)(const CloudWert &wert) = nullptr;
    // Field name → key as written, and back.
    QString (*schluesselZu)(const QString &feld) = nullptr;
    QString (*schluesselAus)(const QString &schluessel) = nullptr;
};

// A record's JSON form as document data: JSON keeps no timestamps, so none arise here. An
// unsigned number beyond the integer range becomes a real.
[[nodiscard]] CloudWert ausJson(const json::Json &wert, const JsonDialekt &dialekt = {});
// Members of an object; anything else gives an empty map.
[[nodiscard]] CloudMap mapAusJson(const json::Json &objekt, const JsonDialekt &dialekt = {});
// Document data as JSON for a record reader: timestamps become ISO-8601 text in UTC with
// milliseconds, non-finite reals and transforms become null.
[[nodiscard]] json::Json zuJson(const CloudWert &wert, const JsonDialekt &dialekt = {});
[[nodiscard]] json::Json zuJson(const CloudMap &map, const JsonDialekt &dialekt = {});

// The value at a dotted field path ("reaktionen.daumen"); nothing when a step is missing.
[[nodiscard]] std::optional<CloudWert> feld(const CloudMap &daten, const QString &feldPfad);

} // namespace cloud
