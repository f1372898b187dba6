#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudVertrag.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using cloudtest::CloudVertrag;
using cloudtest::pflegeArgumente;
using cloudtest::vertragsBeleg;
using cloudtest::vertragsFehlerCode;
using cloudtest::warte;

// The company's documents and number counters through the client's own calls, on both
// backends: each attack stands beside the allowed action that shows the refusal is the rule's.
namespace {

const QString pd = u"permission-denied"_s;

struct Versuch
{
    const char *name;
    // the cloud's error code, empty when the action is allowed
    QString fehler;
    std::function<QString()> tu;
};

void pruefeVersuche(const QList<Versuch> &versuche)
{
    for (const Versuch &v : versuche) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(v.tu(), v.fehler);
    }
}

// The rights a member's role gives in the modules the cases touch; the home takes them from
// the role, the server from the invitation.
json::Json rechte(bool angeboteAnsehen, bool rechnungenAlle)
{
    const auto modul = [](bool ansehen, bool alle) {
        return json::Json {{"ansehen", ansehen || alle},
                           {"anlegen", alle},
                           {"bearbeiten", alle},
                           {"loeschen", alle},
                           {"freigeben", alle}};
    };
    return {{"angebote", modul(angeboteAnsehen, false)},
            {"artikel", modul(angeboteAnsehen, false)},
            {"rechnungen", modul(false, rechnungenAlle)}};
}

CloudMap position(qint64 cent)
{
    return {{u"bezeichnung"_s, u"Montage"_s}, {u"menge"_s, 1.0}, {u"einzelpreisInCent"_s, cent}};
}

// An issued invoice of the company as the invoice store writes it.
CloudMap rechnung(const QString &id,
                  const QString &eigentuemer,
                  const QString &schluessel,
                  const QString &nummer,
                  const QString &datum,
                  const QString &status)
{
    return vertragsBeleg(id,
                         eigentuemer,
                         schluessel,
                         {{u"nummer"_s, nummer},
                          {u"status"_s, status},
                          {u"datum"_s, datum},
                          {u"kundenname"_s, u"Huber GmbH"_s},
                          {u"positionen"_s, CloudListe {position(10000)}},
                          {u"zahlungen"_s, CloudListe {}},
                          {u"bezahlterBetragInCent"_s, 0},
                          {u"freigegebeneUids"_s, CloudListe {}},
                          {u"vollzugriffUids"_s, CloudListe {}}});
}

} // namespace

