/*
 * Rates the glare an observer sees from a set of luminaires as a UGR value. berechneUgrAnPunkt
 * derives the background luminance, then takes each luminaire through direction, intensity,
 * projected luminous area, field of view and position factor, and adds its term to one sum. The
 * other methods supply single steps of that path and keep no state. The result is empty when the
 * background is too dark or no luminaire contributes, which differs from a rating of 0.
 */
#include "logik/beleuchtung/UgrDynamicEngine.h"

#include "kern/Winkel.h"
#include "logik/beleuchtung/LeuchtenOrientierung.h"
#include "logik/beleuchtung/Lichtstaerke.h"
#include "logik/eulumdat/LdtParser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace beleuchtung {
namespace {
using winkel::grad;
using winkel::rad;

double leuchtflaecheUnten(const LeuchteModel &l)
{
    if (l.form == LeuchteForm::rund) {
        // the luminous diameter; the housing's only when the file gives none
        const double d = l.lichtaustrittLaengeM > 0.01 ? l.lichtaustrittLaengeM : l.durchmesserM;
        return d > 0.01 ? std::numbers::pi * (d / 2) * (d / 2) : 0.0;
    }
    // Length and breadth are taken as a pair, so a luminous side is not mixed with a housing side;
    // the side faces further below fall back one by one.
    if (l.lichtaustrittLaengeM > 0.01 && l.lichtaustrittBreiteM > 0.01)
        return l.lichtaustrittLaengeM * l.lichtaustrittBreiteM;
    if (l.laengeM > 0.01 && l.breiteM > 0.01)
        return l.laengeM * l.breiteM;
    return 0;
}

// Limits of height and sideways offset, each as a ratio to the distance ahead.
constexpr double ugrHoechstesHzuR = 1.9;
constexpr double ugrHoechstesTzuR = 3.0;
} // namespace

// Takes degrees: theta away from the line of sight, tau away from the vertical. On the line of
// sight the factor is 1; theta 10 and tau 0 give exp(0.361), about 1.43, and a larger factor
// lowers the glare.
double UgrDynamicEngine::guthPositionsfaktor(double theta, double tau)
{
    const double t = std::clamp(theta, 0.0, 90.0);
    const double s = std::clamp(tau, 0.0, 90.0);
    const double lnP = (35.2 - 0.31889 * s - 1.22 * std::exp(-2 * s / 9)) * 1e-3 * t
        + (21 + 0.26667 * s - 0.002963 * s * s) * 1e-5 * t * t;
    return std::max(1.0, std::exp(lnP));
}

// At 2 m ahead a luminaire counts up to 3.8 m above the eye and 6 m to either side. Below the eye
// the height ratio is negative and passes.
bool UgrDynamicEngine::imBlickfeld(double vorausM, double seitlichM, double hoeheM)
{
    if (!(vorausM > 0))
        return false;
    return hoeheM / vorausM <= ugrHoechstesHzuR
        && std::abs(seitlichM) / vorausM <= ugrHoechstesTzuR;
}

double
UgrDynamicEngine::projizierteLeuchtflaeche(const LeuchteModel &l, double cGrad, double gammaGrad)
{
    const double unten = leuchtflaecheUnten(l);
    const double cosG = std::cos(gammaGrad * rad);
    const double sinG = std::sin(gammaGrad * rad);
    double flaeche = unten * std::max(0.0, cosG);
    if (!(sinG > 0))
        return flaeche;
    if (l.form == LeuchteForm::rund) {
        // a cylinder's side shows its diameter times its height from every side
        const double d = l.lichtaustrittLaengeM > 0.01 ? l.lichtaustrittLaengeM : l.durchmesserM;
        const double h = (l.leuchtendeHoeheC0M + l.leuchtendeHoeheC90M + l.leuchtendeHoeheC180M
                          + l.leuchtendeHoeheC270M)
            / 4;
        return flaeche + d * h * sinG;
    }
    // The faces seen in the C0 and C180 planes span the luminous width, those in C90 and
    // C270 the luminous length.
    const double laenge = l.lichtaustrittLaengeM > 0.01 ? l.lichtaustrittLaengeM : l.laengeM;
    const double breite = l.lichtaustrittBreiteM > 0.01 ? l.lichtaustrittBreiteM : l.breiteM;
    const double cosC = std::cos(cGrad * rad);
    const double sinC = std::sin(cGrad * rad);
    // Cutting negative cosines and sines to 0 drops the faces turned away, so at most two of the
    // four add area.
    flaeche += sinG
        * (l.leuchtendeHoeheC0M * breite * std::max(0.0, cosC)
           + l.leuchtendeHoeheC180M * breite * std::max(0.0, -cosC)
           + l.leuchtendeHoeheC90M * laenge * std::max(0.0, sinC)
           + l.leuchtendeHoeheC270M * laenge * std::max(0.0, -sinC));
    return flaeche;
}

