#pragma once

#include <QMargins>

class QWidget;

namespace design {

// Fills `seite` with a scrolling area whose content is one column `breite` wide (narrower on a
// narrower window), centred horizontally and vertically, and returns that column. The column is
// centred between stretches rather than by alignment, so that wrapped texts in it get their height.
QWidget *zentrierteSpalte(QWidget *seite, int breite, const QMargins &rand);

} // namespace design
