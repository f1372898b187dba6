#pragma once

#include "plattform/cloud/Anmeldung.h"

class Geheimnisspeicher;
class PostgresArbeiter;
class Uhr;
struct PostgresCloudOptionen;

// Identity on the company server: each account is a database login role with a SCRAM secret.
// The password stays in memory for reconnecting and, across restarts, only in the credential
// store.
class PostgresAnmeldung final : public Anmeldung
{
    Q_OBJECT

public:
    PostgresAnmeldung(PostgresArbeiter &arbeiter,
                      const PostgresCloudOptionen &optionen,
                      Uhr &uhr,
                      Geheimnisspeicher *sitzungen);

    // Restores the last sign-in, then reports the account once.
    [[nodiscard]] QFuture<void> starte();
    // The connection string of the signed-in account, or of the guest.
    [[nodiscard]] QString verbindungsText() const;

    std::optional<CloudNutzer> nutzer() const override { return m_nutzer; }
    QFuture<CloudNutzer> anmelden(const QString &email, const QString &passwort) override;
    QFuture<CloudNutzer> registrieren(const QString &email, const QString &passwort) override;
    QFuture<void> passwortZuruecksetzen(const QString &email) override;
    QFuture<void> abmelden() override;
    QFuture<void> erneutAnmelden(const QString &email, const QString &passwort) override;
    QFuture<void> passwortAendern(const QString &neuesPasswort) override;
    QFuture<CloudNutzer> passwortVerknuepfen(const QString &email,
                                             const QString &passwort) override;
    QFuture<QString> idToken() override;

signals:
    // The connection string changed (sign-in, sign-out, new password).
    void verbindungGeaendert();

private:
    struct Zugang
    {
        CloudNutzer nutzer;
        QString passwort;
    };
    QFuture<CloudNutzer> melde(QFuture<Zugang> zugang);
    void uebernimm(const std::optional<Zugang> &zugang);

    PostgresArbeiter &m_arbeiter;
    const PostgresCloudOptionen &m_optionen;
    Uhr &m_uhr;
    Geheimnisspeicher *m_sitzungen;
    std::optional<CloudNutzer> m_nutzer;
    QString m_passwort;
    qint64 m_bestaetigtMs = 0;
};