// Invoices: deleted only through data maintenance after the retention period, whoever holds
// them; an issued one changes only by its bookings and its cancellation, its company copy too.
TEST_P(CloudVertrag, BelegeNurNachFristGeloeschtUndAusgestelltFest)
{
    auto chef = neu();
    const QString chefUid = registriere(*chef, u"chef@licht.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Licht");
    const QString k = firma.lizenzSchluessel;
    const QString passwort = cloudtest::monteurEinladen(
        chef->funktionen(), k, "m@licht.de", {{"rechte", rechte(false, false)}});
    auto monteur = neu();
    const QString monteurUid = warte(monteur->anmeldung().anmelden(u"m@licht.de"_s, passwort)).uid;

    const QString spiegel = u"firmen/"_s + firma.firmaId + u"/rechnungen/"_s;
    CloudMap r1 =
        rechnung(u"r1"_s, chefUid, k, u"RE-2026-0000001"_s, u"2026-01-10"_s, u"versendet"_s);
    r1.insert(u"vollzugriffUids"_s, CloudListe {monteurUid});
    const CloudMap r0 =
        rechnung(u"r0"_s, chefUid, k, u"RE-2010-0000007"_s, u"2010-03-01"_s, u"bezahlt"_s);
    const CloudMap e1 = rechnung(u"e1"_s, chefUid, k, {}, u"2026-01-12"_s, u"entwurf"_s);
    // credited in full by a credit note, and one cancelled without any
    const CloudMap gutschriftBuchung = {{u"id"_s, u"zg"_s},
                                        {u"betragInCent"_s, 10000},
                                        {u"gutschriftId"_s, u"g1"_s},
                                        {u"notiz"_s, u"Gutschrift GU-2026-0000001"_s}};
    CloudMap r2 =
        rechnung(u"r2"_s, chefUid, k, u"RE-2026-0000003"_s, u"2026-01-11"_s, u"bezahlt"_s);
    r2.insert(u"zahlungen"_s, CloudListe {gutschriftBuchung});
    const CloudMap r3 =
        rechnung(u"r3"_s, chefUid, k, u"RE-2026-0000004"_s, u"2026-01-11"_s, u"storniert"_s);
    for (const CloudMap &d : {r1, r0, e1, r2, r3}) {
        const QString id = d.value(u"id"_s).textOder();
        warte(chef->dokumente().setze(u"rechnungen/"_s + id, d, Schreibart::ersetzen));
        warte(chef->dokumente().setze(spiegel + id, d, Schreibart::ersetzen));
    }
    CloudMap kunde = vertragsBeleg(u"k1"_s, chefUid, k, {{u"name"_s, u"Huber GmbH"_s}});
    kunde.insert(u"vollzugriffUids"_s, CloudListe {monteurUid});
    warte(chef->dokumente().setze(u"kunden/k1"_s, kunde, Schreibart::ersetzen));

    Dokumente &c = chef->dokumente();
    Dokumente &m = monteur->dokumente();
    const auto aendern = [&c](const QString &pfad, const CloudMap &felder) {
        return [&c, pfad, felder] { return vertragsFehlerCode(c.aktualisiere(pfad, felder)); };
    };
    const CloudMap zahlung = {{u"id"_s, u"z1"_s}, {u"betragInCent"_s, 4000}};
    const auto anlegen = [&c](const QString &pfad, const CloudMap &daten) {
        return [&c, pfad, daten] {
            return vertragsFehlerCode(c.setze(pfad, daten, Schreibart::ersetzen));
        };
    };
    const auto storno = [&](const QString &id, const QString &original) {
        CloudMap s = rechnung(id, chefUid, k, u"SR-2026-0000009"_s, u"2026-01-12"_s, u"erstellt"_s);
        s.insert(u"belegArt"_s, u"storno"_s);
        s.insert(u"originalRechnungId"_s, original);
        return s;
    };
    pruefeVersuche({
        // deleting: only data maintenance, never a plain delete, whoever is on the lists
        {"Monteur ohne Rechnungsrecht, auf der Vollzugriffsliste, löscht die Firmenrechnung",
         pd,
         [&m] { return vertragsFehlerCode(m.loesche(u"rechnungen/r1"_s)); }},
        {"Derselbe Monteur ohne Recht löschen im Modul kunden löscht den Kunden der Firma nicht, "
         "auf dessen Vollzugriffsliste er steht",
         pd,
         [&m] { return vertragsFehlerCode(m.loesche(u"kunden/k1"_s)); }},
        {"Der Inhaber mit dem Recht löscht ihn",
         {},
         [&c] { return vertragsFehlerCode(c.loesche(u"kunden/k1"_s)); }},
        {"Inhaber löscht seine versendete Rechnung in der Aufbewahrungsfrist",
         pd,
         [&c] { return vertragsFehlerCode(c.loesche(u"rechnungen/r1"_s)); }},
        {"Inhaber löscht die Firmenkopie der versendeten Rechnung",
         pd,
         [&c, spiegel] { return vertragsFehlerCode(c.loesche(spiegel + u"r1"_s)); }},
        {"Inhaber löscht auch eine Rechnung nach der Frist nicht von Hand",
         pd,
         [&c] { return vertragsFehlerCode(c.loesche(u"rechnungen/r0"_s)); }},
        {"Inhaber löscht die Rechnung nach der Frist über die Datenpflege",
         {},
         [&chef, k] {
             return vertragsFehlerCode(chef->funktionen().aufrufen(
                 u"belegLoeschen"_s, pflegeArgumente(k, "rechnungen", "r0")));
         }},
        // an issued invoice: bookings and cancellation, nothing else
        {"Inhaber bucht eine Zahlung auf die versendete Rechnung",
         {},
         aendern(u"rechnungen/r1"_s,
                 {{u"zahlungen"_s, CloudListe {zahlung}},
                  {u"bezahlterBetragInCent"_s, 4000},
                  {u"status"_s, u"teilbezahlt"_s}})},
        {"Inhaber ändert den Betrag der versendeten Rechnung",
         pd,
         aendern(u"rechnungen/r1"_s, {{u"positionen"_s, CloudListe {position(100)}}})},
        {"Inhaber ändert den Betrag ihrer Firmenkopie",
         pd,
         aendern(spiegel + u"r1"_s, {{u"positionen"_s, CloudListe {position(100)}}})},
        {"Inhaber gibt der versendeten Rechnung die Nummer einer anderen",
         pd,
         aendern(u"rechnungen/r1"_s, {{u"nummer"_s, u"RE-2010-0000007"_s}})},
        {"Inhaber nummeriert einen Entwurf und stellt ihn aus",
         {},
         aendern(u"rechnungen/e1"_s,
                 {{u"nummer"_s, u"RE-2026-0000002"_s},
                  {u"status"_s, u"erstellt"_s},
                  {u"positionen"_s, CloudListe {position(2500)}}})},
        {"Inhaber setzt die versendete Rechnung auf Entwurf zurück",
         pd,
         aendern(u"rechnungen/r1"_s, {{u"status"_s, u"entwurf"_s}})},
        {"Inhaber storniert die Rechnung",
         {},
         aendern(u"rechnungen/r1"_s, {{u"status"_s, u"storniert"_s}})},
        {"Inhaber holt die stornierte Rechnung zurück",
         pd,
         aendern(u"rechnungen/r1"_s, {{u"status"_s, u"bezahlt"_s}})},
        // credit note and cancellation: one of them, never both
        {"Inhaber storniert die voll gutgeschriebene Rechnung",
         pd,
         aendern(u"rechnungen/r2"_s, {{u"status"_s, u"storniert"_s}})},
        {"Inhaber storniert ihre Firmenkopie",
         pd,
         aendern(spiegel + u"r2"_s, {{u"status"_s, u"storniert"_s}})},
        {"Inhaber nimmt die Gutschrift heraus und storniert in einem Zug",
         pd,
         aendern(u"rechnungen/r2"_s,
                 {{u"zahlungen"_s, CloudListe {}}, {u"status"_s, u"storniert"_s}})},
        {"Inhaber bucht eine Gutschrift auf die stornierte Rechnung",
         pd,
         aendern(u"rechnungen/r3"_s, {{u"zahlungen"_s, CloudListe {gutschriftBuchung}}})},
        {"Inhaber bucht eine Zahlung auf die stornierte Rechnung",
         {},
         aendern(u"rechnungen/r3"_s, {{u"zahlungen"_s, CloudListe {zahlung}}})},
        {"Inhaber legt eine Storno-Rechnung zur voll gutgeschriebenen an",
         pd,
         anlegen(u"rechnungen/s2"_s, storno(u"s2"_s, u"r2"_s))},
        {"Inhaber legt sie in der Firmenkopie an",
         pd,
         anlegen(spiegel + u"s2"_s, storno(u"s2"_s, u"r2"_s))},
        {"Inhaber legt eine Storno-Rechnung zu einer Rechnung ohne Gutschrift an",
         {},
         anlegen(u"rechnungen/s0"_s, storno(u"s0"_s, u"e1"_s))},
        // a cancellation names one of the company's invoices beside it
        {"Inhaber legt eine Storno-Rechnung zu einer Rechnung an, die es nicht gibt",
         pd,
         anlegen(u"rechnungen/s9"_s, storno(u"s9"_s, u"rx"_s))},
        {"Inhaber legt eine Storno-Rechnung ohne Original an",
         pd,
         anlegen(u"rechnungen/s9"_s, storno(u"s9"_s, {}))},
        {"Inhaber legt eine Storno-Rechnung an, die sich selbst storniert",
         pd,
         anlegen(u"rechnungen/s9"_s, storno(u"s9"_s, u"s9"_s))},
        {"Inhaber legt eine Storno-Rechnung zur Storno-Rechnung an",
         pd,
         anlegen(u"rechnungen/s9"_s, storno(u"s9"_s, u"s0"_s))},
        {"Inhaber legt in der Firmenkopie eine an, deren Rechnung es dort nicht gibt",
         pd,
         anlegen(spiegel + u"s9"_s, storno(u"s9"_s, u"rx"_s))},
        {"Monteur legt sich eine eigene Storno-Rechnung zur Firmenrechnung an",
         pd,
         [&] {
             CloudMap s = storno(u"s8"_s, u"r1"_s);
             s.insert(u"eigentuemerId"_s, monteurUid);
             s.insert(u"lizenzSchluessel"_s, QString());
             return vertragsFehlerCode(m.setze(u"rechnungen/s8"_s, s, Schreibart::ersetzen));
         }},
    });
    const CloudMap gespeichert = warte(c.lies(u"rechnungen/r1"_s)).daten;
    EXPECT_EQ(gespeichert.value(u"positionen"_s), CloudWert(CloudListe {position(10000)}));
    EXPECT_EQ(gespeichert.value(u"nummer"_s), CloudWert(u"RE-2026-0000001"_s));
    EXPECT_EQ(gespeichert.value(u"status"_s), CloudWert(u"storniert"_s));
    EXPECT_EQ(warte(c.lies(u"rechnungen/r2"_s)).daten.value(u"status"_s), CloudWert(u"bezahlt"_s));
}

