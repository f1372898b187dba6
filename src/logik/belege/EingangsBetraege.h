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

// What a sheet keeps as typed of a supplier document's amounts, so an entry survives the sheet
// being closed and a refused text stays on screen: net, rate, gross, cash discount and its days.
struct Eingaben
{
    QString netto;
    QString satz = QStringLiteral("19");
    QString brutto;
    QString skonto;
    QString frist;
    // why the amounts or the discount typed cannot be read; the page saves nothing then
    QString betragFehler;
    QString skontoFehler;
    [[nodiscard]] QString fehler() const
    {
        return betragFehler.isEmpty() ? skontoFehler : betragFehler;
    }
};

// "1190,00": the amount fields' form
[[nodiscard]] QString feldText(qint64 cent);
// The texts as a document holds its amounts: none for an amount of 0, the rate as it reads
// (7,5 stays 7,5: rounded here it would be stored rounded on the next edit).
[[nodiscard]] Eingaben eingabenAus(
    qint64 nettoInCent, qint64 bruttoInCent, double satz, double skontoProzent, qint64 fristTage);
template <typename T> [[nodiscard]] Eingaben eingabenAus(const T &b)
{
    return eingabenAus(b.nettoSummeInCent,
                       b.bruttoSummeInCent,
                       b.mehrwertsteuerProzent,
                       b.skontoProzent,
                       b.skontoFristTage);
}
// The typed net (with the rate) or gross read; the other amount's text follows, an emptied net
// empties the gross too (a document without a net has no gross). A text that reads as no
// amount leaves the document as it is and names why in `betragFehler`.
[[nodiscard]] std::optional<Betraege> lies(Eingaben &e, bool ausNetto);
// The discount's rate in basis points; none and `skontoFehler` when it is no rate of 0 to 100 %.
[[nodiscard]] std::optional<qint64> liesSkonto(Eingaben &e);

// The typed discount onto the document: its rate and days, and where the document keeps them
// its amount of the gross and its last day after the invoice's date.
template <typename T> void skontoIn(Eingaben &e, T &b)
{
    const std::optional<qint64> bp = liesSkonto(e);
    if (bp) {
        b.skontoProzent = double(*bp) / 100.0;
        if constexpr (requires { b.skontoBetragInCent; })
            b.skontoBetragInCent = skontoBetrag(b.bruttoSummeInCent, *bp);
    }
    b.skontoFristTage = e.frist.trimmed().toLongLong();
    if constexpr (requires { b.skontoFristAm; })
        b.skontoFristAm = skontoFristAm(b.rechnungsdatum, b.skontoFristTage);
}
// The typed amounts onto the document after the net or the rate (`ausNetto`) or the gross was
// typed; the discount follows the new gross.
template <typename T> void betraegeIn(Eingaben &e, T &b, bool ausNetto)
{
    if (const std::optional<Betraege> w = lies(e, ausNetto)) {
        b.nettoSummeInCent = w->nettoInCent;
        b.mwstInCent = w->mwstInCent;
        b.bruttoSummeInCent = w->bruttoInCent;
        b.mehrwertsteuerProzent = double(w->satzBasispunkte) / 100.0;
    }
    skontoIn(e, b);
}

} // namespace eingangsbetrag
