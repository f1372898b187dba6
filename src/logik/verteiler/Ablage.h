#pragma once

#include "logik/verteiler/SchrankMaler.h"

#include <QString>

#include <optional>

// Where a dragged or carried element lands when it is let go over a point of the drawing.
namespace verteiler {

struct AblageErgebnis
{
    // the element with its new position; none: it stays where it was
    std::optional<SchaltschrankElement> element;
    // why nothing happened, for the user
    QString meldung;
};

// `stand` is what is drawn; `e` is the element (new from the palette or one of the fitting,
// which does not block itself). A taken target is searched again for the element's own width
// within the same field, never taken from an earlier preview.
[[nodiscard]] AblageErgebnis
ablegen(const MalEingaben &stand, const SchaltschrankElement &e, QPointF p);

} // namespace verteiler
