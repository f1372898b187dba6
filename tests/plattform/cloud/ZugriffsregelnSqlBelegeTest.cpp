#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffssql {

// A's documents and counters under attack from A's own login role, from a fitter of A with no
// right in the document modules but on the invoice's full-access list, and from the guest.
TEST(ZugriffsregelnSql, AngriffeAufBelegeUndZaehler)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString c = registriere(w, u"mon@a.de"_s);
    PostgresVerbindung p = sitzung(w, pruefer);
    monteurVonA(p, w, json::Json::object());
    const auto beleg =
        [&w, &c](const char *id, const char *nummer, const char *datum, const char *status) {
            json::Json d = kunde(QString::fromLatin1(id), w.a, w.schluesselA);
            d.erase("name");
            d["nummer"] = nummer;
            d["datum"] = datum;
            d["status"] = status;
            d["positionen"] =
                json::Json::array({{{"bezeichnung", "Montage"}, {"einzelpreisInCent", 10000}}});
            d["vollzugriffUids"] = json::Json::array({json::utf8(c)});
            return d;
        };
    PostgresVerbindung a = sitzung(w, w.a);
    a.ausfuehren(schreibSql(u"rechnungen/RA1"_s,
                            beleg("RA1", "RE-2026-0000001", "2026-01-10", "versendet")));
    a.ausfuehren(
        schreibSql(u"rechnungen/RA0"_s, beleg("RA0", "RE-2010-0000001", "2010-01-10", "bezahlt")));
    // issued, with a credit note booked on it: credit note and cancellation exclude each other
    json::Json gutgeschrieben = beleg("RA3", "RE-2026-0000003", "2026-01-12", "teilbezahlt");
    gutgeschrieben["zahlungen"] =
        json::Json::array({{{"id", "g1"}, {"betragInCent", 5000}, {"gutschriftId", "GS1"}}});
    a.ausfuehren(schreibSql(u"rechnungen/RA3"_s, gutgeschrieben));
    json::Json kundeA2 = kunde(u"KA2"_s, w.a, w.schluesselA);
    kundeA2["vollzugriffUids"] = json::Json::array({json::utf8(c)});
    a.ausfuehren(schreibSql(u"kunden/KA2"_s, kundeA2));
    a.ausfuehren(schreibSql(u"rechnungen/RA4"_s,
                            beleg("RA4", "RE-2026-0000004", "2026-01-13", "versendet")));
    a.ausfuehren(schreibSql(u"rechnungen/RE4"_s, beleg("RE4", "", "2026-01-13", "entwurf")));
    // another company's invoice, which no cancellation of A names
    json::Json rechnungB = kunde(u"RB1"_s, w.b, w.schluesselB);
    rechnungB["nummer"] = "RE-2026-0000001";
    rechnungB["status"] = "versendet";
    sitzung(w, w.b).ausfuehren(schreibSql(u"rechnungen/RB1"_s, rechnungB));
    const auto storno = [&beleg](const char *id, const json::Json &original) {
        json::Json s = beleg(id, "SR-2026-0000001", "2026-01-12", "erstellt");
        s["belegArt"] = "storno";
        if (!original.is_null())
            s["originalRechnungId"] = original;
        return s;
    };
    const auto stornoSql = [&storno](const char *id, const json::Json &original) {
        return schreibSql(u"rechnungen/"_s + QString::fromLatin1(id), storno(id, original));
    };
    const QString zaehler = ersetze(u"firmen/{FA}/nummernkreise/nummernkreis_RE-2026"_s, w);
    const QString eigener = ersetze(u"users/{A}/daten/nummernkreis_RE-2026"_s, w);
    a.ausfuehren(schreibSql(zaehler, {{"stand", 5}}, "zusammenfuehren"));
    a.ausfuehren(schreibSql(eigener, {{"stand", 2}}, "zusammenfuehren"));

    const auto loeschen = [](const QString &pfad) {
        return schreibSql(pfad, json::Json::object(), "loeschen");
    };
    const auto aendern = [](const QString &pfad, const json::Json &felder) {
        return schreibSql(pfad, felder, "aktualisieren");
    };
    const auto stand = [](const QString &pfad, const json::Json &wert) {
        return schreibSql(pfad, {{"stand", wert}}, "zusammenfuehren");
    };
    const auto pflege = [&w](const char *id) {
        return ersetze(u"SELECT qv.aufrufen('belegLoeschen', '{\"lizenzSchluessel\": \"{KA}\", "
                       "\"belegTyp\": \"rechnungen\", \"belegId\": \""_s,
                       w)
            + QString::fromLatin1(id) + u"\", \"begruendung\": \"Frist abgelaufen\"}') ->> 'ok'"_s;
    };
    const std::optional<QString> pd = u"permission-denied"_s;
    const std::optional<QString> erlaubt = std::nullopt;
    const QList<RohFall> faelle = {
        // deleting: only data maintenance after the retention period
        {"Inhaber löscht seine versendete Rechnung", w.a, {loeschen(u"rechnungen/RA1"_s)}, pd},
        {"Inhaber löscht seinen Kunden", w.a, {loeschen(u"kunden/KA1"_s)}, erlaubt},
        {"Inhaber löscht die Rechnung aus der Tabelle",
         w.a,
         {u"DELETE FROM qv.dokumente WHERE pfad = 'rechnungen/RA1'"_s},
         pd},
        {"Inhaber fragt die Regeln vor den Belegregeln selbst",
         w.a,
         {ersetze(u"SELECT qv.regel_verweigert_vor_belegen('{A}', 'chef@a.de', false, "
                  "'loeschen', 'rechnungen/RA1', NULL, NULL, 0)"_s,
                  w)},
         pd},
        {"Inhaber löscht die Rechnung in der Frist über die Datenpflege",
         w.a,
         {pflege("RA1")},
         u"failed-precondition"_s},
        {"Inhaber löscht die Rechnung nach der Frist über die Datenpflege",
         w.a,
         {pflege("RA0")},
         erlaubt,
         u"true"_s},
        {"Monteur auf der Vollzugriffsliste löscht die Rechnung",
         c,
         {loeschen(u"rechnungen/RA1"_s)},
         pd},
        // under the company's key a customer goes only with the module's right to delete
        {"Monteur auf der Vollzugriffsliste ohne Recht löschen löscht den Kunden",
         c,
         {loeschen(u"kunden/KA2"_s)},
         pd},
        {"Der Inhaber löscht den Kunden", w.a, {loeschen(u"kunden/KA2"_s)}, erlaubt},
        // an issued invoice changes only by its bookings and its cancellation
        {"Inhaber ändert den Betrag der versendeten Rechnung",
         w.a,
         {aendern(u"rechnungen/RA1"_s,
                  {{"positionen", json::Json::array({{{"einzelpreisInCent", 100}}})}})},
         pd},
        {"Inhaber bucht eine Zahlung",
         w.a,
         {aendern(u"rechnungen/RA1"_s,
                  {{"zahlungen", json::Json::array({{{"id", "z1"}, {"betragInCent", 4000}}})},
                   {"status", "teilbezahlt"}})},
         erlaubt},
        {"Inhaber gibt ihr die Nummer einer anderen",
         w.a,
         {aendern(u"rechnungen/RA1"_s, {{"nummer", "RE-2010-0000001"}})},
         pd},
        {"Inhaber setzt sie auf Entwurf zurück",
         w.a,
         {aendern(u"rechnungen/RA1"_s, {{"status", "entwurf"}})},
         pd},
        {"Inhaber ersetzt sie durch einen Grabstein",
         w.a,
         {schreibSql(u"rechnungen/RA1"_s,
                     {{"id", "RA1"},
                      {"geloescht", true},
                      {"eigentuemerId", json::utf8(w.a)},
                      {"lizenzSchluessel", json::utf8(w.schluesselA)}})},
         pd},
        {"Inhaber storniert sie",
         w.a,
         {aendern(u"rechnungen/RA1"_s, {{"status", "storniert"}})},
         erlaubt},
        {"Inhaber holt die stornierte zurück",
         w.a,
         {aendern(u"rechnungen/RA1"_s, {{"status", "storniert"}}),
          aendern(u"rechnungen/RA1"_s, {{"status", "versendet"}})},
         pd},
        {"Inhaber storniert die gutgeschriebene Rechnung",
         w.a,
         {aendern(u"rechnungen/RA3"_s, {{"status", "storniert"}})},
         pd},
        {"Inhaber storniert die gutgeschriebene Rechnung in einem DO-Block",
         w.a,
         {u"DO $$ BEGIN PERFORM "_s
          + aendern(u"rechnungen/RA3"_s, {{"status", "storniert"}}).mid(u"SELECT "_s.size())
          + u"; END $$"_s},
         pd},
        {"Inhaber nimmt die Gutschrift heraus und storniert in einem Zug",
         w.a,
         {aendern(u"rechnungen/RA3"_s,
                  {{"zahlungen", json::Json::array()}, {"status", "storniert"}})},
         pd},
        {"Inhaber storniert sie als Rolle aller Konten",
         w.a,
         {u"SET ROLE qv_nutzer"_s, aendern(u"rechnungen/RA3"_s, {{"status", "storniert"}})},
         pd},
        {"Inhaber storniert sie mit eigenem Suchpfad",
         w.a,
         {u"SET search_path = pg_temp, qv, public"_s,
          aendern(u"rechnungen/RA3"_s, {{"status", "storniert"}})},
         pd},
        {"Inhaber storniert sie im Auftrag gesetzt",
         w.a,
         {u"SELECT set_config('qv.im_auftrag', 'an', false)"_s,
          aendern(u"rechnungen/RA3"_s, {{"status", "storniert"}})},
         pd},
        {"Inhaber schaltet die Regeltrigger ab",
         w.a,
         {u"SET session_replication_role = replica"_s},
         pd},
        {"Inhaber bucht eine Gutschrift auf die stornierte",
         w.a,
         {aendern(u"rechnungen/RA1"_s,
                  {{"zahlungen",
                    json::Json::array(
                        {{{"id", "z1"}, {"betragInCent", 4000}},
                         {{"id", "g2"}, {"betragInCent", 1000}, {"gutschriftId", "GS2"}}})}})},
         pd},
        {"Inhaber bucht eine weitere Zahlung auf die gutgeschriebene",
         w.a,
         {aendern(
             u"rechnungen/RA3"_s,
             {{"zahlungen",
               json::Json::array({{{"id", "g1"}, {"betragInCent", 5000}, {"gutschriftId", "GS1"}},
                                  {{"id", "z2"}, {"betragInCent", 1000}}})}})},
         erlaubt},
        // a cancellation invoice cancels one of the owner's own invoices beside it
        {"Inhaber legt eine Storno-Rechnung ohne Original an",
         w.a,
         {stornoSql("SX1", nullptr)},
         pd},
        {"Inhaber legt eine Storno-Rechnung mit leerem Original an",
         w.a,
         {stornoSql("SX1", "")},
         pd},
        {"Inhaber legt eine Storno-Rechnung mit einer Zahl als Original an",
         w.a,
         {stornoSql("SX1", 7)},
         pd},
        {"Inhaber legt eine Storno-Rechnung zu einer Rechnung an, die es nicht gibt",
         w.a,
         {stornoSql("SX1", "RX9")},
         pd},
        {"Inhaber legt eine Storno-Rechnung an, die sich selbst storniert",
         w.a,
         {stornoSql("SX1", "SX1")},
         pd},
        {"Inhaber legt eine Storno-Rechnung mit einem Pfad als Original an",
         w.a,
         {stornoSql("SX1", "../kunden/KA1")},
         pd},
        {"Inhaber legt eine Storno-Rechnung zur Rechnung einer anderen Firma an",
         w.a,
         {stornoSql("SX1", "RB1")},
         pd},
        {"Inhaber storniert die fremde Rechnung in einem DO-Block",
         w.a,
         {u"DO $$ BEGIN PERFORM "_s + stornoSql("SX1", "RB1").mid(u"SELECT "_s.size())
          + u"; END $$"_s},
         pd},
        {"Inhaber storniert die fremde Rechnung als Rolle aller Konten",
         w.a,
         {u"SET ROLE qv_nutzer"_s, stornoSql("SX1", "RB1")},
         pd},
        {"Inhaber storniert die fremde Rechnung mit eigenem Suchpfad",
         w.a,
         {u"SET search_path = pg_temp, qv, public"_s, stornoSql("SX1", "RX9")},
         pd},
        {"Inhaber storniert die fremde Rechnung im Auftrag gesetzt",
         w.a,
         {u"SELECT set_config('qv.im_auftrag', 'an', false)"_s, stornoSql("SX1", "RB1")},
         pd},
        {"Inhaber macht aus seinem Entwurf eine Storno-Rechnung der fremden",
         w.a,
         {aendern(u"rechnungen/RE4"_s, {{"belegArt", "storno"}, {"originalRechnungId", "RB1"}})},
         pd},
        {"Inhaber legt die Storno-Rechnung zu seiner eigenen Rechnung an",
         w.a,
         {stornoSql("SA4", "RA4")},
         erlaubt},
        {"Inhaber legt eine Storno-Rechnung zur Storno-Rechnung an",
         w.a,
         {stornoSql("SX2", "SA4")},
         pd},
        {"Monteur legt sich eine eigene Storno-Rechnung zur Rechnung seines Chefs an",
         c,
         {schreibSql(u"rechnungen/SC1"_s,
                     [&] {
                         json::Json s = storno("SC1", "RA1");
                         s["eigentuemerId"] = json::utf8(c);
                         s["lizenzSchluessel"] = "";
                         return s;
                     }())},
         pd},
        // counters: never deleted, a whole stand within seven digits, never backwards
        {"Inhaber löscht den Rechnungszähler der Firma", w.a, {loeschen(zaehler)}, pd},
        {"Inhaber zieht die nächste Nummer", w.a, {stand(zaehler, 6)}, erlaubt},
        {"Inhaber setzt den Zähler auf 1e300", w.a, {stand(zaehler, 1e300)}, pd},
        {"Inhaber setzt den Zähler als Text", w.a, {stand(zaehler, "9")}, pd},
        {"Inhaber löscht seinen eigenen Zähler", w.a, {loeschen(eigener)}, pd},
        {"Inhaber setzt seinen eigenen Zähler zurück", w.a, {stand(eigener, 1)}, pd},
        {"Inhaber schreibt seinen eigenen Zähler fort", w.a, {stand(eigener, 3)}, erlaubt},
        // records need the right their number series needs
        {"Monteur ohne Angebotsrecht legt ein Angebot der Firma an",
         c,
         {schreibSql(u"angebote/AC1"_s, kunde(u"AC1"_s, c, w.schluesselA))},
         pd},
        {"Monteur legt ein eigenes Angebot an",
         c,
         {schreibSql(u"angebote/AC2"_s, kunde(u"AC2"_s, c, {}))},
         erlaubt},
        // the guest
        {"Gast löscht die Rechnung", gast, {loeschen(u"rechnungen/RA1"_s)}, pd},
        {"Gast setzt den Rechnungszähler", gast, {stand(zaehler, 9)}, pd},
        {"Gast ruft die Datenpflege", gast, {pflege("RA0")}, pd},
        {"Gast liest einen Katalog über die Funktion",
         gast,
         {u"SELECT coalesce(qv.lesen('global_moebel_katalog/x')::text, 'fehlt')"_s},
         erlaubt,
         u"fehlt"_s},
    };
    pruefeRoh(w, faelle);
}

} // namespace zugriffssql
