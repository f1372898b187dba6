#pragma once

#include "logik/bericht/BerichtDokument.h"

#include <QString>

#include <optional>

struct RaumModel;

namespace bericht {

struct BerichtKontext;

// Per floor a section, per room its results against the room's norm task and its luminaires.
[[nodiscard]] Kapitel raumseitenKapitel(const BerichtKontext &kontext);
// Maintenance factor, cleaning interval and hours of use of every room with luminaires.
[[nodiscard]] Kapitel wartungKapitel(const BerichtKontext &kontext);
// Every room with a glare rating against its limit; one table over as many pages as it takes.
[[nodiscard]] Kapitel ugrKapitel(const BerichtKontext &kontext);
[[nodiscard]] bool hatUgrDaten(const BerichtKontext &kontext);

// The rating the room is judged by: the calculated one where there is one, else the one the
// planner entered.
[[nodiscard]] std::optional<double> ugrWert(const RaumModel &raum);

} // namespace bericht
