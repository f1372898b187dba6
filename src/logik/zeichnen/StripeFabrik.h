#pragma once

#include "kern/Ergebnis.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/StripeGruppeModel.h"

#include <QList>
#include <QPointF>

struct LeuchteModel;

// Makes an LED strip and its support placements from a drawn polyline.
namespace zeichnen {

// What the strip dialog chose.
struct StripeAbschluss
{
    int cctK = 4000;
    StripeSchaltbarkeit schaltbarkeit = StripeSchaltbarkeit::einfarbig;
    double montagehoeheM = 3;
    bool mitAbdeckung = false;

    bool operator==(const StripeAbschluss &) const = default;
};

struct StripeErzeugung
{
    StripeGruppeModel gruppe;
    // spelled from the global namespace: engine code has its own placement type
    QList<::LeuchtenInstanz> stuetzstellen;
};

// Support points about every 0.1 m, centred in equal parts of each segment, turned along it.
// Fewer than two points give no value and the reason: live anchor drags call this for stored
// strips, which may hold a single point, and must not throw.
[[nodiscard]] Ergebnis<StripeErzeugung> stripeErzeugen(const StripeAbschluss &abschluss,
                                                       const QList<QPointF> &punktePx,
                                                       const LeuchteModel &variante);

} // namespace zeichnen
