#pragma once

#include "kern/json/LeseKontext.h"
#include "kern/json/Rest.h"

#include <QString>

// The user's membership in a company, as kept in "nutzer_firmen/<user id>".
struct FirmaMitgliedschaft
{
    // id of the company document in "firmen"; not the company key
    QString firmaId;
    QString firmaName;
    // the role label in that company; free text, no rights derive from it
    QString rolle = QStringLiteral("mitarbeiter");
    json::Rest extras;

    bool operator==(const FirmaMitgliedschaft &) const = default;
};

[[nodiscard]] const json::Schema<FirmaMitgliedschaft> &jsonSchema(const FirmaMitgliedschaft *);
