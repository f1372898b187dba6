#pragma once

#include "models/leuchte/LeuchteModel.h"
#include "provider/zeichnen/PlanBedienung.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

// Asks how many luminaires a row between two taps gets, and for ordinary luminaires with a
// length and a width whether they turn across it. It shows the row's length and the spacing
// from centre to centre as the count changes. Every opening starts at three, not turned; the
// answer arrives once, none for every way of closing without confirming.
class ReihenDialog final : public QDialog
{
public:
    using Antwort = std::function<void(std::optional<PlanBedienung::ReihenAntwort>)>;

    // `typ` may be unknown (none): then maker and model are not shown and nothing turns.
    ReihenDialog(const PlanBedienung::ReihenFrage &frage,
                 const std::optional<LeuchteModel> &typ,
                 Antwort antwort,
                 QWidget *parent);

    [[nodiscard]] int anzahl() const { return m_antwort.anzahl; }
    // The most a row of this kind takes.
    [[nodiscard]] int hoechstens() const;

protected:
    void done(int ergebnis) override;

private:
    void aktualisieren();

    PlanBedienung::ReihenFrage m_frage;
    PlanBedienung::ReihenAntwort m_antwort;
    Antwort m_rueckruf;
    QLabel *m_anzahl = nullptr;
    QLabel *m_abstand = nullptr;
    QPushButton *m_weniger = nullptr;
    QPushButton *m_mehr = nullptr;
    QPushButton *m_setzen = nullptr;
    QCheckBox *m_quer = nullptr;
};
