#pragma once

#include "models/belege/RechnungModel.h"
#include "models/belege/WartungsvertragModel.h"
#include "provider/wartung/RechnungsAussteller.h"

#include <functional>
#include <optional>

class RechnungListeNotifier;
class Uhr;

// Issues the invoice of a due maintenance period: the contract's template lines as new lines,
// its customer and tax settings, an introduction naming the contract. The invoice carries the
// contract and period, so a period is never invoiced twice.
class WartungsRechnungen final : public RechnungsAussteller
{
public:
    using VertragsQuelle = std::function<std::optional<WartungsvertragModel>(const QString &id)>;

    WartungsRechnungen(RechnungListeNotifier &rechnungen, Uhr &uhr);

    // The contracts are the maintenance area's, built after the invoices.
    void setzeVertragsQuelle(VertragsQuelle quelle) { m_vertraege = std::move(quelle); }

    QFuture<QString> stelleAus(const WartungsPeriode &periode) override;
    QFuture<std::optional<QString>> vorhandene(const WartungsPeriode &periode) override;

    // The invoice of one period as a new draft.
    [[nodiscard]] static RechnungModel
    entwurf(const WartungsvertragModel &v, const QDate &periode, const QDateTime &jetzt);

private:
    RechnungListeNotifier &m_rechnungen;
    Uhr &m_uhr;
    VertragsQuelle m_vertraege;
};
