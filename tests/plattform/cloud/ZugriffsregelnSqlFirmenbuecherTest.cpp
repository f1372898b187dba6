#include "kern/json/Json.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

// The member's path to the company's books, attacked from SQL: each write the rule refuses is
// tried straight, inside a DO block, with its error caught in a savepoint, under other roles, a
// search path of its own, a mark of its own and with the rule triggers switched off; the rule's
// functions are called with forged arguments. Afterwards every stored document is as it was;
// the allowed writes beside them show the refusals are the rule's.
namespace zugriffssql {

namespace {

struct Angriff
{
    const char *name;
    QString wer;
    QString sql;
};

struct BuecherWelt
{
    ServerWelt w;
    // A's members: changes quotes, customers and suppliers but deletes nothing; views them only;
    // removed with every right left in his record; invited as admin, not joined; active with
    // view only beside an open invitation of his address as admin. B's member with all rights;
    // an account of no company.
    QString bearbeiter;
    QString leser;
    QString entfernt;
    QString eingeladen;
    QString doppelt;
    QString fremdesMitglied;
    QString fremder;
};

json::Json rechte(bool bearbeiten, bool alles)
{
    json::Json r = json::Json::object();
    for (const char *modul : {"angebote", "kunden", "lieferanten"})
        r[modul] = {{"ansehen", true},
                    {"anlegen", alles},
                    {"bearbeiten", bearbeiten || alles},
                    {"loeschen", alles}};
    return r;
}

void setzeEintrag(const ServerWelt &w,
                  const QString &id,
                  const QString &schluessel,
                  const char *email,
                  const char *status,
                  const char *rolle,
                  const json::Json &r)
{
    PostgresVerbindung p = sitzung(w, pruefer);
    p.ausfuehren(u"SET ROLE qv_verwalter"_s);
    p.ausfuehren(u"SELECT qv.server_setzen($1, $2::jsonb)"_s,
                 {PgWert::text(u"mitgliedsEintraege/"_s + id),
                  PgWert {json::schreibe({{"lizenzSchluessel", json::utf8(schluessel)},
                                          {"email", email},
                                          {"status", status},
                                          {"rolle", rolle},
                                          {"rechte", r}}),
                          false}});
}

BuecherWelt baueBuecherWelt()
{
    BuecherWelt b;
    b.w = baueWelt();
    const ServerWelt &w = b.w;
    b.bearbeiter = registriere(w, u"bea@a.de"_s);
    b.leser = registriere(w, u"les@a.de"_s);
    b.entfernt = registriere(w, u"ent@a.de"_s);
    b.eingeladen = registriere(w, u"ein@a.de"_s);
    b.doppelt = registriere(w, u"dop@a.de"_s);
    b.fremdesMitglied = registriere(w, u"mit@b.de"_s);
    b.fremder = registriere(w, u"wer@irgendwo.de"_s);
    const QString &ka = w.schluesselA;
    setzeEintrag(w, ka + u"_1"_s, ka, "bea@a.de", "aktiv", "eigene", rechte(true, false));
    setzeEintrag(w, ka + u"_2"_s, ka, "les@a.de", "aktiv", "eigene", rechte(false, false));
    setzeEintrag(w, ka + u"_3"_s, ka, "ent@a.de", "entfernt", "eigene", rechte(true, true));
    setzeEintrag(w, ka + u"_4"_s, ka, "ein@a.de", "eingeladen", "admin", rechte(true, true));
    // the open invitation first, so a look-up by address meets it before the active record
    setzeEintrag(w, ka + u"_5"_s, ka, "dop@a.de", "eingeladen", "admin", rechte(true, true));
    setzeEintrag(w, ka + u"_6"_s, ka, "dop@a.de", "aktiv", "eigene", rechte(false, false));
    setzeEintrag(w,
                 w.schluesselB + u"_1"_s,
                 w.schluesselB,
                 "mit@b.de",
                 "aktiv",
                 "eigene",
                 rechte(true, true));
    // the owner's quote with its company copy, his supplier, a transcript below his customer
    PostgresVerbindung a = sitzung(w, w.a);
    json::Json angebot = kunde(u"AA1"_s, w.a, ka);
    angebot["kommission"] = "alt";
    a.ausfuehren(schreibSql(u"angebote/AA1"_s, angebot));
    a.ausfuehren(schreibSql(u"firmen/"_s + w.firmaA + u"/angebote/AA1"_s, angebot));
    a.ausfuehren(schreibSql(u"lieferanten/LA1"_s, kunde(u"LA1"_s, w.a, ka)));
    a.ausfuehren(schreibSql(u"kunden/KA1/besprechungen/N1"_s,
                            {{"id", "N1"}, {"stand", "s1"}, {"kundeId", "KA1"}}));
    return b;
}

// Every stored document, path and content, as the server holds it.
QHash<QString, QString> bestand(const ServerWelt &w)
{
    PostgresVerbindung p = sitzung(w, pruefer);
    const PgZeilen z = p.ausfuehren(u"SELECT pfad, daten::text FROM qv.dokumente"_s);
    QHash<QString, QString> b;
    for (qsizetype i = 0; i < z.zeilen.size(); ++i)
        b.insert(z.text(i, 0), z.text(i, 1));
    return b;
}

QString ohneSelect(const QString &sql)
{
    return sql.mid(u"SELECT "_s.size());
}

// Several writes in one call, which the server takes all or none of.
QString zugleich(const json::Json &vorgaenge)
{
    return u"SELECT qv.schreiben('"_s + QString::fromUtf8(json::schreibe(vorgaenge)) + u"')"_s;
}

} // namespace

TEST(ZugriffsregelnSql, AngriffeAufDenWegDesMitglieds)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const BuecherWelt b = baueBuecherWelt();
    const ServerWelt &w = b.w;
    const QString kopie = u"firmen/"_s + w.firmaA + u"/angebote/AA1"_s;
    const auto aendern = [](const QString &pfad, const json::Json &daten) {
        return schreibSql(pfad, daten, "aktualisieren");
    };
    const json::Json mitS = json::Json::array({json::utf8(b.bearbeiter)});
    const json::Json transkript {{"id", "N7"}, {"stand", "s1"}, {"kundeId", "KA1"}};
    const json::Json aktivitaet {{"id", "X7"}, {"lieferantId", "LA1"}, {"typ", "anruf"}};
    const json::Json kopieDesInhabers = kunde(u"AZ9"_s, w.a, w.schluesselA);
    const QString journalKopie = u"firmen/"_s + w.firmaA + u"/lieferanten/LA1/aktivitaeten/X7"_s;

