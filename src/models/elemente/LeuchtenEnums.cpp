#include "models/elemente/LeuchtenEnums.h"

using namespace Qt::StringLiterals;

namespace elemente {

QString anzeige(MontageArt art)
{
    switch (art) {
    case MontageArt::anbau:
        return u"Anbau"_s;
    case MontageArt::einbau:
        return u"Einbau"_s;
    case MontageArt::pendel:
        return u"Pendel"_s;
    case MontageArt::wand:
        return u"Wand"_s;
    case MontageArt::mastaufsatz:
        return u"Mastaufsatz"_s;
    }
    return {};
}

} // namespace elemente
