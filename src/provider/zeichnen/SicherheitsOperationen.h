#pragma once

#include "models/elemente/LeuchtenInstanz.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QFuture>
#include <QList>
#include <QPointF>
#include <QString>

class ZeichenZustandNotifier;

// Emergency luminaires and exit signs: removing a group of them.
class SicherheitsOperationen
{
public:
    explicit SicherheitsOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // Each placement of the group leaves the room it is in and comes back there on undo; the
    // whole group is one undo step. The group's rows go too and do not come back.
    void notleuchtenGruppeEntfernen(const QString &gruppenId);
    void rettungszeichenGruppeEntfernen(const QString &gruppenId);

    // Single placements and lists of them, each one undo step.
    void notleuchteEinzelSetzen(const QString &raumId, const LeuchtenInstanz &leuchte);
    void notleuchtenMassenSetzen(const QString &raumId, const QList<LeuchtenInstanz> &leuchten);
    // Answers like `LeuchtenOperationen::leuchteEntfernen`.
    QFuture<Aenderung> notleuchteEntfernen(const QString &raumId, const QString &leuchteId);
    void rettungszeichenEinzelSetzen(const QString &raumId, const LeuchtenInstanz &leuchte);
    void rettungszeichenMassenSetzen(const QString &raumId, const QList<LeuchtenInstanz> &leuchten);
    // Found in the first room that holds it.
    void rettungszeichenEntfernen(const QString &leuchteId);

    // While the 3D view's axis handles drag an exit sign the drawing shows it at its new place;
    // nothing is stored and no step is made until the drag ends.
    void rettungszeichenGizmoSetzen(const QString &leuchteId, QPointF positionM, double hoeheM);
    // The end of such a drag: the sign's move from where the drag began to where it left it is
    // stored as one undo step; a drag that moved nothing makes none.
    void
    rettungszeichenGizmoAbschliessen(const QString &leuchteId, QPointF startM, double startHoeheM);

    // Emergency rows are undo steps, exit-sign rows are not.
    void notleuchteReiheHinzufuegen(const SicherheitsReihe &reihe);
    void notleuchteReiheEntfernen(const QString &reiheId);
    void rzlReiheHinzufuegen(const SicherheitsReihe &reihe);
    void rzlReiheEntfernen(const QString &reiheId);

private:
    void gruppeEntfernen(const QString &gruppenId, bool rettungszeichen);
    void setzen(const QString &name, const QString &raumId, const QList<LeuchtenInstanz> &liste);
    void entfernen(const QString &name, const QString &raumId, const LeuchtenInstanz &leuchte);

    ZeichenZustandNotifier &m_n;
};
