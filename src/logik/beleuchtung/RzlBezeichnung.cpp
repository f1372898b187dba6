/*
 * Picks the German label of a luminaire line from its placement context and mounting, with the
 * exit-sign wording kept in one function that the general one falls back on.
 */
#include "logik/beleuchtung/RzlBezeichnung.h"

using namespace Qt::StringLiterals;

namespace beleuchtung {

QString rzlTypBezeichnung(MontageArt montage)
{
    return montage == MontageArt::einbau ? u"Einbau-Rettungszeichenleuchte"_s
                                         : u"Anbau-Rettungszeichenleuchte"_s;
}

QString leuchtenTypBezeichnung(LeuchtenKontext kontext, MontageArt montage)
{
    const bool einbau = montage == MontageArt::einbau;
    // Relies on enumerator order: a context declared with a value above notbeleuchtung gets the
    // exit-sign label.
    if (static_cast<int>(kontext) > static_cast<int>(LeuchtenKontext::notbeleuchtung))
        return rzlTypBezeichnung(montage);
    if (kontext == LeuchtenKontext::notbeleuchtung)
        return einbau ? u"Einbau-Notleuchte"_s : u"Anbau-Notleuchte"_s;
    return einbau ? u"Einbau-Leuchte"_s : u"Anbau-Leuchte"_s;
}

} // namespace beleuchtung
