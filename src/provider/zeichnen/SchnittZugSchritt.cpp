// The section drag as one undo step: heights, turns, sizes, the terrain offset, the ceiling and
// openings, written to the floor or building they belong to.

#include "logik/plan/Ansicht.h"
#include "logik/plan/ElementArten.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/RaumModel.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/OeffnungsOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/SchnittZug.h"
#include "provider/zeichnen/SchnittZugTeile.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Both end states of a luminaire drag, so that doing and undoing run through the same
// leuchteSetzen and differ only in which height and place they pass.
struct Hoehe
{
    QString raumId;
    QString id;
    double vorher = 0;
    double nachher = 0;
    QPointF vorherM;
    QPointF nachherM;
    // held by a floor the drawing does not hold: written to its room in the project
    bool andereEtage = false;
};

// Puts the luminaire at the given height and place, for do and undo alike. On another floor both
// go in one room write; on the drawn floor height and place are two separate calls.
void leuchteSetzen(ZeichenZustandNotifier &n, const Hoehe &h, double hoeheM, QPointF positionM)
{
    if (h.andereEtage) {
        n.schreibeRaum(h.raumId, [id = h.id, hoeheM, positionM](RaumModel &r) {
            for (LeuchtenInstanz &l : r.leuchten) {
                // A luminaire already at this height and place is passed over before the flag
                // below is reached, so a write that changes nothing leaves the room's calculated
                // result valid.
                if (l.id != id || (l.montagehoeheM == hoeheM && l.position == positionM))
                    continue;
                l.montagehoeheM = hoeheM;
                l.position = positionM;
                // the light changed: a calculated result no longer holds
                if (r.emMittelwert || r.luxGitterDaten)
                    r.ergebnisVeraltet = true;
            }
        });
        return;
    }
    LeuchtenEigenschaften {n}.leuchteMontagehoeheSetzen(h.raumId, h.id, hoeheM);
    // Compares the two ends of the drag, not the passed position, so do and undo take the same
    // branch: a purely vertical drag never touches the place.
    if (h.vorherM != h.nachherM)
        LeuchtenEigenschaften {n}.aendereLeuchte(
            h.raumId, h.id, [positionM](LeuchtenInstanz &l) { l.position = positionM; });
}

// Tilt and turn are kept together because passing the vertical changes both; undo has to put back
// the pair. The luminaire is named by its id alone, without a room.
struct Neigung
{
    QString id;
    double vorherGrad = 0;
    double nachherGrad = 0;
    double vorherDrehung = 0;
    double nachherDrehung = 0;
};

struct Decke
{
    projekte::KnotenPfad etage;
    double vorher = 0;
    double nachher = 0;
};

struct KoerperNeigung
{
    projekte::KnotenPfad etage;
    ElementArt art = ElementArt::moebel;
    QString id;
    // about x (seen from east or west), else about y
    bool umX = false;
    double vorherGrad = 0;
    double nachherGrad = 0;
};

// The generic lambda lets one call serve whichever body type mitKoerper finds for the kind and id;
// k.umX picks the tilt axis.
void koerperNeigungSetzen(ZeichenZustandNotifier &n, const KoerperNeigung &k, double grad)
{
    n.schreibeEtage(k.etage, [k, grad](EtageModel &e) {
        schnittzug::mitKoerper(
            e, k.art, k.id, [&](auto &x) { schnittzug::neigungSetzen(x, k.umX, grad); });
    });
}

struct KoerperGroesse
{
    // a body of a building's floor carries only its floor's id, found in the project at the write
    projekte::KnotenPfad etage;
    ElementArt art = ElementArt::moebel;
    QString id;
    SchnittZug::Koerper vorher;
    SchnittZug::Koerper nachher;
    // Only undo uses this: it makes the body lose its own height again instead of keeping the one
    // the drag wrote.
    bool vorherOhneHoehe = false;
};

// The floor a step writes: the open floor as named, a building's floor where the project holds
// it (one it no longer holds answers that there is nothing to write to).
projekte::KnotenPfad etageAmOrt(const ZeichenZustandNotifier &n, const projekte::KnotenPfad &etage)
{
    // A path that names its project is complete and used as it is, and one without a floor id
    // leaves nothing to look up. Only a path holding just a floor id goes on to the lookup.
    if (!etage.projektId.isEmpty() || !etage.etageId)
        return etage;
    return n.etagePfad(*etage.etageId)
        .value_or(projekte::KnotenPfad {n.projektId(), {}, {}, etage.etageId});
}

