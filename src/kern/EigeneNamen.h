#pragma once

#include "kern/EnumTabelle.h"
#include "kern/NamensTabelle.h"

#include <cstddef>
#include <type_traits>
#include <utility>

// The table of an enumeration whose values carry no label and are stored under their
// enumerators' own spellings, in the order given: `eigeneTabelle<Farbe::rot, Farbe::gruen>()`
// stores "rot" and "gruen". Each list of values has its one table, built on first use.
template <auto erster, decltype(erster)... weitere>
requires std::is_enum_v<decltype(erster)>
[[nodiscard]] const EnumTabelle<decltype(erster)> &eigeneTabelle()
{
    static const EnumTabelle<decltype(erster)> t {{enumWert<erster>}, {enumWert<weitere>}...};
    return t;
}

// The name table of such an enumeration, as its `namensTabelle(E)` returns it.
template <auto erster, decltype(erster)... weitere>
requires std::is_enum_v<decltype(erster)>
[[nodiscard]] const NamensTabelle<decltype(erster)> &eigeneNamen()
{
    return eigeneTabelle<erster, weitere...>().namen();
}

// The name table of an enumeration counted from 0 without gaps, every enumerator up to `letzter`
// in declaration order, so that the list is not written a second time beside the declaration.
// A value in between without an enumerator does not compile.
template <auto letzter>
requires std::is_enum_v<decltype(letzter)>
[[nodiscard]] const NamensTabelle<decltype(letzter)> &eigeneNamenBis()
{
    using E = decltype(letzter);
    return []<std::size_t... i>(std::index_sequence<i...>)->const NamensTabelle<E> &
    {
        return eigeneNamen<static_cast<E>(i)...>();
    }
    (std::make_index_sequence<static_cast<std::size_t>(letzter) + 1>());
}
