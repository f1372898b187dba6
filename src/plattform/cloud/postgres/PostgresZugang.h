#pragma once

#include <QString>

#include <memory>
#include <optional>

class PostgresVerbindung;

// Who a connection to the company server signs in as: the guest, or an account with the secret
// its client derived from the typed password. An account's role has no lasting password: the
// guest asks the server for the role's ticket with the secret (qv.anmelden), which refuses a
// blocked account before it looks at the secret, and the connection then signs in with the
// ticket. Every new connection of an account asks anew, so an expired ticket costs nothing.
struct PgKonto
{
    // the connection string without user and password
    QString basis;
    QString gastPasswort;
    // empty: the guest
    QString uid;
    // the account's derived secret (or the typed password of an account without one yet)
    QString geheimnis;

    bool operator==(const PgKonto &) const = default;
};

// What the server hands out for a secret it accepts.
struct PgTicket
{
    QString uid;
    // the role's password for the current time window
    QString passwort;
    // PBKDF2 rounds of the account's derived secret; none: its secret is a typed password
    std::optional<int> runden;
};

namespace pgzugang {

// "user=… password=…" appended to `basis`.
[[nodiscard]] QString alsRolle(const QString &basis, const QString &rolle, const QString &passwort);
[[nodiscard]] QString gastText(const PgKonto &konto);
// A connection as the guest; a refusal for lack of the guest's places is waited out a while.
[[nodiscard]] std::unique_ptr<PostgresVerbindung> gast(const PgKonto &konto);
// The ticket for `konto` (an address or a uid) with `geheimnis`, asked as the guest. Throws
// CloudFehler "user-not-found", "wrong-password", "too-many-requests" or "unavailable".
[[nodiscard]] PgTicket
ticket(PostgresVerbindung &gast, const QString &konto, const QString &geheimnis);
// The rounds of the address's derived secret, asked as the guest (or the account itself); none:
// the account's secret is its typed password. Throws CloudFehler "user-not-found".
[[nodiscard]] std::optional<int> runden(PostgresVerbindung &db, const QString &email);
// A connection as `konto`. Throws CloudFehler as `ticket` does, or "unavailable".
[[nodiscard]] std::unique_ptr<PostgresVerbindung> verbinden(const PgKonto &konto);

} // namespace pgzugang
