#pragma once

#include "kern/Fehler.h"

#include <QString>

// A failure of the assisted placement; its message is shown to the planner.
class KiPlacementFehler : public Fehler
{
public:
    explicit KiPlacementFehler(QString meldung);

    // "KiPlacementFehler: " and the message, for logs
    [[nodiscard]] QString text() const;
};
