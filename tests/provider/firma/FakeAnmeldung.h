#pragma once

#include "plattform/cloud/Anmeldung.h"

// The identity service of the company layer's tests: whoever `setzeNutzer` names is signed in.
class FakeAnmeldung final : public Anmeldung
{
public:
    void setzeNutzer(const std::optional<CloudNutzer> &nutzer);
    [[nodiscard]] static CloudNutzer nutzerMit(const QString &uid,
                                               const QString &email,
                                               const std::optional<QString> &anzeigeName = {});

    std::optional<CloudNutzer> nutzer() const override { return m_nutzer; }
    QFuture<CloudNutzer> anmelden(const QString &, const QString &) override;
    QFuture<CloudNutzer> registrieren(const QString &, const QString &) override;
    QFuture<void> passwortZuruecksetzen(const QString &) override;
    QFuture<void> abmelden() override;
    QFuture<void> erneutAnmelden(const QString &, const QString &) override;
    QFuture<void> passwortAendern(const QString &) override;
    QFuture<CloudNutzer> passwortVerknuepfen(const QString &, const QString &) override;
    QFuture<QString> idToken() override;

private:
    std::optional<CloudNutzer> m_nutzer;
};
