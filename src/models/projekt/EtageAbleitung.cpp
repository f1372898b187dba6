#include "models/projekt/EtageAbleitung.h"

#include "models/projekt/EtageModel.h"
#include "models/projekt/PolygonGeometrie.h"

#include <QLineF>
#include <QSet>

#include <cmath>
#include <optional>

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

// Where the current layout puts an exterior wall: this far outside the room's inner face.
constexpr double aussenwandAchseM = 0.25;
// Positions closer than this are the same place, as for the end points of walls.
constexpr double wiederfindenToleranzM = 0.05;
// sin 3°: edges this close to parallel belong to the same wall.
constexpr double wiederfindenParallelSinus = 0.0523;

// The stored wall the generated one stands for when their end points differ: the same rooms,
// parallel, on the same line or, for a wall of another thickness, on the line its thickness
// puts it, and its middle within the generated wall's length.
struct Vorbild
{
    const WandModel *wand = nullptr;
    bool aufLinie = false;
};

std::optional<Vorbild> gespeichertesVorbild(const WandModel &neu,
                                            const QList<WandModel> &alteWaende,
                                            const QSet<QString> &vergeben)
{
    const QPointF d = neu.end - neu.start;
    const double l = std::hypot(d.x(), d.y());
    if (!(l > 0))
        return std::nullopt;
    const QPointF u = d / l;
    for (const WandModel &alt : alteWaende) {
        if (vergeben.contains(alt.id) || !gleicheMenge(alt.raumIds, neu.raumIds))
            continue;
        const QPointF da = alt.end - alt.start;
        const double la = std::hypot(da.x(), da.y());
        if (!(la > 0))
            continue;
        const QPointF ua = da / la;
        if (std::abs(u.x() * ua.y() - u.y() * ua.x()) > wiederfindenParallelSinus)
            continue;
        const QPointF mitte = (alt.start + alt.end) / 2 - neu.start;
        const double quer = std::abs(mitte.x() * u.y() - mitte.y() * u.x());
        const double entlang = mitte.x() * u.x() + mitte.y() * u.y();
        const bool aufLinie = quer <= wiederfindenToleranzM;
        const bool andereDicke = alt.typ != WandTyp::innen && neu.typ != WandTyp::innen
            && std::abs(quer - std::abs(aussenwandAchseM - alt.dickeM / 2))
                <= wiederfindenToleranzM;
        if ((aufLinie || andereDicke) && entlang >= 0 && entlang <= l)
            return {{&alt, aufLinie}};
    }
    return std::nullopt;
}

// Walls of the first layout were saved on the axes the rooms were drawn on; the current layout
// generates them from the inner faces, at other end points. Such a stored wall keeps its place,
// id and settings, or every wall of a migrated floor would lose them on the first reopen.
void gespeicherteWaendeWiederfinden(QList<WandModel> &waende, const QList<WandModel> &alteWaende)
{
    if (alteWaende.isEmpty())
        return;
    QSet<QString> vergeben;
    for (const WandModel &alt : alteWaende)
        for (const WandModel &w : std::as_const(waende))
            if (w.id == alt.id)
                vergeben.insert(alt.id);
    for (WandModel &w : waende) {
        if (vergeben.contains(w.id))
            continue;
        const auto vorbild = gespeichertesVorbild(w, alteWaende, vergeben);
        if (!vorbild)
            continue;
        const WandModel &alt = *vorbild->wand;
        vergeben.insert(alt.id);
        WandModel v = alt;
        if (vorbild->aufLinie) {
            v.start = w.start;
            v.end = w.end;
        } else {
            // The generated length on the stored wall's line: it follows the room, at the
            // place its thickness gives it.
            const QPointF ua = (alt.end - alt.start)
                / std::hypot(alt.end.x() - alt.start.x(), alt.end.y() - alt.start.y());
            const auto aufAchse = [&](const QPointF &p) {
                return alt.start + ua * QPointF::dotProduct(p - alt.start, ua);
            };
            w.start = aufAchse(w.start);
            w.end = aufAchse(w.end);
            v.start = w.start;
            v.end = w.end;
        }
        w = uebernehmePropertiesFallsMatch(w, {v});
    }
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
    if (!ersteFassung)
        gespeicherteWaendeWiederfinden(waende, etage.waende);
    oeffnungenVerknuepfen(etage.raeume, waende, ppm);
    if (ersteFassung)
        migriereRaeumePolygonZuInnenkante(etage.raeume, waende, ppm);
    for (WandModel &w : waende)
        if (w.dickeM <= duennsteWandM)
            w.dickeM = w.typ == WandTyp::innen ? ersatzDickeInnenM : ersatzDickeSonstM;
    etage.waende = verschmelzeKollineareAussenwaende(waende);
    // The first layout merges after linking; an opening on a merged-away wall would name a
    // wall that no longer exists.
    if (ersteFassung)
        oeffnungenVerknuepfen(etage.raeume, etage.waende, ppm);
    // The area of a drawn room is its outline's; a stored value may predate the last change.
    for (RaumModel &r : etage.raeume)
        if (r.polygon.size() >= 3)
            setzeUmriss(r, r.polygon, ppm);
    // The migrated floor is saved in the current layout, and reading that derives its walls from
    // the inner faces, with the ends the current layout gives them. Deriving so here, from the
    // walls just found on the old axes, makes the migrated floor what every later read gives:
    // otherwise the first save after the migration still moves the wall ends.
    if (ersteFassung)
        etageAbleiten(etage, aktuelleSchemaVersion);
}

} // namespace projekt
