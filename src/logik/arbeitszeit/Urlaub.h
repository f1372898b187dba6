#pragma once

#include "models/arbeitszeit/UrlaubsAntrag.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Leave without a store: working days of a range, the year's remaining leave and the sick-day
// balance of the last 365 days.
namespace urlaub {

// Monday to Friday that are no public holiday of the state (two-letter code; "" leaves the
// nationwide holidays only), both days included; 0 when `bis` lies before `von`. A range
// across New Year takes each year's holidays.
[[nodiscard]] int arbeitstageZwischen(const QDate &von, const QDate &bis, const QString &land);

// "yyyy-MM-dd" with the year padded to four digits; none for any other text.
[[nodiscard]] std::optional<QDate> datumVon(const QString &text);
[[nodiscard]] QString datumText(const QDate &datum);

// The working days of a request that fall in `jahr`: leave is taken against the year of the
// day it is taken on, so a request over New Year is split between the two years.
[[nodiscard]] int arbeitstageImJahr(const UrlaubsAntrag &antrag, int jahr, const QString &land);

// Whether approved leave of this kind counts against the entitlement.
[[nodiscard]] bool zaehltGegenAnspruch(UrlaubsArt art);

// The year's balance from the year's account (entitlement and carry-over), else
// `anspruchOhneKonto`, and the employee's own approved requests of the kinds that count.
[[nodiscard]] ResturlaubsSaldo saldo(int jahr,
                                     const std::optional<ResturlaubsKonto> &konto,
                                     int anspruchOhneKonto,
                                     const QList<UrlaubsAntrag> &eigene,
                                     const QString &land);

// The days carried into `jahr` from the year before and the day they lapse, by the member's
// rule: "verfaellt_31_12" carries nothing, "kein_verfall" carries all without end, any other
// rule ("verfaellt_31_03", none) carries all until 31 March. Lapsing needs the employer's
// notice under the case law, so the balance keeps counting them; the date is a reminder.
struct Uebertrag
{
    double tage = 0;
    std::optional<QDate> verfaelltAm;
};
[[nodiscard]] Uebertrag
uebertrag(int jahr, double vorjahresRest, const std::optional<QString> &regel);

// Approved sick days whose first day lies within the 365 days before `jetzt`, of the employee
// named by his e-mail address or user id (trimmed, without regard to case).
[[nodiscard]] KrankheitsBilanz
krankheitsBilanz(const QList<UrlaubsAntrag> &alle, const QString &kennung, const QDateTime &jetzt);

// Approved absences of one month in working days, each day in the month it falls in.
struct MonatsAbwesenheit
{
    // Erholung, Sonderurlaub, Bildungsurlaub
    int urlaubTage = 0;
    int unbezahltTage = 0;
    int freizeitausgleichTage = 0;
    int krankTage = 0;

    friend bool operator==(const MonatsAbwesenheit &, const MonatsAbwesenheit &) = default;
};
[[nodiscard]] MonatsAbwesenheit
abwesenheitImMonat(const QList<UrlaubsAntrag> &antraege, int jahr, int monat, const QString &land);

// "20", "20,5", "-2,5": without a fraction no decimals, else one, after the decimal comma.
[[nodiscard]] QString tageText(double tage);
// "dd.MM.yyyy"; a text that is no date is shown as stored
[[nodiscard]] QString anzeigeDatum(const QString &datum);

} // namespace urlaub
