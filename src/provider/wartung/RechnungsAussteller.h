#pragma once

#include <QDate>
#include <QFuture>
#include <QString>

#include <optional>

// One due period of a maintenance contract, as an invoice is issued for it.
struct WartungsPeriode
{
    QString vertragId;
    // the due date that opens the period; with the contract it names the period
    QDate faelligAm;
    bool operator==(const WartungsPeriode &) const = default;
};

// Issues the invoice of a contract period; the invoice area implements it. Invoices carry their
// period, so the area can say which period already has one.
class RechnungsAussteller
{
public:
    virtual ~RechnungsAussteller() = default;
    // The new invoice's id, or a failure.
    [[nodiscard]] virtual QFuture<QString> stelleAus(const WartungsPeriode &periode) = 0;
    // The id of an invoice already issued for the period, nothing when there is none. Asked
    // before every issue, so a period whose reservation went stale after its invoice was
    // issued (the device stopped before it could note it) is not invoiced again.
    [[nodiscard]] virtual QFuture<std::optional<QString>>
    vorhandene(const WartungsPeriode &periode) = 0;
};
