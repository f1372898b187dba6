/*
 * Carries data that hangs on edges, rooms and floors across a change of the project tree, working
 * on the passed records and keeping no state. For a new outline, umrissSetzen compares the vertex
 * counts: with equal counts it tests the openings on moved edges, with one vertex more or less
 * regelnEckenZuordnung maps old vertices to new ones, regelnNeueKanten turns that into edges and
 * regelnKantenVerschieben moves the data. The functions that remove something first read what they
 * need from the old state, because the removal destroys it.
 */
#include "provider/projekte/BaumRegeln.h"

#include "kern/Id.h"
#include "models/projekt/EtageAbleitung.h"

#include <QLineF>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace projekte {

namespace {

// An opening may reach this far past the end of its edge and still fit: rounding of drawn
// points, not a design tolerance.
constexpr double passtToleranzM = 1e-6;

bool regelnNahe(const QPointF &a, const QPointF &b)
{
    return QLineF(a, b).length() <= umrissToleranzPx;
}

// Edge k runs from vertex k to the next one, and the modulo closes the outline: in a square, edge
// 3 runs from vertex 3 to vertex 0. `k` has to be a valid index and `ppm` above zero.
double regelnKantenLaengeM(const QList<QPointF> &umriss, qsizetype k, double ppm)
{
    const qsizetype n = umriss.size();
    return QLineF(umriss[k], umriss[(k + 1) % n]).length() / ppm;
}

bool regelnPasst(const WandOeffnung &o, double kanteM)
{
    // The position is the middle of the opening, so half the width counts to each side: 1 m wide
    // at 0.4 m would begin at -0.1 m and does not fit.
    return o.positionEntlangM - o.breiteM / 2 >= -passtToleranzM
        && o.positionEntlangM + o.breiteM / 2 <= kanteM + passtToleranzM;
}

// Where each old vertex stands in the new outline, when the new one has exactly one vertex
// more or less and every other vertex stayed; none otherwise.
std::optional<QList<qsizetype>> regelnEckenZuordnung(const QList<QPointF> &alt,
                                                     const QList<QPointF> &neu)
{
    const qsizetype n = alt.size();
    const qsizetype m = neu.size();
    QList<qsizetype> zuordnung(n, -1);
    // One vertex more: `i` is the first place where the outlines differ, and everything behind it
    // must match shifted by one. A vertex inserted at index 2 of a square gives 0, 1, 3, 4; one
    // appended at the end leaves the numbers as they are.
    if (m == n + 1) {
        qsizetype i = 0;
        while (i < n && regelnNahe(alt[i], neu[i]))
            ++i;
        // A second difference means that more than one vertex changed, so no mapping is given and
        // the caller leaves the edge data alone.
        for (qsizetype j = i; j < n; ++j)
            if (!regelnNahe(alt[j], neu[j + 1]))
                return std::nullopt;
        for (qsizetype j = 0; j < n; ++j)
            zuordnung[j] = j < i ? j : j + 1;
        return zuordnung;
    }
    // One vertex less: `r` is the removed one and gets -1. Without vertex 1 a square gives 0, -1,
    // 1, 2.
    if (m == n - 1) {
        qsizetype r = 0;
        while (r < m && regelnNahe(alt[r], neu[r]))
            ++r;
        for (qsizetype j = r; j < m; ++j)
            if (!regelnNahe(alt[j + 1], neu[j]))
                return std::nullopt;
        for (qsizetype j = 0; j < n; ++j)
            zuordnung[j] = j < r ? j : (j == r ? -1 : j - 1);
        return zuordnung;
    }
    return std::nullopt;
}

// The new edges that run along old edge k: one, two after a split, or the joined edge.
QList<qsizetype> regelnNeueKanten(const QList<qsizetype> &zuordnung, qsizetype k, qsizetype m)
{
    const qsizetype n = zuordnung.size();
    qsizetype von = zuordnung[k];
    qsizetype bis = zuordnung[(k + 1) % n];
    // A removed end is replaced by its neighbour, which still exists because at most one entry is
    // -1. With 0, -1, 1, 2 the old edges 0 and 1 both run from new vertex 0 to 1, so both yield
    // new edge 0.
    if (von < 0)
        von = zuordnung[(k - 1 + n) % n];
    if (bis < 0)
        bis = zuordnung[(k + 2) % n];
    QList<qsizetype> kanten;
    // The walk wraps past the last vertex: a vertex inserted at index 0 of a square gives 1, 2, 3,
    // 4, and old edge 3 becomes the new edges 4 and 0. The size limit ends the walk after one
    // round at the latest.
    for (qsizetype e = von; e != bis && kanten.size() < m; e = (e + 1) % m)
        kanten.append(e);
    return kanten;
}

// Moves the openings and per-edge values of a room whose outline got or lost one vertex.
void regelnKantenVerschieben(RaumModel &raum,
                             const QList<QPointF> &neu,
                             const QList<qsizetype> &zuordnung,
                             double ppm)
{
    const QList<QPointF> &alt = raum.polygon;
    const qsizetype n = alt.size();
    const qsizetype m = neu.size();
    for (WandOeffnung &o : raum.oeffnungen) {
        if (o.kanteIndex < 0 || o.kanteIndex >= n)
            continue;
        const QPointF a = alt[o.kanteIndex];
        const QPointF b = alt[(o.kanteIndex + 1) % n];
        const double laengeM = QLineF(a, b).length() / ppm;
        // The middle of the opening as a point in the drawing, taken from the old outline. An edge
        // without length would divide by zero, so its start point is used.
        const QPointF punkt =
            laengeM > 0 ? a + (b - a) * (o.positionEntlangM / laengeM) : QPointF(a);
        double bester = std::numeric_limits<double>::infinity();
        // The list of edges is built once from the old index, so overwriting `o.kanteIndex` inside
        // the loop does not disturb it.
        for (const qsizetype e : regelnNeueKanten(zuordnung, o.kanteIndex, m)) {
            const QPointF p = neu[e];
            const QPointF q = neu[(e + 1) % m];
            const QPointF d = q - p;
            const double l2 = QPointF::dotProduct(d, d);
            // Projects the point onto the new edge, clamped to its ends. Example at 50 units per
            // metre: an edge of 200 units is split at 120 and the opening sits at 3 m, point 150.
            // The first part ends 30 units away; the second gives t = 30 / 80 = 0.375, distance 0
            // and the new position 0.6 m.
            const double t =
                l2 > 0 ? std::clamp(QPointF::dotProduct(punkt - p, d) / l2, 0.0, 1.0) : 0.0;
            const double abstand = QLineF(punkt, p + d * t).length();
            // With equal distances the first edge wins, for instance when the point lies exactly
            // on the inserted vertex.
            if (abstand < bester) {
                bester = abstand;
                o.kanteIndex = int(e);
                o.positionEntlangM = t * std::sqrt(l2) / ppm;
            }
        }
    }
    // Rebuilds a map keyed by edge number, for both value types. A split edge hands its value to
    // both parts; of two joined edges the one visited first keeps its value. Keys that name no old
    // edge are left out.
    const auto verschiebe = [&](const auto &karte) {
        std::remove_cvref_t<decltype(karte)> neueKarte;
        for (auto it = karte.begin(); it != karte.end(); ++it) {
            if (it.key() < 0 || it.key() >= n)
                continue;
            for (const qsizetype e : regelnNeueKanten(zuordnung, it.key(), m))
                if (!neueKarte.contains(int(e)))
                    neueKarte.insert(int(e), it.value());
        }
        return neueKarte;
    };
    raum.wandMaterialIds = verschiebe(raum.wandMaterialIds);
    raum.wandReflexionsgrade = verschiebe(raum.wandReflexionsgrade);
}

} // namespace

