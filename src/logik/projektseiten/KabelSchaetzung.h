#pragma once

#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QMap>
#include <QString>

// The cable lengths the project page's cable tile shows: an estimate per floor from the devices
// placed in its rooms, summed over the project. The estimate stands behind an interface, so the
// full cable take-off can take its place without the tile changing.
namespace projektseiten {

inline const QString kabelNym = QStringLiteral("NYM-J 5×1,5");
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

// NYM, KNX and CAT 6 over all floors, each only above 0 and in this order ("KNX YCYM 2×0,5" for
// the bus), then "Gesamt" when two or three show. Empty: nothing planned yet.
[[nodiscard]] QList<KabelKachelZeile> kabelDigest(const ProjektModel &projekt,
                                                  const KabelSchaetzung &schaetzung);
// "1.50 km" from 1000 m on, else "999.9 m", both rounded as shown.
[[nodiscard]] QString kabelLaengeText(double meter);

} // namespace projektseiten
