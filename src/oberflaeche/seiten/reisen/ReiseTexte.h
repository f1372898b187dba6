#pragma once

#include "models/reisen/Geschaeftsreise.h"
#include "models/reisen/ReisePosition.h"
#include "oberflaeche/design/AppDesign.h"

#include <QString>

// The labels and tones of trips as the trip pages show them.
namespace reisetexte {

[[nodiscard]] QString statusLabel(GeschaeftsreiseStatus s);
[[nodiscard]] QString statusZeile(GeschaeftsreiseStatus s);
[[nodiscard]] Ton statusTon(GeschaeftsreiseStatus s);
// "123,40 €"
[[nodiscard]] QString betrag(qint64 cent);
[[nodiscard]] QString typLabel(ReisePositionTyp t);
// An item card's title when the item has no description of its own.
[[nodiscard]] QString kurzTitel(ReisePositionTyp t);
// "120" or "1,5"
[[nodiscard]] QString menge(double m);

} // namespace reisetexte
