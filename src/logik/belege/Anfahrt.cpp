#include "logik/belege/Anfahrt.h"

#include "kern/Id.h"
#include "kern/Zahl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace anfahrt {

std::optional<qint64> preisCent(qint64 streckeMeter, int fahrten, const Tarif &tarif)
{
    if (fahrten <= 0 || streckeMeter < 0)
        return std::nullopt;
    constexpr qint64 meterProKm = 1000;
    const qint64 wege = tarif.hinUndZurueck ? 2 : 1;
    // Kilometres are charged in whole metres, so 12.5 km at 80 ct/km is exactly 1000 ct.
    const qint64 meter =
        std::max<qint64>(0, streckeMeter * fahrten * wege - tarif.freiKm * meterProKm);
    const qint64 cent = (meter * tarif.centProKm + meterProKm / 2) / meterProKm;
    return std::max(cent, tarif.mindestCent);
}

double haversineKm(const Ort &start, const Ort &ziel)
{
    constexpr double erdradiusKm = 6371.0;
    constexpr double grad = std::numbers::pi / 180.0;
    const double dBreite = (ziel.breite - start.breite) * grad;
    const double dLaenge = (ziel.laenge - start.laenge) * grad;
    const double a = std::sin(dBreite / 2) * std::sin(dBreite / 2)
        + std::cos(start.breite * grad) * std::cos(ziel.breite * grad) * std::sin(dLaenge / 2)
            * std::sin(dLaenge / 2);
    return 2 * erdradiusKm * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

RouteErgebnis luftlinie(const Ort &start, const Ort &ziel)
{
    return {haversineKm(start, ziel) * umwegFaktor, std::nullopt, false, quelleLuftlinie};
}

QString berechnungsdetails(const RouteErgebnis &route)
{
    return route.quelle + QStringLiteral(": ") + zahl::anzeige(route.kilometer, 1)
        + QStringLiteral(" km einfach");
}

std::optional<RechnungPosition>
reisePosition(const RouteErgebnis &route, int fahrten, const Tarif &tarif)
{
    const auto cent = preisCent(std::llround(route.kilometer * 1000.0), fahrten, tarif);
    if (!cent || *cent <= 0)
        return std::nullopt;
    const int wege = fahrten * (tarif.hinUndZurueck ? 2 : 1);
    RechnungPosition p;
    p.id = ids::uuid();
    p.typ = RechnungPositionsTyp::anfahrt;
    p.bezeichnung = QStringLiteral("Anfahrt");
    p.beschreibung = berechnungsdetails(route);
    p.menge = std::round(route.kilometer * wege * 10.0) / 10.0;
    p.einheit = QStringLiteral("km");
    p.gesamtInCent = *cent;
    return p;
}

Verfahren verfahren(bool routenplanerVorhanden, bool mitSchluessel)
{
    if (routenplanerVorhanden && mitSchluessel)
        return {u"Straßenroute"_s, true, u"Die Anfahrt wird über die Straßenroute berechnet."_s};
    if (mitSchluessel)
        return {quelleLuftlinie,
                false,
                u"Der Schlüssel ist gespeichert, diese Version plant aber keine Route: die Anfahrt "
                u"wird aus der Luftlinie mit Umwegfaktor geschätzt."_s};
    return {quelleLuftlinie,
            false,
            u"Ohne Routenplanung wird die Anfahrt aus der Luftlinie mit Umwegfaktor geschätzt."_s};
}

} // namespace anfahrt
