#pragma once

#include <QString>
#include <QStringList>

class Einstellungen;

namespace firma {

// Preference of the installation holding the administrator addresses, which grant the forum's
// administrator functions; without it there is no administrator.
inline const QString adminAdressenSchluessel = QStringLiteral("admin_emails");

[[nodiscard]] QStringList adminAdressen(const Einstellungen &einstellungen);

} // namespace firma
