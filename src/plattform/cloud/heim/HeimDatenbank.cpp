#include "plattform/cloud/heim/HeimDatenbank.h"

#include "plattform/Datenbank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace heim {

namespace {

constexpr auto nurEigentuemer = QFile::ReadOwner | QFile::WriteOwner;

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
    schema.version = 1;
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
    };
    // the uid that stored a file first; empty for files of the server and of older homes
    schema.pflichtSpalten = {
        {u"dateien"_s, {{u"hochgeladen_von"_s, u"TEXT NOT NULL DEFAULT ''"_s}}}};
    return Datenbank::oeffne(pfad, schema);
}

} // namespace heim
