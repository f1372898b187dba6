#pragma once

#include "logik/pdf/Absender.h"
#include "logik/pdf/BelegKopfDaten.h"
#include "logik/pdf/Seiten.h"

// A quote as the document pages will build it: every shared block, a position table and totals.
namespace angebotsfixture {

enum class Positionstext {
    // one line per position
    kurz,
    // a description of several lines under each position
    lang
};

[[nodiscard]] pdf::BelegKopfDaten kopf();
[[nodiscard]] pdf::Absender absender();
[[nodiscard]] pdf::Dokument angebot(int positionen, Positionstext text);

} // namespace angebotsfixture
