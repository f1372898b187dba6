#pragma once

// A place on earth in decimal degrees.
struct GeoPosition
{
    double breitengrad = 0.0;
    double laengengrad = 0.0;

    bool operator==(const GeoPosition &) const = default;
};
