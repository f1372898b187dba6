#pragma once

#include "plattform/Datenbank.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// The staff file: attendance days, working-time accounts and their bookings, business trips
// and company cars, leave requests with sick days and the yearly leave accounts, correction
// requests and deployment appointments. Times are instants in UTC, each day names the zone whose
// calendar day it is.
namespace personaldb {

inline constexpr int schemaVersion = 5;
[[nodiscard]] const DatenbankSchema &schema();

// The rows of one table of the file that the signed-in user sees: his company's, or without a
// company his own by `uidSpalte` (kept all the same, so what he made then is there at the next
// start). `tabelle`, `uidSpalte` and `ordnung` are the caller's constants, never outside input.
[[nodiscard]] QList<QVariantMap> sichtbareZeilen(Datenbank &db,
                                                 const QString &tabelle,
                                                 const QString &uidSpalte,
                                                 const QString &uid,
                                                 const QString &schluessel,
                                                 const QString &ordnung = {});

} // namespace personaldb
