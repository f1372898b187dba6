#pragma once

#include <QString>

#include <optional>

// A place on earth in decimal degrees.
struct GeoPosition
{
    double breitengrad = 0.0;
    double laengengrad = 0.0;

    bool operator==(const GeoPosition &) const = default;
};

// The first hit of an address search: postcode and town (either may be empty), and where it
// lies when the service said so.
struct AdressTreffer
{
    QString plz;
    QString ort;
    std::optional<GeoPosition> position;

    bool operator==(const AdressTreffer &) const = default;
};
