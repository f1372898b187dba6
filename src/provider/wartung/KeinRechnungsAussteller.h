#pragma once

#include "kern/Fehler.h"
#include "provider/wartung/RechnungsAussteller.h"

// Stands in while the application has no invoice area: no invoice is issued, so every period
// reserved for one is given back and stays due.
class KeinRechnungsAussteller final : public RechnungsAussteller
{
public:
    QFuture<QString> stelleAus(const WartungsPeriode &) override
    {
        return QtFuture::makeExceptionalFuture<QString>(std::make_exception_ptr(
            Fehler(QStringLiteral("Rechnungen können noch nicht erstellt werden."))));
    }
    QFuture<std::optional<QString>> vorhandene(const WartungsPeriode &) override
    {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
};
