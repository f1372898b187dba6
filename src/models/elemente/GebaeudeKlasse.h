#pragma once

#include "kern/NamensTabelle.h"

#include <QString>

// Building class of the building regulations; stored by name on the project.
enum class GebaeudeKlasse { gk1, gk2, gk3, gk4, gk5, sonderbau };

const NamensTabelle<GebaeudeKlasse> &namensTabelle(GebaeudeKlasse);

// Fire-protection limits and requirements of a building class.
namespace elemente {
[[nodiscard]] int maxRettungswegLaengeM(GebaeudeKlasse klasse);
[[nodiscard]] int maxBrandabschnittGroesseM2(GebaeudeKlasse klasse);
[[nodiscard]] QString tragwerkAnforderung(GebaeudeKlasse klasse);
} // namespace elemente
