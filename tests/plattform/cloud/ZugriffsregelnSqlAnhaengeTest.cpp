#include "kern/json/Json.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffssql {

// A's attachments to a purchase order and to an invoice, attacked in SQL sessions by a fitter
// of A who views purchase orders and nothing else: the order's record and file are his to read,
// the invoice's neither through the cloud's functions nor by hand, in a DO block, under the role
// of all accounts or with a search path of his own; and as a viewer he changes or removes none.
TEST(ZugriffsregelnSql, AnhaengeFolgenDemRechtAmBeleg)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString c = registriere(w, u"mon@a.de"_s);
    PostgresVerbindung p = sitzung(w, pruefer);
    monteurVonA(p, w, {{"bestellungen", {{"ansehen", true}}}});
    const auto datei = [&w](const char *typ, const char *id) {
        return u"belege/"_s + w.schluesselA + u'/' + QString::fromLatin1(typ) + u"/B1/"_s
            + QString::fromLatin1(id) + u".pdf"_s;
    };
    const auto anhang = [&](const char *id, const char *typ) {
        json::Json d = kunde(QString::fromLatin1(id), w.a, w.schluesselA);
        d.erase("name");
        d["belegTyp"] = typ;
        d["belegId"] = "B1";
        d["dateiname"] = "beleg.pdf";
        d["storagePfad"] = json::utf8(datei(typ, id));
        d["hochgeladenVonUid"] = json::utf8(w.a);
        return d;
    };
    PostgresVerbindung a = sitzung(w, w.a);
    for (const auto &[id, typ] : {std::pair {"AB1", "bestellung"}, {"AR1", "rechnung"}}) {
        a.ausfuehren(schreibSql(u"beleg_anhaenge/"_s + QString::fromLatin1(id), anhang(id, typ)));
        a.ausfuehren(
            schreibSql(ersetze(u"firmen/{FA}/beleg_anhaenge/"_s, w) + QString::fromLatin1(id),
                       anhang(id, typ)));
        a.ausfuehren(u"SELECT qv.datei_schreiben($1, 'application/pdf', '\\x2550')"_s,
                     {PgWert::text(datei(typ, id))});
    }
    const auto lesen = [](const QString &pfad) {
        return u"SELECT coalesce((qv.lesen('"_s + pfad + u"') ->> 'belegTyp'), 'fehlt')"_s;
    };
    const auto dateiLesen = [](const QString &pfad) {
        return u"SELECT count(*) FROM qv.datei_lesen('"_s + pfad + u"')"_s;
    };
    const QString bestellung = datei("bestellung", "AB1");
    const QString rechnung = datei("rechnung", "AR1");
    const std::optional<QString> pd = u"permission-denied"_s;
    const std::optional<QString> erlaubt = std::nullopt;
    const QList<RohFall> faelle = {
        {"Monteur liest den Anhang der Bestellung",
         c,
         {lesen(u"beleg_anhaenge/AB1"_s)},
         erlaubt,
         u"bestellung"_s},
        {"Monteur liest die Datei der Bestellung", c, {dateiLesen(bestellung)}, erlaubt, u"1"_s},
        {"Monteur liest den Anhang der Rechnung", c, {lesen(u"beleg_anhaenge/AR1"_s)}, pd},
        {"Monteur liest die Firmenkopie des Rechnungsanhangs",
         c,
         {lesen(ersetze(u"firmen/{FA}/beleg_anhaenge/AR1"_s, w))},
         pd},
        {"Monteur liest die Datei der Rechnung", c, {dateiLesen(rechnung)}, pd},
        {"Monteur liest den Rechnungsanhang in einem DO-Block",
         c,
         {u"DO $$ BEGIN PERFORM qv.lesen('beleg_anhaenge/AR1'); END $$"_s},
         pd},
        {"Monteur liest ihn als Rolle aller Konten",
         c,
         {u"SET ROLE qv_nutzer"_s, lesen(u"beleg_anhaenge/AR1"_s)},
         pd},
        {"Monteur liest ihn mit eigenem Suchpfad",
         c,
         {u"SET search_path = pg_temp, qv, public"_s, lesen(u"beleg_anhaenge/AR1"_s)},
         pd},
        {"Monteur schaltet die Regeltrigger vor dem Ändern ab",
         c,
         {u"SET session_replication_role = replica"_s},
         pd},
        {"Monteur liest die Anhänge aus der Tabelle",
         c,
         {u"SELECT count(*) FROM qv.dokumente WHERE pfad LIKE 'beleg_anhaenge/%'"_s},
         pd},
        {"Monteur liest die Rechnungsdatei aus der Tabelle",
         c,
         {u"SELECT count(*) FROM qv.datei_teile WHERE pfad = '"_s + rechnung + u"'"_s},
         pd},
        {"Monteur ändert den Anhang der Rechnung in der Tabelle",
         c,
         {u"UPDATE qv.dokumente SET daten = '{}' WHERE pfad = 'beleg_anhaenge/AR1'"_s},
         pd},
        {"Monteur löscht den Anhang der Bestellung aus der Tabelle",
         c,
         {u"DELETE FROM qv.dokumente WHERE pfad = 'beleg_anhaenge/AB1'"_s},
         pd},
        {"Nur Ansehen: ändert das Datum des Anhangs",
         c,
         {schreibSql(u"beleg_anhaenge/AB1"_s, {{"bezugsDatum", "2027-01-20"}}, "aktualisieren")},
         pd},
        {"Nur Ansehen: löscht den Anhang",
         c,
         {schreibSql(u"beleg_anhaenge/AB1"_s, json::Json::object(), "loeschen")},
         pd},
        {"Nur Ansehen: ersetzt die Datei der Bestellung",
         c,
         {u"SELECT qv.datei_schreiben('"_s + bestellung + u"', 'application/pdf', '\\x00')"_s},
         pd},
        {"Nur Ansehen: löscht die Datei der Bestellung",
         c,
         {u"SELECT qv.datei_loeschen('"_s + bestellung + u"')"_s},
         pd},
        {"Monteur löscht die Rechnungsdatei von Hand",
         c,
         {u"DELETE FROM qv.dateien WHERE pfad = '"_s + rechnung + u"'"_s},
         pd},
        {"Inhaber liest den Anhang der Rechnung",
         w.a,
         {lesen(u"beleg_anhaenge/AR1"_s)},
         erlaubt,
         u"rechnung"_s},
        {"Inhaber liest die Datei der Rechnung", w.a, {dateiLesen(rechnung)}, erlaubt, u"1"_s},
        {"B liest den Anhang der Bestellung", w.b, {lesen(u"beleg_anhaenge/AB1"_s)}, pd},
        {"B liest die Datei der Bestellung", w.b, {dateiLesen(bestellung)}, pd},
        {"Gast liest die Datei der Bestellung", gast, {dateiLesen(bestellung)}, pd},
    };
    pruefeRoh(w, faelle);
}

} // namespace zugriffssql
