#pragma once

#include <QFont>
#include <QPointF>
#include <QRgb>
#include <QSizeF>
#include <QString>

class QPainter;

namespace plan {

struct Ansicht;

// A label's look in screen pixels; it keeps its size at every zoom.
struct TextStil
{
    double groessePx = 9;
    QFont::Weight gewicht = QFont::DemiBold;
    QRgb farbe = 0xFFFFFFFF;
    // a filled box behind the text, 0 for none
    QRgb hintergrund = 0;
    double randPx = 0;
};

// The live sizes beside a body while one of its corners is dragged, in the plan and the
// sections: light text on the dark box of the measuring labels. Light text on a light box could
// not be read over the canvas, whichever theme the window wears.
inline constexpr TextStil massTextStil {12, QFont::Normal, 0xFFECF0F1, 0xB3000000, 4};

// The font of every plan label: the application's own faces, so widths are the same on screen,
// in tests and on plan sheets.
[[nodiscard]] QFont planSchrift(const TextStil &stil);
[[nodiscard]] QSizeF textGroessePx(const QString &text, const TextStil &stil);
// Paints `text` centred on `anker` (drawing units), turned by `winkelRad`, at its screen size.
void zeichneText(QPainter &maler,
                 const Ansicht &ansicht,
                 const QPointF &anker,
                 double winkelRad,
                 const QString &text,
                 const TextStil &stil);

// Paints `text` centred on `anker`, turned by `winkelRad`, at a size in the painter's current
// units rather than screen pixels: the letters of a symbol grow and shrink with it. A text wider
// than `maxBreite` (when positive, same units) is cut and ends in "…".
void zeichneTextInEinheiten(QPainter &maler,
                            const QPointF &anker,
                            double winkelRad,
                            const QString &text,
                            double groesse,
                            QFont::Weight gewicht,
                            QRgb farbe,
                            double maxBreite = 0);
// The text as `zeichneTextInEinheiten` shows it within `maxBreite`.
[[nodiscard]] QString
gekuerzterText(const QString &text, double groesse, QFont::Weight gewicht, double maxBreite);
// The box such a text takes, in the same units.
[[nodiscard]] QSizeF
textGroesseInEinheiten(const QString &text, double groesse, QFont::Weight gewicht);

// Which point of a label's box lies on the given point.
enum class TextAnker {
    mitte,
    obenLinks,
    obenMitte,
    untenMitte,
};
// Paints `text` unturned with its `anker` point on `punkt` (drawing units). A text wider than
// `maxBreitePx` screen pixels (when positive) is cut and ends in "…".
void zeichneTextAm(QPainter &maler,
                   const Ansicht &ansicht,
                   const QPointF &punkt,
                   TextAnker anker,
                   const QString &text,
                   const TextStil &stil,
                   double maxBreitePx = 0);

} // namespace plan
