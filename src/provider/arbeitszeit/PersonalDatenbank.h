#pragma once

#include "plattform/Datenbank.h"

// The staff file: attendance days, working-time accounts and their bookings. Times are
// instants in UTC, each day names the zone whose calendar day it is.
namespace personaldb {

inline constexpr int schemaVersion = 1;
[[nodiscard]] const DatenbankSchema &schema();

} // namespace personaldb
