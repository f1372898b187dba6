#pragma once

#include "plattform/audio/Audiorekorder.h"

#include <QString>

#include <optional>

// What a recording that cannot begin tells the user: the same words on the onboarding, the
// profile page and a customer's meeting recording.
namespace audiohinweis {

inline const QString keineBerechtigung = QStringLiteral("Mikrofon-Berechtigung nicht erteilt");
inline const QString keinGeraet =
    QStringLiteral("Kein Mikrofon gefunden — bitte ein Mikrofon anschließen.");
inline const QString startFehlgeschlagen =
    QStringLiteral("Mikrofon-Fehler: Die Aufnahme konnte nicht gestartet werden.");
// a refused permission is told for four seconds
inline constexpr int dauerMs = 4000;

// Why the recorder cannot start, asked before the start; nothing when it may try.
[[nodiscard]] inline std::optional<QString> vorDemStart(Audiorekorder &rekorder)
{
    if (!rekorder.hatBerechtigung())
        return keineBerechtigung;
    if (!rekorder.hatGeraet())
        return keinGeraet;
    return std::nullopt;
}

} // namespace audiohinweis
