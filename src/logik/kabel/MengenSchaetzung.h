#pragma once

#include "logik/kabel/Kabelmengen.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

struct EtageModel;
struct RaumModel;
struct WandauslassInstanz;

namespace kabel {

// Cable metres of a floor estimated room by room from its devices, for floors without strands.
[[nodiscard]] EtageKabelmengen berechneEtage(const EtageModel &etage);
[[nodiscard]] RaumKabelmengen berechneRaum(const RaumModel &raum,
                                           std::optional<double> horizontalAnteil);
[[nodiscard]] double horizontalFallback(const QList<QPointF> &polygonPx);
// Cables that run from the boards and heating manifolds: actuators, thermostats, special
// consumers.
[[nodiscard]] Kabelmengen zusatzKabelSchaetzung(const EtageModel &etage);
// The special consumers' part of it, by the id of the room whose outlet feeds them.
[[nodiscard]] QHash<QString, Kabelmengen> verbraucherKabelJeRaum(const EtageModel &etage);

// The floor's cable quantities as the bill of materials, quotes and the cable page read them:
// the take-off once the floor has strands, the estimate before.
[[nodiscard]] EtageKabelmengen etageKabelmengen(const EtageModel &etage);
[[nodiscard]] bool nutztAufmass(const EtageModel &etage);

} // namespace kabel
