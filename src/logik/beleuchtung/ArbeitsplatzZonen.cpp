#include "logik/beleuchtung/ArbeitsplatzZonen.h"

#include "kern/Id.h"

#include <clipper.hpp>
#include <cmath>

using namespace Qt::StringLiterals;

namespace beleuchtung {
namespace {

// Clipper works on integers: micrometres keep every room far inside its range.
constexpr double zonenClipperEinheitenJeM = 1e6;
constexpr double zonenEinheitenJeMeter = 50;
// the surrounding band is 0.5 m wide, the background a further 3 m
constexpr double umgebungZugabeM = 1;
constexpr double hintergrundZugabeM = 7;
constexpr double umgebungUoMin = 0.4;
constexpr double hintergrundUoMin = 0.1;
constexpr double zonenStandardHoeheM = 3.0;

ClipperLib::Path zonenPfad(const QList<QPointF> &punkte)
{
    ClipperLib::Path pfad;
    pfad.reserve(static_cast<std::size_t>(punkte.size()));
    for (const QPointF &p : punkte)
        pfad.emplace_back(std::llround(p.x() * zonenClipperEinheitenJeM),
                          std::llround(p.y() * zonenClipperEinheitenJeM));
    return pfad;
}

QList<QPointF> zonenPunkte(const ClipperLib::Path &pfad)
{
    QList<QPointF> punkte;
    punkte.reserve(static_cast<qsizetype>(pfad.size()));
    for (const auto &p : pfad)
        punkte.append({static_cast<double>(p.X) / zonenClipperEinheitenJeM,
                       static_cast<double>(p.Y) / zonenClipperEinheitenJeM});
    return punkte;
}

} // namespace

QList<QPointF> ArbeitsplatzZonen::rechteckPolygon(const QPointF &m, double b, double t)
{
    return {{m.x() - b / 2, m.y() - t / 2},
            {m.x() + b / 2, m.y() - t / 2},
            {m.x() + b / 2, m.y() + t / 2},
            {m.x() - b / 2, m.y() + t / 2}};
}

QList<QPointF> ArbeitsplatzZonen::zuschneiden(const QList<QPointF> &rechteck,
                                              const QList<QPointF> &raum,
                                              const QPointF &bezug)
{
    if (rechteck.size() < 3 || raum.size() < 3)
        return {};
    const ClipperLib::Path subjekt = zonenPfad(rechteck);
    ClipperLib::Clipper clipper;
    clipper.AddPath(subjekt, ClipperLib::ptSubject, true);
    clipper.AddPath(zonenPfad(raum), ClipperLib::ptClip, true);
    ClipperLib::Paths teile;
    if (!clipper.Execute(
            ClipperLib::ctIntersection, teile, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
        return {};
    const ClipperLib::Path *gewaehlt = nullptr;
    double groesste = 0;
    const ClipperLib::IntPoint bezugPunkt(std::llround(bezug.x() * zonenClipperEinheitenJeM),
                                          std::llround(bezug.y() * zonenClipperEinheitenJeM));
    for (const auto &teil : teile) {
        if (teil.size() < 3)
            continue;
        if (ClipperLib::PointInPolygon(bezugPunkt, teil) != 0) {
            gewaehlt = &teil;
            break;
        }
        const double flaeche = std::abs(ClipperLib::Area(teil));
        if (flaeche > groesste) {
            groesste = flaeche;
            gewaehlt = &teil;
        }
    }
    if (!gewaehlt)
        return {};
    // an uncut rectangle keeps its corners and their order
    if (teile.size() == 1
        && std::abs(std::abs(ClipperLib::Area(*gewaehlt)) - std::abs(ClipperLib::Area(subjekt)))
            < 1.0)
        return rechteck;
    return zonenPunkte(*gewaehlt);
}

std::optional<ArbeitsplatzZonenErgebnis> ArbeitsplatzZonen::berechne(const QString &name,
                                                                     const QPointF &mitteM,
                                                                     const ArbeitsplatzNorm &norm,
                                                                     const QString &projektId,
                                                                     const ArbeitsplatzRaum &raum,
                                                                     double breiteM,
                                                                     double tiefeM,
                                                                     double nutzebeneM)
{
    ZonenParameter parameter;
    parameter.hoeheM = raum.deckenhoehe > 0 ? raum.deckenhoehe : zonenStandardHoeheM;
    parameter.nutzebeneM = nutzebeneM;
    parameter.wartungsfaktor = raum.wartungsfaktor;
    parameter.reflexionDecke = raum.reflexionsgradDecke;
    parameter.reflexionWaende = raum.reflexionsgradWand;
    parameter.reflexionBoden = raum.reflexionsgradBoden;
    const QString praefix = name.isEmpty() ? QString() : name + u" – "_s;
    const QString gruppe = ids::uuid();

    const auto zone = [&](double zugabeM,
                          const QString &bezeichnung,
                          int emSoll,
                          double uoMin) -> std::optional<ZonenModel> {
        const QList<QPointF> teil = zuschneiden(
            rechteckPolygon(mitteM, breiteM + zugabeM, tiefeM + zugabeM), raum.polygonM, mitteM);
        if (teil.size() < 3)
            return std::nullopt;
        ZonenModel z;
        z.id = ids::uuid();
        z.projektId = projektId;
        z.name = praefix + bezeichnung;
        z.isOutdoor = false;
        for (const QPointF &p : teil)
            z.geometrie.append(p * zonenEinheitenJeMeter);
        z.parameter = parameter;
        z.normBereich = norm.bereichBezeichnung + u" – "_s + norm.aufgabeBezeichnung;
        z.emSoll = emSoll;
        z.ugrMax = norm.ugrMax;
        z.uoMin = uoMin;
        z.gruppenId = gruppe;
        return z;
    };

    auto arbeit = zone(0, u"Arbeitsbereich"_s, norm.emSoll, norm.uoMin);
    if (!arbeit)
        return std::nullopt;
    auto umgebung = zone(umgebungZugabeM, u"Umgebungsbereich"_s, norm.emUmgebung, umgebungUoMin);
    if (!umgebung)
        return std::nullopt;
    auto hintergrund =
        zone(hintergrundZugabeM, u"Hintergrundbereich"_s, norm.emHintergrund, hintergrundUoMin);
    if (!hintergrund)
        return std::nullopt;
    return ArbeitsplatzZonenErgebnis {*arbeit, *umgebung, *hintergrund};
}

} // namespace beleuchtung
