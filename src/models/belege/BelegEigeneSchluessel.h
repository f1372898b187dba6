#pragma once

#include "kern/EnumTabelle.h"
#include "models/belege/BelegSchemaFelder.h"

#include <string>
#include <string_view>

// Members stored under their own spelling, as `enumWert` stores an enumerator: the key is read
// from the member, so it is written once.
namespace belegschema {

// the key of a member stored under its own name: `eigenerSchluessel<&A::nummer>()` is "nummer"
template <auto feld> [[nodiscard]] std::string eigenerSchluessel()
{
    // read as an enumerator's spelling is: the last name of "&Typ::name"
    constexpr std::string_view name = enumtabelle::enumeratorName<feld>();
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
