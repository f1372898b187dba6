#include "provider/belege/BelegflussQuelle.h"

QList<BelegKnoten> KeinBelegfluss::belege() const
{
    return {};
}
