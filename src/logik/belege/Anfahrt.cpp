#include "logik/belege/Anfahrt.h"

#include <algorithm>

namespace anfahrt {

std::optional<qint64> preisCent(qint64 streckeMeter, int fahrten, const Tarif &tarif)
{
    if (fahrten <= 0 || streckeMeter < 0)
        return std::nullopt;
    constexpr qint64 meterProKm = 1000;
    const qint64 wege = tarif.hinUndZurueck ? 2 : 1;
    // Kilometres are charged in whole metres, so 12.5 km at 80 ct/km is exactly 1000 ct.
    const qint64 meter =
        std::max<qint64>(0, streckeMeter * fahrten * wege - tarif.freiKm * meterProKm);
    const qint64 cent = (meter * tarif.centProKm + meterProKm / 2) / meterProKm;
    return std::max(cent, tarif.mindestCent);
}

} // namespace anfahrt
