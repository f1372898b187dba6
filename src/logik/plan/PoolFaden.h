#pragma once

#include <functional>

namespace plan {

// Runs `arbeit` on a thread of the global pool and waits for it. Qt's raster engine splits every
// larger fill into pieces for that pool unless it already runs on one of its threads; on a floor
// of thousands of fills the hand-offs cost several times the drawing itself. Drawn here, the
// same fills run in one piece. With no free thread the caller draws itself.
void aufPoolFaden(const std::function<void()> &arbeit);

} // namespace plan
