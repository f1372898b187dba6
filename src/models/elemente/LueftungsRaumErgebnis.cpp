#include "models/elemente/LueftungsRaumErgebnis.h"

using namespace Qt::StringLiterals;

namespace elemente {

QString anzeige(LueftungsBerechnungsMethode methode)
{
    switch (methode) {
    case LueftungsBerechnungsMethode::din1946Wohnbau:
        return u"DIN 1946-6"_s;
    case LueftungsBerechnungsMethode::en16798Nwg:
        return u"EN 16798-1"_s;
    }
    return {};
}

} // namespace elemente
