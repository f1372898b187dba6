#pragma once

#include "logik/kabel/Kabelmengen.h"
#include "models/elemente/WandauslassFeldTyp.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

struct EtageModel;
struct KabelstrangModel;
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

// The cable a special consumer's field needs, sized for its breaker: the one the take-off, the
// circuit diagram and the cable plan name; none for a field that feeds no such consumer.
[[nodiscard]] std::optional<QString> verbraucherKabelDesFelds(const RaumModel &raum,
                                                              WandauslassFeldTyp feld);
// The consumer cable of the first branch of the strand that ends at such an outlet: the plan
// labels the strand with it, not with a kind guessed from the strand's name.
[[nodiscard]] std::optional<QString> verbraucherKabelDesStrangs(const EtageModel &etage,
                                                                const KabelstrangModel &strang);

// The floor's cable quantities as the bill of materials, quotes and the cable page read them:
// the take-off once the floor has strands, the estimate before.
[[nodiscard]] EtageKabelmengen etageKabelmengen(const EtageModel &etage);
[[nodiscard]] bool nutztAufmass(const EtageModel &etage);

} // namespace kabel
