/*
 * Turns pointer counts and scale-gesture callbacks into taps, drags, long presses and view changes
 * on the target. A press arms two clock timers, movement or a second finger cancels or redirects
 * them, and the end of the gesture decides whether a tap is left over. The pointer listener runs
 * alongside and holds the secondary-button position; while that is set, start, update and end do
 * nothing but reset state, so panning with that button never becomes a drag or tap.
 */
#include "provider/zeichnen/GestenAutomat.h"

#include "plattform/Uhr.h"

#include <QLineF>

#include <algorithm>
#include <utility>

namespace plan {

Ansicht pinchZoom(const Ansicht &a, double startSkala, double skala, QPointF fokus)
{
    // The scale is start scale times factor, so it does not accumulate over events: start 2 and
    // factor 1.5 give 3 however many updates arrive, limits permitting.
    const double s = std::clamp(startSkala * skala, minSkalierung, maxSkalierung);
    if (a.scale <= 0)
        return {a.offset, s};
    // With focus 100, offset 20 and scale 2 going to 4, the offset becomes 100 + (20 - 100) * 2 =
    // -60; the drawing point 40 stays under the focus.
    return {fokus + (a.offset - fokus) * (s / a.scale), s};
}

} // namespace plan

GestenAutomat::GestenAutomat(GestenZiel &ziel, Uhr &uhr)
    : m_ziel(ziel)
    , m_uhr(uhr)
{}

GestenAutomat::~GestenAutomat() = default;

void GestenAutomat::zeigerRunter(ZeigerArt art, bool sekundaer, QPointF pos)
{
    const int vorher = m_zeigerAnzahl;
    m_zeigerAnzahl = std::min(99, m_zeigerAnzahl + 1);
    // The first pointer down fixes the slop for the whole gesture; later ones only mark it as
    // multi-pointer, which rules out a tap.
    if (vorher == 0) {
        m_mehrfach = false;
        m_maus = art == ZeigerArt::maus;
    }
    if (m_zeigerAnzahl > 1)
        m_mehrfach = true;
    if (sekundaer)
        m_sekundaerPos = pos;
    else
        m_sekundaerPos.reset();
}

void GestenAutomat::zeigerHoch(QPointF pos)
{
    m_zeigerAnzahl = std::max(0, m_zeigerAnzahl - 1);
    if (m_sekundaerPos && QLineF(*m_sekundaerPos, pos).length() < sekundaerKlickPx)
        m_ziel.allesAbwaehlen();
    m_sekundaerPos.reset();
}

void GestenAutomat::zeigerAbbruch()
{
    m_zeigerAnzahl = std::max(0, m_zeigerAnzahl - 1);
    m_sekundaerPos.reset();
}

void GestenAutomat::sekundaerBewegt(QPointF delta)
{
    const plan::Ansicht a = m_ziel.ansicht();
    m_ziel.setzeAnsicht({a.offset + delta, a.scale});
}

void GestenAutomat::timerAus()
{
    m_langDruck.reset();
    m_zugZiel.reset();
}

void GestenAutomat::start(QPointF fokus, int zeiger)
{
    if (m_sekundaerPos) {
        m_zustand = TouchZustand::idle;
        m_startPunkt.reset();
        m_bewegt = false;
        return;
    }
    const bool mehrere = zeiger >= 2;
    m_langDruck.reset();
    m_rahmen = false;
    if (mehrere) {
        m_pinchSperre.reset();
        m_zugZiel.reset();
        m_pinch = true;
        m_zustand = TouchZustand::navigating;
    } else if (m_zustand != TouchZustand::navigating) {
        // Not reached while the lock after a pinch still runs: a finger put down then stays in
        // navigation and neither drags nor taps.
        m_zustand = TouchZustand::idle;
        m_pinch = false;
    }
    m_letzterFokus = fokus;
    m_startPunkt = fokus;
    const plan::Ansicht a = m_ziel.ansicht();
    m_startSkala = a.scale;
    m_bewegt = false;
    if (mehrere || m_zustand == TouchZustand::navigating || !m_ziel.auswahlWerkzeug())
        return;
    // Converted at press time, so both timers act on the pressed point even if the finger has
    // moved since.
    const QPointF welt = a.zuWelt(fokus);
    m_langDruck = m_uhr.einmal(langDruckMs, [this, welt] {
        m_langDruck.reset();
        // a grab made by the drag-target detection stays the one drag of this gesture
        if (m_bewegt || m_zustand != TouchZustand::idle || m_rahmen || !m_startPunkt)
            return;
        if (m_ziel.gesperrt())
            return;
        if (m_ziel.langerDruck(welt))
            m_zustand = TouchZustand::editingPoint;
    });
    m_zugZiel = m_uhr.einmal(zugZielMs, [this, welt] {
        m_zugZiel.reset();
        if (m_ziel.gesperrt() || m_zustand != TouchZustand::idle)
            return;
        switch (m_ziel.zugZielErkennen(welt)) {
        case ZugZielErgebnis::gegriffen:
            // holding on does not grab a second time
            m_langDruck.reset();
            break;
        case ZugZielErgebnis::rahmen:
            m_rahmen = true;
            break;
        case ZugZielErgebnis::nichts:
            break;
        }
    });
}

