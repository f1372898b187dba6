#pragma once

#include "models/elemente/KiPlacementAnfrage.h"
#include "models/elemente/KiPlacementVorschlag.h"

#include <QList>
#include <QPointF>

// Filters the positions of an assisted-placement proposal against the room and the catalogue
// and explains every rejection in a hint.
class KiPlacementValidator
{
public:
    static constexpr double mindestWandabstandM = 0.3;
    static constexpr double mindestAbstandM = 0.5;
    static constexpr double mindestMontagehoeheM = 0.3;
    static constexpr double deckenZugabeM = 0.2;
    // The overlap test compares every position with those accepted before it; a proposal is
    // cut to this many positions so that test stays quick.
    static constexpr int hoechstensPositionen = 200;

    [[nodiscard]] static KiPlacementVorschlag validiere(const KiPlacementVorschlag &vorschlag,
                                                        const KiPlacementAnfrage &anfrage);
    // even-odd crossing test; fewer than three points is outside
    [[nodiscard]] static bool punktInPolygon(QPointF p, const QList<QPointF> &polygon);
    // infinity below two points
    [[nodiscard]] static double abstandZuPolygonRand(QPointF p, const QList<QPointF> &polygon);
};
