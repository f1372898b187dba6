#pragma once

#include "kern/NamensTabelle.h"

#include <QList>
#include <QString>

// German building-funding programmes and bonuses offered by the funding calculator; the
// project's funding inputs refer to them by name.
enum class KfwProgramm { kfnEh40, begSanEh85, begSanEh70, begSanEh55, begSanEh40, bafaEmWp };

enum class KfwBonusTyp {
    nachhaltigkeit,
    worstPerformingBuilding,
    serielleSanierung,
    klimageschwindigkeit,
    einkommensBonus,
    effizienzWp,
};

const NamensTabelle<KfwProgramm> &namensTabelle(KfwProgramm);
const NamensTabelle<KfwBonusTyp> &namensTabelle(KfwBonusTyp);

namespace elemente {
[[nodiscard]] QString anzeige(KfwProgramm programm);
[[nodiscard]] QString programmNummer(KfwProgramm programm);
// base subsidy in percent
[[nodiscard]] int basisFoerderungProzent(KfwProgramm programm);
// largest eligible amount per housing unit, euros
[[nodiscard]] double maxKreditProWeEur(KfwProgramm programm);
// "KfW 261 · 20% Basis · max. 150 k€/WE"
[[nodiscard]] QString programmZeile(KfwProgramm programm);

[[nodiscard]] QString anzeige(KfwBonusTyp bonus);
// percentage points added to the subsidy
[[nodiscard]] int bonusProzentpunkte(KfwBonusTyp bonus);
// the programmes the bonus can be chosen for; a new list on every call
[[nodiscard]] QList<KfwProgramm> gueltigFuer(KfwBonusTyp bonus);
// "+ 5 Prozentpunkte"
[[nodiscard]] QString bonusZeile(KfwBonusTyp bonus);
} // namespace elemente
