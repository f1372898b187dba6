#pragma once

#include "kern/json/JsonFwd.h"
#include "kern/json/LeseKontext.h"
#include "models/firma/Recht.h"

// The rights a member holds in one module. Stored as a map of exactly the five right keys;
// keys beyond them are not kept, so every written set has all five and nothing else.
struct RechteSet
{
    bool ansehen = false;
    bool anlegen = false;
    bool bearbeiten = false;
    bool loeschen = false;
    bool freigeben = false;

    // All five rights.
    [[nodiscard]] static RechteSet alle();
    // View, create, edit and delete; approve not.
    [[nodiscard]] static RechteSet ohneFreigabe();
    [[nodiscard]] static RechteSet ansehenUndBearbeiten();
    [[nodiscard]] static RechteSet nurAnsehen();

    // Each flag is the map's boolean under the right's key, false when missing or null.
    // A flag of another kind throws json::LeseFehler (strict) or reads false with a warning
    // (lenient context).
    [[nodiscard]] static RechteSet fromMap(const json::Json &map, const json::LeseKontext &k = {});

    [[nodiscard]] bool hat(Recht recht) const;
    [[nodiscard]] RechteSet copyWithRecht(Recht recht, bool wert) const;

    bool operator==(const RechteSet &) const = default;
};

[[nodiscard]] const json::Schema<RechteSet> &jsonSchema(const RechteSet *);
