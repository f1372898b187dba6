#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

// The text of an enumeration's value from its texts in the enum's order, `letzter` the last
// value; `ersatz` for a value past the table (a cast number).
template <auto letzter, std::size_t N>
[[nodiscard]] QString
enumText(const std::array<QStringView, N> &texte, decltype(letzter) wert, QStringView ersatz)
{
    static_assert(N == static_cast<std::size_t>(letzter) + 1, "a text for every value");
    const auto i = static_cast<std::size_t>(wert);
    return (i < N ? texte[i] : ersatz).toString();
}

// The same where the last value is the catch-all: a value past the table reads as it.
template <auto letzter, std::size_t N>
[[nodiscard]] QString enumText(const std::array<QStringView, N> &texte, decltype(letzter) wert)
{
    return enumText<letzter>(texte, wert, texte.back());
}
