#pragma once

#include "kern/json/LeseKontext.h"
#include "kern/json/Rest.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One entry of a company's member list for the chat: "firmen/<id>/mitglieder/<doc>".
struct FirmaMitglied
{
    // taken from the data, not from the document id
    QString id;
    QString email;
    std::optional<QString> uid;
    std::optional<QString> name;
    QString rolle = QStringLiteral("mitarbeiter");
    // invalid after reading when the stored value was missing or no valid date;
    // `firma::firmaMitgliedAus` puts the time of reading there
    QDateTime hinzugefuegtAm;
    json::Rest extras;

    bool operator==(const FirmaMitglied &) const = default;
};

[[nodiscard]] const json::Schema<FirmaMitglied> &jsonSchema(const FirmaMitglied *);

namespace firma {

// Reads one member entry; a missing or unreadable `hinzugefuegtAm` text becomes `jetzt`.
// A value of another kind than text throws json::LeseFehler.
[[nodiscard]] FirmaMitglied firmaMitgliedAus(const json::Json &daten, const QDateTime &jetzt);

} // namespace firma