void koerperSetzen(ZeichenZustandNotifier &n,
                   const KoerperGroesse &g,
                   const SchnittZug::Koerper &k,
                   bool ohneHoehe)
{
    // The path is resolved here at each write, not when the step is built, so a later undo or redo
    // finds the floor where the project holds it then.
    n.schreibeEtage(etageAmOrt(n, g.etage), [art = g.art, id = g.id, k, ohneHoehe](EtageModel &e) {
        schnittzug::mitKoerper(
            e, art, id, [&](auto &x) { schnittzug::koerperSetzen(x, k, ohneHoehe); });
    });
}

struct Gelaende
{
    projekte::KnotenPfad gebaeude;
    double vorher = 0;
    double nachher = 0;
};

void gelaendeSetzen(ZeichenZustandNotifier &n, const Gelaende &g, double versatzM)
{
    n.schreibeGebaeude(g.gebaeude, [versatzM](GebaeudeModel &b) { b.gelaendeversatzM = versatzM; });
}

void deckeSetzen(ZeichenZustandNotifier &n, const projekte::KnotenPfad &etage, double hoeheM)
{
    n.schreibeEtage(etage, [hoeheM](EtageModel &e) { e.deckenhoehe = hoeheM; });
}

} // namespace

// Each kind of drag tests for a real change, then copies its values into a small struct for
// paarCommand. The lambdas capture nothing, so that struct must carry everything both directions
// need. Kinds not handled earlier fall through to the ceiling at the end, so a new kind needs its
// own branch before it.
std::unique_ptr<CanvasCommand>
SchnittZug::schritt(const std::optional<projekte::KnotenPfad> &etage) const
{
    if (m_art == Art::oeffnung)
        return oeffnungsSchritt();
    // A press on such an element only selects, so the undo history gets no entry.
    if (m_art == Art::objekt)
        return nullptr;
    if (m_art == Art::gelaende) {
        // A drag that left the threshold but came back to its starting value also yields no step.
        if (!m_bewegt || m_jetzt == m_start || !m_gebaeude)
            return nullptr;
        return paarCommand<Gelaende>(
            u"GelaendeversatzImSchnittCommand"_s,
            {*m_gebaeude, m_start, m_jetzt},
            [](ZeichenZustandNotifier &n, const Gelaende &g) { gelaendeSetzen(n, g, g.nachher); },
            [](ZeichenZustandNotifier &n, const Gelaende &g) { gelaendeSetzen(n, g, g.vorher); });
    }
    if (m_art == Art::groesse || m_art == Art::koerper) {
        // A body picked in a building's stack brings its own floor id, which wins over the open
        // floor; the other path fields stay empty until etageAmOrt fills them.
        const std::optional<projekte::KnotenPfad> ziel = !m_etageId.isEmpty()
            ? std::optional(projekte::KnotenPfad {{}, {}, {}, m_etageId})
            : etage;
        if (!m_bewegt || m_koerperJetzt == m_koerperStart || !ziel)
            return nullptr;
        return paarCommand<KoerperGroesse>(
            m_art == Art::koerper ? u"KoerperVerschiebenImSchnittCommand"_s
                                  : u"KoerperGroesseImSchnittCommand"_s,
            {*ziel, m_neigungsArt, m_leuchteId, m_koerperStart, m_koerperJetzt, m_ohneHoehe},
            [](ZeichenZustandNotifier &n, const KoerperGroesse &k) {
                // Doing always writes an explicit height, even for a body that had none before.
                koerperSetzen(n, k, k.nachher, false);
            },
            [](ZeichenZustandNotifier &n, const KoerperGroesse &k) {
                koerperSetzen(n, k, k.vorher, k.vorherOhneHoehe);
            });
    }
    if (m_art == Art::neigung) {
        // Tilt alone is not enough here: a luminaire dragged from 20° through the vertical to 20°
        // on the other side has the same tilt but its turn has gone from 0° to 180°, and that must
        // be stored.
        if (!m_bewegt || (m_jetzt == m_start && m_jetztDrehung == m_startDrehung))
            return nullptr;
        if (m_neigungsArt != ElementArt::leuchte) {
            // A body's tilt is written to the open floor only, so without one there is no step.
            if (!etage)
                return nullptr;
            return paarCommand<KoerperNeigung>(
                u"KoerperNeigenImSchnittCommand"_s,
                {*etage,
                 m_neigungsArt,
                 m_leuchteId,
                 schnittzug::kipptUmX(m_richtung),
                 m_start,
                 m_jetzt},
                [](ZeichenZustandNotifier &n, const KoerperNeigung &k) {
                    koerperNeigungSetzen(n, k, k.nachherGrad);
                },
                [](ZeichenZustandNotifier &n, const KoerperNeigung &k) {
                    koerperNeigungSetzen(n, k, k.vorherGrad);
                });
        }
        return paarCommand<Neigung>(
            u"LeuchteNeigenImSchnittCommand"_s,
            {m_leuchteId, m_start, m_jetzt, m_startDrehung, m_jetztDrehung},
            [](ZeichenZustandNotifier &n, const Neigung &x) {
                LeuchtenEigenschaften {n}.leuchtenInstanzDrehungSetzen(
                    x.id, x.nachherDrehung, x.nachherGrad, std::nullopt);
            },
            [](ZeichenZustandNotifier &n, const Neigung &x) {
                LeuchtenEigenschaften {n}.leuchtenInstanzDrehungSetzen(
                    x.id, x.vorherDrehung, x.vorherGrad, std::nullopt);
            });
    }
    if (m_art == Art::leuchte) {
        // Height or place may have changed alone. QPointF compares with a tolerance, so a rounding
        // difference in the place does not count as a move.
        if (!m_bewegt
            || (m_jetzt == m_start && m_koerperJetzt.positionM == m_koerperStart.positionM))
            return nullptr;
        // The old height is the stored one, not the start shown. A luminaire stored as 0 and shown
        // at 2.5 m, dragged to 2.2 m, gets 0 back on undo and so hangs at the ceiling again
        // instead of being fixed at 2.5 m.
        return paarCommand<Hoehe>(
            u"LeuchteHoeheImSchnittCommand"_s,
            {m_raumId,
             m_leuchteId,
             m_gespeichertM,
             m_jetzt,
             m_koerperStart.positionM,
             m_koerperJetzt.positionM,
             m_andereEtage},
            [](ZeichenZustandNotifier &n, const Hoehe &h) {
                leuchteSetzen(n, h, h.nachher, h.nachherM);
            },
            [](ZeichenZustandNotifier &n, const Hoehe &h) {
                leuchteSetzen(n, h, h.vorher, h.vorherM);
            });
    }
    // Only the ceiling is left at this point.
    if (!m_bewegt || m_jetzt == m_start)
        return nullptr;
    if (!etage)
        return nullptr;
    return paarCommand<Decke>(
        u"DeckenhoeheImSchnittCommand"_s,
        {*etage, m_start, m_jetzt},
        [](ZeichenZustandNotifier &n, const Decke &d) { deckeSetzen(n, d.etage, d.nachher); },
        [](ZeichenZustandNotifier &n, const Decke &d) { deckeSetzen(n, d.etage, d.vorher); });
}

