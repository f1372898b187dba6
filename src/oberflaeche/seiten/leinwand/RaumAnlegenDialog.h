#pragma once

#include "models/leuchte/Wartungsfaktor.h"
#include "models/projekt/RaumModel.h"

#include <QDialog>

#include <functional>
#include <optional>

class FormularTextfeld;
class QComboBox;

// The sheet for a room just drawn: its name, ceiling height, task and maintenance factor, with
// the drawn area shown. Without a task the layout and the results would have no target; the
// factor starts at the project's. Opened with `open()`; the answer arrives once, none for every
// way of closing without "Raum anlegen".
class RaumAnlegenDialog final : public QDialog
{
public:
    RaumAnlegenDialog(double deckenhoeheM,
                      double flaecheM2,
                      std::function<void(std::optional<RaumModel>)> antwort,
                      QWidget *parent,
                      double wartungsfaktor = standardWartungsfaktor);

    [[nodiscard]] FormularTextfeld *name() const { return m_name; }
    [[nodiscard]] FormularTextfeld *hoehe() const { return m_hoehe; }

protected:
    void done(int ergebnis) override;

private:
    [[nodiscard]] std::optional<double> hoeheM() const;
    [[nodiscard]] std::optional<double> wartungsfaktor() const;

    FormularTextfeld *m_name;
    FormularTextfeld *m_hoehe;
    QComboBox *m_norm;
    FormularTextfeld *m_wartungsfaktor;
    std::function<void(std::optional<RaumModel>)> m_antwort;
};
