#pragma once

#include "oberflaeche/design/AppDesign.h"

#include <QString>

#include <functional>

class FormularSektion;
class QCheckBox;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// Small builders the settings tabs share.
namespace einstellungsteile {

// A titled form section with a Material symbol; `farbe` is the section's accent.
[[nodiscard]] FormularSektion *
sektion(const QString &titel, const QString &symbolName, QRgb farbe, QWidget *eltern);
// A labelled single-line input; `geaendert` runs on every edit by the user.
[[nodiscard]] QWidget *feld(const QString &label,
                            const QString &hinweis,
                            const QString &text,
                            std::function<void(const QString &)> geaendert,
                            QWidget *eltern,
                            QLineEdit **eingabe = nullptr);
// A switch row with title and subtitle.
[[nodiscard]] QCheckBox *schalter(const QString &titel,
                                  const QString &untertitel,
                                  bool an,
                                  std::function<void(bool)> geaendert,
                                  QWidget *eltern);
// The column of one tab; the page scrolls.
[[nodiscard]] QWidget *tabFlaeche(QVBoxLayout **spalte, QWidget *eltern);
// Two parts side by side, the first taking `ersterAnteil` of the width.
[[nodiscard]] QWidget *
nebeneinander(QWidget *links, QWidget *rechts, QWidget *eltern, int ersterAnteil = 1);

} // namespace einstellungsteile
