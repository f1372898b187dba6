#pragma once

#include "models/leuchte/LeuchteEnums.h"
#include "models/leuchte/LeuchteModel.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QList>

#include <optional>

class QComboBox;
class QWidget;
class ZeichenZustandNotifier;

// The choices an exit sign is placed with.
struct RzlKonfig
{
    RettungszeichenPiktogramm piktogramm = RettungszeichenPiktogramm::fluchtRechts;
    RzlBetriebsdauer betriebsdauer = RzlBetriebsdauer::h1;
    double erkennungsweiteM = 20;
};

// Pictogram, recognition distance and operating duration of the exit signs about to be placed;
// it always opens with the defaults.
class RzlKonfigDialog : public DialogRahmen
{
public:
    explicit RzlKonfigDialog(QWidget *parent = nullptr);

    [[nodiscard]] RzlKonfig auswahl() const;
    // After accept: the choices; none when dismissed.
    [[nodiscard]] const std::optional<RzlKonfig> &ergebnis() const { return m_ergebnis; }

protected:
    std::optional<QString> pruefen() override;

private:
    void dauerGeaendert();

    QComboBox *m_symbol = nullptr;
    QComboBox *m_weite = nullptr;
    QComboBox *m_dauer = nullptr;
    QWidget *m_zentralHinweis = nullptr;
    std::optional<RzlKonfig> m_ergebnis;
};

// Makes the choices the pending values and selects the placing tool, with the first exit-sign
// type of `typen` prepared. Without one no type is prepared and the pending one is dropped, so a
// general luminaire prepared before is never placed as an exit sign; false then.
bool rzlKonfigUebernehmen(ZeichenZustandNotifier &n,
                          const RzlKonfig &k,
                          const QList<LeuchteModel> &typen);
