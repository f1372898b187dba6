#pragma once

#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

class HeimArbeiter;
class Geheimnisspeicher;

// Identity of the cloud home: local accounts; the session token is kept in the credential
// store so that a restart stays signed in.
class HeimAnmeldung final : public Anmeldung
{
public:
    HeimAnmeldung(HeimArbeiter &arbeiter, Geheimnisspeicher *sitzungen);

    // Restores the last session, then reports the account once.
    [[nodiscard]] QFuture<void> starte();
    [[nodiscard]] heim::Aufrufer aufrufer() const;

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

private:
    void uebernimm(const std::optional<CloudNutzer> &nutzer, const QString &token);

    HeimArbeiter &m_arbeiter;
    Geheimnisspeicher *m_sitzungen;
    std::optional<CloudNutzer> m_nutzer;
    QString m_token;
    qint64 m_bestaetigtMs = 0;
};
