#pragma once

#include "kern/NamensTabelle.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/geo/GeoPosition.h"

#include <QList>
#include <QString>

#include <optional>

// Which statuses the project list shows: one chip each.
enum class StatusFilter {
    inArbeit,
    // archived projects only; finished but not archived ones show under "Alle"
    abgeschlossen,
    alle,
};

namespace projektseiten {

// Earth radius of the Web-Mercator sphere; distances agree with the map.
inline constexpr double erdRadiusM = 6378137.0;

[[nodiscard]] const QList<StatusFilter> &alleStatusFilter();
// "In Arbeit", "Erledigt", "Alle"
[[nodiscard]] QString bezeichnung(StatusFilter filter);
// The symbol of the filter's chip.
[[nodiscard]] QString symbolName(StatusFilter filter);
[[nodiscard]] bool zugelassen(StatusFilter filter, ProjektStatus status);

// The search text lower-cased as typed (not trimmed) in name, customer, town, contact or
// customer number; an empty text admits every project.
[[nodiscard]] bool passtZurSuche(const ProjektModel &projekt, const QString &suche);

[[nodiscard]] double haversineMeter(const GeoPosition &a, const GeoPosition &b);
// Nothing without a position or without both coordinates of the project.
[[nodiscard]] std::optional<double> distanzMeter(const std::optional<GeoPosition> &position,
                                                 const ProjektModel &projekt);
// "850 m", from 1,000 m on "1.5 km"; "Standort unbekannt" without a distance.
[[nodiscard]] QString distanzText(std::optional<double> meter);

// The positions in `liste` of the projects to show, in the order to show them: by name in
// character-code order without a position, by distance with one (projects without one last).
[[nodiscard]] QList<qsizetype> gefiltertSortiert(const QList<ProjektModel> &liste,
                                                 StatusFilter filter,
                                                 const QString &suche,
                                                 const std::optional<GeoPosition> &position);

// The picker's search: trimmed and lower-cased, in name or customer; all for an empty text.
[[nodiscard]] QList<qsizetype> pickerTreffer(const QList<ProjektModel> &liste,
                                             const QString &suche);
// Rooms over all floors of all buildings of all sites.
[[nodiscard]] int raumAnzahl(const ProjektModel &projekt);
// The picker row's subtitle: customer and "n Räume", joined by " · ".
[[nodiscard]] QString pickerUntertitel(const ProjektModel &projekt);

} // namespace projektseiten

[[nodiscard]] const NamensTabelle<StatusFilter> &namensTabelle(StatusFilter);