// Counters: never deleted, the company's nor the user's own; a stand is a whole number the
// seven digits carry and never runs back. Quotes and articles under the company's key need the
// right of their module.
TEST_P(CloudVertrag, ZaehlerGanzzahligUndBelegeNachModulrecht)
{
    auto chef = neu();
    const QString chefUid = registriere(*chef, u"chef@licht.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Licht");
    const QString k = firma.lizenzSchluessel;
    const QString monteurPasswort = cloudtest::monteurEinladen(
        chef->funktionen(), k, "m@licht.de", {{"rechte", rechte(false, false)}});
    const QString buchhalterPasswort = cloudtest::monteurEinladen(
        chef->funktionen(),
        k,
        "b@licht.de",
        {{"slotNr", 2}, {"rolle", "buchhalter"}, {"rechte", rechte(true, true)}});
    auto monteur = neu();
    const QString monteurUid =
        warte(monteur->anmeldung().anmelden(u"m@licht.de"_s, monteurPasswort)).uid;
    auto buchhalter = neu();
    const QString buchhalterUid =
        warte(buchhalter->anmeldung().anmelden(u"b@licht.de"_s, buchhalterPasswort)).uid;

    const QString zaehler = u"firmen/"_s + firma.firmaId + u"/nummernkreise/nummernkreis_RE-2026"_s;
    const QString eigener = u"users/"_s + chefUid + u"/daten/nummernkreis_RE-2026"_s;
    Dokumente &c = chef->dokumente();
    Dokumente &b = buchhalter->dokumente();
    Dokumente &m = monteur->dokumente();
    warte(c.setze(zaehler, {{u"stand"_s, 5}}, Schreibart::zusammenfuehren));
    warte(c.setze(eigener, {{u"stand"_s, 3}}, Schreibart::zusammenfuehren));
    const auto stand = [](Dokumente &d, const QString &pfad, const CloudWert &wert) {
        return [&d, pfad, wert] {
            return vertragsFehlerCode(
                d.setze(pfad, {{u"stand"_s, wert}}, Schreibart::zusammenfuehren));
        };
    };
    const auto anlegen = [](Dokumente &d, const QString &pfad, const CloudMap &daten) {
        return [&d, pfad, daten] {
            return vertragsFehlerCode(d.setze(pfad, daten, Schreibart::ersetzen));
        };
    };
    pruefeVersuche({
        {"Inhaber löscht den Rechnungszähler der Firma",
         pd,
         [&c, zaehler] { return vertragsFehlerCode(c.loesche(zaehler)); }},
        {"Inhaber zieht die nächste Rechnungsnummer", {}, stand(c, zaehler, CloudWert(6))},
        {"Inhaber löscht seinen eigenen Rechnungszähler",
         pd,
         [&c, eigener] { return vertragsFehlerCode(c.loesche(eigener)); }},
        {"Inhaber zieht eine Nummer aus seinem eigenen Zähler",
         {},
         stand(c, eigener, CloudWert(4))},
        {"Buchhalter setzt den Zähler auf 1e300", pd, stand(b, zaehler, CloudWert(1e300))},
        {"Buchhalter setzt den Zähler hinter die siebte Stelle",
         pd,
         stand(b, zaehler, CloudWert(10'000'000))},
        {"Buchhalter setzt den Zähler auf eine halbe Nummer",
         pd,
         stand(b, zaehler, CloudWert(7.5))},
        {"Buchhalter setzt den Zähler zurück", pd, stand(b, zaehler, CloudWert(1))},
        {"Buchhalter zieht eine Nummer, als Zahl mit Komma geschrieben",
         {},
         stand(b, zaehler, CloudWert(7.0))},
        // records need the right their number series needs
        {"Monteur ohne Angebotsrecht legt ein Angebot der Firma an",
         pd,
         anlegen(m, u"angebote/a1"_s, vertragsBeleg(u"a1"_s, monteurUid, k, {}))},
        {"Monteur legt ein eigenes Angebot ohne Firmenschlüssel an",
         {},
         anlegen(m, u"angebote/a2"_s, vertragsBeleg(u"a2"_s, monteurUid, {}, {}))},
        {"Buchhalter mit Leserecht legt ein Angebot der Firma an",
         pd,
         anlegen(b, u"angebote/a3"_s, vertragsBeleg(u"a3"_s, buchhalterUid, k, {}))},
        {"Buchhalter mit Leserecht legt einen Artikel der Firma an",
         pd,
         anlegen(b, u"app_artikel/x1"_s, vertragsBeleg(u"x1"_s, buchhalterUid, k, {}))},
        {"Buchhalter legt eine Rechnung der Firma an, für die er das Recht hat",
         {},
         anlegen(b,
                 u"rechnungen/r9"_s,
                 rechnung(u"r9"_s, buchhalterUid, k, {}, u"2026-01-12"_s, u"entwurf"_s))},
        {"Inhaber legt ein Angebot der Firma an",
         {},
         anlegen(c, u"angebote/a4"_s, vertragsBeleg(u"a4"_s, chefUid, k, {}))},
    });
    EXPECT_EQ(warte(c.lies(zaehler)).daten.value(u"stand"_s).zahl(), 7.0);
}

