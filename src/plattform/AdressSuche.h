#pragma once

#include "plattform/geo/GeoPosition.h"

#include <QFuture>
#include <QString>

// A geocoding search service. Failures (no connection, time-out, an answer that is not the
// expected JSON) arrive as an empty result, never as an error.
class AdressSuche
{
public:
    virtual ~AdressSuche() = default;
    [[nodiscard]] virtual QFuture<AdressTreffer> suche(const QString &text) = 0;
};
