#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

struct EingangsRechnungModel;

#include <optional>
#include <variant>

// The amounts of a supplier's invoice as typed: net and gross into each other at the VAT rate,
// the cash discount and its last day, and when the invoice is overdue. Exact in cents; a text
// that is no amount is refused, never read as 0.
namespace eingangsbetrag {

struct Betraege
{
    qint64 nettoInCent = 0;
    qint64 mwstInCent = 0;
    qint64 bruttoInCent = 0;
    // 1 % = 100
    qint64 satzBasispunkte = 0;
    bool operator==(const Betraege &) const = default;
};

// An empty rate is 19 %; an empty amount 0. Net plus VAT is always the gross.
[[nodiscard]] std::variant<Betraege, QString> ausNetto(const QString &netto, const QString &satz);
[[nodiscard]] std::variant<Betraege, QString> ausBrutto(const QString &brutto, const QString &satz);

// `skontoBasispunkte` of the gross, half away from zero: 2 % of 119,00 € is 2,38 €.
[[nodiscard]] qint64 skontoBetrag(qint64 bruttoInCent, qint64 skontoBasispunkte);
// The last day the discount may be taken: the invoice's day plus `tage` calendar days, whatever
// its time of day or a change to summer time; none for 0 days.
[[nodiscard]] std::optional<QDate> skontoLetzterTag(const QDate &rechnungsdatum, qint64 tage);
// Inside the window through the whole of its last day.
[[nodiscard]] bool imSkontoFenster(const QDate &letzterTag, const QDateTime &jetzt);
// Paid on its due day is on time: overdue from the day after.
[[nodiscard]] bool ueberfaellig(const QDate &faelligAm, const QDate &heute);

// The invoice's deadline: the start of its last day, for the record's `skontoFristAm`.
[[nodiscard]] std::optional<QDateTime> skontoFristAm(const QDateTime &rechnungsdatum, qint64 tage);
// A rate above 0, a deadline, neither paid nor cancelled (nothing left to take a discount
// from), and `jetzt` within the deadline's day or before it.
[[nodiscard]] bool imSkontoFenster(const EingangsRechnungModel &r, const QDateTime &jetzt);
// Still open and its due day past.
[[nodiscard]] bool ueberfaellig(const EingangsRechnungModel &r, const QDateTime &jetzt);

} // namespace eingangsbetrag
