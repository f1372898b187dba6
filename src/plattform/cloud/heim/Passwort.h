#pragma once

#include <QByteArray>
#include <QString>

// Password hashes of the cloud home's accounts: PBKDF2 with HMAC-SHA-256 and a random salt, so
// that a copied database gives no password away cheaply.
namespace heim {

[[nodiscard]] QByteArray zufallsBytes(int anzahl);
[[nodiscard]] QByteArray
passwortHash(const QString &passwort, const QByteArray &salz, int iterationen);
// Compares in time independent of where the first difference lies.
[[nodiscard]] bool gleichLang(const QByteArray &a, const QByteArray &b);

} // namespace heim