// The draw of a number as the client makes it once a user is in a company: in one transaction
// the company's counter and his own are read and both set to the next stand; a member with the
// right to create invoices may, one without it may not.
TEST_P(CloudVertrag, NummerZiehenMitEigenerFolge)
{
    auto chef = neu();
    const QString chefUid = registriere(*chef, u"chef@licht.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Licht");
    const QString k = firma.lizenzSchluessel;
    const QString buchhalterPasswort =
        cloudtest::monteurEinladen(chef->funktionen(),
                                   k,
                                   "b@licht.de",
                                   {{"rolle", "buchhalter"}, {"rechte", rechte(true, true)}});
    const QString monteurPasswort = cloudtest::monteurEinladen(
        chef->funktionen(), k, "m@licht.de", {{"slotNr", 2}, {"rechte", rechte(false, false)}});
    auto buchhalter = neu();
    const QString buchhalterUid =
        warte(buchhalter->anmeldung().anmelden(u"b@licht.de"_s, buchhalterPasswort)).uid;
    auto monteur = neu();
    const QString monteurUid =
        warte(monteur->anmeldung().anmelden(u"m@licht.de"_s, monteurPasswort)).uid;
    const QString zaehler = u"firmen/"_s + firma.firmaId + u"/nummernkreise/nummernkreis_RE-2026"_s;
    warte(chef->dokumente().setze(u"users/"_s + chefUid + u"/daten/nummernkreis_RE-2026"_s,
                                  {{u"stand"_s, 4}},
                                  Schreibart::zusammenfuehren));

    const auto ziehe = [&zaehler](CloudZugang &wer, const QString &uid) {
        const QString eigener = u"users/"_s + uid + u"/daten/nummernkreis_RE-2026"_s;
        return wer.dokumente().transaktion<qint64>([zaehler, eigener](Transaktion &t) {
            qint64 stand = 0;
            for (const QString &p : {zaehler, eigener}) {
                const Dokument d = t.lies(p);
                if (d.existiert)
                    stand = std::max(stand, d.daten.value(u"stand"_s).ganz().value_or(0));
            }
            for (const QString &p : {zaehler, eigener})
                t.setze(p, {{u"stand"_s, stand + 1}}, Schreibart::zusammenfuehren);
            return stand + 1;
        });
    };
    EXPECT_EQ(warte(ziehe(*chef, chefUid)), 5);
    EXPECT_EQ(warte(ziehe(*buchhalter, buchhalterUid)), 6);
    EXPECT_EQ(vertragsFehlerCode(ziehe(*monteur, monteurUid)), pd);
    EXPECT_EQ(warte(chef->dokumente().lies(zaehler)).daten.value(u"stand"_s).ganz(), 6);
}

