#pragma once

#include "plattform/Fortsetzung.h"

// The old names of waiting for the cloud's answers, kept while callers move to `fortsetzung`.
namespace firma {
using fortsetzung::fehlerTextVon;
using fortsetzung::frage;
using fortsetzung::ZukunftWert;
} // namespace firma
