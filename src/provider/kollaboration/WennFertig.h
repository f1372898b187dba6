#pragma once

#include "plattform/Fortsetzung.h"

// The old names of the continuation helper, kept while callers move to `fortsetzung`.
namespace kollaboration {
using fortsetzung::GehaltenesVersprechen;
using fortsetzung::wennFertig;
using fortsetzung::wertOder;
} // namespace kollaboration
