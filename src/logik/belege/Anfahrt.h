#pragma once

#include "kern/Zahl.h"
#include "models/belege/RechnungPosition.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The travel line of an invoice: driven kilometres, the free kilometres taken off, priced per
// kilometre and raised to the minimum charge. Money in cents, distances in metres.
namespace anfahrt {

struct Tarif
{
    qint64 centProKm = 0;
    qint64 mindestCent = 0;
    qint64 freiKm = 0;
    // out and back: every trip counts twice
    bool hinUndZurueck = true;
};

// Straight-line distances are driven as 1.4 times as far.
inline constexpr double umwegFaktor = 1.4;

// The charged amount for `fahrten` trips of `strecke` metres each; nothing for no trip.
[[nodiscard]] std::optional<qint64> preisCent(qint64 streckeMeter, int fahrten, const Tarif &tarif);

// A point on the earth in degrees.
struct Ort
{
    double breite = 0;
    double laenge = 0;
};

// One way from the company to the site: routed, or estimated from the straight line.
struct RouteErgebnis
{
    double kilometer = 0;
    std::optional<int> fahrzeitMinuten;
    bool exakt = false;
    // "OpenRouteService", "Luftlinie geschätzt"
    QString quelle;
};

inline const QString quelleLuftlinie = QStringLiteral("Luftlinie geschätzt");

// What the travel line is really computed by, as the settings say it: a road route only when a
// routing service is there and has its key; a key alone routes nothing.
struct Verfahren
{
    // "Straßenroute" or "Luftlinie geschätzt"
    QString kurz;
    bool strasse = false;
    QString hinweis;
};
[[nodiscard]] Verfahren verfahren(bool routenplanerVorhanden, bool mitSchluessel);

// The great-circle distance on a sphere of 6371 km.
[[nodiscard]] double haversineKm(const Ort &start, const Ort &ziel);
// What the desktop uses without a routing service: the straight line times the detour factor.
[[nodiscard]] RouteErgebnis luftlinie(const Ort &start, const Ort &ziel);
// "Luftlinie geschätzt: 23,4 km einfach"
[[nodiscard]] QString berechnungsdetails(const RouteErgebnis &route);
// The invoice's travel line "Anfahrt": kilometres of all trips in "km", how the distance was
// found as its description, the tariff's price as its total; nothing for no trip.
[[nodiscard]] std::optional<RechnungPosition>
reisePosition(const RouteErgebnis &route, int fahrten, const Tarif &tarif);

} // namespace anfahrt
