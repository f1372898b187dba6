#pragma once

#include "kern/json/Json.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Funktionen.h"

#include <QString>

// Companies and invited fitters on a cloud, as the member administration makes them.
namespace cloudtest {

struct Firma
{
    QString lizenzSchluessel;
    QString firmaId;
};

// A customer record of `uid`, in company `schluessel` (empty: none), shared with nobody.
inline CloudMap kundeVon(const QString &id, const QString &uid, const QString &schluessel)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("eigentuemerId"), uid},
            {QStringLiteral("freigegebeneUids"), CloudListe {}},
            {QStringLiteral("vollzugriffUids"), CloudListe {}},
            {QStringLiteral("lizenzSchluessel"), schluessel},
            {QStringLiteral("name"), QStringLiteral("Kunde ") + id}};
}

// A company of the signed-in caller, who becomes its owner.
inline Firma firmaAnlegen(Funktionen &funktionen, const char *name, const char *branche = nullptr)
{
    json::Json argumente = {{"name", name}};
    if (branche)
        argumente["branche"] = branche;
    const json::Json firma = warte(funktionen.aufrufen(QStringLiteral("firmaAnlegen"), argumente));
    return {json::textOder(firma, "lizenzSchluessel"), json::textOder(firma, "firmaId")};
}

// Invites Max Muster as the company's fitter in place 1; gives the first password of the
// invitation text. `weitere` adds or replaces arguments of the call.
inline QString monteurEinladen(Funktionen &funktionen,
                               const QString &lizenzSchluessel,
                               const char *email,
                               const json::Json &weitere = json::Json::object())
{
    json::Json argumente = {{"lizenzSchluessel", json::utf8(lizenzSchluessel)},
                            {"slotNr", 1},
                            {"email", email},
                            {"vorname", "Max"},
                            {"nachname", "Muster"},
                            {"rolle", "monteur"}};
    argumente.update(weitere);
    const json::Json einladung =
        warte(funktionen.aufrufen(QStringLiteral("monteurAnlegen"), argumente));
    return json::textOder(einladung, "einladungText")
        .section(QStringLiteral("Erstes Passwort: "), 1)
        .section(u'\n', 0, 0);
}

} // namespace cloudtest
