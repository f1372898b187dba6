#pragma once

#include "models/arbeitszeit/EinsatzTermin.h"
#include "oberflaeche/design/AppDesign.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <functional>

class QWidget;

// What the deployment plan and my appointments share: the week from Monday to Monday, its
// navigator and the card of one day.
namespace terminwoche {

// the Monday of the calendar week (Monday to Sunday) holding `tag`
[[nodiscard]] QDate montagDerWoche(const QDate &tag);
// From Monday's midnight to the next Monday's, whatever the clocks do in between.
[[nodiscard]] TerminZeitraum zeitraum(const QDate &montag, const QTimeZone &zone);
// "12.05. – 18.05."
[[nodiscard]] QString bereichText(const QDate &montag);
// "1 Termin", "3 Termine"
[[nodiscard]] QString anzahlText(qsizetype n);
// "ganztägig" or "08:00–12:00"
[[nodiscard]] QString zeitText(const EinsatzTermin &t, const QTimeZone &zone);
// the appointments of `alle` that overlap `tag`, by start
[[nodiscard]] QList<EinsatzTermin>
amTag(const QList<EinsatzTermin> &alle, const QDate &tag, const QTimeZone &zone);

// Back, the range, "Heute" and forward; `gewaehlt` gets the new Monday.
[[nodiscard]] QWidget *navigator(const QDate &montag,
                                 const QDate &heute,
                                 std::function<void(QDate)> gewaehlt,
                                 QWidget *eltern);

// planned teal, confirmed green, cancelled grey
[[nodiscard]] Ton statusTon(TerminStatus status);

// The head of a day's card: weekday, date ("  · heute" on today's) and the count; `plus` (may
// be null) stands at its right.
[[nodiscard]] QWidget *
tagesKopf(const QDate &tag, bool heute, qsizetype anzahl, QWidget *plus, QWidget *eltern);

// One appointment as a pressable card: the time or "ganztägig", the place, the title and, in
// the full form, the fitters (`name` of a member number) and the project. The extra lines of
// `zusatz` follow the title.
[[nodiscard]] QWidget *terminKarte(const EinsatzTermin &t,
                                   const QTimeZone &zone,
                                   const QStringList &zusatz,
                                   std::function<void()> oeffnen,
                                   QWidget *eltern);

} // namespace terminwoche
