#pragma once

#include "models/elemente/KiPlacementAnfrage.h"
#include "models/elemente/KiPlacementState.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/RaumModel.h"
#include "provider/planung/KiAutoPlacementService.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>

// The assisted placement while the planner works with it: one request for a room, its validated
// proposal, and the take-over of an accepted proposal through the canvas's write path.
class KiPlacementNotifier : public QObject
{
    Q_OBJECT

public:
    struct Dienste
    {
        // the room as the project holds it now
        std::function<std::optional<RaumModel>(const KiPlacementRaumAdresse &)> findeRaum;
        std::function<QList<LeuchteModel>()> leuchten;
        // target illuminance of a lighting task; none when the norm table has none
        std::function<std::optional<int>(const QString &normBereich)> emSoll;
        // writes the proposal as the room's general lighting and answers how it was stored
        std::function<QFuture<Aenderung>(const KiPlacementRaumAdresse &,
                                         const QList<LeuchtenInstanz> &)>
            schreibe;
    };

    KiPlacementNotifier(KiAutoPlacementService &service,
                        Dienste dienste,
                        QObject *parent = nullptr);

    [[nodiscard]] const KiPlacementState &zustand() const { return m_zustand; }

    // The request; its end is the state (`erfolg` or `fehler`). The future ends with it.
    QFuture<void> vorschlagFuerRaum(const KiPlacementRaumAdresse &adresse);
    // Writes the held proposal. Only a stored write ends in `idle`; a conflict, a room that is
    // gone or a failed save keep the proposal and answer so, for the dialog to say it.
    [[nodiscard]] QFuture<Aenderung> anwenden();
    void zuruecksetzen();

    // The room as the service is told of it.
    [[nodiscard]] static KiPlacementRaumKontext raumKontext(const RaumModel &raum,
                                                            std::optional<int> emSoll);
    [[nodiscard]] static KiPlacementLeuchtenKandidat kandidat(const LeuchteModel &leuchte);

signals:
    void geaendert();

private:
    void setze(KiPlacementState neu);

    KiAutoPlacementService &m_service;
    Dienste m_dienste;
    KiPlacementState m_zustand;
};
