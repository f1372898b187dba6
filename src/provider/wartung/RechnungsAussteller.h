#pragma once

#include <QDate>
#include <QFuture>
#include <QString>

// One due period of a maintenance contract, as an invoice is issued for it.
struct WartungsPeriode
{
    QString vertragId;
    // the due date that opens the period; with the contract it names the period
    QDate faelligAm;
    bool operator==(const WartungsPeriode &) const = default;
};

// Issues the invoice of a contract period; the invoice area implements it. The future holds
// the new invoice's id, or fails.
class RechnungsAussteller
{
public:
    virtual ~RechnungsAussteller() = default;
    [[nodiscard]] virtual QFuture<QString> stelleAus(const WartungsPeriode &periode) = 0;
};
