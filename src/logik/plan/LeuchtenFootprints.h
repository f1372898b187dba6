#pragma once

#include "logik/eulumdat/LvkFootprint.h"
#include "models/leuchte/LeuchteModel.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;
struct LeuchtenInstanz;

namespace plan {

struct Ansicht;

// The light footprints of luminaire types, worked out once per type and kept while its
// photometry stays the same: a floor has many luminaires of few types, and every footprint
// costs 72 look-ups in the intensity table.
class FootprintSpeicher
{
public:
    // None when the type has no intensity table.
    const std::optional<eulumdat::LvkFootprintErgebnis> &footprint(const LeuchteModel &typ);
    [[nodiscard]] int berechnungen() const { return m_berechnungen; }
    // The box in drawing units that holds what `zeichne` draws for the luminaire at that view;
    // empty without photometry.
    [[nodiscard]] QRectF
    bereich(const Ansicht &ansicht, const LeuchtenInstanz &leuchte, const LeuchteModel &typ);
    // Draws the luminaire's footprint with its rings; nothing without photometry. On a raster
    // surface that only moves and scales, rings and footprint are small pictures kept per type,
    // turn (whole degrees) and size and blitted: a floor of a thousand footprints costs a
    // thousand blits rather than a thousand antialiased outlines.
    void zeichne(QPainter &maler,
                 const Ansicht &ansicht,
                 const LeuchtenInstanz &leuchte,
                 const LeuchteModel &typ);

private:
    struct Eintrag
    {
        QList<double> cAngles;
        QList<double> gAngles;
        QList<QList<double>> candelaMatrix;
        int isym = 0;
        std::optional<eulumdat::LvkFootprintErgebnis> ergebnis;
    };
    QHash<QString, Eintrag> m_eintraege;
    // by type id, then by turn, radius and pixel ratio; the type's entry goes when it changes
    QHash<QString, QHash<quint64, QImage>> m_stempel;
    QHash<quint64, QImage> m_ringe;
    int m_berechnungen = 0;
};

// The footprint of one luminaire over four reference rings: at least 24 px or 0.7 m across the
// outer ring, shifted along the luminaire's direction by its tilt, turned with it.
void zeichneFootprint(QPainter &maler,
                      const Ansicht &ansicht,
                      const LeuchtenInstanz &leuchte,
                      const eulumdat::LvkFootprintErgebnis &footprint);

// The arrow of a tilted luminaire: 0.3 m at a full 90°, along its plan rotation; none for tilts
// up to 0.5° or arrows under 2 drawing units.
void zeichneKippungsPfeil(QPainter &maler, const LeuchtenInstanz &leuchte);

} // namespace plan
