#pragma once

#include "logik/kabel/ProjektKabelmengen.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QMap>
#include <QString>

// Cable estimates per floor from the devices placed in its rooms, behind an interface the bill
// of materials reads, and the lines of the project page's cable tile.
namespace projektseiten {

inline const QString kabelNym = QStringLiteral("NYM-J 3×1,5");
inline const QString kabelKnx = QStringLiteral("YCYM 2×0,5");
inline const QString kabelCat6 = QStringLiteral("CAT 6");

// Metres per cable designation a floor needs.
class KabelSchaetzung
{
public:
    virtual ~KabelSchaetzung() = default;
    [[nodiscard]] virtual QMap<QString, double> etage(const EtageModel &etage) const = 0;
};

// From the devices of each room: luminaire feeds, KNX bus and touch displays, switch feeds,
// DALI push-buttons and sensors, network and digital telephone outlets, switching-output sensors
// and KNX room thermostats. Each run is the riser from the board (1.5 m) to the ceiling, a
// horizontal run to the room and the feeds inside it (Manhattan distances from the mean of the
// outline's corners, chained for up to three devices, star-wired above), with 15 % allowance.
// The horizontal run is the floor's drawn cable branches shared equally among the rooms with
// luminaires or wall outlets; without drawn branches it follows each room's outline. Gives
// only the three designations of the tile.
class GeraeteKabelSchaetzung final : public KabelSchaetzung
{
public:
    [[nodiscard]] QMap<QString, double> etage(const EtageModel &etage) const override;
};

struct KabelKachelZeile
{
    QString bezeichnung;
    double meter = 0;
    // the sum below the others
    bool gesamt = false;

    bool operator==(const KabelKachelZeile &) const = default;
};

// Every cable of the project's take-off in its order, conduits and ducts left out, then
// "Gesamt" from two on: the figures the bill of materials lists. Empty: nothing planned yet.
[[nodiscard]] QList<KabelKachelZeile> kabelDigest(const kabel::ProjektKabelmengen &mengen);
// "1.50 km" from 1000 m on, else "999.9 m", both rounded as shown.
[[nodiscard]] QString kabelLaengeText(double meter);

} // namespace projektseiten
