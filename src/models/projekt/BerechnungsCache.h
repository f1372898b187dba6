#pragma once

#include <optional>

// The result of the last calculation of one zone; held in memory only, never stored.
struct BerechnungsCache
{
    double emMittel = 0;
    double emMin = 0;
    double emMax = 0;
    double uniformitaet = 0;
    std::optional<double> ugr;

    bool operator==(const BerechnungsCache &) const = default;
};
