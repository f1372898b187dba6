#pragma once

// One triangle of a mesh: indices into its vertices and the colour group it belongs to.
struct Dreieck3D
{
    int a = 0;
    int b = 0;
    int c = 0;
    int gruppe = 0;

    bool operator==(const Dreieck3D &) const = default;
};
