#include "logik/heizlast/Hydraulik.h"

namespace hydraulik {

std::pair<int, double> ventilVoreinstellung(const QList<double> &kvWerte, double kvErforderlich)
{
    if (kvWerte.isEmpty())
        return {8, 0};
    const int stufen = static_cast<int>(kvWerte.size());
    if (kvErforderlich >= kvWerte.back())
        return {stufen, kvWerte.back()};
    if (kvErforderlich <= kvWerte.front())
        return {1, kvWerte.front()};
    for (int i = 0; i < stufen; ++i)
        if (kvWerte[i] >= kvErforderlich)
            return {i + 1, kvWerte[i]};
    // only a required kv that is no number gets here: the valve stays fully open
    return {stufen, kvWerte.back()};
}

std::pair<int, double> ventilVoreinstellung(VentilTyp typ, double kvErforderlich)
{
    return ventilVoreinstellung(elemente::kvWerte(typ), kvErforderlich);
}

} // namespace hydraulik
