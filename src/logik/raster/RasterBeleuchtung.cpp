#include "logik/raster/RasterBeleuchtung.h"

#include "kern/geo3d/Schnitt.h"
#include "logik/raster/Anteil.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace raster {

using geo3d::Vec3;

namespace {
constexpr double himmelFaktor = 1.15;
constexpr double bodenFaktor = 0.55;
constexpr double richtungsAnteil = 0.55;
constexpr double lampenAnteil = 0.6;
// distance at which a luminaire's share has halved
constexpr double halbwertM = 4;
// The luminaires lift a face towards full brightness, stopping short by this share of how far
// it stays below the brightest face without them, so faces keep half of their difference
// however strong the light. Summed and cut at full brightness instead, the points of a stripe,
// one every 10 cm, lifted every face of their room to one flat grey.
constexpr double orientierungsTiefe = 0.5;
// the light at which the lift has gone 63 % of its way: one luminaire at the point
constexpr double lampenSaettigung = lampenAnteil;
// How far the sun wraps round to the faces turned from it: with none, every wall in the shade
// got the same hemisphere light, and the two walls of a box the camera saw first were one grey.
constexpr double umschlag = 0.5;

} // namespace

Vec3 RasterBeleuchtung::standardLichtRichtung()
{
    // From above and from the side the camera first looks from (azimuth 45°), turned off its
    // diagonal so the two walls it sees take different shares. Coming from the far side, as it
    // did, it left every face in view in the shade.
    static const Vec3 richtung = Vec3 {-0.45, -0.2, -0.9}.normiert();
    return richtung;
}

RasterBeleuchtung::RasterBeleuchtung(const std::optional<Vec3> &lichtRichtung,
                                     QList<Vec3> punktLichter,
                                     QList<RasterAabb> hindernisse,
                                     double umgebungsLicht,
                                     double direktLicht)
    : m_lichtRichtung(lichtRichtung && lichtRichtung->laengeQuadrat() > 1e-9
                          ? lichtRichtung->normiert()
                          : standardLichtRichtung())
    , m_punktLichter(std::move(punktLichter))
    , m_hindernisse(std::move(hindernisse))
{
    const double a = klemme01(umgebungsLicht);
    m_hellOben = klemme01(himmelFaktor * a);
    m_hellUnten = klemme01(bodenFaktor * a);
    m_direkt = klemme01(direktLicht);
}

double RasterBeleuchtung::himmelUndSonne(const Vec3 &n, double laenge) const
{
    const double t = std::clamp(n.z / laenge * 0.5 + 0.5, 0.0, 1.0);
    const double himmel = m_hellUnten + (m_hellOben - m_hellUnten) * t;
    const double s = (-n.dot(m_lichtRichtung) / laenge + umschlag) / (1 + umschlag);
    return s > 0 ? himmel + m_direkt * richtungsAnteil * s : himmel;
}

double RasterBeleuchtung::ohneLampen(const Vec3 &n) const
{
    const double laenge = n.laenge();
    return laenge >= 1e-9 ? himmelUndSonne(n, laenge) : (m_hellOben + m_hellUnten) / 2;
}

double RasterBeleuchtung::dunkelsteWand() const
{
    // the wall facing the way the light goes; with the sun straight above, every wall
    const Vec3 weg {m_lichtRichtung.x, m_lichtRichtung.y, 0};
    const double laenge = weg.laenge();
    return ohneLampen(laenge >= 1e-9 ? weg : Vec3 {1, 0, 0});
}

double RasterBeleuchtung::hellsteWand() const
{
    const Vec3 zurSonne {-m_lichtRichtung.x, -m_lichtRichtung.y, 0};
    const double laenge = zurSonne.laenge();
    return ohneLampen(laenge >= 1e-9 ? zurSonne : Vec3 {1, 0, 0});
}

double RasterBeleuchtung::hellsteFlaeche() const
{
    return ohneLampen(-m_lichtRichtung);
}

double RasterBeleuchtung::faktor(const Vec3 &n,
                                 const Vec3 &p,
                                 Sichtbarkeit sichtbarkeit,
                                 const std::optional<QString> &eigenIdSkip) const
{
    return aufgehellt(ohneLampen(n), lampen(n, p, sichtbarkeit, eigenIdSkip), hellsteFlaeche());
}

double RasterBeleuchtung::lampen(const Vec3 &n,
                                 const Vec3 &p,
                                 Sichtbarkeit sichtbarkeit,
                                 const std::optional<QString> &eigenIdSkip) const
{
    const double laenge = n.laenge();
    if (!(laenge >= 1e-9))
        return 0;
    double summe = 0;
    const bool pruefen = sichtbarkeit == Sichtbarkeit::mit && !m_hindernisse.isEmpty();
    for (const Vec3 &licht : m_punktLichter) {
        const Vec3 d = licht - p;
        if (d.laengeQuadrat() < 1e-9) {
            summe += lampenAnteil;
            continue;
        }
        const double r = d.laenge();
        const double cosinus = n.dot(d) / laenge / r;
        if (!(cosinus > 0))
            continue;
        const double anteil = cosinus * lampenAnteil / ((r / halbwertM) * (r / halbwertM) + 1);
        if (pruefen && segmentBlockiert(eigenIdSkip, p, d))
            continue;
        summe += anteil;
    }
    return summe;
}

double RasterBeleuchtung::aufgehellt(double ohne, double lampen, double hellste)
{
    if (!(lampen > 0))
        return ohne;
    // in the dark every face is as bright as the brightest, and only the lamps tell them apart
    const double rang = hellste > 1e-9 ? std::clamp(ohne / hellste, 0.0, 1.0) : 1.0;
    const double ziel = 1 - orientierungsTiefe * (1 - rang);
    if (!(ohne < ziel))
        return ohne;
    return ohne + (ziel - ohne) * -std::expm1(-lampen / lampenSaettigung);
}

bool RasterBeleuchtung::segmentBlockiert(const std::optional<QString> &eigenIdSkip,
                                         const Vec3 &p,
                                         const Vec3 &d) const
{
    for (const RasterAabb &box : m_hindernisse) {
        if (eigenIdSkip && box.id == *eigenIdSkip)
            continue;
        const geo3d::Box b {{box.minX, box.minY, box.minZ}, {box.maxX, box.maxY, box.maxZ}};
        if (!geo3d::segmentTrifftBox(p, d, b, geo3d::fensterLichtweg, geo3d::Streifen::trifftNicht))
            continue;
        if (!box.feinTest)
            return true;
        const Vec3 e = p + d;
        if (box.feinTest(p.x, p.y, p.z, e.x, e.y, e.z))
            return true;
    }
    return false;
}

} // namespace raster
