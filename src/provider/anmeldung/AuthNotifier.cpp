#include "provider/anmeldung/AuthNotifier.h"

#include "kern/Fehler.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"

#include <QList>

using namespace Qt::StringLiterals;

AuthNotifier::AuthNotifier(Anmeldung &anmeldung,
                           std::function<void()> lokaleDatenLoeschen,
                           QObject *parent)
    : QObject(parent)
    , m_anmeldung(anmeldung)
    , m_lokaleDatenLoeschen(std::move(lokaleDatenLoeschen))
{}

void AuthNotifier::setze(AuthAktionZustand z)
{
    if (z == m_zustand)
        return;
    m_zustand = std::move(z);
    emit zustandGeaendert();
}

QString AuthNotifier::fehlerText(const QString &code)
{
    const QString c = code.toLower();
    if (c == u"user-not-found"_s)
        return u"Kein Konto mit dieser E-Mail-Adresse gefunden.\nTipp: Passwort per "
               u"\"Passwort vergessen?\" zurücksetzen."_s;
    if (c == u"wrong-password"_s || c == u"invalid-credential"_s
        || c == u"invalid_login_credentials"_s || c == u"invalid-login-credentials"_s)
        return u"E-Mail oder Passwort falsch.\nTipp: \"Passwort vergessen?\" nutzen um ein neues "
               u"zu setzen."_s;
    if (c == u"email-already-in-use"_s)
        return u"Diese E-Mail-Adresse ist bereits registriert."_s;
    if (c == u"weak-password"_s)
        return u"Passwort zu schwach (mind. 6 Zeichen)."_s;
    if (c == u"invalid-email"_s)
        return u"Keine gültige E-Mail-Adresse."_s;
    if (c == u"too-many-requests"_s)
        return u"Zu viele Versuche. Bitte später erneut versuchen."_s;
    if (c == u"network-request-failed"_s)
        return u"Keine Internetverbindung."_s;
    if (c == u"credential-already-in-use"_s || c == u"provider-already-linked"_s)
        return u"Dieses Passwort ist bereits verknüpft."_s;
    if (c == u"mail-unavailable"_s)
        return u"Von diesem Gerät werden keine E-Mails versendet, auch keine zum Zurücksetzen des "
               u"Passworts. Ein neues Passwort vergibt der Administrator dieses Geräts oder deiner "
               u"Firma – bitte wende dich an ihn."_s;
    if (c == u"unknown-error"_s || c == u"unknown"_s)
        return u"Anmeldung fehlgeschlagen – E-Mail oder Passwort falsch.\nTipp: \"Passwort "
               u"vergessen?\" nutzen um ein neues Passwort per E-Mail zu setzen."_s;
    return u"Fehler ("_s + code + u") – bitte \"Passwort vergessen?\" nutzen."_s;
}

QFuture<bool> AuthNotifier::fuehreAus(QFuture<void> aktion,
                                      std::function<QString(const QString &)> sonst)
{
    // One handler for the whole answer: failure handlers bound to an object trip over that
    // object's end in Qt 6.4.
    return fortsetzung::wennFertig(aktion, this, [this, sonst](QFuture<void> f) {
        try {
            f.waitForFinished();
            setze({false, std::nullopt, true});
            return true;
        } catch (const CloudFehler &e) {
            setze({false, fehlerText(e.code()), false});
        } catch (const std::exception &e) {
            setze({false, sonst(::fehlerText(e)), false});
        } catch (...) {
            setze({false, sonst(u"unbekannter Fehler"_s), false});
        }
        return false;
    });
}

namespace {

// Whatever throws before the service answers arrives in the future like a failed answer.
template <typename F> QFuture<void> leer(F aufruf)
{
    try {
        return aufruf();
    } catch (...) {
        QPromise<void> p;
        p.start();
        p.setException(std::current_exception());
        p.finish();
        return p.future();
    }
}

// The same for a call whose answer carries a value nobody here reads.
template <typename F> QFuture<void> ohneWert(F aufruf)
{
    return leer([&] { return aufruf().then([](auto) {}); });
}

} // namespace

QFuture<bool> AuthNotifier::anmelden(const QString &email, const QString &passwort)
{
    setze({true, std::nullopt, false});
    return fuehreAus(ohneWert([&] { return m_anmeldung.anmelden(email.trimmed(), passwort); }),
                     [](const QString &text) {
                         return u"Anmeldung fehlgeschlagen ("_s + text
                             + u").\nTipp: \"Passwort vergessen?\" nutzen."_s;
                     });
}

QFuture<bool> AuthNotifier::registrieren(const QString &email, const QString &passwort)
{
    setze({true, std::nullopt, false});
    return fuehreAus(ohneWert([&] { return m_anmeldung.registrieren(email.trimmed(), passwort); }),
                     [](const QString &) { return u"Registrierung fehlgeschlagen."_s; });
}

QFuture<bool> AuthNotifier::passwortZuruecksetzen(const QString &email)
{
    setze({true, std::nullopt, false});
    return fuehreAus(leer([&] { return m_anmeldung.passwortZuruecksetzen(email.trimmed()); }),
                     [](const QString &) { return u"E-Mail konnte nicht gesendet werden."_s; });
}

QFuture<bool> AuthNotifier::passwortLinken(const QString &passwort)
{
    setze({true, std::nullopt, false});
    const auto nutzer = m_anmeldung.nutzer();
    if (!nutzer || !nutzer->email || nutzer->email->isEmpty()) {
        setze({false, u"Kein angemeldetes Konto gefunden."_s, false});
        return QtFuture::makeReadyFuture(false);
    }
    return fuehreAus(
        ohneWert([&] { return m_anmeldung.passwortVerknuepfen(*nutzer->email, passwort); }),
        [](const QString &) { return u"Passwort konnte nicht gesetzt werden."_s; });
}

void AuthNotifier::fehlerZuruecksetzen()
{
    setze({});
}

QFuture<void> AuthNotifier::abmelden()
{
    // A failing sign-out reaches the caller (this continuation is skipped), nothing is cleared.
    const auto abmeldenJetzt = [this] {
        return fortsetzung::wennFertig(leer([&] { return m_anmeldung.abmelden(); }), this, [this] {
            try {
                if (m_lokaleDatenLoeschen)
                    m_lokaleDatenLoeschen();
            } catch (...) {
                // Clearing the device never fails visibly.
            }
            setze({});
        });
    };
    QList<QFuture<void>> laeufe;
    for (const auto &vorAbmelden : m_vorAbmelden) {
        QFuture<void> lauf = leer([&] { return vorAbmelden(); });
        if (!lauf.isFinished())
            laeufe.append(lauf.onFailed([] {}));
    }
    QFuture<void> vorher = laeufe.isEmpty()
        ? QtFuture::makeReadyFuture()
        : QtFuture::whenAll(laeufe.begin(), laeufe.end()).then([](const QList<QFuture<void>> &) {});
    if (vorher.isFinished())
        return abmeldenJetzt();
    return fortsetzung::wennFertig(fortsetzung::beiFehler(vorher, this, [] {}), this, abmeldenJetzt)
        .unwrap();
}
