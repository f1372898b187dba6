#include "models/projekt/EtageAbleitung.h"

#include "models/projekt/EtageModel.h"
#include "models/projekt/PolygonGeometrie.h"

#include <QLineF>
#include <QSet>

#include <cmath>

namespace projekt {

namespace {

constexpr double kuerzesteOeffnungsKanteM = 0.01;
constexpr double kantenToleranzM = 0.01;
constexpr double dickeOhneWandM = 0.5;
constexpr double duennsteWandM = 0.005;
constexpr double ersatzDickeInnenM = 0.1;
constexpr double ersatzDickeSonstM = 0.2;

bool gleicheMenge(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (const QString &e : b)
        if (!a.contains(e))
            return false;
    return true;
}

// A migrated wall lies where the current layout puts it: shifted off the axis the first layout
// drew, by up to half its thickness plus the exterior offset.
constexpr double migrationsVersatzM = 0.5;
// sin 3°: edges this close to parallel belong to the same wall.
constexpr double migrationsParallelSinus = 0.0523;

bool migrationGleicheRaeume(const QStringList &a, const QStringList &b)
{
    return gleicheMenge(a, b);
}

// The first-layout wall the regenerated wall stands for: the same rooms, parallel, its middle
// within reach of the new wall's line and inside its length.
const WandModel *migrationsVorbild(const WandModel &neu, const QList<WandModel> &achsWaende)
{
    const QPointF d = neu.end - neu.start;
    const double l = std::hypot(d.x(), d.y());
    if (!(l > 0))
        return nullptr;
    const QPointF u = d / l;
    for (const WandModel &alt : achsWaende) {
        if (!migrationGleicheRaeume(alt.raumIds, neu.raumIds))
            continue;
        const QPointF da = alt.end - alt.start;
        const double la = std::hypot(da.x(), da.y());
        if (!(la > 0))
            continue;
        const QPointF ua = da / la;
        if (std::abs(u.x() * ua.y() - u.y() * ua.x()) > migrationsParallelSinus)
            continue;
        const QPointF mitte = (alt.start + alt.end) / 2 - neu.start;
        const double quer = std::abs(mitte.x() * u.y() - mitte.y() * u.x());
        const double entlang = mitte.x() * u.x() + mitte.y() * u.y();
        if (quer <= alt.dickeM / 2 + migrationsVersatzM && entlang >= 0 && entlang <= l)
            return &alt;
    }
    return nullptr;
}

// The walls of a migrated first-layout floor as the current layout generates them, each with
// the id and settings of the wall it stands for. Generated from the migrated outlines, they
// match themselves on every later read; taken over by end points, they would not, and every
// wall would lose its id and settings on the first reopen.
QList<WandModel> migrierteWaende(const QString &etageId,
                                 const QList<RaumModel> &raeume,
                                 const QList<WandModel> &achsWaende,
                                 double pixelProMeter)
{
    QList<WandModel> waende = generiereWaendeAusInnenkantenPolygonen(
        etageId, raumPolygoneInMetern(raeume, pixelProMeter), {});
    for (WandModel &w : waende) {
        const WandModel *alt = migrationsVorbild(w, achsWaende);
        if (!alt)
            continue;
        WandModel vorbild = *alt;
        vorbild.start = w.start;
        vorbild.end = w.end;
        w = uebernehmePropertiesFallsMatch(w, {vorbild});
    }
    return waende;
}

} // namespace

RaumPolygone raumPolygoneInMetern(const QList<RaumModel> &raeume, double pixelProMeter)
{
    RaumPolygone polygone;
    polygone.reserve(raeume.size());
    for (const RaumModel &r : raeume) {
        if (r.polygon.size() < 3)
            continue;
        QList<QPointF> m;
        m.reserve(r.polygon.size());
        for (const QPointF &p : r.polygon)
            m.append(p / pixelProMeter);
        polygone.append({r.id, std::move(m)});
    }
    return polygone;
}

QList<OeffnungsRef> oeffnungsReferenzen(const QList<RaumModel> &raeume, double pixelProMeter)
{
    QList<OeffnungsRef> refs;
    for (const RaumModel &r : raeume) {
        const qsizetype n = r.polygon.size();
        if (n < 3)
            continue;
        for (const WandOeffnung &o : r.oeffnungen) {
            if (o.kanteIndex < 0 || o.kanteIndex >= n)
                continue;
            const QPointF a = r.polygon[o.kanteIndex];
            const QPointF b = r.polygon[(o.kanteIndex + 1) % n];
            const double laengeM = QLineF(a, b).length() / pixelProMeter;
            if (!(laengeM >= kuerzesteOeffnungsKanteM))
                continue;
            const QPointF punkt = a + (b - a) * (o.positionEntlangM / laengeM);
            refs.append({o.id, r.id, punkt / pixelProMeter});
        }
    }
    return refs;
}

void oeffnungenVerknuepfen(QList<RaumModel> &raeume, QList<WandModel> &waende, double pixelProMeter)
{
    const QList<OeffnungsRef> refs = oeffnungsReferenzen(raeume, pixelProMeter);
    if (refs.isEmpty())
        return;
    const WandOeffnungsVerknuepfung v = verknuepfeWaendeMitOeffnungen(refs, waende);
    for (RaumModel &r : raeume)
        for (WandOeffnung &o : r.oeffnungen) {
            const auto it = v.wandIdJeOeffnung.constFind(o.id);
            if (it == v.wandIdJeOeffnung.constEnd())
                o.wandId.reset();
            else
                o.wandId = *it;
        }
    for (WandModel &w : waende) {
        const QStringList ids = v.oeffnungenIdsJeWand.value(w.id);
        if (!gleicheMenge(w.oeffnungenIds, ids))
            w.oeffnungenIds = ids;
    }
}

void migriereRaeumePolygonZuInnenkante(QList<RaumModel> &raeume,
                                       const QList<WandModel> &waende,
                                       double pixelProMeter)
{
    for (RaumModel &r : raeume) {
        const qsizetype n = r.polygon.size();
        if (n < 3)
            continue;
        QList<double> abstaende;
        abstaende.reserve(n);
        for (qsizetype k = 0; k < n; ++k) {
            const QPointF a = r.polygon[k] / pixelProMeter;
            const QPointF b = r.polygon[(k + 1) % n] / pixelProMeter;
            double dicke = dickeOhneWandM;
            for (const WandModel &w : waende) {
                const auto nahe = [](QPointF p, QPointF q) {
                    return QLineF(p, q).length() < kantenToleranzM;
                };
                if ((nahe(w.start, a) && nahe(w.end, b)) || (nahe(w.start, b) && nahe(w.end, a))) {
                    dicke = w.dickeM;
                    break;
                }
            }
            abstaende.append(dicke / 2 * pixelProMeter);
        }
        // Inward is the side opposite to the outside, whichever way the outline runs.
        const Versatzseite innen = aussenseite(r.polygon) == Versatzseite::links
            ? Versatzseite::rechts
            : Versatzseite::links;
        setzeUmriss(r, polygonInnenversatzPerKante(r.polygon, abstaende, innen), pixelProMeter);
    }
}

void etageAbleiten(EtageModel &etage, int schemaVersion)
{
    const double ppm = etage.pixelProMeter;
    const RaumPolygone polygone = raumPolygoneInMetern(etage.raeume, ppm);
    const bool ersteFassung = schemaVersion < aktuelleSchemaVersion;
    QList<WandModel> waende = ersteFassung
        ? generiereWaendeAusPolygonen(etage.id, polygone, etage.waende)
        : generiereWaendeAusInnenkantenPolygonen(etage.id, polygone, etage.waende);
    if (ersteFassung) {
        migriereRaeumePolygonZuInnenkante(etage.raeume, waende, ppm);
        waende = migrierteWaende(etage.id, etage.raeume, waende, ppm);
    }
    oeffnungenVerknuepfen(etage.raeume, waende, ppm);
    for (WandModel &w : waende)
        if (w.dickeM <= duennsteWandM)
            w.dickeM = w.typ == WandTyp::innen ? ersatzDickeInnenM : ersatzDickeSonstM;
    etage.waende = verschmelzeKollineareAussenwaende(waende);
    // Merging can take away a wall an opening was linked to.
    if (ersteFassung)
        oeffnungenVerknuepfen(etage.raeume, etage.waende, ppm);
    // The area of a drawn room is its outline's; a stored value may predate the last change.
    for (RaumModel &r : etage.raeume)
        if (r.polygon.size() >= 3)
            setzeUmriss(r, r.polygon, ppm);
}

} // namespace projekt
