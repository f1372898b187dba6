#pragma once

#include "kern/Ergebnis.h"
#include "kern/json/Json.h"

#include <QString>

#include <string>

namespace json {

// The codec's form of a type; defined in Schema.h and by records with a layout of their own.
template <typename T, typename = void> struct Art;
template <typename R> class Schema;

// Where a value is read, and whether a bad value is an error or a warning.
struct LeseKontext
{
    QString pfad = QStringLiteral("$");
    // When set, reading is lenient: a value that cannot be read falls back to the field's
    // default and leaves a warning here instead of failing the whole record.
    Warnungen *warnungen = nullptr;

    [[nodiscard]] bool nachsichtig() const { return warnungen != nullptr; }
    [[nodiscard]] LeseKontext feld(const std::string &schluessel) const;
    [[nodiscard]] LeseKontext element(qsizetype index) const;
    [[noreturn]] void fehler(const QString &meldung) const;
    void warne(const QString &meldung) const;
};

} // namespace json
