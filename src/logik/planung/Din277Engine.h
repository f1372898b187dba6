#pragma once

#include "models/projekt/PlanungsEnums.h"

#include <QString>

#include <optional>

struct EtageModel;
struct GebaeudeModel;
struct ProjektModel;
struct RaumModel;
struct RaumWohnflaecheDaten;

// The areas of DIN 277 of a floor, a building or a project, in m²; never stored.
struct Din277Ergebnis
{
    // gross floor area (BGF)
    double bgfM2 = 0;
    // net room area (NRF) = NUF + TF + VF
    double nrfM2 = 0;
    // usable area (NUF)
    double nufM2 = 0;
    // technical area (TF)
    double tfM2 = 0;
    // circulation area (VF)
    double vfM2 = 0;
    // construction area (KGF)
    double kgfM2 = 0;

    Din277Ergebnis &operator+=(const Din277Ergebnis &b);
    bool operator==(const Din277Ergebnis &) const = default;
};

// Sorts rooms into the DIN 277 categories and sums the areas per floor, building and project.
// A room's category is the one chosen by hand, or for a room without living-area data one its
// name suggests. Pure; nothing is rounded.
class Din277Engine
{
public:
    [[nodiscard]] static Din277Kategorie
    klassifiziereRaum(const RaumModel &raum, const std::optional<RaumWohnflaecheDaten> &daten);
    // The gross floor area is the outer hull's, or without one the rooms' total with a share
    // for the walls.
    [[nodiscard]] static Din277Ergebnis fuerEtage(const EtageModel &etage);
    [[nodiscard]] static Din277Ergebnis fuerGebaeude(const GebaeudeModel &gebaeude);
    [[nodiscard]] static Din277Ergebnis fuerProjekt(const ProjektModel &projekt);
};

namespace din277 {
// "NUF", "TF", "VF", "KGF"
[[nodiscard]] QString kurz(Din277Kategorie kategorie);
// "NUF — Nutzungsfläche", …
[[nodiscard]] QString lang(Din277Kategorie kategorie);
} // namespace din277
