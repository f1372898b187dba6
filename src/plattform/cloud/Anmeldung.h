#pragma once

#include "plattform/Fortsetzung.h"
#include "plattform/cloud/CloudFehler.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The signed-in account as the identity service reports it.
struct CloudNutzer
{
    QString uid;
    std::optional<QString> email;
    std::optional<QString> anzeigeName;
    // Provider ids of the linked sign-in methods ("password", ...).
    QStringList anmeldeMethoden;

    bool operator==(const CloudNutzer &) const = default;
};

// The cloud identity service: e-mail and password accounts.
//
// Failures arrive as CloudFehler in the futures, with the codes the sign-in pages map:
// "user-not-found", "wrong-password", "invalid-credential", "email-already-in-use",
// "weak-password", "invalid-email", "too-many-requests", "network-request-failed",
// "provider-already-linked", "credential-already-in-use", "requires-recent-login", "no-user",
// and "mail-unavailable" from a password reset where the service sends no mail.
class Anmeldung : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The account signed in now; nothing when nobody is.
    [[nodiscard]] virtual std::optional<CloudNutzer> nutzer() const = 0;

    virtual QFuture<CloudNutzer> anmelden(const QString &email, const QString &passwort) = 0;
    // Creates the account and signs it in; it has no display name.
    virtual QFuture<CloudNutzer> registrieren(const QString &email, const QString &passwort) = 0;
    virtual QFuture<void> passwortZuruecksetzen(const QString &email) = 0;
    virtual QFuture<void> abmelden() = 0;
    // Confirms the signed-in account's password again, as operations that need a recent
    // sign-in ask for.
    virtual QFuture<void> erneutAnmelden(const QString &email, const QString &passwort) = 0;
    // Needs a recent sign-in, else "requires-recent-login".
    virtual QFuture<void> passwortAendern(const QString &neuesPasswort) = 0;
    // Adds an e-mail and password sign-in to the signed-in account.
    virtual QFuture<CloudNutzer> passwortVerknuepfen(const QString &email,
                                                     const QString &passwort) = 0;
    // The signed-in account's current ID token; "no-user" when nobody is signed in.
    virtual QFuture<QString> idToken() = 0;

protected:
    // What an operation that needs a signed-in account answers when nobody is.
    template <typename T> [[nodiscard]] static QFuture<T> niemandAngemeldet()
    {
        return fortsetzung::fehlgeschlagen<T>(
            CloudFehler(QStringLiteral("no-user"), QStringLiteral("Niemand ist angemeldet")));
    }

signals:
    // Every sign-in, sign-out and change of the account; once also when the service has
    // started, with the account still signed in from the last run or nothing.
    void nutzerGeaendert(const std::optional<CloudNutzer> &nutzer);
};
