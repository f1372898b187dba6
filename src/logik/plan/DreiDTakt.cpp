#include "logik/plan/DreiDTakt.h"

#include <algorithm>
#include <cmath>

namespace dreid {

namespace {

constexpr double obergrenzeRuhig = 2400;
constexpr double obergrenzeGeste = 1100;
// The walk crosses 1.5 camera distances per second, three times that with Shift.
constexpr double walkFaktorProSekunde = 1.5;
constexpr double shiftFaktor = 3;

double mindestensEins(double v)
{
    return std::isfinite(v) && v >= 1 ? v : 1;
}

} // namespace

QSize bildGroesse(const QSizeF &logisch, double pixelVerhaeltnis, bool gesteAktiv)
{
    double w = mindestensEins(logisch.width() * pixelVerhaeltnis);
    double h = mindestensEins(logisch.height() * pixelVerhaeltnis);
    const double grenze = gesteAktiv ? obergrenzeGeste : obergrenzeRuhig;
    if (std::max(w, h) > grenze) {
        const double f = grenze / std::max(w, h);
        w *= f;
        h *= f;
    }
    const auto runde = [grenze](double v) {
        return static_cast<int>(std::clamp(std::round(v), 1.0, grenze));
    };
    return {runde(w), runde(h)};
}

bool RenderTakt::anfordern()
{
    if (m_laeuft) {
        m_erneut = true;
        return false;
    }
    m_laeuft = true;
    m_erneut = false;
    return true;
}

bool RenderTakt::fertig()
{
    if (m_erneut) {
        m_erneut = false;
        return true;
    }
    m_laeuft = false;
    return false;
}

void RenderTakt::abbrechen()
{
    m_erneut = false;
}

void RenderTakt::beenden()
{
    m_laeuft = false;
    m_erneut = false;
}

std::optional<WalkSchritt>
WalkTakt::tick(double vergangenS, bool isoAnsicht, bool shift, double kameraDistanzM)
{
    if (!isoAnsicht || m_tasten.leer()) {
        m_letzter = vergangenS;
        return std::nullopt;
    }
    const std::optional<double> vorher = std::exchange(m_letzter, vergangenS);
    if (!vorher)
        return std::nullopt;
    const double dt = vergangenS - *vorher;
    if (!(dt > 0))
        return std::nullopt;
    const double vor = (m_tasten.w ? 1 : 0) - (m_tasten.s ? 1 : 0);
    const double seit = (m_tasten.d ? 1 : 0) - (m_tasten.a ? 1 : 0);
    if (vor == 0 && seit == 0)
        return std::nullopt;
    const double v = kameraDistanzM * walkFaktorProSekunde * (shift ? shiftFaktor : 1);
    return WalkSchritt {vor * v * dt, seit * v * dt};
}

void WalkTakt::alleLoslassen()
{
    m_tasten = {};
    m_letzter.reset();
}

} // namespace dreid
