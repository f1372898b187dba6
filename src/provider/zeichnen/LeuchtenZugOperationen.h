#pragma once

#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/ZugAufzeichner.h"

#include <QPointF>
#include <QString>

#include <functional>

class ZeichenZustandNotifier;
struct LeuchtenInstanz;

// Dragging placements alone, as a group or as a multi-selection, and removing a group. A single
// placement moves on the absolute 0.1 m grid keeping its grab offset; a group or selection moves
// in whole 0.1 m steps from where it was, keeping its layout. No drag takes a placement out of
// the room it is listed in. Every drag, however many
// placements it moves, is one undo step.
class LeuchtenZugOperationen
{
public:
    explicit LeuchtenZugOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // Pointers in drawing units.
    void leuchtenDragStarten(const QString &raumId, const QString &leuchteId, QPointF zeiger);
    void leuchtenDragBewegen(QPointF zeiger);
    void leuchtenDragBeenden();

    void leuchtenGruppeDragStarten(const QString &gruppenId, QPointF zeiger);
    void leuchtenGruppeDragBewegen(QPointF zeiger);
    void leuchtenGruppeDragBeenden();

    void mehrfachLeuchtenDragStarten(QPointF zeiger);
    void mehrfachLeuchtenDragBewegen(QPointF zeiger);
    void mehrfachLeuchtenDragBeenden();

    // One undo step per room that held members of the group.
    void leuchtenGruppeEntfernen(const QString &gruppenId);

    // Group changes from the group panel; no undo steps.
    void gruppeRotieren(const QString &gruppenId, double winkelGrad);
    void gruppeMontagehoeheSetzen(const QString &gruppenId, double hoeheM);
    // Cross-oriented when at most half of the group is, else lengthwise.
    void gruppeQuerAusrichtenToggle(const QString &gruppenId);

    // The multi-selection turned or raised, one undo step per room.
    void mehrfachLeuchtenDrehen(double winkelGrad);
    void mehrfachLeuchtenHoeheSetzen(double hoeheM);
    // The step of those commands: each placement of the room named gets its value.
    void werteSetzenIntern(const QString &raumId,
                           double LeuchtenInstanz::*feld,
                           const QHash<QString, double> &werte);

private:
    using Auswahl = std::function<bool(const LeuchtenInstanz &)>;
    [[nodiscard]] LeuchtenPositionen positionen(const Auswahl &auswahl) const;
    [[nodiscard]] LeuchtenPositionen jetzigePositionen(const LeuchtenPositionen &von) const;
    void imZustandSetzen(const LeuchtenPositionen &positionen);
    // Moves the chosen placements by a whole number of steps; the shift made, or null.
    QPointF verschieben(const Auswahl &auswahl, QPointF anker, QPointF zeigerM);
    void beenden();
    // once per drag: the pointer left the room and the placement stayed
    void grenzeMelden();
    void aendereAlle(const Auswahl &auswahl, const std::function<void(LeuchtenInstanz &)> &f);
    void mehrfachWerte(double LeuchtenInstanz::*feld,
                       const QString &name,
                       const std::function<double(double)> &neu);

    ZeichenZustandNotifier &m_n;
    ZugAufzeichner<LeuchtenPositionen> m_zug;
    bool m_grenzeGemeldet = false;
};
