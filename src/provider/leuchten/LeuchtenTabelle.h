#pragma once

#include "models/leuchte/LeuchteModel.h"
#include "plattform/Datenbank.h"

#include <QList>
#include <QString>

// The luminaire library file `leuchten.db`: one table `leuchten`, one row per luminaire type.
// Each write stamps the row with the user signed in at the time, so a device shared by two
// accounts shows each only their own imports beside the standard luminaires.
namespace leuchten {

inline constexpr char16_t dateiName[] = u"leuchten.db";

// Built once; later versions keep every step.
[[nodiscard]] const DatenbankSchema &schema();

// The visible rows, newest import first. One unreadable row fails the whole read (Fehler), so
// that a damaged file is reported rather than shown with types silently missing.
[[nodiscard]] QList<LeuchteModel> ladeAlle(const Datenbank &db, const QString &nutzerId);
// Replaces the row of the same id as a whole, owner included.
void speichere(Datenbank &db, const LeuchteModel &leuchte, const QString &nutzerId);
void loesche(Datenbank &db, const QString &id);
// Whether a row of this id exists, whoever's import it is.
[[nodiscard]] bool vorhanden(const Datenbank &db, const QString &id);
void loescheNichtStandard(Datenbank &db);
// Adds the standard luminaires whose id is missing; rows under their ids are never overwritten.
void seedStandardleuchten(Datenbank &db);

// The five built-in types: the exit sign and the four LED strips.
[[nodiscard]] QList<LeuchteModel> standardleuchten();

} // namespace leuchten
