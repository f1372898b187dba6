#include "logik/kabel/Kabelmengen.h"

namespace kabel {

void Kabelmengen::add(const QString &bezeichnung, double meter)
{
    if (!(meter > 0))
        return;
    for (auto &[name, wert] : eintraege) {
        if (name == bezeichnung) {
            wert += meter;
            return;
        }
    }
    eintraege.append({bezeichnung, meter});
}

double Kabelmengen::wert(const QString &bezeichnung) const
{
    for (const auto &[name, wert] : eintraege) {
        if (name == bezeichnung)
            return wert;
    }
    return 0;
}

} // namespace kabel
