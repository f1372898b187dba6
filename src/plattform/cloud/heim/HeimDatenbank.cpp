#include "plattform/cloud/heim/HeimDatenbank.h"

#include "plattform/Datenbank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace heim {

namespace {

constexpr auto nurEigentuemer = QFile::ReadOwner | QFile::WriteOwner;

// The fields queries filter on most, kept beside the documents so that a query finds its
// candidates through an index instead of reading every document of the collection: owner and
// company key as columns computed from the data, the two sharing lists one row per entry, kept
// by triggers. They only narrow the candidates; the query still checks every filter on the
// document itself.
void legeFeldSpaltenAn(Datenbank &db)
{
    db.ausfuehren(u"ALTER TABLE dokumente ADD COLUMN eigentuemer_id GENERATED ALWAYS AS "
                  "(CASE WHEN json_valid(daten) THEN json_extract(daten, '$.eigentuemerId') END) "
                  "VIRTUAL"_s);
    db.ausfuehren(u"ALTER TABLE dokumente ADD COLUMN lizenz_schluessel GENERATED ALWAYS AS "
                  "(CASE WHEN json_valid(daten) THEN json_extract(daten, '$.lizenzSchluessel') "
                  "END) VIRTUAL"_s);
    db.ausfuehren(u"CREATE INDEX dokumente_eigentuemer ON dokumente (sammlung, eigentuemer_id)"_s);
    db.ausfuehren(u"CREATE INDEX dokumente_lizenz ON dokumente (sammlung, lizenz_schluessel)"_s);
    db.ausfuehren(u"CREATE TABLE dokument_listen (pfad TEXT NOT NULL, feld TEXT NOT NULL, "
                  "wert TEXT NOT NULL)"_s);
    db.ausfuehren(u"CREATE INDEX dokument_listen_wert ON dokument_listen (feld, wert)"_s);
    db.ausfuehren(u"CREATE INDEX dokument_listen_pfad ON dokument_listen (pfad)"_s);
    const QString eintraege =
        u"SELECT %1.pfad, f.feld, e.value FROM (SELECT 'freigegebeneUids' AS feld UNION ALL "
        "SELECT 'vollzugriffUids') AS f, json_each(CASE WHEN json_valid(%1.daten) THEN %1.daten "
        "ELSE '{}' END, '$.' || f.feld) AS e WHERE e.type = 'text' AND json_type(%1.daten, "
        "'$.' || f.feld) = 'array'"_s;
    db.ausfuehren(
        u"CREATE TRIGGER dokument_listen_neu AFTER INSERT ON dokumente BEGIN "
        "INSERT INTO dokument_listen (pfad, feld, wert) %1; END"_s.arg(eintraege.arg(u"NEW"_s)));
    db.ausfuehren(
        u"CREATE TRIGGER dokument_listen_geaendert AFTER UPDATE ON dokumente BEGIN "
        "DELETE FROM dokument_listen WHERE pfad = OLD.pfad; "
        "INSERT INTO dokument_listen (pfad, feld, wert) %1; END"_s.arg(eintraege.arg(u"NEW"_s)));
    db.ausfuehren(u"CREATE TRIGGER dokument_listen_geloescht AFTER DELETE ON dokumente BEGIN "
                  "DELETE FROM dokument_listen WHERE pfad = OLD.pfad; END"_s);
    db.ausfuehren(u"INSERT INTO dokument_listen (pfad, feld, wert) %1"_s.arg(
        eintraege.arg(u"d"_s).replace(u"FROM (SELECT"_s, u"FROM dokumente AS d, (SELECT"_s)));
}

// A chat of many thousand messages opens at its newest and counts its unread ones through an
// index, not by reading every message: the send time as a column where it is plain ASCII text
// (there text order is the order the answers compare in; any other value leaves it empty and
// the query reads the documents), and the read flag as its JSON kind beside the sender, for the
// unread messages from the other one. Only documents that have them are in the indexes.
void legeChatSpaltenAn(Datenbank &db)
{
    db.ausfuehren(u"ALTER TABLE dokumente ADD COLUMN gesendt_am GENERATED ALWAYS AS "
                  "(CASE WHEN json_valid(daten) THEN (CASE WHEN json_type(daten, '$.gesendtAm') "
                  "= 'text' AND NOT (json_extract(daten, '$.gesendtAm') GLOB '*[^ -~]*') THEN "
                  "json_extract(daten, '$.gesendtAm') END) END) VIRTUAL"_s);
    db.ausfuehren(u"ALTER TABLE dokumente ADD COLUMN gelesen GENERATED ALWAYS AS "
                  "(CASE WHEN json_valid(daten) THEN json_type(daten, '$.gelesen') END) VIRTUAL"_s);
    db.ausfuehren(u"ALTER TABLE dokumente ADD COLUMN sender_uid GENERATED ALWAYS AS "
                  "(CASE WHEN json_valid(daten) THEN (CASE WHEN json_type(daten, '$.senderUid') "
                  "= 'text' THEN json_extract(daten, '$.senderUid') END) END) VIRTUAL"_s);
    db.ausfuehren(u"CREATE INDEX dokumente_gesendt_am ON dokumente (sammlung, gesendt_am) "
                  "WHERE gesendt_am IS NOT NULL"_s);
    db.ausfuehren(u"CREATE INDEX dokumente_gelesen ON dokumente (sammlung, gelesen, sender_uid) "
                  "WHERE gelesen IS NOT NULL"_s);
}

} // namespace

