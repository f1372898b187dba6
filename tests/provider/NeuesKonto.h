#pragma once

#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"

#include <QString>

#include <source_location>

// A new account's sign-up answers before its own member record has been read: until then the
// rights are unknown and every write is refused ("Deine Berechtigungen werden noch geladen …").
// A test that writes after signing up waits here first, or it fails whenever the read is slow.
namespace cloudtest {

// Waits until the rights of the account signed in on the context are known: all of them for
// one working alone, the stored ones for a company member.
inline void warteAufRechte(AppKontext &kontext,
                           std::source_location ort = std::source_location::current())
{
    warteBis(
        [&] {
            const RechteGrundlage &g = kontext.firma().rechte().grundlage();
            const auto nutzer = kontext.anmeldung().nutzer();
            return g.eintragBekannt && nutzer && nutzer->email
                && g.email.compare(*nutzer->email, Qt::CaseInsensitive) == 0;
        },
        ort);
}

// Signs up a new account on the context and returns once its rights are known.
inline CloudNutzer registriereMitRechten(AppKontext &kontext,
                                         const QString &email,
                                         const QString &passwort,
                                         std::source_location ort = std::source_location::current())
{
    CloudNutzer nutzer = warte(kontext.anmeldung().registrieren(email, passwort), ort);
    warteAufRechte(kontext, ort);
    return nutzer;
}

} // namespace cloudtest
