#pragma once

#include "models/leuchte/LeuchteEnums.h"

#include <array>

namespace beleuchtung {

enum class VerschmutzungsKategorie { sehrSauber, sauber, normal, schmutzig };

struct Cie97Ergebnis
{
    double llmf = 1;
    double lsf = 1;
    double lmf = 1;
    double rsmf = 1;
    double mf = 1;

    bool operator==(const Cie97Ergebnis &) const = default;
};

// The maintenance factor by CIE 97: lamp lumen maintenance × lamp survival × luminaire
// maintenance × room surface maintenance.
class WartungsfaktorCie97
{
public:
    [[nodiscard]] static Cie97Ergebnis berechne(int lebensdauerStunden,
                                                VerschmutzungsKategorie kategorie,
                                                LeuchtenWartungsTyp typ,
                                                int lxx,
                                                double betriebsstundenProJahr,
                                                double intervallJahre);
    [[nodiscard]] static double llmf(int lebensdauerStunden, int lxx, double brennstunden);
    [[nodiscard]] static double
    lmf(VerschmutzungsKategorie kategorie, LeuchtenWartungsTyp typ, double jahre);
    [[nodiscard]] static double
    rsmf(VerschmutzungsKategorie kategorie, bool indirekt, double jahre);
    [[nodiscard]] static double interpoliere(const std::array<double, 5> &werte, double jahre);
    [[nodiscard]] static double gerundet(double wert);
};

} // namespace beleuchtung
