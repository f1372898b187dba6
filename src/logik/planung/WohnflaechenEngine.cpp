#include "logik/planung/WohnflaechenEngine.h"

#include "models/projekt/RaumModel.h"
#include "models/projekt/RaumWohnflaecheDaten.h"

#include <cmath>

namespace {

// drawing units per metre, squared
constexpr double wfEinheitenProM2 = 50.0 * 50.0;

} // namespace

double WohnflaechenEngine::polygonFlaecheM2(const QList<QPointF> &punkte)
{
    if (punkte.size() < 3)
        return 0;
    double summe = 0;
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        const QPointF &a = punkte[i];
        const QPointF &b = punkte[(i + 1) % punkte.size()];
        summe += a.x() * b.y() - b.x() * a.y();
    }
    if (summe == 0)
        return 0;
    return std::abs(summe) / 2 / wfEinheitenProM2;
}

double WohnflaechenEngine::bgfM2(const RaumModel &raum,
                                 const std::optional<RaumWohnflaecheDaten> &daten)
{
    if (daten && daten->manuelleBgfM2)
        return *daten->manuelleBgfM2;
    if (raum.polygon.size() >= 3)
        return polygonFlaecheM2(raum.polygon);
    if (raum.laengeM > 0 && raum.breiteM > 0)
        return raum.laengeM * raum.breiteM;
    return raum.flaeche;
}
