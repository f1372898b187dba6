#pragma once

#include "models/firma/FirmenDokument.h"
#include "models/firma/MitgliedsEintrag.h"
#include "models/firma/RechteMatrix.h"

#include <QString>

#include <optional>

// What the signed-in user's rights rest on at one moment.
struct RechteGrundlage
{
    // the signed-in address; empty when nobody is signed in
    QString email;
    // whether the own member record is known: read in this session or remembered from an
    // earlier one; unknown while it is first read and when that failed
    bool eintragBekannt = false;
    // the own member record, when known and one exists
    std::optional<MitgliedsEintrag> eintrag;
    // the company document, when one was found
    std::optional<FirmenDokument> firmenDokument;
};

// The one question every page asks before it offers or performs an action.
namespace firma {

// The company document names the user as its owner.
[[nodiscard]] bool istInhaber(const RechteGrundlage &grundlage);
// All rights everywhere: a signed-in user without a member record (working alone), the
// company's owner, and a member with role `admin`. Never while the own record is unknown,
// not even for the owner.
[[nodiscard]] bool vollzugriff(const RechteGrundlage &grundlage);
// Every module with all rights under full access; the member's stored rights, module by module,
// otherwise; nothing at all while the own record is unknown or the user has none.
[[nodiscard]] RechteMatrix meineRechte(const RechteGrundlage &grundlage);
[[nodiscard]] bool darf(const RechteMatrix &rechte, Modul modul, Recht recht);
// Whether a module is shown at all: its view right.
[[nodiscard]] bool modulSichtbar(const RechteMatrix &rechte, Modul modul);

} // namespace firma
