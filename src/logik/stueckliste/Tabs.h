#pragma once

#include "logik/stueckliste/Zeilen.h"
#include "logik/verteiler/Stromlaufplan.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QString>

#include <optional>

// The bill-of-materials page's tabs as lines, computed live from the project and never stored.
// A room id narrows the luminaire and electrical tabs to that room.
namespace stueckliste {

// "Haus · EG" when the building has more than one floor or the site more than one building,
// else the floor's name alone.
[[nodiscard]] QString
etagenPfad(const GrundstueckModel &g, const GebaeudeModel &b, const EtageModel &e);

// Every placement counts, also each member of a luminaire group: the quote counts them so,
// and a group of twelve is twelve luminaires to order.
[[nodiscard]] Zeilen leuchtenTab(const ProjektModel &projekt,
                                 const QList<LeuchteModel> &katalog,
                                 const std::optional<QString> &raumId = std::nullopt);
[[nodiscard]] Zeilen elektroTab(const ProjektModel &projekt,
                                const std::optional<QString> &raumId = std::nullopt);
[[nodiscard]] Zeilen kabelTab(const ProjektModel &projekt);
[[nodiscard]] Zeilen anschlussTab(const ProjektModel &projekt, const QList<LeuchteModel> &katalog);
[[nodiscard]] Zeilen steuerungTab(const ProjektModel &projekt);
[[nodiscard]] Zeilen verteilungTab(const ProjektModel &projekt);
[[nodiscard]] Zeilen schaltplanTab(const verteiler::StromlaufplanDaten &daten);
// The project's circuit diagram with each board's feed after the house-connection rules.
[[nodiscard]] verteiler::StromlaufplanDaten schaltplanDaten(const ProjektModel &projekt);

} // namespace stueckliste
