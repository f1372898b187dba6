#pragma once

#include "logik/belege/AngebotZuAuftrag.h"

#include <QFuture>
#include <QString>

#include <optional>

// An order as the order store answers: its id for the route, its number for the notice.
struct AngelegterAuftrag
{
    QString id;
    QString nummer;
    bool operator==(const AngelegterAuftrag &) const = default;
};

// The order store as quotes reach it: it numbers and stores a confirmed order, knows which
// quote an order came from, and cancels an order with its quote.
class AuftragsAblage
{
public:
    virtual ~AuftragsAblage() = default;
    [[nodiscard]] virtual QFuture<AngelegterAuftrag>
    auftragAnlegen(const AuftragsEntwurf &entwurf) = 0;
    // The live (not cancelled) order made from the quote, if there is one.
    [[nodiscard]] virtual std::optional<AngelegterAuftrag>
    auftragZuAngebot(const QString &angebotId) const = 0;
    [[nodiscard]] virtual QFuture<void> auftragStornieren(const QString &auftragId,
                                                          const QString &grund) = 0;
};
