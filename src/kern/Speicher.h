#pragma once

// Giving freed heap back to the system. The C library keeps what was freed for the next
// allocation and hands back only the free top of each arena: after a large project was read,
// written or downloaded, hundreds of megabytes of buffers freed by the workers stayed resident
// while the application itself held a third of that.
namespace speicher {

// Hands every free page of every arena back, in a worker behind the UI thread; a request while
// one is waiting to run is answered by that one. Callable from any thread.
void freiesZurueckgeben();

} // namespace speicher
