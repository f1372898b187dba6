#pragma once

#include "models/projekt/RaumModel.h"

#include <QDialog>

#include <functional>
#include <optional>

class FormularTextfeld;

// The sheet for a room just drawn: its name and ceiling height, with the drawn area shown.
// Opened with `open()`; the answer arrives once, none for every way of closing without
// "Raum anlegen".
class RaumAnlegenDialog final : public QDialog
{
public:
    RaumAnlegenDialog(double deckenhoeheM,
                      double flaecheM2,
                      std::function<void(std::optional<RaumModel>)> antwort,
                      QWidget *parent);

    [[nodiscard]] FormularTextfeld *name() const { return m_name; }
    [[nodiscard]] FormularTextfeld *hoehe() const { return m_hoehe; }

protected:
    void done(int ergebnis) override;

private:
    [[nodiscard]] std::optional<double> hoeheM() const;

    FormularTextfeld *m_name;
    FormularTextfeld *m_hoehe;
    std::function<void(std::optional<RaumModel>)> m_antwort;
};
