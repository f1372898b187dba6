#include "models/elemente/LeuchtenEnums.h"

namespace elemente {

QString anzeige(MontageArt art)
{
    return ::bezeichnung(art);
}

} // namespace elemente
