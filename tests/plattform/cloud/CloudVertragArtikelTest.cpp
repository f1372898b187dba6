#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudVertrag.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using cloudtest::CloudVertrag;
using cloudtest::vertragsBeleg;
using cloudtest::vertragsFehlerCode;
using cloudtest::warte;

namespace cloudvertragartikel {

// The article rights of reader and buyer; the home takes them from the role (bookkeeper:
// view, buyer: all but approve), the server from the invitation.
json::Json artikelRechte(bool schreiben)
{
    return {{"artikel",
             {{"ansehen", true},
              {"anlegen", schreiben},
              {"bearbeiten", schreiben},
              {"loeschen", false},
              {"freigeben", false}}}};
}

} // namespace cloudvertragartikel

// The company's own articles: a member whose article right is reading reads an article shared
// with him but changes none and cannot put himself on its full-access list; the buyer with the
// right to change changes an article only from its full-access list, as the owner's write rule
// says. Each refusal beside the allowed action.
TEST_P(CloudVertrag, EigeneArtikelNachRechtUndFreigabe)
{
    auto chef = neu();
    const QString chefUid = registriere(*chef, u"chef@licht.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Licht");
    const QString k = firma.lizenzSchluessel;
    const QString leserPasswort = cloudtest::monteurEinladen(
        chef->funktionen(),
        k,
        "l@licht.de",
        {{"rolle", "buchhalter"}, {"rechte", cloudvertragartikel::artikelRechte(false)}});
    const QString einkaufPasswort =
        cloudtest::monteurEinladen(chef->funktionen(),
                                   k,
                                   "e@licht.de",
                                   {{"slotNr", 2},
                                    {"rolle", "einkaeufer"},
                                    {"rechte", cloudvertragartikel::artikelRechte(true)}});
    auto leser = neu();
    const QString leserUid = warte(leser->anmeldung().anmelden(u"l@licht.de"_s, leserPasswort)).uid;
    auto einkauf = neu();
    const QString einkaufUid =
        warte(einkauf->anmeldung().anmelden(u"e@licht.de"_s, einkaufPasswort)).uid;

    CloudMap a1 = vertragsBeleg(u"a1"_s, chefUid, k, {{u"bezeichnung"_s, u"Abzweigdose"_s}});
    a1.insert(u"freigegebeneUids"_s, CloudListe {leserUid});
    a1.insert(u"vollzugriffUids"_s, CloudListe {});
    warte(chef->dokumente().setze(u"app_artikel/a1"_s, a1, Schreibart::ersetzen));
    CloudMap a2 = vertragsBeleg(u"a2"_s, chefUid, k, {{u"bezeichnung"_s, u"Klemme"_s}});
    a2.insert(u"freigegebeneUids"_s, CloudListe {});
    a2.insert(u"vollzugriffUids"_s, CloudListe {einkaufUid});
    warte(chef->dokumente().setze(u"app_artikel/a2"_s, a2, Schreibart::ersetzen));

    Dokumente &l = leser->dokumente();
    Dokumente &e = einkauf->dokumente();
    const struct
    {
        const char *name;
        QString fehler;
        std::function<QString()> tu;
    } versuche[] = {
        {"Leser liest den Artikel, der für ihn freigegeben ist",
         {},
         [&l] { return vertragsFehlerCode(l.lies(u"app_artikel/a1"_s)); }},
        {"Leser ändert den Artikel, der nur zum Lesen für ihn freigegeben ist",
         u"permission-denied"_s,
         [&l] {
             return vertragsFehlerCode(
                 l.aktualisiere(u"app_artikel/a1"_s, {{u"bezeichnung"_s, u"Billigdose"_s}}));
         }},
        {"Leser setzt sich selbst auf die Vollzugriffsliste",
         u"permission-denied"_s,
         [&l, leserUid] {
             return vertragsFehlerCode(l.aktualisiere(
                 u"app_artikel/a1"_s, {{u"vollzugriffUids"_s, CloudListe {leserUid}}}));
         }},
        // the module right alone is no write right: owner or full-access list
        {"Einkäufer mit dem Recht zu ändern, auf keiner Liste, ändert den Artikel des Inhabers",
         u"permission-denied"_s,
         [&e] {
             return vertragsFehlerCode(
                 e.aktualisiere(u"app_artikel/a1"_s, {{u"bezeichnung"_s, u"Abzweigdose AP"_s}}));
         }},
        {"Derselbe Einkäufer auf der Vollzugriffsliste ändert den Artikel",
         {},
         [&e] {
             return vertragsFehlerCode(
                 e.aktualisiere(u"app_artikel/a2"_s, {{u"bezeichnung"_s, u"Klemme 5-polig"_s}}));
         }},
    };
    for (const auto &v : versuche) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(v.tu(), v.fehler);
    }
    EXPECT_EQ(warte(chef->dokumente().lies(u"app_artikel/a1"_s)).daten.value(u"bezeichnung"_s),
              CloudWert(u"Abzweigdose"_s));
    EXPECT_EQ(warte(chef->dokumente().lies(u"app_artikel/a2"_s)).daten.value(u"bezeichnung"_s),
              CloudWert(u"Klemme 5-polig"_s));
}
