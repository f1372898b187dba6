#pragma once

// Giving freed heap back to the system. The C library keeps what was freed for the next
// allocation and hands back only the free top of each arena: after a large project was read,
// written or downloaded, hundreds of megabytes of buffers freed by the workers stayed resident
// while the application itself held a third of that.
namespace speicher {

// Lets each arena give back its free top as soon as it is more than a few megabytes: the C
// library's trim hands back the top of the main arena only, and its own threshold, grown with
// the largest block freed to twice that (up to 64 MB), kept a worker's top of 17 MB resident
// after a large project's write. Blocks up to 32 MB stay in the arenas, as they would once the
// first large text was freed. Called once before the first worker starts.
void einrichten();

// Hands every free page of every arena back once a second has passed without another request,
// in a thread of its own behind the UI thread: the steps of one change (the row's save, the
// upload, the save of the cloud's version) each need the buffers of the one before, and pages
// given back between them would only be faulted in again. The pages of the database files read
// through their mapping go back to the system's file cache with them. Callable from any thread.
void freiesZurueckgeben();

} // namespace speicher
