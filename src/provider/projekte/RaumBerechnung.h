#pragma once

#include "logik/beleuchtung/BeleuchtungsEngine.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/RaumModel.h"
#include "provider/projekte/ErgebnisOperationen.h"

#include <QFuture>
#include <QString>

#include <optional>

// How one room's calculation ended.
struct RaumBerechnungsAusgang
{
    // none: the room's dimensions or the luminaires' light data were not enough for a value
    std::optional<RaumErgebnisWerte> werte;
    // set when the engine failed
    QString fehler;
    // names the placements the calculation left out, with or without values; empty when none
    QString ausgelassen;
};

struct RaumBerechnungsOptionen
{
    // none: radiosity
    std::optional<beleuchtung::BerechnungsMethode> methode;
    bool debugPatches = false;
    bool debugSchatten = false;
};

namespace projekte {

// Calculates one room on a worker thread, from copies, so that a large room never holds up the
// window; a room without luminaires gives no values at once. `etage` is the floor holding the
// room: its scale and its furniture go in as the project's run takes them (raumRechenEingabe).
[[nodiscard]] QFuture<RaumBerechnungsAusgang>
raumBerechnen(const EtageModel &etage,
              const RaumModel &raum,
              const beleuchtung::Katalog &katalog,
              const RaumBerechnungsOptionen &optionen);

} // namespace projekte
