#pragma once

#include "logik/szene/Mesh3D.h"

#include <QByteArray>

#include <optional>

namespace raster {

// A binary glTF model as one mesh: every triangle primitive of the scene's nodes merged with
// its node transform, one colour group per primitive (its material's base colour), the first
// material's base-colour texture. The file is outside input: offsets, strides and counts are
// checked against the buffers, node cycles end, and anything unreadable gives none.
[[nodiscard]] std::optional<Mesh3D> leseGlb(const QByteArray &bytes);

} // namespace raster
