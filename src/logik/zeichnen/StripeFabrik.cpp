#include "logik/zeichnen/StripeFabrik.h"

#include "kern/Id.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/leuchte/LeuchteModel.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace zeichnen {

namespace {

constexpr double stuetzAbstandM = 0.1;
// Variants dim their support points at this colour temperature by their own factor.
constexpr int warmweissK = 3000;

} // namespace

Ergebnis<StripeErzeugung> stripeErzeugen(const StripeAbschluss &abschluss,
                                         const QList<QPointF> &punktePx,
                                         const LeuchteModel &variante)
{
    if (punktePx.size() < 2)
        return Ergebnis<StripeErzeugung>::fehlgeschlagen(
            u"Stripe-Polygon braucht mindestens 2 Punkte, gefunden: "_s
            + QString::number(punktePx.size()));
    StripeErzeugung e;
    e.gruppe.id = ids::uuid();
    for (const QPointF &p : punktePx)
        e.gruppe.stuetzpunkteM.append(p / einheitenProMeter);
    e.gruppe.varianteLeuchtenId = variante.id;
    e.gruppe.cctK = abschluss.cctK;
    e.gruppe.setzeSchaltbarkeit(abschluss.schaltbarkeit);
    e.gruppe.montagehoeheM = abschluss.montagehoeheM;
    e.gruppe.mitAbdeckung = abschluss.mitAbdeckung;

    const double dimmung = abschluss.cctK == warmweissK ? variante.cct3000Faktor : 1.0;
    const QList<QPointF> &m = e.gruppe.stuetzpunkteM;
    for (qsizetype i = 0; i + 1 < m.size(); ++i) {
        const QPointF d = m[i + 1] - m[i];
        const double l = std::hypot(d.x(), d.y());
        if (l <= 0)
            continue;
        const auto n = static_cast<int>(std::round(l / stuetzAbstandM));
        const double winkel =
            d.isNull() ? 0.0 : std::atan2(d.y(), d.x()) * 180.0 / std::numbers::pi;
        for (int j = 0; j < n; ++j) {
            LeuchtenInstanz s;
            s.id = ids::uuid();
            s.leuchtenId = variante.id;
            s.position = m[i] + d * ((j + 0.5) / n);
            s.montagehoeheM = abschluss.montagehoeheM;
            s.rotationZ = winkel;
            s.dimmlevel = dimmung;
            s.lichtbandGruppenId = e.gruppe.id;
            s.istStripeStuetzstelle = true;
            e.stuetzstellen.append(s);
        }
    }
    Ergebnis<StripeErzeugung> ergebnis;
    ergebnis.gelesen = static_cast<int>(e.stuetzstellen.size());
    ergebnis.wert = std::move(e);
    return ergebnis;
}

} // namespace zeichnen