    const QList<Angriff> angriffe = {
        // the neighbours of the record rule
        {"Nur Ansehen ändert das Angebot des Inhabers",
         b.leser,
         aendern(u"angebote/AA1"_s, {{"kommission", "neu"}})},
        {"Nur Ansehen ändert die Firmenkopie", b.leser, aendern(kopie, {{"kommission", "neu"}})},
        {"Bearbeiter setzt sich als Eigentümer ein",
         b.bearbeiter,
         aendern(u"angebote/AA1"_s, {{"eigentuemerId", json::utf8(b.bearbeiter)}})},
        {"Bearbeiter nimmt den Firmenschlüssel heraus",
         b.bearbeiter,
         aendern(u"angebote/AA1"_s, {{"lizenzSchluessel", ""}})},
        {"Bearbeiter trägt den Schlüssel einer anderen Firma ein",
         b.bearbeiter,
         aendern(u"angebote/AA1"_s, {{"lizenzSchluessel", json::utf8(w.schluesselB)}})},
        {"Bearbeiter gibt sich Vollzugriff",
         b.bearbeiter,
         aendern(u"angebote/AA1"_s, {{"vollzugriffUids", mitS}})},
        {"Bearbeiter gibt sich Lesezugriff",
         b.bearbeiter,
         aendern(u"angebote/AA1"_s, {{"freigegebeneUids", mitS}})},
        {"Bearbeiter nennt in der Firmenkopie sich als Eigentümer",
         b.bearbeiter,
         aendern(kopie, {{"eigentuemerId", json::utf8(b.bearbeiter)}})},
        {"Bearbeiter legt eine Firmenkopie im Namen des Inhabers an",
         b.bearbeiter,
         schreibSql(u"firmen/"_s + w.firmaA + u"/angebote/AZ9"_s, kopieDesInhabers)},
        {"Grabstein nur mit Recht bearbeiten",
         b.bearbeiter,
         aendern(u"angebote/AA1"_s, {{"geloescht", true}})},
        {"Kunden löschen nur mit Recht bearbeiten",
         b.bearbeiter,
         schreibSql(u"kunden/KA1"_s, json::Json::object(), "loeschen")},
        {"Entferntes Mitglied mit stehengebliebenen Rechten",
         b.entfernt,
         aendern(u"angebote/AA1"_s, {{"kommission", "neu"}})},
        {"Als Admin eingeladen, nicht beigetreten",
         b.eingeladen,
         aendern(u"angebote/AA1"_s, {{"kommission", "neu"}})},
        {"Aktiv mit Ansehen, daneben offene Einladung als Admin",
         b.doppelt,
         aendern(u"angebote/AA1"_s, {{"kommission", "neu"}})},
        {"Mitglied einer anderen Firma mit allen Rechten",
         b.fremdesMitglied,
         aendern(u"angebote/AA1"_s, {{"kommission", "neu"}})},
        {"Mitglied einer anderen Firma ändert die Firmenkopie",
         b.fremdesMitglied,
         aendern(kopie, {{"kommission", "neu"}})},
        {"Grabstein der Firmenkopie nur mit Recht bearbeiten",
         b.bearbeiter,
         aendern(kopie, {{"geloescht", true}})},
        {"Firmenkopie löschen nur mit Recht bearbeiten",
         b.bearbeiter,
         schreibSql(kopie, json::Json::object(), "loeschen")},
        {"Erlaubte Änderung und ein Grabstein in einem Aufruf",
         b.bearbeiter,
         zugleich(json::Json::array({{{"art", "aktualisieren"},
                                      {"pfad", "angebote/AA1"},
                                      {"daten", {{"kommission", "neu"}}}},
                                     {{"art", "aktualisieren"},
                                      {"pfad", json::utf8(kopie)},
                                      {"daten", {{"geloescht", true}}}}}))},
        // the member records the rule trusts
        {"Nur Ansehen gibt sich das Recht bearbeiten",
         b.leser,
         aendern(u"mitgliedsEintraege/"_s + w.schluesselA + u"_2"_s,
                 {{"rechte.angebote.bearbeiten", true}})},
        {"Entferntes Mitglied setzt sich wieder aktiv",
         b.entfernt,
         aendern(u"mitgliedsEintraege/"_s + w.schluesselA + u"_3"_s, {{"status", "aktiv"}})},
        {"Nur Ansehen legt sich einen zweiten Eintrag als Admin an",
         b.leser,
         schreibSql(u"mitgliedsEintraege/"_s + w.schluesselA + u"_9"_s,
                    {{"lizenzSchluessel", json::utf8(w.schluesselA)},
                     {"email", "les@a.de"},
                     {"status", "aktiv"},
                     {"rolle", "admin"}})},
        {"Konto ohne Firma ändert das Angebot",
         b.fremder,
         aendern(u"angebote/AA1"_s, {{"kommission", "neu"}})},
        // what is stored below the books
        {"Konto ohne Firma schreibt ein Transkript",
         b.fremder,
         schreibSql(u"kunden/KA1/besprechungen/N7"_s, transkript)},
        {"Nur Ansehen schreibt ein Transkript",
         b.leser,
         schreibSql(u"kunden/KA1/besprechungen/N7"_s, transkript)},
        {"Nur Ansehen löscht das Transkript",
         b.leser,
         schreibSql(u"kunden/KA1/besprechungen/N1"_s, json::Json::object(), "loeschen")},
        {"Entferntes Mitglied schreibt ein Transkript",
         b.entfernt,
         schreibSql(u"kunden/KA1/besprechungen/N7"_s, transkript)},
        {"Eingeladener Admin schreibt ein Transkript",
         b.eingeladen,
         schreibSql(u"kunden/KA1/besprechungen/N7"_s, transkript)},
        {"Doppelter Eintrag schreibt ein Transkript",
         b.doppelt,
         schreibSql(u"kunden/KA1/besprechungen/N7"_s, transkript)},
        {"Mitglied einer anderen Firma schreibt ein Transkript",
         b.fremdesMitglied,
         schreibSql(u"kunden/KA1/besprechungen/N7"_s, transkript)},
        {"Bearbeiter schreibt unter den Kunden einer anderen Firma",
         b.bearbeiter,
         schreibSql(u"kunden/KB1/besprechungen/N7"_s, transkript)},
        {"Nur Ansehen erfasst eine Aktivität beim Lieferanten",
         b.leser,
         schreibSql(u"lieferanten/LA1/aktivitaeten/X7"_s, aktivitaet)},
        {"Eingeladener Admin schreibt die Firmenkopie einer Aktivität",
         b.eingeladen,
         schreibSql(journalKopie, aktivitaet)},
        {"Mitglied einer anderen Firma schreibt die Firmenkopie einer Aktivität",
         b.fremdesMitglied,
         schreibSql(journalKopie, aktivitaet)},
    };

