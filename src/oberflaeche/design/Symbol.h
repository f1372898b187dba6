#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

// Symbols of the user interface, drawn from the Material Icons font by their ligature names
// ("arrow_back", "info_outline").
namespace symbol {

// Leaves the icon font's web copies (WOFF, WOFF2) out of the fonts this process sees, so the
// font is read from its TrueType file: the same glyphs, without unpacking a compressed copy
// in every process. Runs before the first font is looked up.
void nurTrueTypeSymbole();
// The font family, or empty when the icon font is not installed.
[[nodiscard]] QString familie();
[[nodiscard]] QPixmap bild(const QString &name, const QColor &farbe, int groesse);
[[nodiscard]] QIcon icon(const QString &name, const QColor &farbe, int groesse = 24);
// The symbol with a small round badge at its upper right holding `zahl` (from 100 on "99+"),
// in the text colour that reads on `zahlFarbe`; without a badge when `zahl` is below 1.
[[nodiscard]] QIcon iconMitZahl(
    const QString &name, const QColor &farbe, int groesse, int zahl, const QColor &zahlFarbe);
[[nodiscard]] QLabel *label(const QString &name, const QColor &farbe, int groesse, QWidget *parent);

} // namespace symbol