// A quote has no date of its own: its retention runs from its creation time, which this build
// writes with its zone and an earlier one wrote without. Both backends read either form as the
// instant it names: the old quote goes through data maintenance, the young one stays, and a
// sent quote keeps the time retention runs from, whichever form a copy carries.
TEST_P(CloudVertrag, AufbewahrungAusDerErstellzeitInJederForm)
{
    auto chef = neu();
    const QString chefUid = registriere(*chef, u"chef@licht.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Licht");
    const QString k = firma.lizenzSchluessel;
    Dokumente &c = chef->dokumente();
    const auto angebot = [&](const QString &id, const QString &erstellt, const QString &status) {
        return vertragsBeleg(id,
                             chefUid,
                             k,
                             {{u"nummer"_s, u"AN-"_s + id},
                              {u"status"_s, status},
                              {u"erstelltAm"_s, erstellt},
                              {u"geaendertAm"_s, erstellt},
                              {u"kundenname"_s, u"Huber GmbH"_s}});
    };
    const QString gesendet = u"2025-03-05T10:15:00.000"_s;
    for (const CloudMap &d : {angebot(u"a1"_s, u"2015-06-15T08:00:00.000Z"_s, u"versendet"_s),
                              angebot(u"a2"_s, u"2025-06-15T08:00:00.000Z"_s, u"versendet"_s),
                              angebot(u"a3"_s, gesendet, u"versendet"_s)})
        warte(c.setze(u"angebote/"_s + d.value(u"id"_s).textOder(), d, Schreibart::ersetzen));
    const auto pflege = [&chef, k](const char *id) {
        return [&chef, k, id] {
            return vertragsFehlerCode(chef->funktionen().aufrufen(
                u"belegLoeschen"_s, pflegeArgumente(k, "angebote", id)));
        };
    };
    const auto zeitAendern = [&c](const QString &zeit) {
        return [&c, zeit] {
            return vertragsFehlerCode(c.aktualisiere(
                u"angebote/a3"_s, {{u"erstelltAm"_s, zeit}, {u"geaendertAm"_s, zeit}}));
        };
    };
    pruefeVersuche({
        {"Die Datenpflege löscht das Angebot von 2015, in UTC geschrieben", {}, pflege("a1")},
        {"Sie löscht das Angebot von 2025 nicht", u"failed-precondition"_s, pflege("a2")},
        {"Inhaber schreibt das gesendete Angebot mit unveränderter Erstellzeit fort",
         {},
         [&c, gesendet] {
             return vertragsFehlerCode(c.aktualisiere(
                 u"angebote/a3"_s, {{u"erstelltAm"_s, gesendet}, {u"notiz"_s, u"Rückruf"_s}}));
         }},
        {"Inhaber datiert das gesendete Angebot in UTC auf 2015 zurück",
         pd,
         zeitAendern(u"2015-03-05T09:15:00.000Z"_s)},
        {"Inhaber datiert es ohne Zone auf 2015 zurück",
         pd,
         zeitAendern(u"2015-03-05T10:15:00.000"_s)},
    });
    EXPECT_FALSE(warte(c.lies(u"angebote/a1"_s)).existiert);
    EXPECT_EQ(warte(c.lies(u"angebote/a3"_s)).daten.value(u"erstelltAm"_s), CloudWert(gesendet));
}
