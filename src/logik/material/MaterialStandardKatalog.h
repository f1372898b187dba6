#pragma once

#include "models/material/Material.h"

#include <QList>
#include <QString>

#include <optional>

// The materials every user has without creating any: curated materials, the RAL colours, the
// DIN 18041 surfaces and the building-part materials. Built once, immutable and indexed by id,
// so lookups are cheap and safe from calculation workers.
namespace materialstandard {

// The eight curated materials, which win over colour and building-part entries of their ids.
[[nodiscard]] const QList<Material> &kuratiert();
// 29 surfaces and furnishings with sound absorption after DIN 18041.
[[nodiscard]] const QList<Material> &akustik();
// The building-part catalogue as materials.
[[nodiscard]] const QList<Material> &bauphysikDin4108();
// All of them; an id already present leaves a later entry out.
[[nodiscard]] const QList<Material> &alle();
// The whole catalogue built anew from its tables, as the first call of `alle` does.
[[nodiscard]] QList<Material> baueAlle();
[[nodiscard]] const Material *nachId(const QString &id);
// Reflectance for the lighting calculation: the light aspect's, else the optics colour's.
[[nodiscard]] std::optional<double> reflexionsgradVon(const QString &id);

} // namespace materialstandard
