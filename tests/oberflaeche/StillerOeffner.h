#pragma once

#include "plattform/UrlOeffner.h"

// Opens nothing and says it did: pages may offer links without a desktop in tests.
struct StillerOeffner final : UrlOeffner
{
    bool oeffne(const QUrl &) override { return true; }
};
