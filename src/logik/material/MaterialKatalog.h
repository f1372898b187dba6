#pragma once

#include "models/material/Material.h"

#include <QList>
#include <QString>

#include <optional>

// A building-part material of the heat-load calculation.
struct BauteilMaterial
{
    QString id;
    QString bezeichnung;
    MaterialKategorie kategorie = MaterialKategorie::sonstige;
    // W/(m·K)
    double lambda = 0.0;
    std::optional<double> rohdichte;
    QString quelle;

    bool operator==(const BauteilMaterial &) const = default;
};

// The fixed building-part materials with conductivity and density after DIN 4108-4.
namespace materialkatalog {

[[nodiscard]] const QList<BauteilMaterial> &alle();
[[nodiscard]] std::optional<BauteilMaterial> nachId(const QString &id);
// As a material with only a building-physics aspect.
[[nodiscard]] Material alsMaterial(const BauteilMaterial &bauteil);

} // namespace materialkatalog
