#include "logik/planung/StripeAbschlussWahl.h"

#include "kern/Runden.h"
#include "kern/Zahl.h"

namespace {

constexpr int warmweissStripeK = 3000;
// no room is higher; beyond it a typed height is taken as a slip
constexpr double hoechsteStripeHoeheM = 100;

} // namespace

StripeAbschlussWahl
StripeAbschlussWahl::neu(double lichtstromProMeterLm, double laengeM, double standardMontagehoeheM)
{
    StripeAbschlussWahl w;
    w.lichtstromProMeterLm = lichtstromProMeterLm;
    w.laengeM = laengeM;
    w.standardMontagehoeheM = standardMontagehoeheM;
    w.montagehoeheText = runden::deutsch(standardMontagehoeheM, 2);
    return w;
}

qint64 StripeAbschlussWahl::lichtstromGesamtLm() const
{
    const double proMeter =
        cctK == warmweissStripeK ? lichtstromProMeterLm * lumenFaktor3000K : lichtstromProMeterLm;
    return runden::ganz(proMeter * laengeM);
}

zeichnen::StripeAbschluss StripeAbschlussWahl::ergebnis() const
{
    zeichnen::StripeAbschluss a;
    a.cctK = cctK;
    a.schaltbarkeit = schaltbarkeit;
    a.mitAbdeckung = mitAbdeckung;
    a.montagehoeheM =
        zahl::oderStandard(montagehoeheText, standardMontagehoeheM, 0, hoechsteStripeHoeheM);
    return a;
}
