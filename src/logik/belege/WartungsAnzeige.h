#pragma once

#include "models/belege/WartungsvertragModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <variant>

// What the maintenance pages show and how they read what is typed, as plain functions so the
// pages only assemble widgets.
namespace wartungsanzeige {

// "49,90 €": two decimals, decimal comma, no thousands separator.
[[nodiscard]] QString betrag(qint64 cent);
// "2" for whole quantities, else two decimals with a point ("2.50").
[[nodiscard]] QString menge(double wert);
// "2" or "2,5": what the line dialog shows for a stored quantity.
[[nodiscard]] QString mengeEingabe(double wert);
// "3 aktiv · 5 insgesamt"
[[nodiscard]] QString untertitel(const QList<WartungsvertragModel> &vertraege);
// "Keine fälligen Verträge", "1 Rechnung erzeugt", "4 Rechnungen erzeugt"; with failures
// "0 Rechnungen erzeugt, 1 fehlgeschlagen".
[[nodiscard]] QString generierungsHinweis(int faellig, int erzeugt, int fehlgeschlagen = 0);
// What a contract's card says of its invoices: "3 Rechnungen erzeugt", or, when the last due
// check failed to invoice it, "Rechnung nicht erstellt: " and why.
[[nodiscard]] QString rechnungen(int erzeugt, const QString &fehler);

struct Faelligkeit
{
    QString text;
    // overdue while active
    bool warnung = false;
    // any overdue contract
    bool betont = false;
    bool operator==(const Faelligkeit &) const = default;
};
// Whole days to the due date, cut toward zero: "überfällig (1 T.)", "heute fällig",
// "in 3 Tagen"; "—" for a contract that is not active.
[[nodiscard]] Faelligkeit faelligkeit(const WartungsvertragModel &vertrag, const QDateTime &jetzt);

// Euros typed by a user ("12,50", "0.333") in cents, half away from zero; thousands
// separators are not read. Nothing for anything else.
[[nodiscard]] std::optional<qint64> euroEingabe(const QString &text);

// What the line dialog holds.
struct PositionsEingabe
{
    QString bezeichnung;
    QString beschreibung;
    QString menge;
    QString einheit;
    QString einzelpreis;
};
// The line made of the dialog's texts, on `basis` (the edited line, or a new one): or the
// notice naming the required fields.
[[nodiscard]] std::variant<RechnungPosition, QString> position(const PositionsEingabe &eingabe,
                                                               const RechnungPosition &basis);

// What the new-contract dialog holds.
struct VertragsEingabe
{
    QString bezeichnung;
    QString kunde;
    QString kundenEmail;
    VertragsIntervall intervall = VertragsIntervall::jaehrlich;
    QDateTime start;
    QString positionsBezeichnung;
    QString betrag;
};
// A new active contract with one flat-rate line, first due at its start; or the notice.
[[nodiscard]] std::variant<WartungsvertragModel, QString> neuerVertrag(const VertragsEingabe &e);

} // namespace wartungsanzeige
