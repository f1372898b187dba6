#pragma once

#include "plattform/cloud/Anmeldung.h"

#include <QObject>

#include <optional>

// Who is signed in, as the whole application reads it. Unknown until the identity service has
// reported for the first time (or the cloud start gave up); then the signed-in account or none.
class AnmeldeZustand final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] bool bekannt() const { return m_bekannt; }
    [[nodiscard]] const std::optional<CloudNutzer> &nutzer() const { return m_nutzer; }
    // "" when nobody is signed in, also while the state is unknown.
    [[nodiscard]] QString nutzerUid() const;
    [[nodiscard]] std::optional<QString> nutzerEmail() const;
    [[nodiscard]] bool istAngemeldet() const { return m_nutzer.has_value(); }
    // True when one of the linked sign-in methods is "password".
    [[nodiscard]] bool hatPasswortLogin() const;

    // One report of the identity service.
    void uebernimm(const std::optional<CloudNutzer> &nutzer);
    // The identity service will not report (the cloud did not start): nobody is signed in.
    void alsAbgemeldetBekannt();

signals:
    // Every report of the identity service, also one that repeats the account.
    void gemeldet(const std::optional<CloudNutzer> &nutzer);
    // Signed in or out, or another account.
    void geaendert();

private:
    bool m_bekannt = false;
    std::optional<CloudNutzer> m_nutzer;
};
