#pragma once

#include <QString>

// The call stack of the calling thread as text, one frame per line, for error log blocks.
// `auslassen` drops that many innermost frames (the helpers that asked).
[[nodiscard]] QString aktuellerStapel(int auslassen = 0);
