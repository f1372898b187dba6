#pragma once

#include "kern/json/Rest.h"
#include "models/elemente/SanitaerInstanz.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace json {
template <typename R> class Schema;
} // namespace json

// A sanitary catalogue entry from which an object is created; the same form and classification
// as a furniture entry (MoebelPreset).
struct SanitaerPreset
{
    std::optional<QString> id;
    SanitaerTyp typ = SanitaerTyp::wc;
    QString bezeichnung;
    double breiteM = 0.5;
    double tiefeM = 0.5;
    double hoeheM = 0.4;
    // catalogue folder the entry is filed in
    std::optional<QString> ordner;
    // address of a 3D model file
    std::optional<QString> mesh3dUrl;
    json::Rest extras;

    // a built-in entry: its id begins with "std_" and it has no folder
    [[nodiscard]] bool istStandard() const;
    // the user's own entry: an id that is not built-in, and no folder
    [[nodiscard]] bool istCustom() const;
    // A new object with the entry's name, kind and size, a new id and no angle.
    [[nodiscard]] SanitaerInstanz erzeugeInstanz(QPointF positionM) const;

    bool operator==(const SanitaerPreset &) const = default;
};

const json::Schema<SanitaerPreset> &jsonSchema(const SanitaerPreset *);
