#pragma once

#include "kern/Fehler.h"
#include "models/reisen/ReiseZeilen.h"
#include "plattform/Datenbank.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <exception>
#include <optional>

// The staff file: attendance days, working-time accounts and their bookings, business trips
// and company cars, leave requests with sick days and the yearly leave accounts, correction
// requests, deployment appointments, the members' emergency contacts, personnel-file
// documents, trainings, appraisal talks with their goals and the company's applicants. Times are
// instants in UTC, each day names the zone whose calendar day it is.
namespace personaldb {

inline constexpr int schemaVersion = 9;
[[nodiscard]] const DatenbankSchema &schema();

// Reading and writing the file's columns. A text column reads as "" when NULL; Qt binds a null
// QString as NULL, which the NOT NULL columns refuse, so a text written goes through `alsText`;
// an absent optional text or time is written as a typed NULL, a time as an instant in UTC.
[[nodiscard]] QString textSpalte(const QVariantMap &zeile, const QString &spalte);
[[nodiscard]] std::optional<QString> optionalSpalte(const QVariantMap &zeile,
                                                    const QString &spalte);
// the record rows' own, one writing of texts for every local table
using reisezeilen::alsText;
using reisezeilen::textOderNull;
[[nodiscard]] QVariant zeitOderNull(const std::optional<QDateTime> &zeit);

// The rows of one table of the file that the signed-in user sees: his company's, or without a
// company his own by `uidSpalte` (kept all the same, so what he made then is there at the next
// start). `tabelle`, `uidSpalte` and `ordnung` are the caller's constants, never outside input.
[[nodiscard]] QList<QVariantMap> sichtbareZeilen(Datenbank &db,
                                                 const QString &tabelle,
                                                 const QString &uidSpalte,
                                                 const QString &uid,
                                                 const QString &schluessel,
                                                 const QString &ordnung = {});

// Those rows read into records, or the reason they could not be read (then no records).
template <typename T, typename Leser>
[[nodiscard]] std::optional<QString> sichtbareLesen(QList<T> &liste,
                                                    Datenbank &db,
                                                    const QString &tabelle,
                                                    const QString &uidSpalte,
                                                    const QString &uid,
                                                    const QString &schluessel,
                                                    const QString &ordnung,
                                                    Leser leser)
{
    try {
        for (const QVariantMap &z :
             sichtbareZeilen(db, tabelle, uidSpalte, uid, schluessel, ordnung))
            liste.append(leser(z));
    } catch (const std::exception &e) {
        liste.clear();
        return fehlerText(e);
    }
    return std::nullopt;
}

} // namespace personaldb
