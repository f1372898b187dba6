#pragma once

#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWert.h"

#include <QString>

#include <optional>

class Datenbank;

// The cloud home's accounts and sessions, on the backend's worker thread. Passwords are kept
// only as salted slow hashes; sessions only as hashes of their tokens. Failures throw
// CloudFehler with the identity service's codes.
class HeimKonten
{
public:
    HeimKonten(Datenbank &db, int passwortIterationen);

    struct Sitzung
    {
        CloudNutzer nutzer;
        QString token;
    };

    [[nodiscard]] Sitzung
    registrieren(const QString &email, const QString &passwort, Zeitstempel jetzt);
    [[nodiscard]] Sitzung
    anmelden(const QString &email, const QString &passwort, Zeitstempel jetzt);
    // The account of a session token; nothing when the session is over.
    [[nodiscard]] std::optional<CloudNutzer> sitzung(const QString &token) const;
    void abmelden(const QString &token);
    // Checks the password of the signed-in account again.
    void bestaetige(const QString &uid,
                    const QString &email,
                    const QString &passwort,
                    Zeitstempel jetzt);
    void passwortSetzen(const QString &uid, const QString &passwort);
    [[nodiscard]] CloudNutzer
    passwortVerknuepfen(const QString &uid, const QString &email, const QString &passwort);
    // An account made by the server for someone else; throws "already-exists" for a taken e-mail.
    [[nodiscard]] QString kontoAnlegen(const QString &email,
                                       const QString &passwort,
                                       const QString &anzeigeName,
                                       Zeitstempel jetzt);
    [[nodiscard]] std::optional<QString> uidVon(const QString &email) const;
    // Removes the account and every session of it; its address is free again afterwards.
    void kontoLoeschen(const QString &uid);
    [[nodiscard]] std::optional<CloudNutzer> nutzer(const QString &uid) const;
    [[nodiscard]] Sitzung neueSitzungFuer(const QString &uid, Zeitstempel jetzt);

    // "name@host.tld", trimmed and lower-cased; throws "invalid-email" otherwise.
    [[nodiscard]] static QString normaleEmail(const QString &email);

private:
    [[nodiscard]] Sitzung neueSitzung(const QString &uid, Zeitstempel jetzt);
    void pruefePasswort(const QVariantMap &konto, const QString &passwort, Zeitstempel jetzt);
    [[nodiscard]] std::optional<QVariantMap> kontoMitEmail(const QString &email) const;

    Datenbank &m_db;
    int m_iterationen;
};
