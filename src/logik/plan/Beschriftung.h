#pragma once

#include <QString>

#include <optional>

// The number texts of the plan and its notices. The separators are chosen per label on purpose:
// plan edge labels use a point ("3.5 m"), the section tape a comma ("2,35 m").
namespace plan {

// An edge length of the plan in drawing units: from 1 m one decimal ("1.0 m"), below whole
// tens of centimetres ("90 cm"); none for edges under 0.04 m.
[[nodiscard]] std::optional<QString> kantenLaengeText(double laengeEinheiten);
// The tape of a section: from 1 m two decimals with a comma ("1,00 m"), below whole cm.
[[nodiscard]] QString massbandText(double laengeEinheiten);
// The lux value of an isolux level, cut to whole lux; the norm level says so.
[[nodiscard]] QString isoluxText(double lux, bool istSollwert);
// What a change of floor tells about the undo steps it dropped; none when there were none.
[[nodiscard]] std::optional<QString> verwurfHinweis(int verworfeneSchritte);

} // namespace plan
