#pragma once

// Giving freed heap back to the system. The C library keeps what was freed for the next
// allocation and hands back only the free top of each arena: after a large project was read,
// written or downloaded, hundreds of megabytes of buffers freed by the workers stayed resident
// while the application itself held a third of that.
namespace speicher {

// Hands every free page of every arena back once a second has passed without another request,
// in a thread of its own behind the UI thread: the steps of one change (the row's save, the
// upload, the save of the cloud's version) each need the buffers of the one before, and pages
// given back between them would only be faulted in again. Callable from any thread.
void freiesZurueckgeben();

} // namespace speicher
