#pragma once

namespace raster {

// The smallest and the largest of three values, picked as std::min({a, b, c}) and
// std::max({a, b, c}) pick them (a first value that is no number is kept, a later one passed
// over), but as two comparisons the processor makes one instruction each: the compiler made a
// loop with branches of the initializer lists, several times for every triangle of a frame.
[[gnu::always_inline]] inline double kleinste(double a, double b, double c)
{
    const double ab = b < a ? b : a;
    return c < ab ? c : ab;
}

[[gnu::always_inline]] inline double groesste(double a, double b, double c)
{
    const double ab = a < b ? b : a;
    return ab < c ? c : ab;
}

} // namespace raster
