#include "logik/planung/NotbeleuchtungCheckLogik.h"

#include "kern/Zahl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Luminaires at most four mounting heights apart.
constexpr double abstandJeHoehe = 4;
constexpr double randStreifenM = 0.5;
// evaluation points per metre along the route and across the area
constexpr double punkteJeMeter = 10;
constexpr int hoechstensPunkteJeRichtung = 2000;
// luminaires summed on either side of the nearest one
constexpr int nachbarn = 4;

double notVerhaeltnis(double emax, double emin)
{
    return emin > 0 ? emax / emin : std::numeric_limits<double>::infinity();
}

int notPunktzahl(double laengeM)
{
    return std::clamp(
        static_cast<int>(std::ceil(laengeM * punkteJeMeter)), 1, hoechstensPunkteJeRichtung);
}

} // namespace

bool NotbeleuchtungErgebnis::rettungswegOk() const
{
    return rettungswegMinLux >= NotbeleuchtungCheckLogik::rettungswegMinLux
        && notVerhaeltnis(rettungswegMaxLux, rettungswegMinLux)
        <= NotbeleuchtungCheckLogik::hoechstesVerhaeltnis;
}

bool NotbeleuchtungErgebnis::antipanikOk() const
{
    return antipanikMinLux >= NotbeleuchtungCheckLogik::antipanikMinLux
        && notVerhaeltnis(antipanikMaxLux, antipanikMinLux)
        <= NotbeleuchtungCheckLogik::hoechstesVerhaeltnis;
}

namespace NotbeleuchtungCheckLogik {

int rettungswegAnzahl(double h, double l)
{
    if (!(l > 0) || !(h > 0))
        return 1;
    return static_cast<int>(std::clamp(std::ceil(l / (abstandJeHoehe * h)), 1.0, 9999.0));
}

int antipanikAnzahl(double h, double a)
{
    if (!(a > 0) || !(h > 0))
        return 1;
    const int c =
        static_cast<int>(std::clamp(std::ceil(std::sqrt(a) / (abstandJeHoehe * h)), 1.0, 999.0));
    return c * c;
}

double antipanikLux(double phi, double h, double a)
{
    if (!(phi > 0) || !(h > 0) || !(a > 0))
        return 0;
    const double k = std::clamp(std::ceil(std::sqrt(a) / (abstandJeHoehe * h)), 1.0, 100.0);
    return std::max(0.0, k * k * phi * 0.5 * 0.866 * 0.866 / a);
}

double punktLux(double phi, double h, double horizontalM)
{
    const double d2 = h * h + horizontalM * horizontalM;
    const double d = std::sqrt(d2);
    return std::max(0.0, phi * std::pow(h / d, 3) / (std::numbers::pi * d2));
}

std::optional<NotbeleuchtungEingaben> eingabenAus(const QString &lichtstrom,
                                                  const QString &hoehe,
                                                  const QString &breite,
                                                  const QString &laenge,
                                                  const QString &flaeche)
{
    double werte[5] {};
    const QString *texte[] = {&lichtstrom, &hoehe, &breite, &laenge, &flaeche};
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> w = zahl::lese(*texte[i]);
        // beyond a kilometre or a million lumens nothing here is meant: the sums below
        // would only spin
        if (!w || !(*w > 0) || *w > 1e6)
            return std::nullopt;
        werte[i] = *w;
    }
    return NotbeleuchtungEingaben {werte[0], werte[1], werte[2], werte[3], werte[4]};
}

NotbeleuchtungErgebnis berechne(const NotbeleuchtungEingaben &e)
{
    NotbeleuchtungErgebnis r;
    const double h = e.montagehoeheM;
    r.rettungswegLux = punktLux(e.lichtstromLm, h, e.wegBreiteM / 2);
    r.antipanikLux = antipanikLux(e.lichtstromLm, h, e.flaecheM2);
    r.rettungswegLeuchten = rettungswegAnzahl(h, e.wegLaengeM);
    r.antipanikLeuchten = antipanikAnzahl(h, e.flaecheM2);

    // The route: its luminaires in the middle of equal pieces of the centre line, and the
    // centre line sampled from end to end, ends included.
    {
        const int n = r.rettungswegLeuchten;
        const double l = e.wegLaengeM;
        const int punkte = notPunktzahl(l);
        double emin = std::numeric_limits<double>::max();
        double emax = 0;
        for (int p = 0; p <= punkte; ++p) {
            const double x = l * p / punkte;
            // Luminaires further than a few places away add next to nothing; leaving them out
            // can only lower the minimum, never pass a route that fails.
            const int naechste = std::clamp(static_cast<int>(x / l * n), 0, n - 1);
            double summe = 0;
            for (int i = std::max(0, naechste - nachbarn);
                 i <= std::min(n - 1, naechste + nachbarn);
                 ++i)
                summe += punktLux(e.lichtstromLm, h, std::abs(x - (i + 0.5) * l / n));
            emin = std::min(emin, summe);
            emax = std::max(emax, summe);
        }
        r.rettungswegMinLux = emin;
        r.rettungswegMaxLux = emax;
    }
    // The area as a square with its luminaires in the middle of a k × k grid of cells.
    {
        const double seite = std::sqrt(e.flaecheM2);
        const int k = static_cast<int>(std::lround(std::sqrt(r.antipanikLeuchten)));
        const double rand = seite > 2 * randStreifenM ? randStreifenM : 0;
        const double innen = seite - 2 * rand;
        const int punkte = std::min(notPunktzahl(innen), 200);
        double emin = std::numeric_limits<double>::max();
        double emax = 0;
        for (int py = 0; py <= punkte; ++py)
            for (int px = 0; px <= punkte; ++px) {
                const double x = rand + innen * px / punkte;
                const double y = rand + innen * py / punkte;
                const int ci = std::clamp(static_cast<int>(x / seite * k), 0, k - 1);
                const int cj = std::clamp(static_cast<int>(y / seite * k), 0, k - 1);
                double summe = 0;
                for (int j = std::max(0, cj - nachbarn); j <= std::min(k - 1, cj + nachbarn); ++j)
                    for (int i = std::max(0, ci - nachbarn); i <= std::min(k - 1, ci + nachbarn);
                         ++i)
                        summe += punktLux(
                            e.lichtstromLm,
                            h,
                            std::hypot(x - (i + 0.5) * seite / k, y - (j + 0.5) * seite / k));
                emin = std::min(emin, summe);
                emax = std::max(emax, summe);
            }
        r.antipanikMinLux = emin;
        r.antipanikMaxLux = emax;
    }
    return r;
}

} // namespace NotbeleuchtungCheckLogik
