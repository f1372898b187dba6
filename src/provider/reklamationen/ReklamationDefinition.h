#pragma once

#include "models/belege/ReklamationModel.h"
#include "models/belege/RetoureModel.h"
#include "provider/belege/BelegDefinition.h"

// Customer complaints and supplier returns as document kinds, each in a file of its own with
// one row per document and its lines in one column.
namespace reklamation {

inline constexpr int dateiVersion = 1;

[[nodiscard]] const BelegDefinition<ReklamationModel, ReklamationPosition> &definition();

} // namespace reklamation

namespace retoure {

inline constexpr int dateiVersion = 1;

[[nodiscard]] const BelegDefinition<RetoureModel, RetourePosition> &definition();
// The stock exit of one returned line: the same id on every device and every save, so the
// line leaves the stock once.
[[nodiscard]] QString buchungsId(const QString &retoureId, const QString &positionId);

} // namespace retoure
