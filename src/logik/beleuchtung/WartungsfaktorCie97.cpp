#include "logik/beleuchtung/WartungsfaktorCie97.h"

#include "kern/Runden.h"

#include <algorithm>

namespace beleuchtung {
namespace {

using Zeile = std::array<double, 5>;
constexpr Zeile achse {1.0, 1.5, 2.0, 2.5, 3.0};

// [luminaire type][soiling category]
constexpr Zeile lmfTabelle[4][4] = {
    // direktOffen
    {{0.97, 0.96, 0.94, 0.93, 0.92},
     {0.93, 0.91, 0.89, 0.87, 0.86},
     {0.89, 0.86, 0.83, 0.81, 0.79},
     {0.83, 0.79, 0.75, 0.72, 0.69}},
    // direktGeschlossen
    {{0.98, 0.97, 0.96, 0.95, 0.94},
     {0.95, 0.94, 0.92, 0.91, 0.90},
     {0.92, 0.90, 0.88, 0.86, 0.85},
     {0.88, 0.85, 0.82, 0.79, 0.77}},
    // dichtIP6x
    {{0.99, 0.98, 0.98, 0.97, 0.97},
     {0.98, 0.97, 0.96, 0.95, 0.94},
     {0.96, 0.95, 0.93, 0.92, 0.91},
     {0.94, 0.92, 0.90, 0.88, 0.86}},
    // indirekt
    {{0.96, 0.95, 0.93, 0.92, 0.90},
     {0.92, 0.90, 0.87, 0.85, 0.83},
     {0.87, 0.84, 0.81, 0.78, 0.76},
     {0.80, 0.76, 0.72, 0.68, 0.65}},
};
constexpr Zeile rsmfDirekt[4] = {{0.99, 0.98, 0.98, 0.97, 0.97},
                                 {0.98, 0.97, 0.96, 0.95, 0.94},
                                 {0.96, 0.94, 0.93, 0.91, 0.90},
                                 {0.94, 0.91, 0.89, 0.87, 0.85}};
constexpr Zeile rsmfIndirekt[4] = {{0.97, 0.96, 0.94, 0.93, 0.92},
                                   {0.94, 0.92, 0.90, 0.88, 0.86},
                                   {0.90, 0.87, 0.84, 0.82, 0.80},
                                   {0.85, 0.81, 0.78, 0.75, 0.72}};

} // namespace

double WartungsfaktorCie97::interpoliere(const std::array<double, 5> &werte, double jahre)
{
    const double j = std::clamp(jahre, 1.0, 3.0);
    for (std::size_t i = 0; i + 1 < achse.size(); ++i)
        if (j >= achse[i] && j <= achse[i + 1])
            return werte[i]
                + (j - achse[i]) / (achse[i + 1] - achse[i]) * (werte[i + 1] - werte[i]);
    return werte.back();
}

double WartungsfaktorCie97::llmf(int lebensdauerStunden, int lxx, double brennstunden)
{
    if (!(brennstunden > 0))
        return 1.0;
    const double lx = lxx / 100.0;
    if (lebensdauerStunden < 1)
        return lx;
    return std::clamp(
        1 - (1 - lx) * std::clamp(brennstunden / lebensdauerStunden, 0.0, 1.0), lx, 1.0);
}

double
WartungsfaktorCie97::lmf(VerschmutzungsKategorie kategorie, LeuchtenWartungsTyp typ, double jahre)
{
    return interpoliere(lmfTabelle[static_cast<int>(typ)][static_cast<int>(kategorie)], jahre);
}

double WartungsfaktorCie97::rsmf(VerschmutzungsKategorie kategorie, bool indirekt, double jahre)
{
    const int k = static_cast<int>(kategorie);
    return interpoliere(indirekt ? rsmfIndirekt[k] : rsmfDirekt[k], jahre);
}

Cie97Ergebnis WartungsfaktorCie97::berechne(int lebensdauerStunden,
                                            VerschmutzungsKategorie kategorie,
                                            LeuchtenWartungsTyp typ,
                                            int lxx,
                                            double betriebsstundenProJahr,
                                            double intervallJahre)
{
    Cie97Ergebnis e;
    e.llmf = llmf(lebensdauerStunden, lxx, betriebsstundenProJahr * intervallJahre);
    e.lmf = lmf(kategorie, typ, intervallJahre);
    e.rsmf = rsmf(kategorie, typ == LeuchtenWartungsTyp::indirekt, intervallJahre);
    e.lsf = 1.0;
    e.mf = std::clamp(e.llmf * e.lsf * e.lmf * e.rsmf, 0.2, 1.0);
    return e;
}

double WartungsfaktorCie97::gerundet(double wert)
{
    return runden::aufStellen(wert, 2);
}

} // namespace beleuchtung