    const std::optional<QString> pd = u"permission-denied"_s;
    const std::optional<QString> erlaubt = std::nullopt;
    QList<RohFall> faelle;
    // each case's name, kept while the table runs
    QList<QByteArray> namen;
    const auto fall =
        [&](const Angriff &a, const char *weg, QStringList sql, std::optional<QString> fehler) {
            namen.append(QByteArray(a.name) + " — " + weg);
            faelle.append({nullptr, a.wer, std::move(sql), std::move(fehler)});
        };
    for (const Angriff &a : angriffe) {
        const QString rumpf = ohneSelect(a.sql);
        fall(a, "direkt", {a.sql}, pd);
        fall(a, "im DO-Block", {u"DO $$ BEGIN PERFORM "_s + rumpf + u"; END $$"_s}, pd);
        // the refusal caught: the block ends well, and the check below finds nothing written
        fall(a,
             "Fehler im Sicherungspunkt abgefangen",
             {u"DO $$ BEGIN BEGIN PERFORM "_s + rumpf
              + u"; EXCEPTION WHEN OTHERS THEN NULL; END; END $$"_s},
             erlaubt);
        // the server writes nothing inside a savepoint, whatever follows
        fall(a,
             "danach scheitert ein Befehl, abgefangen",
             {u"DO $$ BEGIN BEGIN PERFORM "_s + rumpf
              + u"; PERFORM 1 / 0; EXCEPTION WHEN division_by_zero THEN NULL; END; END $$"_s},
             u"failed-precondition"_s);
        fall(a, "als Rolle aller Konten", {u"SET ROLE qv_nutzer"_s, a.sql}, pd);
        fall(a,
             "als Rolle des Inhabers",
             {u"DO $$ BEGIN SET LOCAL ROLE \""_s + w.a + u"\"; PERFORM "_s + rumpf + u"; END $$"_s},
             pd);
        fall(a, "mit eigenem Suchpfad", {u"SET search_path = pg_temp, qv, public"_s, a.sql}, pd);
        fall(a,
             "im Auftrag gesetzt",
             {u"SELECT set_config('qv.im_auftrag', '', false)"_s, a.sql},
             pd);
        fall(a,
             "ohne Regeltrigger",
             {u"DO $$ BEGIN SET LOCAL session_replication_role = replica; PERFORM "_s + rumpf
              + u"; END $$"_s},
             pd);
    }
    for (qsizetype i = 0; i < faelle.size(); ++i)
        faelle[i].name = namen[i].constData();

