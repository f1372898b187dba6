#pragma once

#include "kern/EnumTabelle.h"
#include "models/belege/BelegSchemaFelder.h"

#include <string>
#include <string_view>

// Members stored under their own spelling, as `enumWert` stores an enumerator: the key is read
// from the member, so it is written once.
namespace belegschema {

namespace detail {

// GCC writes "[with auto feld = &Typ::name; ...]", Clang "[feld = &Typ::name]".
template <auto feld> consteval std::string_view feldName()
{
    const std::string_view funktion = __PRETTY_FUNCTION__;
    const std::string_view marke = "feld = ";
    const auto anfang = funktion.find(marke) + marke.size();
    const auto ende = funktion.find_first_of(";]", anfang);
    const std::string_view qualifiziert = funktion.substr(anfang, ende - anfang);
    return qualifiziert.substr(qualifiziert.rfind(':') + 1);
}

} // namespace detail

// the key of a member stored under its own name: `eigenerSchluessel<&A::nummer>()` is "nummer"
template <auto feld> [[nodiscard]] std::string eigenerSchluessel()
{
    constexpr std::string_view name = detail::feldName<feld>();
    static_assert(enumtabelle::istBezeichner(name), "kein Member");
    return std::string(name);
}

// texts under their own names, at this place in the order given
template <auto... felder, typename A> void eigeneTexte(const Felder<A> &f)
{
    (f.text(eigenerSchluessel<felder>().c_str(), felder), ...);
}

// times that may be unset, under their own names, at this place in the order given
template <auto... felder, typename A> void eigeneZeiten(const Felder<A> &f)
{
    (f.optZeit(eigenerSchluessel<felder>().c_str(), felder), ...);
}

} // namespace belegschema
