#pragma once

#include "logik/plan/SymbolStempel.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"

#include <QRectF>
#include <QRgb>

class QPainter;

// The top-view plan symbols of furniture and sanitary objects, in drawing units (50 per metre)
// in a frame centred on the piece and turned with it. The painter's state is kept.
namespace moebelsymbol {

inline constexpr QRgb standardLinie = 0xFF1A1A1A;

// Frame, the kind's symbol and, on pieces over 0.5 m both ways, the kind's name.
void zeichneMoebel(QPainter &maler, const MoebelInstanz &m, QRgb linie = standardLinie);
// What decides a piece's pixels apart from where it stands, and the box around its centre
// (drawing units) that holds them, chairs beyond the table's edge included.
[[nodiscard]] plan::StempelSchluessel stempelSchluessel(const MoebelInstanz &m, QRgb linie);
[[nodiscard]] QRectF huelle(const MoebelInstanz &m);
// Opaque white shapes with their outlines; no frame and no name.
void zeichneSanitaer(QPainter &maler, const SanitaerInstanz &s, QRgb linie = standardLinie);

// Counts the symbols derive from the width W in drawing units.
[[nodiscard]] int sofaKissen(double w);
[[nodiscard]] int heizkoerperGlieder(double w);
[[nodiscard]] int kuechenFronten(double w);
[[nodiscard]] int pissoirBecken(double w);

} // namespace moebelsymbol
