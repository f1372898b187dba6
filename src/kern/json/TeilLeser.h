#pragma once

#include "kern/json/Json.h"

#include <optional>

// Large texts (a project with years of calculated grids is tens of megabytes) are parsed in
// pieces on several threads: building the value tree is what costs, and it splits cleanly along
// the containers. Only `lies` and the tests use this.
namespace json::intern {

// Containers larger than this are split into their members.
inline constexpr qsizetype standardTeilGroesse = 128 * 1024;

// The value of `text`, parsed in pieces; empty when the text does not split cleanly or a piece
// fails, and the caller then parses it whole, which also gives the exact error. The result equals
// the whole parse: same values, key order and duplicate keys (the last wins, at the first place).
[[nodiscard]] std::optional<Json> liesInTeilen(const QByteArray &text,
                                               qsizetype teilGroesse = standardTeilGroesse);

// Json::parse of the text between `von` and `bis`: the same value, key order, repeated keys and
// exceptions, with each object built at its final size.
[[nodiscard]] Json parseGanz(const char *von, const char *bis);

} // namespace json::intern
