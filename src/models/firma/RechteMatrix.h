#pragma once

#include "kern/json/JsonFwd.h"
#include "kern/json/LeseKontext.h"
#include "models/firma/Modul.h"
#include "models/firma/RechteSet.h"

#include <QMap>

// A member's rights, module by module. A module without an entry holds no right at all.
using RechteMatrix = QMap<Modul, RechteSet>;

namespace firma {

// The rights set of `modul`; five false flags when the matrix has no entry for it.
[[nodiscard]] RechteSet rechteIn(const RechteMatrix &matrix, Modul modul);

// Every one of the fifteen modules with the same rights set.
[[nodiscard]] RechteMatrix ueberall(const RechteSet &rechte);

// The cloud form: module key to a map of the five right keys, one entry per module present.
[[nodiscard]] json::Json matrixToFirestore(const RechteMatrix &matrix);
// Null gives the empty matrix. Entries whose key names no module and entries whose value is no
// map are skipped; a right flag that is no boolean throws json::LeseFehler, or in a lenient
// context reads false with a warning. A value that is no map at all throws too.
[[nodiscard]] RechteMatrix matrixFromFirestore(const json::Json &wert,
                                               const json::LeseKontext &k = {});

} // namespace firma
