#pragma once

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Anmeldung;

// The state of the account actions: idle, busy, succeeded or failed with a German message.
struct AuthAktionZustand
{
    bool laedt = false;
    std::optional<QString> fehler;
    bool erfolg = false;

    bool operator==(const AuthAktionZustand &) const = default;
};

// The account actions of the sign-in page and the account settings. Failures end as the result
// false with a German message in the state; none reaches the caller as an exception, except a
// failing sign-out.
class AuthNotifier final : public QObject
{
    Q_OBJECT

public:
    // `lokaleDatenLoeschen` clears the account's data on the device after a sign-out.
    AuthNotifier(Anmeldung &anmeldung,
                 std::function<void()> lokaleDatenLoeschen,
                 QObject *parent = nullptr);

    [[nodiscard]] const AuthAktionZustand &zustand() const { return m_zustand; }

    QFuture<bool> anmelden(const QString &email, const QString &passwort);
    QFuture<bool> registrieren(const QString &email, const QString &passwort);
    QFuture<bool> passwortZuruecksetzen(const QString &email);
    // Adds an e-mail and password sign-in with the account's own address.
    QFuture<bool> passwortLinken(const QString &passwort);
    void fehlerZuruecksetzen();
    // Signs out, then clears the account's local data; a failing sign-out clears nothing.
    QFuture<void> abmelden();
    // Work that needs the account and must end before the sign-out, such as releasing locks;
    // its failure does not keep the user from signing out.
    void vorAbmeldenAnhaengen(std::function<QFuture<void>()> vorAbmelden)
    {
        m_vorAbmelden.push_back(std::move(vorAbmelden));
    }

    // The German message for an error code of the identity service (compared in lower case).
    [[nodiscard]] static QString fehlerText(const QString &code);

signals:
    void zustandGeaendert();

private:
    void setze(AuthAktionZustand z);
    QFuture<bool> fuehreAus(QFuture<void> aktion, std::function<QString(const QString &)> sonst);

    Anmeldung &m_anmeldung;
    std::function<void()> m_lokaleDatenLoeschen;
    std::vector<std::function<QFuture<void>()>> m_vorAbmelden;
    AuthAktionZustand m_zustand;
};
