#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <functional>

class QWidget;

namespace personalseiten {

// A calendar between `erster` and `letzter`, opened at `start` (moved into that range when it
// lies outside); "Übernehmen" hands the picked day to `gewaehlt`, "Abbrechen" nothing. The
// calendar, its two buttons and the dialog are named "personalKalender", "personalDatumOk",
// "personalDatumAbbrechen" and "personalDatumDialog".
void waehleDatum(QWidget *eltern,
                 const QString &titel,
                 const QDate &erster,
                 const QDate &letzter,
                 const QDate &start,
                 std::function<void(const QDate &)> gewaehlt);
// The same for a time of a record kept in `zone`: the picked day's midnight there goes to
// `gewaehlt`, and only while `eltern` lives.
void waehleTag(QWidget *eltern,
               const QString &titel,
               const QDate &erster,
               const QDate &letzter,
               const QDate &start,
               const QTimeZone &zone,
               std::function<void(const QDateTime &)> gewaehlt);

} // namespace personalseiten
