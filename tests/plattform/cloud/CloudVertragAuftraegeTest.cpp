#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudVertrag.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"

#include <functional>
#include <gtest/gtest.h>

// An order deleted on a device becomes a tombstone in the cloud; both backends let only a draft
// give way to one, under the company's key only with the right to delete orders.
namespace cloudvertragauftraegetest {

using namespace Qt::StringLiterals;
using cloudtest::CloudVertrag;
using cloudtest::vertragsBeleg;
using cloudtest::vertragsFehlerCode;
using cloudtest::warte;

const QString pd = u"permission-denied"_s;

CloudMap auftrag(const QString &id,
                 const QString &eigentuemer,
                 const QString &schluessel,
                 const QString &status,
                 const QString &mitarbeiter)
{
    return vertragsBeleg(id,
                         eigentuemer,
                         schluessel,
                         {{u"nummer"_s, status == u"entwurf"_s ? QString() : u"AB-2026-0000001"_s},
                          {u"status"_s, status},
                          {u"kundenname"_s, u"Huber GmbH"_s},
                          {u"geaendertAm"_s, u"2026-03-05T09:00:00.000"_s},
                          {u"positionen"_s, CloudListe {}},
                          {u"freigegebeneUids"_s, CloudListe {}},
                          {u"vollzugriffUids"_s, CloudListe {mitarbeiter}}});
}

// What the order store leaves in the cloud in place of a deleted order.
CloudMap grabstein(const QString &id, const QString &eigentuemer, const QString &schluessel)
{
    return {{u"id"_s, id},
            {u"geloescht"_s, true},
            {u"geaendertAm"_s, u"2026-03-06T10:00:00.000"_s},
            {u"eigentuemerId"_s, eigentuemer},
            {u"lizenzSchluessel"_s, schluessel}};
}

struct AuVersuch
{
    const char *name;
    // the cloud's error code, empty when the action is allowed
    QString fehler;
    std::function<QString()> tu;
};

TEST_P(CloudVertrag, NurAuftragsEntwuerfeWeichenEinemGrabstein)
{
    auto chef = neu();
    const QString chefUid = registriere(*chef, u"chef@licht.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Licht");
    const QString k = firma.lizenzSchluessel;
    // edits the company's orders, but may not delete them
    const json::Json rechte = {{"auftraege",
                                {{"ansehen", true},
                                 {"anlegen", true},
                                 {"bearbeiten", true},
                                 {"loeschen", false},
                                 {"freigeben", false}}}};
    const QString passwort =
        cloudtest::monteurEinladen(chef->funktionen(), k, "m@licht.de", {{"rechte", rechte}});
    auto monteur = neu();
    const QString monteurUid = warte(monteur->anmeldung().anmelden(u"m@licht.de"_s, passwort)).uid;

    const QString spiegel = u"firmen/"_s + firma.firmaId + u"/auftraege/"_s;
    Dokumente &c = chef->dokumente();
    Dokumente &m = monteur->dokumente();
    for (const auto &[id, status] :
         {std::pair {u"d1"_s, u"entwurf"_s}, std::pair {u"b1"_s, u"bestaetigt"_s}}) {
        const CloudMap d = auftrag(id, chefUid, k, status, monteurUid);
        warte(c.setze(u"auftraege/"_s + id, d, Schreibart::ersetzen));
        warte(c.setze(spiegel + id, d, Schreibart::ersetzen));
    }
    const auto ersetze = [](Dokumente &wer, const QString &pfad, const CloudMap &daten) {
        return [&wer, pfad, daten] {
            return vertragsFehlerCode(wer.setze(pfad, daten, Schreibart::ersetzen));
        };
    };
    const auto aendere = [](Dokumente &wer, const QString &pfad, const CloudMap &felder) {
        return [&wer, pfad, felder] { return vertragsFehlerCode(wer.aktualisiere(pfad, felder)); };
    };
    const QList<AuVersuch> versuche = {
        {"Monteur mit Bearbeitungsrecht ändert den Entwurf",
         {},
         aendere(m, u"auftraege/d1"_s, {{u"kommission"_s, u"Halle 3"_s}})},
        {"Monteur ohne Löschrecht setzt einen Grabstein auf den Entwurf",
         pd,
         ersetze(m, u"auftraege/d1"_s, grabstein(u"d1"_s, chefUid, k))},
        {"Monteur ohne Löschrecht setzt einen Grabstein auf die Firmenkopie",
         pd,
         ersetze(m, spiegel + u"d1"_s, grabstein(u"d1"_s, chefUid, k))},
        {"Inhaber setzt einen Grabstein auf den bestätigten Auftrag",
         pd,
         ersetze(c, u"auftraege/b1"_s, grabstein(u"b1"_s, chefUid, k))},
        {"Inhaber setzt einen Grabstein auf die Firmenkopie des bestätigten Auftrags",
         pd,
         ersetze(c, spiegel + u"b1"_s, grabstein(u"b1"_s, chefUid, k))},
        {"Inhaber markiert den bestätigten Auftrag als gelöscht",
         pd,
         aendere(c, u"auftraege/b1"_s, {{u"geloescht"_s, true}})},
        {"Inhaber setzt den bestätigten Auftrag auf Entwurf zurück",
         pd,
         aendere(c, u"auftraege/b1"_s, {{u"status"_s, u"entwurf"_s}})},
        {"Monteur setzt die Firmenkopie des bestätigten Auftrags auf Entwurf zurück",
         pd,
         aendere(m, spiegel + u"b1"_s, {{u"status"_s, u"entwurf"_s}})},
        {"Inhaber löscht den Entwurf ohne Grabstein",
         pd,
         [&c] { return vertragsFehlerCode(c.loesche(u"auftraege/d1"_s)); }},
        {"Inhaber storniert den bestätigten Auftrag",
         {},
         aendere(c, u"auftraege/b1"_s, {{u"status"_s, u"storniert"_s}})},
        {"Inhaber setzt einen Grabstein auf den Entwurf",
         {},
         ersetze(c, u"auftraege/d1"_s, grabstein(u"d1"_s, chefUid, k))},
        {"Inhaber setzt einen Grabstein auf die Firmenkopie des Entwurfs",
         {},
         ersetze(c, spiegel + u"d1"_s, grabstein(u"d1"_s, chefUid, k))},
    };
    for (const AuVersuch &v : versuche) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(v.tu(), v.fehler);
    }
    const CloudMap b1 = warte(c.lies(u"auftraege/b1"_s)).daten;
    EXPECT_EQ(b1.value(u"status"_s), CloudWert(u"storniert"_s));
    EXPECT_EQ(b1.value(u"kundenname"_s), CloudWert(u"Huber GmbH"_s));
    EXPECT_EQ(warte(c.lies(u"auftraege/d1"_s)).daten.value(u"geloescht"_s), CloudWert(true));
}

} // namespace cloudvertragauftraegetest
