#pragma once

#include "kern/json/Schema.h"

#include <QDateTime>

namespace json {

// A date-time as ISO text for `Schema::feld`; text that is no date is an error.
struct IsoZeit
{
    static QDateTime lese(const Json &j, const LeseKontext &k);
    static Json schreibe(const QDateTime &w);
};

} // namespace json
