#pragma once

#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/projekt/WandauslassInstanz.h"
#include "models/zeichnen/ElementArt.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/ZugAufzeichner.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

class ZeichenZustandNotifier;
struct ZeichenZustand;

// Wall outlets, sensors, sub-distribution boards and heating manifolds: selected and dragged on
// the drawing state, placed, moved and removed in the project. Every write is a change of the
// list as it is when the write runs, so two quick edits of one list both arrive.
class GeraeteOperationen
{
public:
    explicit GeraeteOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // A drag of a device that is not found ends without a step.
    void wandauslassDragStarten(const QString &raumId, const QString &id);
    // A wall outlet moves only to a wall: without a wall snap it stays.
    void wandauslassDragBeenden();
    void sensorDragStarten(const QString &raumId, const QString &id);
    void sensorDragBeenden();
    void uvDragStarten(const QString &id);
    void uvDragBeenden();
    void hkvDragStarten(const QString &id);
    // A manifold's move is written at once and is no undo step.
    void hkvDragBeenden();

    // The nearest wall within 56 screen pixels; inside a room only that room's walls count.
    // `massstab` is screen pixels per drawing unit.
    void wandSnapBerechnen(QPointF cursor, const QList<CadPolygon> &raeume, double massstab);

    // Placements and the board removal, each one undo step. A device without id gets one.
    void wandauslassSetzen(const QString &raumId, WandauslassInstanz wandauslass);
    void sensorSetzen(const QString &raumId, SensorInstanz sensor);
    void uvSetzen(const projekte::KnotenPfad &etage, UnterverteilungInstanz uv);
    // Undo puts the board back at the end of the floor's list.
    void uvEntfernen(const projekte::KnotenPfad &etage, const QString &uvId);
    void hkvSetzen(const projekte::KnotenPfad &etage, HeizkreisverteilerInstanz hkv);

    void wandauslassSetzenIntern(const QString &raumId, const WandauslassInstanz &wandauslass);
    void wandauslassEntfernenIntern(const QString &raumId, const QString &id);
    void wandauslassPositionSetzenIntern(const QString &raumId, const QString &id, QPointF posM);
    // Position and the direction of the wall it sits on, radians.
    void wandauslassLageSetzenIntern(const QString &raumId,
                                     const QString &id,
                                     QPointF posM,
                                     double wandWinkelRad);
    void sensorSetzenIntern(const QString &raumId, const SensorInstanz &sensor);
    void sensorEntfernenIntern(const QString &raumId, const QString &id);
    void sensorPositionSetzenIntern(const QString &raumId, const QString &id, QPointF posM);
    void uvSetzenIntern(const projekte::KnotenPfad &etage, const UnterverteilungInstanz &uv);
    void uvEntfernenIntern(const projekte::KnotenPfad &etage, const QString &id);
    // An empty floor id means the first floor that holds the board.
    void uvPositionSetzenIntern(const QString &etageId, const QString &id, QPointF posM);
    void hkvSetzenIntern(const projekte::KnotenPfad &etage, const HeizkreisverteilerInstanz &hkv);
    void hkvEntfernenIntern(const projekte::KnotenPfad &etage, const QString &id);
    void hkvPositionSetzenIntern(const QString &etageId, const QString &id, QPointF posM);

    // Where the device is stored now, metres; none when the project does not hold it.
    [[nodiscard]] std::optional<QPointF> wandauslassPosition(const QString &raumId,
                                                             const QString &id) const;
    // The stored direction of its wall, radians; 0 when the project does not hold it.
    [[nodiscard]] double wandauslassWinkel(const QString &raumId, const QString &id) const;
    [[nodiscard]] std::optional<QPointF> sensorPosition(const QString &raumId,
                                                        const QString &id) const;
    // The board's position and the path of the floor holding it; an empty floor id: any floor.
    struct EtagenFund
    {
        projekte::KnotenPfad etage;
        std::optional<QPointF> position;
    };
    [[nodiscard]] std::optional<EtagenFund> uvFinden(const QString &id,
                                                     const QString &etageId = {}) const;
    [[nodiscard]] std::optional<EtagenFund> hkvFinden(const QString &id) const;

private:
    // The snap point while snapping is on, else the cursor, in metres.
    [[nodiscard]] std::optional<QPointF> zeigerZielM() const;

    ZeichenZustandNotifier &m_n;
    // One device drag at a time: its target is the drawing state's drag, its start this recorder.
    void zugStarten(const ElementRef &ziel,
                    const std::optional<QPointF> &startM,
                    const QString &etageId = {});
    [[nodiscard]] std::optional<ElementRef> laufenderZug(ElementArt art) const;
    // Ends the drag when it is one of `art`, or when none is under way; `zusaetzlich` changes the
    // drawing state in the same step.
    void zugEnde(ElementArt art, void (*zusaetzlich)(ZeichenZustand &) = nullptr);

    ZugAufzeichner<QPointF> m_zug;
    // the floor of the board being dragged
    QString m_zugEtageId;
};
