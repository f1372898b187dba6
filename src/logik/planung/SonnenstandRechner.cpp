#include "logik/planung/SonnenstandRechner.h"

#include "kern/Winkel.h"
#include "logik/planung/SonneneinstrahlungEngine.h"

#include <cmath>

namespace {

// Below this elevation direct light fades out towards the horizon.
constexpr double daemmerungGrad = 10;

} // namespace

SonnenstandResultat SonnenstandRechner::berechnen(const QDateTime &wandUhr,
                                                  double breitengrad,
                                                  double laengengrad,
                                                  double nordwinkelGrad)
{
    const QDateTime utc = QDateTime(wandUhr.date(), wandUhr.time(), Qt::UTC).addSecs(-3600);
    const Sonnenposition s = SonneneinstrahlungEngine::sonnenstand(utc, breitengrad, laengengrad);
    const double e = s.hoehenwinkelGrad * winkel::rad;
    const double a = (s.azimutGrad - nordwinkelGrad) * winkel::rad;
    double x = -std::sin(a) * std::cos(e);
    double y = -std::cos(a) * std::cos(e);
    double z = -std::sin(e);
    const double laenge = std::sqrt(x * x + y * y + z * z);
    if (laenge > 0) {
        x /= laenge;
        y /= laenge;
        z /= laenge;
    }
    SonnenstandResultat r;
    r.richtungX = x;
    r.richtungY = y;
    r.richtungZ = z;
    r.hoehenwinkelGrad = s.hoehenwinkelGrad;
    const double sinE = std::sin(e);
    r.intensitaet = sinE > 0 ? sinE : 0;
    if (s.hoehenwinkelGrad > 0 && s.hoehenwinkelGrad < daemmerungGrad)
        r.intensitaet *= s.hoehenwinkelGrad / daemmerungGrad;
    return r;
}
