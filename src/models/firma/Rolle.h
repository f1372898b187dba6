#pragma once

#include "kern/NamensTabelle.h"
#include "kern/json/LeseKontext.h"
#include "models/firma/RechteMatrix.h"

#include <QList>
#include <QString>

#include <optional>

// A member's role in the company; choosing one replaces the member's rights with its template.
enum class Rolle {
    admin,
    geschaeftsfuehrer,
    verkaeufer,
    einkaeufer,
    buchhalter,
    planer,
    monteur,
    lagerist,
    datenpfleger,
    // rights put together by hand; also what a missing or unknown stored key reads as
    eigene,
};

[[nodiscard]] const NamensTabelle<Rolle> &namensTabelle(Rolle);

namespace firma {

// The ten roles in the order of every role list.
[[nodiscard]] const QList<Rolle> &alleRollen();
// The role whose key equals `key` exactly; `eigene` for nothing and for any other text.
[[nodiscard]] Rolle rolleVonKey(const std::optional<QString> &key);
// What role drop-downs and labels show ("Admin", "Mitarbeiter (Zeiterfassung)" ...).
[[nodiscard]] QString anzeige(Rolle rolle);
// "Rolle.admin"
[[nodiscard]] QString textForm(Rolle rolle);
// The role's template: all rights everywhere for `admin` and `geschaeftsfuehrer`, nothing at
// all for `eigene`, one entry for each of the fifteen modules for every other role.
[[nodiscard]] RechteMatrix defaultMatrix(Rolle rolle);

} // namespace firma
