#pragma once

#include "models/elemente/LeuchtenInstanz.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QSet>
#include <QString>

#include <optional>

class ZeichenZustandNotifier;

// Positions of placements in metres, by room id and placement id.
using LeuchtenPositionen = QMap<QString, QHash<QString, QPointF>>;

// Luminaire placements of the open floor: placing, copying, pasting, removing, selecting. Each
// edit is one undo step and reaches the room in the project as a change of its list as it then
// is, so edits in quick succession all arrive.
class LeuchtenOperationen
{
public:
    explicit LeuchtenOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    void leuchteVorbereitenFuerPlatzierung(const QString &leuchtenId);
    // `punktPx` in drawing units; the placement gets a new UUID.
    void leuchteSetzen(const QString &raumId,
                       QPointF punktPx,
                       const QString &leuchtenId,
                       double montagehoeheM);
    void leuchtenMassenSetzen(const QString &raumId, const QList<LeuchtenInstanz> &leuchten);
    // Adds `leuchten` to what the stored room holds, as one undo step. A room of another floor
    // gets them in the project only: the drawing shows the open floor, where they would be
    // drawn among rooms they do not belong to. Nothing happens when the project lacks the room.
    void leuchtenAnRaumAnhaengen(const QString &raumId, const QList<LeuchtenInstanz> &leuchten);
    // The selected group, else the selected placement, else the multi-selection.
    void leuchtenKopieren();
    // The clipboard centred on `zielM`, in one room; two or more copies form a new group.
    // Answers how the room was written; an empty clipboard writes nothing.
    QFuture<Aenderung> leuchtenEinfuegen(const QString &raumId, QPointF zielM);
    // Answers how the removal was stored; a placement not in the room answers `keinZiel` and
    // records nothing, so a notice of success waits for `angewendet`.
    QFuture<Aenderung> leuchteEntfernen(const QString &raumId, const QString &leuchteId);
    // Moves one placement as one undo step.
    void leuchteVerschieben(const QString &leuchteId, QPointF neuM, const QString &raumId);

    // The steps of the commands: the state, then the project.
    void leuchtenEinfuegenIntern(const QString &raumId, const QList<LeuchtenInstanz> &leuchten);
    void leuchtenEntfernenIntern(const QString &raumId, const QSet<QString> &ids);
    // The same for a room of another floor: the project only.
    void leuchtenSpeichernIntern(const QString &raumId, const QList<LeuchtenInstanz> &leuchten);
    void leuchtenAusSpeicherEntfernenIntern(const QString &raumId, const QSet<QString> &ids);
    void positionenSetzenIntern(const LeuchtenPositionen &positionen);
    // Shifts the placements named per room (their positions are not read) by `versatzM`.
    void versetzenIntern(const LeuchtenPositionen &welche, QPointF versatzM);

private:
    ZeichenZustandNotifier &m_n;
};
