#pragma once

#include "logik/verteiler/Besteckung.h"

// Takes a computed minimum equipment over into a fitting: fixed cabinet positions the proposal
// also has are kept and aligned, every kind is topped up to the proposal's count, all other
// devices are replaced, and the devices are laid out row by row by device group.
namespace verteiler {

// `R` rows per field. A meter cabinet opens fields without APZ when its rows run out; a
// sub-distribution board grows further rows, which its view shows.
[[nodiscard]] Besteckung vorschlagUebernehmen(const Besteckung &besteckung,
                                              const Besteckung &vorschlag,
                                              int R,
                                              bool istZaehlerkasten);

} // namespace verteiler
