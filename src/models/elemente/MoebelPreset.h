#pragma once

#include "kern/json/Rest.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/MoebelTyp.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace json {
template <typename R> class Schema;
} // namespace json

// A furniture catalogue entry from which a piece is created.
struct MoebelPreset
{
    std::optional<QString> id;
    MoebelTyp typ = MoebelTyp::bettEinzel;
    QString bezeichnung;
    double breiteM = 0.5;
    double tiefeM = 0.5;
    double hoeheM = 0.8;
    // catalogue folder the entry is filed in
    std::optional<QString> ordner;
    // address of a 3D model file
    std::optional<QString> mesh3dUrl;
    json::Rest extras;

    // a built-in entry: its id begins with "std_" and it has no folder
    [[nodiscard]] bool istStandard() const;
    // the user's own entry: an id that is not built-in, and no folder
    [[nodiscard]] bool istCustom() const;
    // A new piece with the entry's name, kind and size, a new id and no angle.
    [[nodiscard]] MoebelInstanz erzeugeInstanz(QPointF positionM) const;

    bool operator==(const MoebelPreset &) const = default;
};

const json::Schema<MoebelPreset> &jsonSchema(const MoebelPreset *);
