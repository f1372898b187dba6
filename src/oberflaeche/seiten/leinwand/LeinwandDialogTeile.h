#pragma once

#include <QString>

#include <functional>
#include <utility>

class QBoxLayout;
class QColor;
class QDialog;
class QPushButton;
class QToolButton;
class QWidget;

namespace leinwanddialog {

// The foot of a dialog that places luminaires: "Abbrechen" rejects, the orange confirm button
// (greyed while disabled) accepts; named `<name>Abbrechen` and `<name>Setzen`. The confirm
// button is handed back for its text and state, which follow the calculation.
QPushButton *setzenLeiste(QDialog *dialog, QBoxLayout *spalte, const QString &name);

// The "−" and "+" of a stepped value, 28 pixels square, named `<name>Minus` and `<name>Plus`;
// they call `schritt` with −1 and +1.
std::pair<QToolButton *, QToolButton *> schrittKnoepfe(QWidget *eltern,
                                                       const QString &name,
                                                       const QColor &farbe,
                                                       const std::function<void(int)> &schritt);

} // namespace leinwanddialog
