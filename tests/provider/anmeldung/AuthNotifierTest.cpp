#include "provider/anmeldung/AuthNotifier.h"

#include "../sync/TestKontext.h"
#include "hilfen/TestHilfen.h"
#include "plattform/Einstellungen.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AuthNotifier, FehlercodesOhneRuecksichtAufGrossschreibung)
{
    const QString falsch = u"E-Mail oder Passwort falsch.\nTipp: \"Passwort vergessen?\" nutzen um "
                           u"ein neues zu setzen."_s;
    const QList<std::pair<QString, QString>> faelle = {
        {u"user-not-found"_s,
         u"Kein Konto mit dieser E-Mail-Adresse gefunden.\nTipp: Passwort per \"Passwort "
         u"vergessen?\" zurücksetzen."_s},
        {u"USER-NOT-FOUND"_s,
         u"Kein Konto mit dieser E-Mail-Adresse gefunden.\nTipp: Passwort per \"Passwort "
         u"vergessen?\" zurücksetzen."_s},
        {u"wrong-password"_s, falsch},
        {u"Invalid-Credential"_s, falsch},
        {u"INVALID_LOGIN_CREDENTIALS"_s, falsch},
        {u"invalid-login-credentials"_s, falsch},
        {u"email-already-in-use"_s, u"Diese E-Mail-Adresse ist bereits registriert."_s},
        {u"weak-password"_s, u"Passwort zu schwach (mind. 6 Zeichen)."_s},
        {u"invalid-email"_s, u"Keine gültige E-Mail-Adresse."_s},
        {u"too-many-requests"_s, u"Zu viele Versuche. Bitte später erneut versuchen."_s},
        {u"network-request-failed"_s, u"Keine Internetverbindung."_s},
        {u"provider-already-linked"_s, u"Dieses Passwort ist bereits verknüpft."_s},
        {u"credential-already-in-use"_s, u"Dieses Passwort ist bereits verknüpft."_s},
        {u"UNKNOWN"_s,
         u"Anmeldung fehlgeschlagen – E-Mail oder Passwort falsch.\nTipp: \"Passwort vergessen?\" "
         u"nutzen um ein neues Passwort per E-Mail zu setzen."_s},
        {u"QUOTA-exceeded"_s, u"Fehler (QUOTA-exceeded) – bitte \"Passwort vergessen?\" nutzen."_s},
    };
    for (const auto &[code, text] : faelle)
        EXPECT_EQ(AuthNotifier::fehlerText(code), text) << code.toStdString();
}

TEST(AuthNotifier, AktionenMeldenIhrenZustand)
{
    QTemporaryDir tmp;
    auto kontext = gestarteterKontext(tmp.path());
    AuthNotifier &auth = kontext->auth();

    EXPECT_FALSE(cloudtest::warte(auth.passwortLinken(u"geheim123"_s)));
    EXPECT_EQ(auth.zustand().fehler, u"Kein angemeldetes Konto gefunden."_s);

    // Blanks around the address go; the password is passed as typed.
    EXPECT_TRUE(cloudtest::warte(auth.registrieren(u"  anna@licht.de "_s, u" geheim1 "_s)));
    EXPECT_EQ(auth.zustand(), (AuthAktionZustand {false, std::nullopt, true}));
    EXPECT_EQ(kontext->anmeldung().nutzer()->email, u"anna@licht.de"_s);
    cloudtest::warte(auth.abmelden());
    EXPECT_EQ(auth.zustand(), AuthAktionZustand {});
    cloudtest::warteBis([&] { return !kontext->anmeldeZustand().istAngemeldet(); });
    EXPECT_EQ(kontext->anmeldeZustand().nutzerUid(), QString());

    EXPECT_FALSE(cloudtest::warte(auth.anmelden(u"anna@licht.de"_s, u"geheim1"_s)));
    EXPECT_EQ(auth.zustand().fehler,
              u"E-Mail oder Passwort falsch.\nTipp: \"Passwort vergessen?\" nutzen um ein neues "
              u"zu setzen."_s);
    EXPECT_TRUE(cloudtest::warte(auth.anmelden(u"anna@licht.de"_s, u" geheim1 "_s)));
    auth.fehlerZuruecksetzen();
    EXPECT_EQ(auth.zustand(), AuthAktionZustand {});
}

TEST(AuthNotifier, PasswortZuruecksetzenOhneMailVerraetKeinKonto)
{
    QTemporaryDir tmp;
    auto kontext = gestarteterKontext(tmp.path());
    AuthNotifier &auth = kontext->auth();
    ASSERT_TRUE(cloudtest::warte(auth.registrieren(u"anna@licht.de"_s, u"geheim1"_s)));
    cloudtest::warte(auth.abmelden());

    // The cloud home sends no mail: no address may read as if a mail had gone out, and the one
    // with an account gets the same answer as the one without.
    QStringList antworten;
    for (const QString &adresse : {u"anna@licht.de"_s, u"niemand@licht.de"_s}) {
        SCOPED_TRACE(adresse.toStdString());
        EXPECT_FALSE(cloudtest::warte(auth.passwortZuruecksetzen(adresse)));
        ASSERT_TRUE(auth.zustand().fehler);
        antworten << *auth.zustand().fehler;
    }
    EXPECT_EQ(antworten[0], antworten[1]);
    EXPECT_EQ(antworten[0], AuthNotifier::fehlerText(u"mail-unavailable"_s));
    EXPECT_TRUE(antworten[0].contains(u"Administrator"_s));
    EXPECT_FALSE(antworten[0].contains(u"gesendet"_s));

    EXPECT_FALSE(cloudtest::warte(auth.passwortZuruecksetzen(u"kein-at-zeichen"_s)));
    EXPECT_EQ(auth.zustand().fehler, u"Keine gültige E-Mail-Adresse."_s);
}
