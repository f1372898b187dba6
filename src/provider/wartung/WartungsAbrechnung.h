#pragma once

#include "provider/bereich/BereichsArt.h"
#include "provider/wartung/RechnungsAussteller.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

template <typename T> class QPromise;
class Dokumente;
class Uhr;

// Invoices a contract period exactly once across all devices: a device first reserves the
// period in a cloud transaction keyed by contract and period, and only the device that got the
// reservation issues the invoice. Offline, or when another device holds the period, nothing is
// issued. A failed invoice releases the period for the next attempt.
class WartungsAbrechnung : public QObject
{
public:
    struct Dienste
    {
        Dokumente &dokumente;
        Uhr &uhr;
        std::function<BereichsNutzer()> nutzer;
        RechnungsAussteller &aussteller;
    };

    explicit WartungsAbrechnung(Dienste dienste, QObject *parent = nullptr);

    // The reservation document of a period: the company's, or the user's own without one.
    [[nodiscard]] static QString reservierungsPfad(const BereichsNutzer &nutzer,
                                                   const WartungsPeriode &periode);

    // The id of the invoice issued here; nothing when this device did not issue one. Never
    // fails.
    [[nodiscard]] QFuture<std::optional<QString>> rechneAb(const WartungsPeriode &periode);

private:
    void stelleAus(const WartungsPeriode &periode,
                   const QString &pfad,
                   const std::shared_ptr<QPromise<std::optional<QString>>> &versprechen);

    Dienste m_dienste;
};