// Builds the step from whole opening lists, before and after, for the room and, where the opening
// has a partner across the wall, for the neighbouring room too, so that both sides change and are
// undone together.
std::unique_ptr<CanvasCommand> SchnittZug::oeffnungsSchritt() const
{
    if (!m_bewegt || (m_jetzt == m_start && m_position == m_startPosition))
        return nullptr;
    OeffnungsAenderung a;
    a.raumId = m_raumId;
    a.vorher = m_oeffnungen;
    a.nachher = oeffnungenJetzt();
    const auto o = std::ranges::find(a.nachher, m_leuchteId, &WandOeffnung::id);
    // A value here also proves that o was found, which the loop below relies on when it
    // dereferences o. Without an edge only the opening's own room is changed.
    const auto kante =
        o != a.nachher.cend() ? schnittzug::kanteVon(m_umriss, o->kanteIndex) : std::nullopt;
    if (m_partnerRaumId && kante) {
        constexpr double e = plan::einheitenProMeter;
        // Distances along the wall are in metres, the outline in drawing units. This point is the
        // common ground between the two rooms, whose edges may start elsewhere and run the
        // opposite way.
        const QPointF mitte = kante->start + kante->richtung * m_position * e;
        QList<WandOeffnung> partner = m_partnerOeffnungen;
        for (WandOeffnung &x : partner) {
            if (x.kopplungsId != o->kopplungsId)
                continue;
            // Projects the point onto the partner's edge. With the opening 1.5 m along an edge
            // from x = 0, and a partner edge starting at x = 4 m and running back, the result is
            // (1.5 − 4) · (−1) = 2.5 m; were that edge only 2 m long, it would be clamped to 2 m.
            if (const auto k = schnittzug::kanteVon(m_partnerUmriss, x.kanteIndex))
                x.positionEntlangM = std::clamp(
                    QPointF::dotProduct(mitte - k->start, k->richtung) / e, 0.0, k->laenge / e);
            // Copied even when the partner's edge is not found and its position stays as it was.
            x.bruestungshoeheM = o->bruestungshoeheM;
        }
        a.nachbarRaumId = m_partnerRaumId;
        a.nachbarVorher = m_partnerOeffnungen;
        a.nachbarNachher = partner;
    }
    return OeffnungsOperationen::command(a);
}
