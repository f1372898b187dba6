#pragma once

#include "plattform/UrlOeffner.h"

#include <QList>
#include <QUrl>

// Opens nothing and says it did: pages may offer links without a desktop in tests. What the
// pages asked to open is kept, so a test can read the papers they printed.
struct StillerOeffner final : UrlOeffner
{
    QList<QUrl> geoeffnet;
    bool oeffne(const QUrl &url) override
    {
        geoeffnet << url;
        return true;
    }
};
