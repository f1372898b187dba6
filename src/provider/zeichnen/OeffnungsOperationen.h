#pragma once

#include "models/elemente/GebaeudeEnums.h"
#include "models/projekt/WandOeffnung.h"
#include "models/projekt/WandauslassInstanz.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class CanvasCommand;
class ZeichenZustandNotifier;

// A change of a room's openings, and of the coupled neighbour behind the wall.
struct OeffnungsAenderung
{
    QString raumId;
    QList<WandOeffnung> vorher;
    QList<WandOeffnung> nachher;
    std::optional<QString> nachbarRaumId;
    std::optional<QList<WandOeffnung>> nachbarVorher;
    std::optional<QList<WandOeffnung>> nachbarNachher;
    // the blind motor's outlet made with a new opening, in the room and the same step
    std::optional<WandauslassInstanz> jalousieAuslass = std::nullopt;
};

// The values of the next door, window or breakthrough.
struct OeffnungsMasse
{
    AnschlagSeite anschlagSeite = AnschlagSeite::links;
    std::optional<double> durchbruchHoeheM;
    bool hatJalousie = false;
    bool jalousieMitKnx = false;
    VerschattungsTyp verschattung = VerschattungsTyp::keine;
    double breiteM = 0.9;
    double bruestungshoeheM = 0.9;
    double fensterhoeheM = 1.2;
};

// Doors, windows and breakthroughs: they live in the project's rooms; the drawing state keeps
// only the selection, the drag mark and the values of the next one.
class OeffnungsOperationen
{
public:
    explicit OeffnungsOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    void oeffnungDragStarten(const QString &raumId, const QString &oeffnungId);
    void oeffnungDragBeenden();
    void oeffnungsTypWaehlen(WandOeffnungsTyp typ);
    void oeffnungsmasseSetzen(const OeffnungsMasse &masse);
    // One undo step; the room's list is written before the neighbour's. Answers how the rooms
    // were stored.
    QFuture<Aenderung> oeffnungenAendern(const OeffnungsAenderung &aenderung);
    // Removes the opening and its coupled counterpart behind the wall as one undo step and
    // clears the selection; none when the opening is not in the project.
    std::optional<QFuture<Aenderung>> oeffnungEntfernen(const QString &raumId,
                                                        const QString &oeffnungId);
    // That step, for a caller that runs it itself.
    [[nodiscard]] static std::unique_ptr<CanvasCommand>
    command(const OeffnungsAenderung &aenderung);

    void oeffnungenAktualisierenIntern(const QString &raumId, const QList<WandOeffnung> &liste);

private:
    ZeichenZustandNotifier &m_n;
};
