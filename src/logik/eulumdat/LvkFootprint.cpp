#include "logik/eulumdat/LvkFootprint.h"

#include "kern/Winkel.h"
#include "logik/eulumdat/LdtParser.h"
#include "models/leuchte/LeuchteModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eulumdat {
namespace {

using winkel::rad;
constexpr double kleinsterSpitzenwert = 0.001;

} // namespace

std::optional<LvkFootprintErgebnis> berechneLvkFootprint(const LeuchteModel &leuchte)
{
    if (leuchte.candelaMatrix.isEmpty() || leuchte.gAngles.isEmpty() || leuchte.cAngles.isEmpty())
        return std::nullopt;

    double spitze = kleinsterSpitzenwert;
    double spitzenGamma = 45.0;
    for (const auto &zeile : leuchte.candelaMatrix)
        for (qsizetype j = 0; j < zeile.size() && j < leuchte.gAngles.size(); ++j) {
            const double g = leuchte.gAngles.at(j);
            if (g >= 5.0 && g <= 85.0 && zeile.at(j) > spitze) {
                spitze = zeile.at(j);
                spitzenGamma = g;
            }
        }

    QList<double> werte(72);
    double groesster = kleinsterSpitzenwert;
    for (int k = 0; k < 72; ++k) {
        werte[k] = std::max(0.0, interpoliereCandela(leuchte, 5.0 * k, spitzenGamma));
        groesster = std::max(groesster, werte[k]);
    }
    LvkFootprintErgebnis ergebnis;
    ergebnis.rotationssymmetrisch = leuchte.isym == 1;
    ergebnis.punkte.reserve(72);
    for (int k = 0; k < 72; ++k) {
        const double c = 5.0 * k * rad;
        const double r = werte[k] / groesster;
        ergebnis.punkte.append({std::cos(c) * r, std::sin(c) * r});
    }
    return ergebnis;
}

QList<FootprintPunkt>
berechneLvkPolarSchnitt(const LeuchteModel &leuchte, double cLinks, double cRechts)
{
    if (leuchte.candelaMatrix.isEmpty() || leuchte.gAngles.isEmpty())
        return {};
    double spitze = kleinsterSpitzenwert;
    for (const auto &zeile : leuchte.candelaMatrix)
        for (const double wert : zeile)
            spitze = std::max(spitze, wert);

    QList<FootprintPunkt> punkte;
    punkte.reserve(2 * leuchte.gAngles.size());
    for (const double g : leuchte.gAngles) {
        const double r = std::clamp(interpoliereCandela(leuchte, cLinks, g) / spitze, 0.0, 1.0);
        punkte.append({std::cos((g + 90.0) * rad) * r, std::sin((g + 90.0) * rad) * r});
    }
    for (auto it = leuchte.gAngles.crbegin(); it != leuchte.gAngles.crend(); ++it) {
        const double g = *it;
        const double r = std::clamp(interpoliereCandela(leuchte, cRechts, g) / spitze, 0.0, 1.0);
        punkte.append({std::cos((90.0 - g) * rad) * r, std::sin((90.0 - g) * rad) * r});
    }
    return punkte;
}

} // namespace eulumdat
