#pragma once

#include "models/leuchte/Wartungsfaktor.h"
#include "models/projekt/ZonenModel.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace beleuchtung {

// The norm entry a workplace is planned for: its area and task with the task's targets.
struct ArbeitsplatzNorm
{
    QString bereichBezeichnung;
    QString aufgabeBezeichnung;
    int emSoll = 500;
    int emUmgebung = 300;
    int emHintergrund = 100;
    int ugrMax = 19;
    double uoMin = 0.6;
};

// What the zones take of the room.
struct ArbeitsplatzRaum
{
    // outline in metres, either orientation
    QList<QPointF> polygonM;
    double deckenhoehe = 0;
    double wartungsfaktor = standardWartungsfaktor;
    double reflexionsgradDecke = 0.7;
    double reflexionsgradWand = 0.5;
    double reflexionsgradBoden = 0.2;
};

struct ArbeitsplatzZonenErgebnis
{
    ZonenModel arbeitsbereich;
    ZonenModel umgebungsbereich;
    ZonenModel hintergrundbereich;

    [[nodiscard]] QList<ZonenModel> alleZonen() const
    {
        return {arbeitsbereich, umgebungsbereich, hintergrundbereich};
    }
};

// The three calculation zones around a visual task: the task area, a 0.5 m surrounding band
// and a further 3 m background band, each a rectangle around the workplace cut to the room.
class ArbeitsplatzZonen
{
public:
    // None when any of the three rectangles keeps fewer than three corners inside the room.
    [[nodiscard]] static std::optional<ArbeitsplatzZonenErgebnis>
    berechne(const QString &name,
             const QPointF &mitteM,
             const ArbeitsplatzNorm &norm,
             const QString &projektId,
             const ArbeitsplatzRaum &raum,
             double breiteM,
             double tiefeM,
             double nutzebeneM);

    [[nodiscard]] static QList<QPointF>
    rechteckPolygon(const QPointF &mitte, double breite, double tiefe);
    // The part of `rechteck` inside `raum`, exactly, also in concave rooms. Where the room cuts
    // it in pieces, the piece holding `bezug` (else the largest) stands for the zone.
    [[nodiscard]] static QList<QPointF>
    zuschneiden(const QList<QPointF> &rechteck, const QList<QPointF> &raum, const QPointF &bezug);
};

} // namespace beleuchtung
