/*
 * Keeps an editable copy of one project's heating circuits in step with the project list and
 * calculates their balancing. Data comes in through `ausListe`, at construction and at each change
 * of the list, and goes back through `speichern` after each edit. Edits change the state in memory
 * first, signal it, then store it; a store that is not applied makes the state load again from the
 * list. Calculated results live in the state only and are never written to the project.
 */
#include "provider/projekte/HydraulischerAbgleichStore.h"

#include "kern/json/Schema.h"
#include "logik/heizlast/Heizung.h"
#include "models/elemente/Waermeerzeuger.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A floor without a usable scale would put every room infinitely far away.
double massstab(const EtageModel &etage)
{
    // Zero, negative, infinite and NaN scales all fall back to the standard one; NaN fails the
    // first comparison.
    return etage.pixelProMeter > 0 && std::isfinite(etage.pixelProMeter)
        ? etage.pixelProMeter
        : projekt::standardPixelProMeter;
}

// The mean of the corner points in the floor's pixels, not the centre of the area: corners (0,0),
// (4,0), (4,2), (0,2) give (2,1). A room without corners has no centre, which also avoids dividing
// by zero.
std::optional<QPointF> mitte(const RaumModel &raum)
{
    if (raum.polygon.isEmpty())
        return std::nullopt;
    QPointF summe;
    for (const QPointF &p : raum.polygon)
        summe += p;
    return summe / static_cast<double>(raum.polygon.size());
}

// The floor is passed along with the room because scale and heat demand are worked out from both.
void jederRaum(const ProjektModel &p,
               const std::function<void(const EtageModel &, const RaumModel &)> &tun)
{
    for (const GrundstueckModel &g : p.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                for (const RaumModel &r : e.raeume)
                    tun(e, r);
}

} // namespace

// The list is held by reference and must outlive the store. `operationen` may be null; edits then
// stay in memory.
HydraulischerAbgleichStore::HydraulischerAbgleichStore(const ProjektListeNotifier &liste,
                                                       ProjektOperationen *operationen,
                                                       QString projektId,
                                                       QObject *parent)
    : QObject(parent)
    , m_liste(liste)
    , m_operationen(operationen)
    , m_projektId(std::move(projektId))
{
    connect(&liste, &ProjektListeNotifier::geaendert, this, &HydraulischerAbgleichStore::ausListe);
    ausListe();
}

// Null when the list has no project of this id. Callers look it up anew each time instead of
// keeping the pointer, as the list can change in between.
const ProjektModel *HydraulischerAbgleichStore::projekt() const
{
    for (const ProjektModel &p : m_liste.liste())
        if (p.id == m_projektId)
            return &p;
    return nullptr;
}

double HydraulischerAbgleichStore::spreizungVon(const ProjektModel &projekt)
{
    return projekt.waermeerzeuger.isEmpty() ? hydraulik::ersatzSpreizungK
                                            : projekt.waermeerzeuger.front().spreizungK();
}

QList<RaumLast> HydraulischerAbgleichStore::raumLasten(const ProjektModel &projekt)
{
    QList<RaumLast> lasten;
    jederRaum(projekt, [&](const EtageModel &e, const RaumModel &r) {
        const double w = heizung::bedarfProRaum(e, projekt, r).leistungW;
        // Rooms with zero or negative demand are left out, and so is NaN, which fails the
        // comparison.
        if (w > 0)
            lasten.append({r.bezeichnung, w});
    });
    return lasten;
}

void HydraulischerAbgleichStore::ausListe()
{
    HydraulischerAbgleichZustand neu;
    // Refilled below from the same stored list; without clearing, each reload would add the
    // unreadable entries again and the next save would write them twice.
    m_unlesbar.clear();
    if (const ProjektModel *p = projekt(); p && p->hydraulischeStaenge.is_array()) {
        for (const json::Json &j : p->hydraulischeStaenge) {
            try {
                neu.straenge.append(json::lese<HydraulischerStrang>(j));
            } catch (const Fehler &) {
                // One entry that can't be read doesn't stop the others; its raw JSON is kept for
                // `speichern`.
                m_unlesbar.append(j);
            }
        }
    }
    // A change elsewhere in the list (a sync, the generator, the rooms) keeps a shown result,
    // calculated again on what is stored now; changed circuits want a new calculation.
    const bool weiterRechnen = m_zustand.ergebnis && neu.straenge == m_zustand.straenge;
    // `neu` carries no result, so this drops the old one. The comparison above has to come first,
    // as it needs the old circuits and the move empties `neu`.
    m_zustand = std::move(neu);
    // `berechnen` emits `geaendert` itself, hence the return: listeners get one signal, with the
    // result already in place.
    if (weiterRechnen && projekt()) {
        berechnen();
        return;
    }
    emit geaendert();
}

