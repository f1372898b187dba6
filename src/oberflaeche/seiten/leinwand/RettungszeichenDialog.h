#pragma once

#include "models/leuchte/LeuchteEnums.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QList>

// The choice the exit-sign tool places with: pictogram and recognition distance.
struct RettungszeichenWahl
{
    RettungszeichenPiktogramm piktogramm = RettungszeichenPiktogramm::fluchtRechts;
    double erkennungsweiteM = 20;

    bool operator==(const RettungszeichenWahl &) const = default;
};

// "Rettungszeichen": which sign the exit-sign luminaires about to be placed show and for which
// recognition distance they are sized. Every opening starts at "Flucht →" and 20 m.
class RettungszeichenDialog final : public DialogRahmen
{
    Q_OBJECT

public:
    explicit RettungszeichenDialog(QWidget *parent = nullptr);

    // every pictogram, in the order of its kind
    [[nodiscard]] static QList<RettungszeichenPiktogramm> piktogramme();
    [[nodiscard]] const RettungszeichenWahl &wahl() const { return m_wahl; }

private:
    RettungszeichenWahl m_wahl;
};
