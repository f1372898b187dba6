/*
 * Turns a site record into a self-contained job in metres, runs it on a worker and writes the
 * outcome back into the record. auftragFuer reduces outlines to axis-aligned extents, giving one
 * box per usable building plus the bounds of the ground. starte passes the finished job to the
 * light calculation without touching the site again, and uebernimm replaces or clears the stored
 * fields as one set.
 */
#include "logik/beleuchtung/GelaendeBerechnung.h"

#include "logik/beleuchtung/ModellEingaben.h"
#include "models/projekt/Gitter.h"
#include "models/projekt/GrundstueckModel.h"

#include <QList>
#include <QtConcurrent>

#include <algorithm>
#include <limits>

namespace beleuchtung {
namespace {

// a building lower than this has no usable floor heights
constexpr double gelaendeMindestHoeheM = 0.1;

// Starts inside out, minimum at plus infinity and maximum at minus infinity, so the first point
// sets all four sides and an extent that took no point stays recognisable as empty.
struct Ausdehnung
{
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    // Divides by pixels per metre before comparing, so outlines drawn at different scales can
    // share one extent: at 50 pixels per metre, x = 200 counts as 4 m.
    void nimm(const QList<QPointF> &punkte, double massstab)
    {
        for (const QPointF &p : punkte) {
            minX = std::min(minX, p.x() / massstab);
            minY = std::min(minY, p.y() / massstab);
            maxX = std::max(maxX, p.x() / massstab);
            maxY = std::max(maxY, p.y() / massstab);
        }
    }
    // A single point or a straight line is not empty, since equal extremes pass.
    [[nodiscard]] bool leer() const { return !(maxX >= minX) || !(maxY >= minY); }
};

double massstabVon(const EtageModel &etage)
{
    return etage.pixelProMeter > 0 ? etage.pixelProMeter : projekt::standardPixelProMeter;
}

} // namespace

std::optional<GelaendeAuftrag> GelaendeBerechnung::auftragFuer(const GrundstueckModel &grundstueck,
                                                               const Katalog &katalog)
{
    GelaendeAuftrag auftrag;
    Ausdehnung gelaende;
    for (const CanvasPolygon &p : grundstueck.gelaendePolygone)
        gelaende.nimm(p.punkte, projekt::standardPixelProMeter);
    for (const GebaeudeModel &gebaeude : grundstueck.gebaeude) {
        if (gebaeude.etagen.isEmpty())
            continue;
        double hoehe = 0;
        const EtageModel *unterste = &gebaeude.etagen.first();
        // One pass sums the heights, finds the lowest floor and widens the site bounds, so floors
        // may come in any order. With equal floor numbers the earlier one in the list stays the
        // lowest.
        for (const EtageModel &etage : gebaeude.etagen) {
            hoehe += etage.deckenhoehe;
            if (etage.etageNummer < unterste->etageNummer)
                unterste = &etage;
            for (const RaumModel &raum : etage.raeume)
                gelaende.nimm(raum.polygon, massstabVon(etage));
        }
        if (hoehe < gelaendeMindestHoeheM)
            hoehe = gebaeudeStandardHoeheM;
        Ausdehnung grundriss;
        for (const RaumModel &raum : unterste->raeume)
            grundriss.nimm(raum.polygon, massstabVon(*unterste));
        // By now the rooms of upper floors have already widened the bounds, even though the
        // building gives no box.
        if (grundriss.leer())
            continue;
        auftrag.gebaeude.append(
            {grundriss.minX, grundriss.minY, 0, grundriss.maxX, grundriss.maxY, hoehe, {}});
    }
    if (gelaende.leer())
        return std::nullopt;
    // Order here is both x values, then both y values, unlike the boxes above, which list the
    // minimum corner first.
    auftrag.grenzen = {gelaende.minX, gelaende.maxX, gelaende.minY, gelaende.maxY};
    auftrag.leuchten = eingabenAus(grundstueck.leuchten);
    auftrag.katalog = katalog;
    return auftrag;
}

QFuture<AussenErgebnis> GelaendeBerechnung::starte(const GelaendeAuftrag &auftrag)
{
    // The job is captured by value, so the caller's copy may change or go away while the worker
    // runs.
    return QtConcurrent::run([auftrag](QPromise<AussenErgebnis> &versprechen) {
        try {
            AussenErgebnis ergebnis =
                GelaendeBeleuchtung::berechneGelaende(auftrag.gebaeude,
                                                      auftrag.grenzen,
                                                      auftrag.leuchten,
                                                      auftrag.katalog,
                                                      auftrag.optionen,
                                                      rueckmeldungAus(versprechen));
            // A stopped calculation returns an empty result, which uebernimm would treat as a
            // reason to clear; a cancelled run hands none on.
            if (!versprechen.isCanceled())
                versprechen.addResult(std::move(ergebnis));
        } catch (...) {
            // an empty result is a calculation without values; the canvas keeps what it has
            versprechen.addResult(AussenErgebnis {});
        }
    });
}

void GelaendeBerechnung::uebernimm(GrundstueckModel &grundstueck, const AussenErgebnis &ergebnis)
{
    // Only the grid decides: without one, facade patches in the result are dropped too, and no old
    // origin or cell size outlives its grid.
    if (!ergebnis.hatWerte()) {
        grundstueck.gelaendeLuxGitter.reset();
        grundstueck.gelaendeLuxOriginXM.reset();
        grundstueck.gelaendeLuxOriginYM.reset();
        grundstueck.gelaendeLuxSchrittXM.reset();
        grundstueck.gelaendeLuxSchrittYM.reset();
        grundstueck.fassadenPatchLux.reset();
        return;
    }
    grundstueck.gelaendeLuxGitter = ergebnis.gitter;
    grundstueck.gelaendeLuxOriginXM = ergebnis.originX;
    grundstueck.gelaendeLuxOriginYM = ergebnis.originY;
    grundstueck.gelaendeLuxSchrittXM = ergebnis.schrittX;
    grundstueck.gelaendeLuxSchrittYM = ergebnis.schrittY;
    // One row of eight numbers per patch, in the order alsZahlen fixes.
    QList<QList<double>> patches;
    patches.reserve(ergebnis.fassadenPatches.size());
    for (const AussenFassadenPatch &p : ergebnis.fassadenPatches)
        patches.append(p.alsZahlen());
    grundstueck.fassadenPatchLux = projekt::Gitter(patches);
}

} // namespace beleuchtung