void HydraulischerAbgleichStore::speichern()
{
    if (!m_operationen || !projekt())
        return;
    json::Json liste = json::Json::array();
    for (const HydraulischerStrang &s : m_zustand.straenge)
        liste.push_back(json::schreibe(s));
    // Unreadable entries go behind the readable ones: a stored list A, X, B with X unreadable is
    // written as A, B, X.
    for (const json::Json &j : m_unlesbar)
        liste.push_back(j);
    fortsetzung::wennFertig(
        m_operationen->aendereProjekt(
            m_projektId, {}, [liste](ProjektModel &p) { p.hydraulischeStaenge = liste; }),
        this,
        [this](const Aenderung &a) {
            // On success nothing is left to do here. Any other outcome discards the edit by
            // loading the stored circuits, before the failure signal goes out, so its listeners
            // already see the restored state.
            if (a.ausgang == Ausgang::angewendet)
                return;
            ausListe();
            emit speichernFehlgeschlagen(a.fehler.isEmpty() ? u"Das Projekt wurde nicht geändert."_s
                                                            : a.fehler);
        });
}

void HydraulischerAbgleichStore::strangHinzufuegen(const HydraulischerStrang &strang)
{
    if (!projekt())
        return;
    m_zustand.straenge.append(strang);
    // The result belonged to the circuits before the edit and would no longer match them.
    m_zustand.ergebnis.reset();
    emit geaendert();
    speichern();
}

void HydraulischerAbgleichStore::strangAktualisieren(const HydraulischerStrang &strang)
{
    if (!projekt())
        return;
    // An unknown id leaves the circuits as they are, though the result is still dropped and the
    // list stored.
    for (HydraulischerStrang &s : m_zustand.straenge)
        if (s.id == strang.id)
            s = strang;
    m_zustand.ergebnis.reset();
    emit geaendert();
    speichern();
}

void HydraulischerAbgleichStore::strangLoeschen(const QString &strangId)
{
    if (!projekt())
        return;
    m_zustand.straenge.removeIf([&](const HydraulischerStrang &s) { return s.id == strangId; });
    m_zustand.ergebnis.reset();
    emit geaendert();
    speichern();
}

// Circuits alone are enough for procedure B, which uses the substitute spread when the project is
// gone. Procedure A needs the project's rooms, so with neither circuits nor project nothing
// changes and no signal is sent.
void HydraulischerAbgleichStore::berechnen()
{
    const ProjektModel *p = projekt();
    if (!m_zustand.straenge.isEmpty()) {
        const double spreizung = p ? spreizungVon(*p) : hydraulik::ersatzSpreizungK;
        m_zustand.ergebnis = hydraulik::verfahrenB(m_zustand.straenge, spreizung);
        m_zustand.berechnetMitVerfahrenB = true;
    } else if (p) {
        m_zustand.ergebnis = hydraulik::verfahrenA(raumLasten(*p), spreizungVon(*p));
        m_zustand.berechnetMitVerfahrenB = false;
    } else {
        return;
    }
    emit geaendert();
}

// Works in two passes over the rooms: the first averages their centres into one reference point,
// the second creates a circuit for each heated room without one, from its position, that point and
// its demand.
int HydraulischerAbgleichStore::autoStraengeErzeugen()
{
    const ProjektModel *p = projekt();
    if (!p)
        return 0;
    // each room's centre in metres of its own floor, so floors of different scales agree
    QPointF summe;
    int mitPunkten = 0;
    jederRaum(*p, [&](const EtageModel &e, const RaumModel &r) {
        if (const auto m = mitte(r)) {
            // Pixels divided by pixels per metre: 500 at scale 50 and 1000 at scale 100 both give
            // 10 m.
            summe += *m / massstab(e);
            ++mitPunkten;
        }
    });
    // Without any outlined room the origin serves as reference, which avoids dividing by zero.
    const QPointF bezug = mitPunkten > 0 ? summe / mitPunkten : QPointF();
    const double spreizung = spreizungVon(*p);
    QList<HydraulischerStrang> neu;
    jederRaum(*p, [&](const EtageModel &e, const RaumModel &r) {
        const double bedarf = heizung::bedarfProRaum(e, *p, r).leistungW;
        if (!(bedarf > 0))
            return;
        const auto hatStrang = [&](const HydraulischerStrang &s) { return s.raumId == r.id; };
        // `neu` is searched as well because its circuits are not in the state yet; a room id met
        // twice in the tree still gets one circuit.
        if (std::any_of(m_zustand.straenge.begin(), m_zustand.straenge.end(), hatStrang)
            || std::any_of(neu.begin(), neu.end(), hatStrang))
            return;
        // A heated room without an outline still gets its circuit, placed at the origin.
        const QPointF ort = mitte(r).value_or(QPointF()) / massstab(e);
        neu.append(
            hydraulik::autoStrangErzeugen(r.id, r.bezeichnung, ort, bezug, bedarf, spreizung));
    });
    // With nothing to add, the shown result stays and nothing is calculated, signalled or stored.
    if (neu.isEmpty())
        return 0;
    m_zustand.straenge.append(neu);
    const int anzahl = static_cast<int>(neu.size());
    // calculated at once: the stored list, once back, keeps the result as its circuits agree
    berechnen();
    speichern();
    return anzahl;
}
