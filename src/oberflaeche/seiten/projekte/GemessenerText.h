#pragma once

#include "oberflaeche/design/AppDesign.h"

class QLabel;
class QString;
class QWidget;

// A text as `design::text` makes it, whose measures are kept. A layout pass asks every wrapped
// label for its height at the same few widths again and again, and lists repeat the same short
// texts on every row; shaping the text (colour emoji among it) each time made pages of a few
// thousand labels lag. The measures are shared by every such label with the same text, font
// and box, so a row built anew measures only what no row measured before.
namespace gemessen {

[[nodiscard]] QLabel *text(const QString &inhalt, TextStil stil, QWidget *eltern = nullptr);

} // namespace gemessen
