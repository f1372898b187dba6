#pragma once

class QThreadPool;

// Work the user does not wait for (a sync reading and hashing a project's file while the list
// is painted) runs on a pool of its own whose threads stand behind the UI thread, so on two
// cores it never keeps the UI thread from running. The threads of the global pool keep their
// priority for the work the user waits for: a thread cannot take its priority back once given
// up, without a right an ordinary user lacks.
namespace nachrang {

// The niceness of the pool's threads: the UI thread wins a core at once, and the work still
// gets most of one the UI thread leaves idle.
inline constexpr int niceness = 8;

// The pool; a task on it calls eintreten() first.
[[nodiscard]] QThreadPool *pool();

// Puts the calling pool thread at the pool's niceness, once per thread.
void eintreten();

// True on a thread of the pool: work it spreads stays on the pool (see verteile).
[[nodiscard]] bool hier();

// The calling thread's niceness; 0 where the system does not tell.
[[nodiscard]] int jetzt();

} // namespace nachrang
