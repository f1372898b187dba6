#pragma once

#include <QString>

#include <functional>
#include <optional>

// Lookups by material id for calculations that hold only the id (heat load, openings). The
// material store registers its hooks over the materials it has loaded; without a hook,
// conductivity and name fall back to the building-part catalogue.
class MaterialResolver
{
public:
    struct Hooks
    {
        std::function<std::optional<double>(const QString &)> lambda;
        std::function<std::optional<QString>(const QString &)> bezeichnung;
        std::function<std::optional<double>(const QString &)> uWert;
        std::function<std::optional<double>(const QString &)> gWert;
    };

    // Replaces all four hooks at once; readers on other threads see the old or the new set.
    static void setzeHooks(Hooks hooks);
    static void entferneHooks();

    // Only a conductivity above 0 is an answer: 0 or less would divide by zero or turn a layer
    // into a heat source in the heat-load calculation.
    [[nodiscard]] static std::optional<double> lambdaVon(const QString &id);
    [[nodiscard]] static std::optional<QString> bezeichnungVon(const QString &id);
    [[nodiscard]] static std::optional<double> uWertVon(const QString &id);
    [[nodiscard]] static std::optional<double> gWertVon(const QString &id);
};
