#pragma once

#include "kern/json/Json.h"

#include <QString>

#include <optional>

// The account section's checks before anything is sent.
namespace konto {

// The notice for a new password and its repetition, both trimmed: under six characters is
// refused before the two are compared.
[[nodiscard]] std::optional<QString> passwortFehler(const QString &neu, const QString &wiederholt);
// "LÖSCHEN", with blanks at both ends removed, exactly.
[[nodiscard]] bool loeschungBestaetigt(const QString &eingabe);

struct LoeschZaehler
{
    qint64 geloescht = 0;
    qint64 anonymisiert = 0;
    qint64 markiert = 0;
};
// The counts of the deletion's answer; missing ones are 0.
[[nodiscard]] LoeschZaehler zaehlerAus(const json::Json &antwort);
[[nodiscard]] QString ergebnisText(const LoeschZaehler &z);

} // namespace konto
