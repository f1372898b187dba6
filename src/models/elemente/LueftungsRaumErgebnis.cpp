#include "models/elemente/LueftungsRaumErgebnis.h"

#include "kern/EnumTabelle.h"

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<LueftungsBerechnungsMethode> &tabelle(LueftungsBerechnungsMethode)
{
    using T = LueftungsBerechnungsMethode;
    static const EnumTabelle<T> t {
        {enumWert<T::din1946Wohnbau>, u"DIN 1946-6"_s},
        {enumWert<T::en16798Nwg>, u"EN 16798-1"_s},
    };
    return t;
}

} // namespace

namespace elemente {

QString anzeige(LueftungsBerechnungsMethode methode)
{
    return tabelle(methode).bezeichnung(methode);
}

} // namespace elemente
