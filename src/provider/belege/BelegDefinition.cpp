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

BelegArt eigeneArt(const QString &schluessel, const QString &praefix, const QString &storno)
{
    BelegArt a = flussArt(schluessel);
    a.praefix = praefix;
    a.stornoStatus = storno;
    a.entwurfStatus.clear();
    return a;
}

BelegArt lieferantenArt(const QString &schluessel, const QString &praefix)
{
    return eigeneArt(schluessel, praefix);
}

} // namespace belegdefinition
