#pragma once

#include <QList>
#include <QString>

#include <optional>

// One German warning of an importer, with where it arose ("Zeile 12", "$.raeume[3].hoehe").
struct Warnung
{
    QString ort;
    QString text;

    bool operator==(const Warnung &) const = default;
};

using Warnungen = QList<Warnung>;

// What an importer or a lenient reader returns: the value (absent when nothing could be
// read), how many records were taken and skipped, and the warnings met on the way.
template <typename T> struct Ergebnis
{
    std::optional<T> wert;
    int gelesen = 0;
    int uebersprungen = 0;
    Warnungen warnungen;
    // Why there is no value at all; empty when there is one.
    QString fehler;

    [[nodiscard]] bool ok() const { return wert.has_value(); }

    static Ergebnis fehlgeschlagen(QString meldung, Warnungen warnungen = {})
    {
        Ergebnis e;
        e.fehler = std::move(meldung);
        e.warnungen = std::move(warnungen);
        return e;
    }
};
