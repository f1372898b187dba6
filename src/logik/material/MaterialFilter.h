#pragma once

#include "models/material/Material.h"

#include <QList>
#include <QString>

#include <optional>

// What the material picker narrows its list by; every part left empty lets all pass.
struct MaterialFilter
{
    MaterialAspekt pflichtAspekt = MaterialAspekt::alle;
    std::optional<Einsatzort> einsatzort;
    std::optional<MaterialKategorie> kategorie;
    QString suche;
};

// One aspect chip of a picker row: the aspect it stands for and its text ("ρ 0.85").
struct AspektChip
{
    MaterialAspekt aspekt;
    QString text;

    bool operator==(const AspektChip &) const = default;
};

namespace materialfilter {

// Whether a material suits a place of use, by its category or a keyword of its name; a
// colour-only material suits every wall and ceiling.
[[nodiscard]] bool passtZu(Einsatzort ort, const Material &material);
// The materials passing every part of the filter, in the list's order.
[[nodiscard]] QList<Material> filtere(const QList<Material> &liste, const MaterialFilter &filter);
// The chips a picker row shows; a picker for colours shows only the optics and light chips.
[[nodiscard]] QList<AspektChip> aspektChips(const Material &material, MaterialAspekt pflicht);
[[nodiscard]] QString bezeichnung(Einsatzort ort);
[[nodiscard]] QString bezeichnung(MaterialKategorie kategorie);
[[nodiscard]] QString bezeichnung(MaterialAspekt aspekt);

} // namespace materialfilter