void GestenAutomat::bewegungPruefen(QPointF fokus)
{
    // Latches: returning to the start does not undo it. Only the long press is cancelled; the
    // drag-target timer keeps running, so a quick drag still grabs what lay under the press.
    if (!m_bewegt && m_startPunkt && QLineF(*m_startPunkt, fokus).length() > slop()) {
        m_bewegt = true;
        m_langDruck.reset();
    }
}

void GestenAutomat::update(QPointF fokus, double skala, int zeiger)
{
    if (m_sekundaerPos)
        return;
    if (zeiger >= 2) {
        timerAus();
        // a second finger ends what the first one dragged, instead of handing it on
        if (m_zustand != TouchZustand::navigating)
            m_ziel.abbrechen();
        m_pinch = true;
        m_zustand = TouchZustand::navigating;
        m_rahmen = false;
    }
    bewegungPruefen(fokus);
    if (zeiger >= 2) {
        plan::Ansicht a = m_ziel.ansicht();
        // Pan comes before zoom, so the zoom is about the point already moved under the new focus.
        if (m_letzterFokus)
            a.offset += fokus - *m_letzterFokus;
        m_letzterFokus = fokus;
        if (skala != 1)
            a = plan::pinchZoom(a, m_startSkala, skala, fokus);
        m_ziel.setzeAnsicht(a);
        return;
    }
    if (m_zustand != TouchZustand::navigating)
        m_ziel.ziehen(m_ziel.ansicht().zuWelt(fokus), m_bewegt);
    m_letzterFokus = fokus;
}

void GestenAutomat::neueBasis(QPointF fokus)
{
    m_startSkala = m_ziel.ansicht().scale;
    // Without this, the focus jump when a finger joins or lifts would be applied as a pan.
    m_letzterFokus = fokus;
}

void GestenAutomat::ende()
{
    if (m_sekundaerPos) {
        m_zustand = TouchZustand::idle;
        m_bewegt = false;
        m_startPunkt.reset();
        m_langDruck.reset();
        return;
    }
    timerAus();
    const bool navigierend = m_zustand == TouchZustand::navigating;
    m_letzterFokus.reset();
    m_ziel.navigiert();
    if (navigierend) {
        m_tippSperre = true;
        // Until this fires, the state stays navigating, so a finger lifted late after a pinch is
        // not taken for a tap.
        m_pinchSperre = m_uhr.einmal(pinchSperreMs, [this] {
            m_pinchSperre.reset();
            m_tippSperre = false;
            m_zustand = TouchZustand::idle;
        });
        m_mehrfach = false;
        return;
    }
    if (m_zustand == TouchZustand::editingPoint) {
        m_zustand = TouchZustand::idle;
        m_ziel.zugBeenden(m_bewegt);
        return;
    }
    m_zustand = TouchZustand::idle;
    const bool rahmen = std::exchange(m_rahmen, false);
    // The call stands first so that it also runs when a rubber band ends.
    if (m_ziel.zugBeenden(m_bewegt) || rahmen)
        return;
    const bool mehrfach = m_pinch || m_mehrfach;
    m_mehrfach = false;
    if (m_bewegt || m_tippSperre || mehrfach || !m_startPunkt)
        return;
    // on a floor another user holds, only the select tool still acts, and it only selects
    if (m_ziel.gesperrt() && !m_ziel.auswahlWerkzeug())
        return;
    // Uses the press point, not the release point, so drift within the slop does not shift the
    // tap.
    m_ziel.tippen(m_ziel.ansicht().zuWelt(*m_startPunkt));
}

void GestenAutomat::zoomUm(QPointF fokus, double faktor)
{
    // Written as a negation so that NaN is rejected too.
    if (!(faktor > 0) || faktor == 1)
        return;
    const plan::Ansicht a = m_ziel.ansicht();
    m_ziel.setzeAnsicht(plan::pinchZoom(a, a.scale, faktor, fokus));
    m_ziel.navigiert();
}
