#pragma once

#include "models/elemente/KiPlacementVorschlag.h"

#include <QString>

#include <optional>

enum class KiPlacementStatus { idle, laedt, erfolg, fehler };

// The room a request is for.
struct KiPlacementRaumAdresse
{
    QString projektId;
    QString grundstueckId;
    QString gebaeudeId;
    QString etageId;
    QString raumId;

    bool operator==(const KiPlacementRaumAdresse &) const = default;
};

// The state of the assistant while the planner works with it; the initial state is `idle`
// with nothing else.
struct KiPlacementState
{
    KiPlacementStatus status = KiPlacementStatus::idle;
    std::optional<KiPlacementVorschlag> vorschlag;
    // shown when the request failed
    std::optional<QString> fehlerMeldung;
    std::optional<KiPlacementRaumAdresse> raumKontext;

    bool operator==(const KiPlacementState &) const = default;
};
