#pragma once

#include "kern/Ergebnis.h"

#include <QString>

#include <string>
#include <string_view>
#include <utility>

namespace json {

// The codec's form of a type; defined in Schema.h and by records with a layout of their own.
template <typename T, typename = void> struct Art;
template <typename R> class Schema;

// Where a value is read, and whether a bad value is an error or a warning.
// A nested context only points at its parent: the path text is built when an error or a warning
// needs it, not for each of the millions of values a large project holds.
struct LeseKontext
{
    LeseKontext() = default;
    LeseKontext(QString wurzelPfad, Warnungen *nachsicht = nullptr)
        : wurzel(std::move(wurzelPfad))
        , warnungen(nachsicht)
    {}

    QString wurzel = QStringLiteral("$");
    // When set, reading is lenient: a value that cannot be read falls back to the field's
    // default and leaves a warning here instead of failing the whole record.
    Warnungen *warnungen = nullptr;
    const LeseKontext *eltern = nullptr;
    std::string_view schluessel;
    qsizetype index = -1;

    [[nodiscard]] bool nachsichtig() const { return warnungen != nullptr; }
    [[nodiscard]] QString pfad() const;
    // The key must outlive the returned context (a literal, a record's key or the JSON's own).
    [[nodiscard]] LeseKontext feld(std::string_view schluessel) const &;
    [[nodiscard]] LeseKontext element(qsizetype index) const &;
    // A nested context of a temporary would point at a parent that is already gone.
    LeseKontext feld(std::string_view schluessel) const && = delete;
    LeseKontext element(qsizetype index) const && = delete;
    [[noreturn]] void fehler(const QString &meldung) const;
    void warne(const QString &meldung) const;
};

} // namespace json
