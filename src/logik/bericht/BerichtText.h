#pragma once

#include <QString>

namespace bericht {

// The report's text as its fonts can print it. A character the embedded fonts hold stays as it
// is (so "€", "Ω" and "m²" print as typed); one they lack becomes its ASCII spelling
// ("≥" → ">=", "→" → "->") where there is one, else one "?" per character, a surrogate pair
// counting as one.
[[nodiscard]] QString bereinigt(const QString &text);

} // namespace bericht