std::optional<double> UgrDynamicEngine::berechneUgrAnPunkt(const Vec3 &beobachter,
                                                           const QList<Leuchtenpaar> &paare,
                                                           double blickrichtungGrad,
                                                           double hintergrundLux,
                                                           double hintergrundRho)
{
    if (paare.isEmpty())
        return std::nullopt;
    // Luminance of a diffuse background: 100 lx at a reflectance of 0.5 give about 15.9 cd/m². It
    // is a divisor in the rating, so values near 0 end here.
    const double lb = hintergrundLux * hintergrundRho / std::numbers::pi;
    if (!(lb > 0.001))
        return std::nullopt;
    const double vx = std::cos(blickrichtungGrad * rad);
    const double vy = std::sin(blickrichtungGrad * rad);
    double summe = 0;
    for (const auto &paar : paare) {
        const LeuchteModel &l = paar.leuchte;
        if (l.cAngles.isEmpty() || l.gAngles.isEmpty() || l.candelaMatrix.isEmpty())
            continue;
        // The vector runs from the luminaire to the eye, so dz is negative for a luminaire above
        // the eye; the steps that look from the eye flip the signs.
        const double dx = beobachter.x - paar.instanz.posX;
        const double dy = beobachter.y - paar.instanz.posY;
        const double dz = beobachter.z - paar.instanz.montagehoeheM;
        const double r2 = dx * dx + dy * dy + dz * dz;
        if (std::sqrt(r2) < 0.3)
            continue;
        const auto lvk = LeuchtenOrientierung::weltRichtungZuLvk(paar.instanz, dx, dy, dz);
        const double cosG = std::cos(lvk.gamma * rad);
        if (lvk.gamma > 85 || !(cosG > 0.005))
            continue;
        // Dimming enters through the flux handed to the table's scale.
        const double i = eulumdat::interpoliereCandelaGemessen(l, lvk.c, lvk.gamma)
            * candelaJeTabelleneinheit(l, l.lichtstromLm * paar.instanz.dimmlevel);
        if (!(i > 0))
            continue;
        // The area divides the intensity below, so a vanishing one would blow up the luminance.
        const double ap = projizierteLeuchtflaeche(l, lvk.c, lvk.gamma);
        if (!(ap > 1e-4))
            continue;
        const double omega = ap / r2;
        const double dh = std::hypot(dx, dy);
        const double eps = dh >= 1e-4 ? std::abs(std::atan2(-dz, dh)) * grad : 90.0;
        // Horizontal angle between the view direction and the luminaire. The clamp keeps rounding
        // from pushing the cosine outside the range of acos.
        const double phi =
            dh < 1e-4 ? 0.0 : std::acos(std::clamp((-dx * vx + -dy * vy) / dh, -1.0, 1.0)) * grad;
        if (phi >= 90)
            continue;
        // ahead along the line of sight, aside of it, and above the eye
        const double voraus = -dx * vx - dy * vy;
        const double seitlich = -dx * vy + dy * vx;
        if (!imBlickfeld(voraus, seitlich, -dz))
            continue;
        // Joins the sideways angle phi and the elevation eps into one angle off the line of sight:
        // phi 0 and eps 30 give theta 30.
        const double theta =
            std::acos(std::clamp(std::cos(phi * rad) * std::cos(eps * rad), -1.0, 1.0)) * grad;
        // 0 for a luminaire straight above the line of sight, 90 for one beside it at eye level.
        const double tau =
            std::atan2(std::cos(eps * rad) * std::sin(phi * rad), std::sin(eps * rad)) * grad;
        const double p = guthPositionsfaktor(theta, tau);
        // Luminance squared times solid angle, divided by the position factor squared.
        summe += (i / ap) * (i / ap) * omega / (p * p);
    }
    if (!(summe > 0))
        return std::nullopt;
    // A background of 20 and a sum of 8,000 give 8 · log10(100) = 16.
    const double ugr = 8 * std::log10(0.25 / lb * summe);
    if (!std::isfinite(ugr))
        return std::nullopt;
    return std::clamp(ugr, 0.0, 40.0);
}

} // namespace beleuchtung
