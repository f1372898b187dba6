#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

// The text of an enumeration's value from its texts in the enum's order, `letzter` the last
// value. A value past the table (a cast number) reads as the last text, the catch-all the
// enumerations end with.
template <auto letzter, std::size_t N>
[[nodiscard]] QString enumText(const std::array<QStringView, N> &texte, decltype(letzter) wert)
{
    static_assert(N == static_cast<std::size_t>(letzter) + 1, "a text for every value");
    const auto i = static_cast<std::size_t>(wert);
    return texte[i < N ? i : N - 1].toString();
}