void umrissSetzen(RaumModel &raum, const QList<QPointF> &neu, double pixelProMeter)
{
    const QList<QPointF> alt = raum.polygon;
    const qsizetype n = alt.size();
    if (n == neu.size() && !raum.oeffnungen.isEmpty()) {
        QSet<qsizetype> bewegt;
        // A moved vertex changes the edge that starts at it and the one that ends there: vertex 0
        // of a square touches edges 0 and 3.
        for (qsizetype i = 0; i < n; ++i)
            if (!regelnNahe(alt[i], neu[i])) {
                bewegt.insert(i);
                bewegt.insert((i - 1 + n) % n);
            }
        if (!bewegt.isEmpty())
            raum.oeffnungen.removeIf([&](const WandOeffnung &o) {
                // The set test has to come first: it holds valid edge numbers only, so the length
                // is never asked for an index outside the outline. Openings on unmoved edges stay
                // without a test.
                return bewegt.contains(o.kanteIndex)
                    && !regelnPasst(o, regelnKantenLaengeM(neu, o.kanteIndex, pixelProMeter));
            });
    } else if (n >= 3 && neu.size() >= 3) {
        if (const auto zuordnung = regelnEckenZuordnung(alt, neu))
            regelnKantenVerschieben(raum, neu, *zuordnung, pixelProMeter);
    }
    // Comes last, since regelnKantenVerschieben reads the old outline from `raum.polygon`.
    raum.polygon = neu;
}

void waendeNeuBerechnen(EtageModel &etage)
{
    projekt::etageAbleiten(etage);
}

