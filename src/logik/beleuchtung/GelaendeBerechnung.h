#pragma once

#include "logik/beleuchtung/GelaendeBeleuchtung.h"

#include <QFuture>

struct GrundstueckModel;

namespace beleuchtung {

// Everything the outdoor calculation of one site reads, copied for a worker.
struct GelaendeAuftrag
{
    QList<RadiosityHindernis> gebaeude;
    Grenzen grenzen;
    QList<LeuchtenInstanz> leuchten;
    Katalog katalog;
    GelaendeOptionen optionen;
};

// The outdoor calculation as the canvas runs it: the input taken from a site, the worker, and
// the result written back into the site record, which the canvas then stores.
class GelaendeBerechnung
{
public:
    // One box per building: from the ground to the sum of its floor heights (3 m when that is
    // under 0.1 m) over the extremes of the room outlines of its lowest floor; buildings
    // without floors or rooms give none. The bounds are the extremes of the site's terrain
    // outlines and of every room outline. None when the site has no outline at all.
    [[nodiscard]] static std::optional<GelaendeAuftrag>
    auftragFuer(const GrundstueckModel &grundstueck, const Katalog &katalog);
    // Runs on the thread pool; the future reports progress and stops between rows when it is
    // cancelled, then holds no result.
    [[nodiscard]] static QFuture<AussenErgebnis> starte(const GelaendeAuftrag &auftrag);
    // Grid, origin, cell size and facade patches into the site; a result without values
    // clears the stored ones.
    static void uebernimm(GrundstueckModel &grundstueck, const AussenErgebnis &ergebnis);

    static constexpr double gebaeudeStandardHoeheM = 3.0;
};

} // namespace beleuchtung
