#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffssql {

// A's incoming invoices and their number counter under attack on the server: from A's own
// login role on the table itself, from B's, from a fitter of A without the invoice right, and
// from the guest.
TEST(ZugriffsregelnSql, AngriffeAufEingangsrechnungen)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString c = registriere(w, u"mon@a.de"_s);
    PostgresVerbindung p = sitzung(w, pruefer);
    monteurVonA(p, w, json::Json::object());
    const auto rechnung = [&w](const char *id, const char *status) {
        json::Json d = kunde(QString::fromLatin1(id), w.a, w.schluesselA);
        d.erase("name");
        d["nummer"] = "ER-2026-0000001";
        d["rechnungsdatum"] = "2026-03-05T09:00:00.000";
        d["status"] = status;
        d["lieferantenname"] = "Elektro Nord";
        d["bruttoSummeInCent"] = 11900;
        return d;
    };
    PostgresVerbindung a = sitzung(w, w.a);
    a.ausfuehren(schreibSql(u"eingangs_rechnungen/EA1"_s, rechnung("EA1", "erfasst")));
    a.ausfuehren(schreibSql(ersetze(u"firmen/{FA}/eingangs_rechnungen/EA1"_s, w),
                            rechnung("EA1", "erfasst")));
    const QString zaehler = ersetze(u"firmen/{FA}/nummernkreise/nummernkreis_ER-2026"_s, w);
    a.ausfuehren(schreibSql(zaehler, {{"stand", 5}}, "zusammenfuehren"));

    const auto loeschen = [](const QString &pfad) {
        return schreibSql(pfad, json::Json::object(), "loeschen");
    };
    const auto aendern = [](const QString &pfad, const json::Json &felder) {
        return schreibSql(pfad, felder, "aktualisieren");
    };
    const auto lesen = [](const QString &pfad) {
        return u"SELECT coalesce((qv.lesen('"_s + pfad + u"') ->> 'status'), 'fehlt')"_s;
    };
    const std::optional<QString> pd = u"permission-denied"_s;
    const std::optional<QString> erlaubt = std::nullopt;
    const QList<RohFall> faelle = {
        {"Inhaber liest seine Eingangsrechnung",
         w.a,
         {lesen(u"eingangs_rechnungen/EA1"_s)},
         erlaubt,
         u"erfasst"_s},
        {"Inhaber gibt sie frei",
         w.a,
         {aendern(u"eingangs_rechnungen/EA1"_s, {{"status", "freigegeben"}})},
         erlaubt},
        // the books: deleted only by data maintenance after their retention
        {"Inhaber löscht seine Eingangsrechnung",
         w.a,
         {loeschen(u"eingangs_rechnungen/EA1"_s)},
         pd},
        {"Inhaber löscht sie aus der Tabelle",
         w.a,
         {u"DELETE FROM qv.dokumente WHERE pfad = 'eingangs_rechnungen/EA1'"_s},
         pd},
        {"Inhaber ändert die Tabelle roh",
         w.a,
         {u"UPDATE qv.dokumente SET daten = '{}' WHERE pfad = 'eingangs_rechnungen/EA1'"_s},
         pd},
        {"Inhaber setzt den Rechnungszähler zurück",
         w.a,
         {schreibSql(zaehler, {{"stand", 1}}, "zusammenfuehren")},
         pd},
        {"B liest A's Eingangsrechnung", w.b, {lesen(u"eingangs_rechnungen/EA1"_s)}, pd},
        {"B ändert A's Eingangsrechnung",
         w.b,
         {aendern(u"eingangs_rechnungen/EA1"_s, {{"bruttoSummeInCent", 1}})},
         pd},
        {"B liest A's Firmenkopie",
         w.b,
         {lesen(ersetze(u"firmen/{FA}/eingangs_rechnungen/EA1"_s, w))},
         pd},
        {"Monteur ohne Rechnungsrecht liest die Eingangsrechnung der Firma",
         c,
         {lesen(u"eingangs_rechnungen/EA1"_s)},
         pd},
        {"Monteur ohne Rechnungsrecht gibt sie frei",
         c,
         {aendern(u"eingangs_rechnungen/EA1"_s, {{"status", "freigegeben"}})},
         pd},
        {"Gast liest die Eingangsrechnung", gast, {lesen(u"eingangs_rechnungen/EA1"_s)}, pd},
        {"Gast legt eine Eingangsrechnung an",
         gast,
         {schreibSql(u"eingangs_rechnungen/EG1"_s, kunde(u"EG1"_s, u"x"_s, {}))},
         pd},
        {"Gast liest die Tabelle roh",
         gast,
         {u"SELECT count(*) FROM qv.dokumente WHERE pfad LIKE 'eingangs_rechnungen/%'"_s},
         pd},
    };
    pruefeRoh(w, faelle);
}

} // namespace zugriffssql
