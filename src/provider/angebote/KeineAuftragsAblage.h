#pragma once

#include "provider/angebote/AuftragsAblage.h"

#include <QString>

// Until the order area is part of the application, a quote cannot become an order: the user
// is told so instead of getting an order that is stored nowhere.
class KeineAuftragsAblage final : public AuftragsAblage
{
public:
    QFuture<AngelegterAuftrag> auftragAnlegen(const AuftragsEntwurf &) override;
    std::optional<AngelegterAuftrag> auftragZuAngebot(const QString &) const override
    {
        return std::nullopt;
    }
    QFuture<void> auftragStornieren(const QString &, const QString &) override;
};
