#pragma once

#include <QString>

#include <array>

// The return addresses of a thread's stack at one moment: cheap to take where an error is
// raised, named only when someone reads them (an error log block), which few errors reach.
struct StapelRahmen
{
    static constexpr int maxRahmen = 48;
    std::array<void *, maxRahmen> adressen {};
    int anzahl = 0;
};

// The call stack of the calling thread; `auslassen` drops that many innermost frames (the
// helpers that asked).
[[nodiscard]] StapelRahmen aktuelleRahmen(int auslassen = 0);
// One frame per line, "#0 …" the innermost kept.
[[nodiscard]] QString stapelText(const StapelRahmen &rahmen);

// The call stack of the calling thread as text, for error log blocks.
[[nodiscard]] QString aktuellerStapel(int auslassen = 0);
