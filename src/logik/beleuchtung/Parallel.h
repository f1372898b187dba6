#pragma once

#include <functional>

// Work split into chunks whose boundaries depend only on the amount of work, never on the
// number of threads: every result element is computed by the same operations in the same
// order on any machine, so results are identical on every run and core count.
namespace beleuchtung {

// Threads used when the caller passes 0: the machine's cores.
[[nodiscard]] int standardThreads();

// Calls `arbeit(anfang, ende)` for the chunks [k·stueck, min((k+1)·stueck, anzahl)) on up to
// `threads` threads and returns when all are done. `arbeit` must only write outputs of its
// own chunk and must not throw.
void parallelFuer(long long anzahl,
                  long long stueck,
                  int threads,
                  const std::function<void(long long anfang, long long ende)> &arbeit);

} // namespace beleuchtung
