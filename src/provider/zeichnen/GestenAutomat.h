#pragma once

#include "logik/plan/Ansicht.h"

#include <QPointF>

#include <memory>
#include <optional>

class Uhr;
class Wecker;

// How the gesture machine sees a pointer: a mouse and a touchpad move precisely, a finger or a
// pen does not, so their taps tolerate more movement.
enum class ZeigerArt { maus, beruehrung };

enum class TouchZustand { idle, navigating, editingPoint, draggingHintergrundBild };

// What a drag-target detection found under the press.
enum class ZugZielErgebnis { nichts, gegriffen, rahmen };

// What the plan does with the gestures the machine recognises. Points are drawing units.
class GestenZiel
{
public:
    virtual ~GestenZiel() = default;

    [[nodiscard]] virtual plan::Ansicht ansicht() const = 0;
    virtual void setzeAnsicht(const plan::Ansicht &ansicht) = 0;
    // The select tool is active: it alone grabs by long press and by holding still.
    [[nodiscard]] virtual bool auswahlWerkzeug() const = 0;
    // The open floor is locked by another user: drawing tools and drags stay off it.
    [[nodiscard]] virtual bool gesperrt() const { return false; }

    // A press held still for the long-press delay; true when it grabbed a point.
    virtual bool langerDruck(QPointF) { return false; }
    // The press held for the drag-target delay: what lies there is grabbed, or a rubber band
    // starts.
    virtual ZugZielErgebnis zugZielErkennen(QPointF) { return ZugZielErgebnis::nichts; }
    // A one-pointer move while the pointer is down; `bewegt` once it left the slop circle.
    virtual void ziehen(QPointF, bool) {}
    // The one-pointer gesture ended; true when it ended a drag or a rubber band, which then is
    // no tap.
    virtual bool zugBeenden(bool) { return false; }
    virtual void abbrechen() {}
    virtual void tippen(QPointF) {}
    virtual void allesAbwaehlen() {}
    // Called once a navigating gesture ended, so the zoom can be published.
    virtual void navigiert() {}
};

// Tells taps, drags, long presses and two-pointer navigation apart in the plan view. Pointers
// come in canvas pixels; the machine converts to drawing units through the target's view. All
// timing goes through the given clock, so tests drive the delays.
class GestenAutomat
{
public:
    static constexpr double slopMausPx = 6;
    static constexpr double slopBeruehrungPx = 30;
    static constexpr int langDruckMs = 250;
    static constexpr int zugZielMs = 80;
    static constexpr int pinchSperreMs = 300;
    static constexpr double sekundaerKlickPx = 8;

    GestenAutomat(GestenZiel &ziel, Uhr &uhr);
    ~GestenAutomat();

    // The pointer listener: counts pointers and tells a secondary click from a pan.
    void zeigerRunter(ZeigerArt art, bool sekundaer, QPointF pos);
    void zeigerHoch(QPointF pos);
    void zeigerAbbruch();
    // Moving with the secondary button held pans the view.
    void sekundaerBewegt(QPointF delta);

    // The scale gesture: one pointer or several, `skala` relative to the gesture start.
    void start(QPointF fokus, int zeiger);
    void update(QPointF fokus, double skala, int zeiger);
    void ende();
    // The number of pointers changed inside a gesture: zoom and pan continue from here.
    void neueBasis(QPointF fokus);

    // A zoom step about `fokus` (Ctrl+wheel, a touchpad's pinch): the same formula as a pinch.
    void zoomUm(QPointF fokus, double faktor);

    [[nodiscard]] TouchZustand zustand() const { return m_zustand; }
    [[nodiscard]] bool bewegt() const { return m_bewegt; }
    [[nodiscard]] bool tippGesperrt() const { return m_tippSperre; }

private:
    [[nodiscard]] double slop() const { return m_maus ? slopMausPx : slopBeruehrungPx; }
    void bewegungPruefen(QPointF fokus);
    void timerAus();

    GestenZiel &m_ziel;
    Uhr &m_uhr;
    TouchZustand m_zustand = TouchZustand::idle;
    std::optional<QPointF> m_startPunkt;
    std::optional<QPointF> m_letzterFokus;
    double m_startSkala = 1;
    bool m_bewegt = false;
    bool m_maus = true;
    int m_zeigerAnzahl = 0;
    bool m_mehrfach = false;
    std::optional<QPointF> m_sekundaerPos;
    bool m_pinch = false;
    bool m_tippSperre = false;
    bool m_rahmen = false;
    std::unique_ptr<Wecker> m_langDruck;
    std::unique_ptr<Wecker> m_zugZiel;
    std::unique_ptr<Wecker> m_pinchSperre;
};

namespace plan {

// The pinch formula: the scale is taken from the gesture start and clamped, and the point under
// `fokus` stays where it is.
[[nodiscard]] Ansicht pinchZoom(const Ansicht &a, double startSkala, double skala, QPointF fokus);

} // namespace plan
