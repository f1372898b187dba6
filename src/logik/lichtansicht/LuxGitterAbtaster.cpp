#include "logik/lichtansicht/LuxGitterAbtaster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace lichtansicht {

namespace {
// a cell index from a clamped coordinate; NaN never reaches the integer cast
int zelle(double f, int hoechstens)
{
    if (!(f > 0))
        return 0;
    if (f >= hoechstens)
        return hoechstens;
    return static_cast<int>(f);
}

double klemme(double f, double hoechstens)
{
    if (!(f > 0))
        return 0;
    return f > hoechstens ? hoechstens : f;
}
} // namespace

std::optional<LuxGitterAbtaster> LuxGitterAbtaster::aus(const projekt::Gitter &gitter,
                                                        double ursprungU,
                                                        double ursprungV,
                                                        double schrittU,
                                                        double schrittV,
                                                        double leerSchwelle)
{
    if (gitter.size() < 2 || !(schrittU > 0) || !(schrittV > 0) || !std::isfinite(ursprungU)
        || !std::isfinite(ursprungV))
        return std::nullopt;
    std::size_t spalten = gitter.zeile(0).size();
    for (const std::span<const double> zeile : gitter)
        spalten = std::min(spalten, zeile.size());
    if (spalten < 2)
        return std::nullopt;
    LuxGitterAbtaster a;
    a.m_gitter = gitter;
    a.m_spalten = int(spalten);
    a.m_ursprungU = ursprungU;
    a.m_ursprungV = ursprungV;
    a.m_schrittU = schrittU;
    a.m_schrittV = schrittV;
    a.m_leer = leerSchwelle;
    return a;
}

double LuxGitterAbtaster::operator()(double u, double v) const
{
    const int c = m_spalten;
    const int r = int(m_gitter.size());
    const double uu = klemme((u - m_ursprungU) / m_schrittU, c - 1);
    const double vv = klemme((v - m_ursprungV) / m_schrittV, r - 1);
    const int i = zelle(std::floor(uu), c - 2);
    const int j = zelle(std::floor(vv), r - 2);
    const double fu = uu - i;
    const double fv = vv - j;
    const std::span<const double> unten = m_gitter.zeile(j);
    const std::span<const double> oben = m_gitter.zeile(j + 1);
    const double werte[4] = {unten[i], unten[i + 1], oben[i], oben[i + 1]};
    const double gewichte[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
    double s = 0, w = 0;
    for (int k = 0; k < 4; ++k) {
        if (werte[k] > m_leer) {
            s += gewichte[k] * werte[k];
            w += gewichte[k];
        }
    }
    return w > 0 ? s / w : 0;
}

double mittlererLuxImGitter(const projekt::Gitter &gitter, double leerSchwelle)
{
    double summe = 0;
    qsizetype n = 0;
    for (const std::span<const double> zeile : gitter)
        for (double wert : zeile)
            if (wert > leerSchwelle) {
                summe += wert;
                ++n;
            }
    return n > 0 ? summe / double(n) : 0;
}

} // namespace lichtansicht