void oeffnungenNeuVerknuepfen(EtageModel &etage)
{
    projekt::oeffnungenVerknuepfen(etage.raeume, etage.waende, etage.pixelProMeter);
}

void raumEntfernen(EtageModel &etage, const QString &raumId)
{
    // The device ids are collected before the room goes, because the cable branches refer to
    // nothing but these ids.
    QSet<QString> geraete;
    for (const RaumModel &r : std::as_const(etage.raeume)) {
        if (r.id != raumId)
            continue;
        for (const LeuchtenInstanz &l : r.leuchten)
            geraete.insert(l.id);
        for (const WandauslassInstanz &w : r.wandauslaesse)
            geraete.insert(w.id);
        for (const SensorInstanz &s : r.sensoren)
            geraete.insert(s.id);
        for (const VerteilerdoseInstanz &v : r.verteilerdosen)
            geraete.insert(v.id);
        break;
    }
    const auto endetAmRaum = [&](const std::optional<QString> &id) {
        return id && geraete.contains(*id);
    };
    QList<KabelstrangModel> straenge;
    // Each strand is a copy, so its branches can be cut while the floor's list is being read.
    for (KabelstrangModel s : std::as_const(etage.kabelstraenge)) {
        s.aeste.removeIf([&](const KabelstrangAst &a) {
            return endetAmRaum(a.startObjektId) || endetAmRaum(a.endObjektId);
        });
        if (!s.aeste.isEmpty())
            straenge.append(std::move(s));
    }
    etage.kabelstraenge = straenge;
    etage.raeume.removeIf([&](const RaumModel &r) { return r.id == raumId; });
    // Has to follow the removal, as the walls are derived from the rooms still in the floor.
    waendeNeuBerechnen(etage);
}

QList<CanvasPolygon> polygoneKopieren(const QList<CanvasPolygon> &polygone)
{
    // The copy shares its data with the source until the loop writes to it; Qt detaches it then,
    // and the source keeps its ids.
    QList<CanvasPolygon> kopie = polygone;
    for (CanvasPolygon &p : kopie)
        p.id = ids::uuid();
    return kopie;
}

QList<CanvasPolygon> huelleFuerNeueEtage(const GebaeudeModel &gebaeude, const EtageModel &etage)
{
    if (!etage.aussenHuelle.isEmpty())
        return etage.aussenHuelle;
    const EtageModel *darunter = nullptr;
    // Finds the highest floor below the new one: for number 1 among -1, 0 and 2 it is 0.
    for (const EtageModel &e : gebaeude.etagen)
        if (e.etageNummer < etage.etageNummer
            && (!darunter || e.etageNummer > darunter->etageNummer))
            darunter = &e;
    // Only the nearest lower floor is asked. If it has no hull, the building's outlines are used,
    // not a floor further down.
    const QList<CanvasPolygon> &quelle = darunter && !darunter->aussenHuelle.isEmpty()
        ? darunter->aussenHuelle
        : gebaeude.gebaeudePolygone;
    return polygoneKopieren(quelle);
}

void etageEntfernen(GebaeudeModel &gebaeude, const QString &etageId)
{
    const EtageModel *oben = nullptr;
    for (const EtageModel &e : std::as_const(gebaeude.etagen))
        if (!oben || e.etageNummer > oben->etageNummer)
            oben = &e;
    // Decided before the removal, since `oben` points into the list that removeIf changes.
    if (gebaeude.dach && oben && oben->id == etageId)
        gebaeude.dach.reset();
    gebaeude.etagen.removeIf([&](const EtageModel &e) { return e.id == etageId; });
}

double mittelReflexion(const QMap<int, double> &reflexionen, double ersatz)
{
    if (reflexionen.isEmpty())
        return ersatz;
    double summe = 0;
    for (const double r : reflexionen)
        summe += r;
    // Each entry counts the same, whatever the length of its edge, and edges without an entry do
    // not count: 0.5 and 0.7 give 0.6.
    return summe / double(reflexionen.size());
}

bool daliGatewayNoetig(const std::optional<SteuerungsTyp> &steuerung,
                       const QList<WandauslassInstanz> &wandauslaesse)
{
    // A room without a control type differs from both values and so needs no gateway.
    if (steuerung != SteuerungsTyp::dali && steuerung != SteuerungsTyp::daliMitKnxGateway)
        return false;
    for (const WandauslassInstanz &w : wandauslaesse)
        if (w.felderOben.contains(WandauslassFeldTyp::knxTaster)
            || w.felderUnten.contains(WandauslassFeldTyp::knxTaster))
            return true;
    return false;
}

} // namespace projekte