void legeEigenenOrdnerAn(const QString &ordner)
{
    if (QFileInfo::exists(ordner))
        return;
    QDir().mkpath(ordner);
    QFile::setPermissions(ordner, nurEigentuemer | QFile::ExeOwner);
}

std::unique_ptr<Datenbank> oeffneHeimDatenbank(const QString &ordner)
{
    legeEigenenOrdnerAn(ordner);
    // SQLite gives its journal files the database file's permissions; an empty file is an
    // empty database.
    const QString pfad = QDir(ordner).filePath(u"cloud.db"_s);
    if (QFile leer(pfad); leer.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        leer.close();
    QFile::setPermissions(pfad, nurEigentuemer);

    DatenbankSchema schema;
    schema.version = 4;
    schema.anlegen = [](Datenbank &db) {
        // `version` of a document is the number of the write that left it; transactions
        // compare it to see whether a document they read has changed.
        db.ausfuehren(u"CREATE TABLE dokumente (pfad TEXT PRIMARY KEY, sammlung TEXT NOT NULL, "
                      "gruppe TEXT NOT NULL, daten TEXT NOT NULL, version INTEGER NOT NULL)"_s);
        db.ausfuehren(u"CREATE INDEX dokumente_sammlung ON dokumente (sammlung)"_s);
        db.ausfuehren(u"CREATE INDEX dokumente_gruppe ON dokumente (gruppe)"_s);
        db.ausfuehren(u"CREATE TABLE zaehler (name TEXT PRIMARY KEY, wert INTEGER NOT NULL)"_s);
        db.ausfuehren(u"INSERT INTO zaehler (name, wert) VALUES ('schreibvorgang', 0)"_s);
        db.ausfuehren(u"CREATE TABLE konten (uid TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE, "
                      "anzeige_name TEXT, salz BLOB, hash BLOB, iterationen INTEGER NOT NULL "
                      "DEFAULT 0, methoden TEXT NOT NULL DEFAULT '[]', fehlversuche INTEGER NOT "
                      "NULL DEFAULT 0, gesperrt_bis INTEGER NOT NULL DEFAULT 0, erstellt_am "
                      "INTEGER NOT NULL)"_s);
        db.ausfuehren(u"CREATE TABLE sitzungen (token_hash TEXT PRIMARY KEY, uid TEXT NOT NULL, "
                      "angemeldet_am INTEGER NOT NULL)"_s);
        db.ausfuehren(u"CREATE TABLE dateien (pfad TEXT PRIMARY KEY, datei TEXT NOT NULL, "
                      "token TEXT NOT NULL, inhaltstyp TEXT NOT NULL, groesse INTEGER NOT NULL, "
                      "hochgeladen_von TEXT NOT NULL DEFAULT '')"_s);
        legeFeldSpaltenAn(db);
        legeChatSpaltenAn(db);
    };
    schema.schritte.insert(2, legeFeldSpaltenAn);
    // Earlier builds noted the addresses of removed members in their emptied place, where the
    // next member of the place read them; nothing of a removed member stays.
    schema.schritte.insert(3, [](Datenbank &db) {
        db.ausfuehren(u"UPDATE dokumente SET daten = json_remove(daten, '$.letzteEntfernungen') "
                      "WHERE sammlung = 'mitgliedsEintraege' AND json_valid(daten) AND "
                      "json_type(daten, '$.letzteEntfernungen') IS NOT NULL"_s);
    });
    schema.schritte.insert(4, legeChatSpaltenAn);
    // the uid that stored a file first; empty for files of the server and of older homes
    schema.pflichtSpalten = {
        {u"dateien"_s, {{u"hochgeladen_von"_s, u"TEXT NOT NULL DEFAULT ''"_s}}}};
    return Datenbank::oeffne(pfad, schema);
}

} // namespace heim
