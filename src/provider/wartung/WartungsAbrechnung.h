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

// What an attempt to invoice a period came to.
struct AbrechnungsAusgang
{
    // the invoice issued here; none when this device issued none
    std::optional<QString> rechnungId;
    // why the invoice area could not issue it; empty unless that failed
    QString fehler;
    bool operator==(const AbrechnungsAusgang &) const = default;
};

// Invoices a contract period exactly once across all devices: a device first reserves the
// period in a cloud transaction keyed by contract and period, and only the device that got the
// reservation issues the invoice. Offline, or when another device holds the period, nothing is
// issued. A failed invoice releases the period for the next attempt.
//
// A reservation whose device stopped before it invoiced or released the period would hold it
// for good; after `reservierungsFristS` another attempt takes it over. Before any invoice is
// issued the invoice area is asked whether the period already has one, so a device that issued
// the invoice but could not note it is not followed by a second invoice.
class WartungsAbrechnung : public QObject
{
public:
    // Far longer than issuing takes (every cloud and invoice call has a limit of a minute), so a
    // device still at work is never overtaken; short enough that the next day's check invoices.
    static constexpr qint64 reservierungsFristS = 60 * 60;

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

    // The invoice issued here, or why the invoice area failed to issue it; neither when the
    // period was not this device's to invoice (offline, taken by another, invoiced already).
    // Never fails.
    [[nodiscard]] QFuture<AbrechnungsAusgang> rechneAb(const WartungsPeriode &periode);
    // Whether the period is noted as invoiced (here or on another device). Fails when the
    // cloud cannot be asked.
    [[nodiscard]] QFuture<bool> istAbgerechnet(const WartungsPeriode &periode);

private:
    using Versprechen = std::shared_ptr<QPromise<AbrechnungsAusgang>>;

    void pruefeVorhandene(const WartungsPeriode &periode,
                          const QString &pfad,
                          const QString &marke,
                          const Versprechen &versprechen);
    void stelleAus(const WartungsPeriode &periode,
                   const QString &pfad,
                   const QString &marke,
                   const Versprechen &versprechen);
    void vermerkeAbgerechnet(const QString &pfad, const QString &rechnungId);
    // Gives the period back, unless another attempt has taken the reservation over since.
    void gibFrei(const QString &pfad, const QString &marke);

    Dienste m_dienste;
};
