#include "provider/belege/BelegDefinition.h"

#include "logik/belege/BelegflussArten.h"

#include <stdexcept>

namespace belegdefinition {

BelegArt flussArt(const QString &schluessel)
{
    for (const BelegArt &a : belegfluss::arten())
        if (a.art == schluessel)
            return a;
    throw std::logic_error("Belegart fehlt im Belegfluss: " + schluessel.toStdString());
}

} // namespace belegdefinition
