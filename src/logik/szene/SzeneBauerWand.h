#pragma once

#include "kern/ReihenKarte.h"
#include "kern/geo3d/Vec2.h"
#include "logik/szene/Flaeche3D.h"
#include "models/projekt/WandModel.h"
#include "models/projekt/WandOeffnung.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <optional>

// A floor's openings and room outlines (drawing units) by room id, in the rooms' stored order.
using OeffnungenProRaum = ReihenKarte<QString, QList<WandOeffnung>>;
using RaumPolygone = ReihenKarte<QString, QList<QPointF>>;

// Colours of a wall's two long sides, from its materials.
struct WandSeitenFarben
{
    std::optional<quint32> seite1;
    std::optional<quint32> seite2;

    bool operator==(const WandSeitenFarben &) const = default;
};

// The plan corners of one wall after its joints are solved: "s" at its start, "e" at its end,
// "Plus" on the side of its left normal.
struct WandFootprint
{
    geo3d::Vec2 eMinus;
    geo3d::Vec2 ePlus;
    geo3d::Vec2 sMinus;
    geo3d::Vec2 sPlus;
};

// One end of a wall as it meets others at a joint.
struct WandStub
{
    QString wandId;
    // which wall of the list; ends of the same wall never share a joint
    qsizetype wandIndex = 0;
    bool istStart = true;
    geo3d::Vec2 endpunkt;
    // unit direction from this end into the wall
    double dx = 0;
    double dy = 0;
    double halbeDicke = 0.1;
};

// The walls of a floor's wall model: mitred joints, six faces per wall, and the doors, windows
// and breakthroughs of the adjoining rooms cut into them.
class SzeneBauerWand
{
public:
    struct OeffnungsEintrag
    {
        std::optional<geo3d::Vec2> mp;
        WandOeffnung oe;
    };

    // Appends the opening faces and the wall faces of all walls; both maps are read in their
    // insertion order.
    static void baueWaende(QList<Flaeche3D> &flaechen,
                           const QHash<QString, quint32> &oeffnungFarben,
                           const OeffnungenProRaum &oeffnungenProRaum,
                           const RaumPolygone &raumPolygone,
                           const QList<WandModel> &waende,
                           const QHash<QString, WandSeitenFarben> &wandFarben,
                           double standardHoeheM,
                           double zOffsetM = 0);

    // footprints of every wall that got all four corners, by wall id
    [[nodiscard]] static QHash<QString, WandFootprint>
    loeseWandFootprints(const QList<WandModel> &waende);

    // the mitre corner of side σA of stub A with side σB of stub B at centre C; none when the
    // two walls are parallel
    [[nodiscard]] static std::optional<geo3d::Vec2> gehrungsEcke(
        const geo3d::Vec2 &c, const WandStub &a, const WandStub &b, int seiteA, int seiteB);

    // the opening's midpoint on its room edge (metres), or none
    [[nodiscard]] static std::optional<geo3d::Vec2>
    oeffnungsMittelpunktM(const WandOeffnung &oe, const std::optional<QList<QPointF>> &polygon);

    // index of the wall the opening stands in, or none
    [[nodiscard]] static std::optional<qsizetype>
    findeWandFuerOeffnung(const std::optional<geo3d::Vec2> &mittelpunkt,
                          const WandOeffnung &oe,
                          const QString &raumId,
                          const QList<WandModel> &waende);

    static void baueWand(QList<Flaeche3D> &flaechen,
                         const std::optional<WandFootprint> &footprint,
                         const QHash<QString, quint32> &oeffnungFarben,
                         const QList<OeffnungsEintrag> &oeffnungen,
                         const WandModel &wand,
                         std::optional<quint32> farbeSeite1,
                         double standardHoeheM,
                         double zOffsetM,
                         std::optional<quint32> farbeSeite2);
};
