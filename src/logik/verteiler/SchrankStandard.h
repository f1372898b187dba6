#pragma once

#include "models/elemente/SchaltschrankElement.h"

#include <QString>

#include <optional>

// The standard maker part of each board device type, for quote lines of boards whose type the
// user has not mapped to an own article. Meter places and field markers have none.
namespace verteiler {

struct SchrankStandardArtikel
{
    QString hersteller;
    QString typ;
    // may be empty
    QString bestellnummer;
    QString beschreibung;

    // "ABB S201-B16"
    [[nodiscard]] QString anzeigeName() const { return hersteller + u' ' + typ; }
    // what a wholesaler's data are searched for: the order number, else maker and type
    [[nodiscard]] QString datanormSuchbegriff() const
    {
        return bestellnummer.isEmpty() ? anzeigeName() : bestellnummer;
    }
    bool operator==(const SchrankStandardArtikel &) const = default;
};

[[nodiscard]] std::optional<SchrankStandardArtikel>
schrankStandardFuer(SchaltschrankElementTyp typ);

} // namespace verteiler
