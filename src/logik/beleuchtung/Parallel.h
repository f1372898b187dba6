#pragma once

#include <functional>

// Work split into chunks whose boundaries depend only on the amount of work, never on the
// number of threads: every result element is computed by the same operations in the same
// order on any machine, so results are identical on every run and core count.
namespace beleuchtung {

// Threads used when the caller passes 0: the machine's cores.
[[nodiscard]] int standardThreads();

// Below about this many elementary steps a loop is done on the calling thread: waking the
// pool costs more than it saves, the more so on a busy machine.
constexpr long long kleineArbeit = 2'000'000;

// The threads worth using for `aufwand` steps: 1 for small work, else `threads`.
[[nodiscard]] inline int threadsFuer(long long aufwand, int threads)
{
    return aufwand < kleineArbeit ? 1 : threads;
}

// Calls `arbeit(anfang, ende)` for the chunks [k·stueck, min((k+1)·stueck, anzahl)) on up to
// `threads` threads and returns when all are done. `arbeit` must only write outputs of its
// own chunk and must not throw.
void parallelFuer(long long anzahl,
                  long long stueck,
                  int threads,
                  const std::function<void(long long anfang, long long ende)> &arbeit);

} // namespace beleuchtung