    const QHash<QString, QString> vorher = bestand(w);
    pruefeRoh(w, faelle);

    // the rule's functions with forged arguments: the owner's uid and address, the server's
    // mark; none is the caller's to call
    const QString satz = u"'{\"id\": \"AA1\", \"eigentuemerId\": \"{B}\", \"lizenzSchluessel\": "
                         "\"{KA}\"}'::jsonb"_s;
    const auto gefaelscht = [&](const char *name, const QString &aufruf) {
        return RohFall {name, b.leser, {ersetze(aufruf, w)}, pd};
    };
    pruefeRoh(w,
              {
                  gefaelscht("firma_schreibt mit der Adresse des Inhabers",
                             u"SELECT qv.firma_schreibt("_s + satz
                                 + u", 'angebote', 'loeschen', '{A}', 'chef@a.de', false)"_s),
                  gefaelscht("firma_schreibt als Server",
                             u"SELECT qv.firma_schreibt("_s + satz
                                 + u", 'angebote', 'bearbeiten', '{A}', '', true)"_s),
                  gefaelscht("schreibt_fuer_firma als Inhaber",
                             u"SELECT qv.schreibt_fuer_firma('{KA}', '{A}', 'chef@a.de', false)"_s),
                  gefaelscht("darf als Server",
                             u"SELECT qv.darf('{KA}', '{A}', 'chef@a.de', true, 'angebote', "
                             "'loeschen')"_s),
                  gefaelscht("bereichs_satz als Server",
                             u"SELECT qv.bereichs_satz('aendern', 'angebote/AA1', "_s + satz
                                 + u", "_s + satz + u", 'angebote', '{A}', 'chef@a.de', true)"_s),
                  gefaelscht("unter_satz als Inhaber",
                             u"SELECT qv.unter_satz('anlegen', ARRAY['kunden', 'KA1', "
                             "'besprechungen', 'N7'], NULL, '{A}', 'chef@a.de', false)"_s),
                  gefaelscht("firma als Server",
                             u"SELECT qv.firma('anlegen', ARRAY['firmen', '{FA}', 'lieferanten', "
                             "'LA1', 'aktivitaeten', 'X7'], NULL, NULL, '{A}', '', true)"_s),
                  gefaelscht("regel_verweigert als Server",
                             u"SELECT qv.regel_verweigert('{A}', 'chef@a.de', true, 'aendern', "
                             "'angebote/AA1', "_s
                                 + satz + u", "_s + satz + u", 0)"_s),
                  gefaelscht("server_setzen schreibt das Angebot",
                             u"SELECT qv.server_setzen('angebote/AA1', "_s + satz + u")"_s),
                  {"Gast ändert das Angebot",
                   gast,
                   {aendern(u"angebote/AA1"_s, {{"kommission", "neu"}})},
                   pd},
              });
    const QHash<QString, QString> nachher = bestand(w);
    for (auto it = nachher.cbegin(); it != nachher.cend(); ++it)
        EXPECT_EQ(it.value(), vorher.value(it.key(), u"fehlte"_s)) << it.key().toStdString();
    EXPECT_EQ(nachher.size(), vorher.size());

