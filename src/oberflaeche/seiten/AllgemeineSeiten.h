#pragma once

class DebugFlags;
class Router;
class UrlOeffner;

namespace seiten {

// Registers the pages reachable without an area of their own with the router: imprint, terms,
// privacy and the debug settings.
void registriereSeiten(Router &router, DebugFlags &debugFlags, UrlOeffner &urlOeffner);

} // namespace seiten
