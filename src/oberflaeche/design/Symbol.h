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

// The font family, or empty when the icon font is not installed.
[[nodiscard]] QString familie();
[[nodiscard]] QPixmap bild(const QString &name, const QColor &farbe, int groesse);
[[nodiscard]] QIcon icon(const QString &name, const QColor &farbe, int groesse = 24);
[[nodiscard]] QLabel *label(const QString &name, const QColor &farbe, int groesse, QWidget *parent);

} // namespace symbol
