#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

class Dokumente;
class QObject;
struct RechnungModel;

// The billing marks on the company's cloud copies of time-clock stamps and site material rows:
// the id of the invoice that billed a row, so that every reader of the time clock leaves it
// out. The invoice's own lines stay the record of what it billed; the marks follow them.
namespace stempelabrechnung {

// The rows an invoice bills: the sources of its hours and material lines.
struct Quellen
{
    QStringList stempelIds;
    QStringList materialIds;

    [[nodiscard]] bool leer() const { return stempelIds.isEmpty() && materialIds.isEmpty(); }
};
[[nodiscard]] Quellen quellenVon(const RechnungModel &rechnung);

// Marks every listed row as billed by the invoice, all in one batch or none (a row missing in
// the cloud fails the batch). Nothing happens without a company key, an invoice id or rows.
// A failure is logged and passed on.
QFuture<void> markiereAlsAbgerechnet(Dokumente &cloud,
                                     const QString &schluessel,
                                     const QString &rechnungId,
                                     const Quellen &quellen,
                                     QObject *kontext);

// Removes the invoice's mark from every stamp and material row that carries it (the field is
// deleted, never emptied: any value counts as billed). A failure is logged and passed on.
QFuture<void> entferneMarkierungenFuerRechnung(Dokumente &cloud,
                                               const QString &schluessel,
                                               const QString &rechnungId,
                                               QObject *kontext);

} // namespace stempelabrechnung
