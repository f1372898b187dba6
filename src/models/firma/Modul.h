#pragma once

#include "kern/NamensTabelle.h"

#include <QList>
#include <QString>

#include <optional>

// The business area a right applies to; stored by its key.
enum class Modul {
    angebote,
    auftraege,
    anfragen,
    bestellungen,
    lager,
    lieferanten,
    artikel,
    kunden,
    projekte,
    rechnungen,
    wartungsvertraege,
    personalZeit,
    personalUrlaub,
    personalReise,
    personalEinsatzplan,
};

[[nodiscard]] const NamensTabelle<Modul> &namensTabelle(Modul);

namespace firma {

// The fifteen modules in the order of every module list and of the rights dialog's rows.
[[nodiscard]] const QList<Modul> &alleModule();
// The module whose key equals `key` exactly; nothing for any other text.
[[nodiscard]] std::optional<Modul> modulVonKey(const QString &key);
// Label of the rights dialog and of hub pages ("Angebote", "Wartung", "Stempeluhr" ...).
[[nodiscard]] QString anzeige(Modul modul);
// Whether the approve right exists in the module. Only decides what the rights dialog offers;
// a stored approve right is answered as held all the same.
[[nodiscard]] bool unterstuetztFreigabe(Modul modul);
// Whether records of the module can be deleted at all (retention periods, archiving). Only
// decides what the rights dialog offers.
[[nodiscard]] bool unterstuetztLoeschung(Modul modul);
// "Modul.angebote"
[[nodiscard]] QString textForm(Modul modul);

} // namespace firma
