#pragma once

// Small values the lighting rules pass together, so a call cannot swap two of them.
namespace beleuchtung {

// Reflectances of a room's surfaces, 0 … 1; the defaults are the usual office set.
struct Reflexionsgrade
{
    double decke = 0.7;
    double waende = 0.5;
    double boden = 0.2;

    bool operator==(const Reflexionsgrade &) const = default;
};

// A rectangular room in metres, seen by an observer: `querM` across the line of sight,
// `laengsM` along it, `hoeheM` the height the function names.
struct RaumMasse
{
    double querM = 0;
    double laengsM = 0;
    double hoeheM = 0;

    bool operator==(const RaumMasse &) const = default;
};

} // namespace beleuchtung
