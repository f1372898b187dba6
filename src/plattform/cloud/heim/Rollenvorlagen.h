#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QString>

#include <optional>

// The rights a new member record gets from its role, in the stored form of the member record's
// `rechte` field: module key to the five right flags. The backend's member creation needs it;
// the application's own rights model reads the same form, and the access rules read the
// stored matrix.
namespace heim {

// The keys of the stored matrix: one map per module, one flag per right.
namespace modul {
inline const QString angebote = QStringLiteral("angebote");
inline const QString auftraege = QStringLiteral("auftraege");
inline const QString anfragen = QStringLiteral("anfragen");
inline const QString bestellungen = QStringLiteral("bestellungen");
inline const QString lager = QStringLiteral("lager");
inline const QString lieferanten = QStringLiteral("lieferanten");
inline const QString artikel = QStringLiteral("artikel");
inline const QString kunden = QStringLiteral("kunden");
inline const QString projekte = QStringLiteral("projekte");
inline const QString rechnungen = QStringLiteral("rechnungen");
inline const QString wartungsvertraege = QStringLiteral("wartungsvertraege");
inline const QString personalZeit = QStringLiteral("personalZeit");
inline const QString personalUrlaub = QStringLiteral("personalUrlaub");
inline const QString personalReise = QStringLiteral("personalReise");
inline const QString personalEinsatzplan = QStringLiteral("personalEinsatzplan");
} // namespace modul

namespace recht {
inline const QString ansehen = QStringLiteral("ansehen");
inline const QString anlegen = QStringLiteral("anlegen");
inline const QString bearbeiten = QStringLiteral("bearbeiten");
inline const QString loeschen = QStringLiteral("loeschen");
inline const QString freigeben = QStringLiteral("freigeben");
} // namespace recht

// Nothing for a key that names no role.
[[nodiscard]] std::optional<CloudMap> rechteVorlage(const QString &rolle);

} // namespace heim
