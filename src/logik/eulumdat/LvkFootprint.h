#pragma once

#include <QList>

#include <optional>

struct LeuchteModel;

namespace eulumdat {

// One point of an outline normalised to the peak intensity (1 = peak).
struct FootprintPunkt
{
    double x = 0;
    double y = 0;

    bool operator==(const FootprintPunkt &) const = default;
};

struct LvkFootprintErgebnis
{
    // 72 points, one every 5° of C from C0
    QList<FootprintPunkt> punkte;
    bool rotationssymmetrisch = false;

    bool operator==(const LvkFootprintErgebnis &) const = default;
};

// The horizontal outline of the intensity at the brightest gamma between 5° and 85°, in the
// luminaire's own plan frame: C0 along +x and C90 along +y, the same axes the calculation
// uses (on the canvas, where y grows downwards, C90 therefore points down). None without
// intensity table.
[[nodiscard]] std::optional<LvkFootprintErgebnis> berechneLvkFootprint(const LeuchteModel &leuchte);

// A vertical section through two opposite C planes for side views: gamma 0 along +y, the
// plane `cLinks` on the −x side, `cRechts` on the +x side; two points per gamma angle.
[[nodiscard]] QList<FootprintPunkt>
berechneLvkPolarSchnitt(const LeuchteModel &leuchte, double cLinks, double cRechts);

} // namespace eulumdat
