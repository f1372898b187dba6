#include "provider/firma/AdminAdressen.h"

#include "plattform/Einstellungen.h"

namespace firma {

QStringList adminAdressen(const Einstellungen &einstellungen)
{
    return einstellungen.liste(adminAdressenSchluessel).value_or(QStringList());
}

} // namespace firma
