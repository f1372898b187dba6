#pragma once

#include "plattform/Datenbank.h"

// The staff file: attendance days, working-time accounts and their bookings, business trips
// and company cars, leave requests with sick days and the yearly leave accounts, correction
// requests and deployment appointments. Times are instants in UTC, each day names the zone whose
// calendar day it is.
namespace personaldb {

inline constexpr int schemaVersion = 5;
[[nodiscard]] const DatenbankSchema &schema();

} // namespace personaldb
