#pragma once

#include "kern/NamensTabelle.h"

#include <QList>
#include <QString>

// One action on records of a module; stored by its key, the field name in every rights set.
enum class Recht {
    ansehen,
    anlegen,
    bearbeiten,
    loeschen,
    freigeben,
};

[[nodiscard]] const NamensTabelle<Recht> &namensTabelle(Recht);

namespace firma {

// The five rights in the order of the rights dialog's columns.
[[nodiscard]] const QList<Recht> &alleRechte();
// Column heading of the rights dialog ("Ansehen" ...).
[[nodiscard]] QString anzeige(Recht recht);
// "Recht.ansehen"
[[nodiscard]] QString textForm(Recht recht);

} // namespace firma
