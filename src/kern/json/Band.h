#pragma once

#include <cstdint>
#include <simdjson.h>

// The tape of a parsed text as the tape document and its values read it. Only Knoten.cpp and
// Dokument.cpp include this: no other header exposes the tape parser.
namespace json::band {

using Ref = simdjson::internal::tape_ref;
using Typ = simdjson::internal::tape_type;

inline const simdjson::dom::document *dokumentVon(const void *dok)
{
    return static_cast<const simdjson::dom::document *>(dok);
}

// The type of a frame's word that stands for a member parsed apart: its value is the address of
// the Knoten of that member, which a walk of the frame's list gives in its place. The tape parser
// writes no word of this type.
inline constexpr std::uint64_t umgeleitet = 'x';

} // namespace json::band
