#pragma once

#include <functional>

// Waiting on this thread's event loop until something holds, without spinning a core.
namespace warten {

// Processes this thread's events until `fertig` holds or `hoechstensMs` have passed; whether it
// held. Between events the thread sleeps in the event loop; a short tick wakes it for what no
// event announces (a future finished on another thread, a file another process wrote).
[[nodiscard]] bool bis(const std::function<bool()> &fertig, int hoechstensMs);

} // namespace warten