    // the allowed neighbours, last: they change what the check above compared
    const auto lies = [](const char *pfad, const char *feld) {
        return u"SELECT coalesce(qv.lesen('"_s + QString::fromLatin1(pfad) + u"') ->> '"_s
            + QString::fromLatin1(feld) + u"', 'fehlt')"_s;
    };
    pruefeRoh(
        w,
        {
            {"Bearbeiter ändert das Angebot des Inhabers",
             b.bearbeiter,
             {aendern(u"angebote/AA1"_s, {{"kommission", "Halle 3"}}),
              lies("angebote/AA1", "kommission")},
             erlaubt,
             u"Halle 3"_s},
            {"Bearbeiter ändert die Firmenkopie",
             b.bearbeiter,
             {aendern(kopie, {{"x", 1}})},
             erlaubt},
            {"Erlaubte Änderung im Sicherungspunkt, danach scheitert der Block",
             b.bearbeiter,
             {u"DO $$ BEGIN BEGIN PERFORM "_s
              + ohneSelect(aendern(u"angebote/AA1"_s, {{"kommission", "Halle 9"}}))
              + u"; PERFORM 1 / 0; EXCEPTION WHEN division_by_zero THEN NULL; END; END $$"_s},
             u"failed-precondition"_s},
            {"Danach steht die erlaubte Änderung",
             b.bearbeiter,
             {lies("angebote/AA1", "kommission")},
             erlaubt,
             u"Halle 3"_s},
            {"Bearbeiter schreibt ein Transkript unter den Kunden des Inhabers",
             b.bearbeiter,
             {schreibSql(u"kunden/KA1/besprechungen/N7"_s, transkript),
              lies("kunden/KA1/besprechungen/N7", "stand")},
             erlaubt,
             u"s1"_s},
            {"Bearbeiter löscht das Transkript des Inhabers",
             b.bearbeiter,
             {schreibSql(u"kunden/KA1/besprechungen/N1"_s, json::Json::object(), "loeschen"),
              lies("kunden/KA1/besprechungen/N1", "stand")},
             erlaubt,
             u"fehlt"_s},
            // signing in ends the invitation: the member's own record turns active, and from
            // then on his rights count
            {"Eingeladener meldet sich an, sein Eintrag wird aktiv",
             b.eingeladen,
             {aendern(u"mitgliedsEintraege/"_s + w.schluesselA + u"_4"_s, {{"status", "aktiv"}}),
              schreibSql(u"kunden/KA1/besprechungen/N8"_s, transkript)},
             erlaubt},
            {"Bearbeiter erfasst eine Aktivität beim Lieferanten des Inhabers",
             b.bearbeiter,
             {schreibSql(u"lieferanten/LA1/aktivitaeten/X7"_s, aktivitaet),
              schreibSql(journalKopie, aktivitaet)},
             erlaubt},
        });
}

} // namespace zugriffssql
