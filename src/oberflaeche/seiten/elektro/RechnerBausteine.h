#pragma once

#include "oberflaeche/design/AppDesign.h"

#include <QString>

#include <initializer_list>
#include <optional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The parts the two electrical calculators share: a labelled number field with its unit, a
// row of label and value, the status strip over a result and the card asking for valid input.
namespace rechner {

// A field in a row of `ziel`: label, field, unit. The field is named `name`.
QLineEdit *eingabe(QBoxLayout *ziel,
                   QWidget *eltern,
                   const QString &label,
                   const QString &einheit,
                   const QString &start,
                   const QString &name);

// The value label of a new row "label … value" in `ziel`, named `name`.
QLabel *kennwert(QBoxLayout *ziel, QWidget *eltern, const QString &label, const QString &name);

// A number as a field holds it: finite only, decimal comma or point, white space ignored.
[[nodiscard]] std::optional<double> zahlAus(const QLineEdit *feld);
// A whole count: digits only; none for "2,5" or "1e3".
[[nodiscard]] std::optional<int> ganzzahlAus(const QLineEdit *feld);

// A chip of a choice, wide enough for its text in bold, as it shows when chosen.
QPushButton *chip(const QString &text, const QString &name, QWidget *eltern);

// The chips of one choice: the chosen one checked, the others not.
void waehle(std::initializer_list<QPushButton *> knoepfe, QPushButton *gewaehlt);

// The status strip: symbol and text in the verdict's tone.
struct Status
{
    QWidget *streifen = nullptr;
    QLabel *gut = nullptr;
    QLabel *schlecht = nullptr;
    QLabel *text = nullptr;
};
Status status(QBoxLayout *ziel, QWidget *eltern);
void setzeStatus(const Status &s, bool ok, const QString &gut, const QString &schlecht);

// "Bitte alle Felder mit gültigen Werten füllen." in a red card, named "hinweisKarte".
QWidget *ungueltigKarte(QWidget *eltern);

} // namespace rechner
