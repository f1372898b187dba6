#pragma once

#include "logik/beleuchtung/RaumWerte.h"
#include "models/leuchte/UgrTabelle.h"

#include <optional>

struct LeuchteModel;

namespace eulumdat {

// Spacing of the luminaires in multiples of H. Catalogue tables use a dense grid of 0.25 H;
// the worked examples of CIE 190 are given at 1.
inline constexpr double ugrKatalogAbstandZuHoehe = 0.25;

// The standard UGR table of a luminaire type from its photometry: the 19 rooms from 2H × 2H
// to 12H × 8H, five sets of reflectances, the line of sight along C0 and along C90, luminaires
// in a square grid of `abstandZuHoehe` · H at the ceiling, the observer seated at the middle
// of a wall. None when the type has no intensities or no luminous size.
[[nodiscard]] std::optional<UgrTabelle>
berechneUgrTabelle(const LeuchteModel &leuchte, double abstandZuHoehe = ugrKatalogAbstandZuHoehe);

// One cell: room xH across and yH along the line of sight, in multiples of H.
[[nodiscard]] std::optional<double>
ugrStandardraum(const LeuchteModel &leuchte,
                int xH,
                int yH,
                const beleuchtung::Reflexionsgrade &rho,
                bool blickEntlangC0,
                double abstandZuHoehe = ugrKatalogAbstandZuHoehe);

// The light of the standard room with the reflected light spread evenly over floor cavity,
// walls and ceiling cavity (the flux transfer of CIE 190): exitances in lm/m² and the
// background illuminance at the observer's eye, lux, taken as the walls' indirect illuminance.
struct UgrRaumlicht
{
    double mBoden = 0;
    double mWand = 0;
    double mDecke = 0;
    double eAuge = 0;
};

// Direct flux of the luminaires on floor cavity, walls and ceiling cavity, lm.
struct UgrDirektfluss
{
    double boden = 0;
    double wand = 0;
    double decke = 0;
};

// A room with `raum.hoeheM` from eye to ceiling; the eye at the middle of the wall at the
// start of the line of sight.
[[nodiscard]] UgrRaumlicht ugrRaumlicht(const beleuchtung::RaumMasse &raum,
                                        const UgrDirektfluss &fluss,
                                        const beleuchtung::Reflexionsgrade &rho);

} // namespace eulumdat
