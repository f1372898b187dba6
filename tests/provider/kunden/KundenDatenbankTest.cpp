/*
 * Opens customer database files with the current schema and checks what Datenbank::oeffne leaves
 * on disk: version, columns, indexes, stored CREATE statements and rows. Some tests start from an
 * empty directory, others from a file written first in an old layout, closed and then opened
 * again, so that opening has to upgrade it. Expected columns come partly from
 * kundendb::kundenTabelle() and partly from literals, so the table description is itself held to
 * fixed numbers. The last test fills a new file and reads it back through bereich::ladeSichtbar to
 * pin which rows a user gets.
 */
#include "provider/kunden/KundenDatenbank.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "provider/lieferanten/LieferantenDatenbank.h"

#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Makes a file in an old layout by opening it with a schema that has nothing but a version and a
// creation step. The list is captured by value, so the creation step does not depend on the
// caller's temporary. The caller must drop the returned handle before opening the file with the
// current schema, which the tests do by an inner block.
std::unique_ptr<Datenbank> alteDatei(const QString &pfad, int version, const QStringList &sql)
{
    DatenbankSchema alt;
    alt.version = version;
    alt.anlegen = [sql](Datenbank &db) {
        for (const QString &s : sql)
            db.ausfuehren(s);
    };
    return Datenbank::oeffne(pfad, alt);
}

// The kundennummer column has no unique constraint, so rows with equal numbers can be inserted.
// Only id, kundennummer, firma and the two timestamps lack a default, which is why the inserts
// below name just those.
const QString kundenV1 =
    u"CREATE TABLE kunden (id TEXT PRIMARY KEY, kundennummer TEXT NOT NULL, firma TEXT NOT NULL, "
    "adresse TEXT NOT NULL DEFAULT '', notizen TEXT NOT NULL DEFAULT '', erstelltAm TEXT NOT NULL, "
    "geaendertAm TEXT NOT NULL, ansprechpartner TEXT NOT NULL DEFAULT '[]', "
    "besprechungsNotizen TEXT NOT NULL DEFAULT '[]')"_s;

} // namespace

TEST(KundenDatenbank, NeueDateiHatDieAktuelleVersionUndAlleSpalten)
{
    QTemporaryDir tmp;
    const auto db = Datenbank::oeffne(tmp.filePath(u"crm.db"_s), kundendb::schema());
    EXPECT_EQ(db->version(), kundendb::version);
    // List equality includes the order, so a new file must have its columns in the order of the
    // table description.
    EXPECT_EQ(db->spalten(u"kunden"_s), kundendb::kundenTabelle().spaltenNamen());
    // The comparison above would still hold if a column vanished from the description and the file
    // together; the literal count catches that.
    EXPECT_EQ(db->spalten(u"kunden"_s).size(), 67);
    // the stored 13 and 8 columns and the mark of rows already sent
    EXPECT_EQ(db->spalten(u"aktivitaeten"_s).size(), 14);
    EXPECT_EQ(db->spalten(u"kunde_aenderungen"_s).size(), 9);
}

// A partner's activity history and change log, in a new file of either kind, as the files
// of earlier builds hold them with the mark of rows already sent: each indexed on the partner's
// column under the name older files know, the change log's values declared as that kind's files
// were made.
TEST(KundenDatenbank, KindTabellenBeiderPartnerWieInAelterenDateien)
{
    // Both templates stop before the closing bracket, because each case appends the hochgeladen
    // column and closes the statement itself.
    const QString aktivitaeten =
        u"(id TEXT PRIMARY KEY, %1 TEXT NOT NULL, typ TEXT NOT NULL, datum TEXT NOT NULL, "
        "beschreibung TEXT NOT NULL, ergebnis TEXT, naechsteAktion TEXT, naechsteAktionAm TEXT, "
        "ansprechpartnerId TEXT, projektId TEXT, anhaenge TEXT NOT NULL DEFAULT '[]', "
        "nutzerUid TEXT, nutzerName TEXT"_s;
    // %2 stands for the declaration of both value columns: customers get an empty default,
    // suppliers get none.
    const QString aenderungen = u"(id TEXT PRIMARY KEY, %1 TEXT NOT NULL, zeitpunkt TEXT NOT NULL, "
                                "feld TEXT NOT NULL, alterWert %2, neuerWert %2, nutzerUid TEXT, "
                                "nutzerName TEXT"_s;
    struct Fall
    {
        QString datei;
        DatenbankSchema schema;
        QList<std::pair<QString, QString>> erwartet;
    };
    // Each entry pairs a name in sqlite_master with the exact statement expected there.
    const Fall faelle[] = {
        {u"crm.db"_s,
         kundendb::schema(),
         {{u"aktivitaeten"_s,
           u"CREATE TABLE aktivitaeten "_s + aktivitaeten.arg(u"kundeId"_s)
               + u", hochgeladen INTEGER NOT NULL DEFAULT 0)"_s},
          {u"kunde_aenderungen"_s,
           u"CREATE TABLE kunde_aenderungen "_s
               + aenderungen.arg(u"kundeId"_s, u"TEXT NOT NULL DEFAULT ''"_s)
               + u", hochgeladen INTEGER NOT NULL DEFAULT 0)"_s},
          {u"idx_aktivitaeten_kunde"_s,
           u"CREATE INDEX idx_aktivitaeten_kunde ON aktivitaeten(kundeId)"_s},
          {u"idx_aenderungen_kunde"_s,
           u"CREATE INDEX idx_aenderungen_kunde ON kunde_aenderungen(kundeId)"_s}}},
        {u"artikel.db"_s,
         lieferantendb::schema(),
         {{u"lieferant_aktivitaeten"_s,
           u"CREATE TABLE lieferant_aktivitaeten "_s + aktivitaeten.arg(u"lieferantId"_s)
               + u", hochgeladen INTEGER NOT NULL DEFAULT 0)"_s},
          {u"lieferant_aenderungen"_s,
           u"CREATE TABLE lieferant_aenderungen "_s
               + aenderungen.arg(u"lieferantId"_s, u"TEXT NOT NULL"_s)
               + u", hochgeladen INTEGER NOT NULL DEFAULT 0)"_s},
          {u"idx_la_lieferant"_s,
           u"CREATE INDEX idx_la_lieferant ON lieferant_aktivitaeten(lieferantId)"_s},
          {u"idx_lae_lieferant"_s,
           u"CREATE INDEX idx_lae_lieferant ON lieferant_aenderungen(lieferantId)"_s}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        QTemporaryDir tmp;
        const auto db = Datenbank::oeffne(tmp.filePath(f.datei), f.schema);
        for (const auto &[name, sql] : f.erwartet) {
            // SQLite keeps the text of the CREATE statement, so spacing, column order and defaults
            // all count in the comparison.
            const auto zeile = db->eine(u"SELECT sql FROM sqlite_master WHERE name = ?"_s, {name});
            ASSERT_TRUE(zeile) << name.toStdString();
            EXPECT_EQ(zeile->value(u"sql"_s).toString(), sql);
        }
    }
}

TEST(KundenDatenbank, Version1WirdAufDieAktuelleVersionGebracht)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"crm.db"_s);
    {
        // The handle ends with this block, so the file is closed before the upgrade opens it.
        const auto alt = alteDatei(pfad, 1, {kundenV1});
        alt->ausfuehren(u"INSERT INTO kunden (id, kundennummer, firma, erstelltAm, geaendertAm) "
                        "VALUES ('a', 'K-1', 'Alt GmbH', '2020-01-01T00:00:00.000', "
                        "'2020-01-01T00:00:00.000')"_s);
    }
    const auto db = Datenbank::oeffne(pfad, kundendb::schema());
    EXPECT_EQ(db->version(), kundendb::version);
    QStringList soll = kundendb::kundenTabelle().spaltenNamen();
    QStringList ist = db->spalten(u"kunden"_s);
    // Sorted on both sides, because columns added by ALTER TABLE land at the end and an upgraded
    // table may order them differently from a new one.
    soll.sort();
    ist.sort();
    EXPECT_EQ(ist, soll);
    const QStringList aktivitaeten = db->spalten(u"aktivitaeten"_s);
    // Counted from 0, anhaenge is at 12 here but at 10 in a new file, so code must address these
    // columns by name, not by position.
    EXPECT_EQ(aktivitaeten.indexOf(u"anhaenge"_s), 12);
    const auto indizes = db->abfrage(
        u"SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%' ORDER BY name"_s);
    // the activities', the change log's and the meeting bodies' customer index, and the list's
    EXPECT_EQ(indizes.size(), 5);
    EXPECT_TRUE(std::any_of(indizes.cbegin(), indizes.cend(), [](const QVariantMap &z) {
        return z.value(u"name"_s).toString() == u"idx_kunden_liste"_s;
    }));
    EXPECT_EQ(db->spalten(u"besprechungs_inhalte"_s),
              (QStringList {u"id"_s, u"kundeId"_s, u"stand"_s, u"daten"_s, u"hochgeladen"_s}));
    // The old row was inserted without these columns, so the values checked are the ones the
    // upgrade gives to existing rows.
    const auto zeile = db->eine(u"SELECT hrAbteilung, skontoProzent, landIso FROM kunden"_s);
    EXPECT_EQ(zeile->value(u"hrAbteilung"_s).toString(), u"HRB"_s);
    EXPECT_EQ(zeile->value(u"landIso"_s).toString(), u"DE"_s);
}

// Duplicated numbers of an old file: the newest row keeps the number, the others are kept
// under a marked number with their activities, never deleted.
TEST(KundenDatenbank, DoppelteNummernBleibenErhalten)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"crm.db"_s);
    {
        // The file is marked as version 7 but holds the same kundenV1 table, which accepts the
        // repeated numbers.
        const auto alt = alteDatei(pfad, 7, {kundenV1});
        // The third value is the day in March 2025 and decides which row is newest. Rows d and e
        // have no number; COALESCE turns a NULL into '' to satisfy NOT NULL.
        for (const auto &[id, nr, tag] :
             QList<std::tuple<QString, QString, int>> {{u"a"_s, u"K-1"_s, 1},
                                                       {u"b"_s, u"K-1"_s, 3},
                                                       {u"c"_s, u"K-1"_s, 2},
                                                       {u"d"_s, QString(), 1},
                                                       {u"e"_s, QString(), 1}})
            alt->ausfuehren(u"INSERT INTO kunden (id, kundennummer, firma, erstelltAm, "
                            "geaendertAm) VALUES (?, COALESCE(?, ''), 'F', ?, ?)"_s,
                            {id,
                             nr,
                             u"2025-03-0%1T00:00:00.000"_s.arg(tag),
                             u"2025-03-0%1T00:00:00.000"_s.arg(tag)});
    }
    const auto db = Datenbank::oeffne(pfad, kundendb::schema());
    const auto zeilen = db->abfrage(u"SELECT id, kundennummer FROM kunden ORDER BY id"_s);
    // Stops here on a wrong count, since the rows are indexed below. Five rows also means that d
    // and e, both without a number, survived.
    ASSERT_EQ(zeilen.size(), 5);
    // Ordered by id, rows 0 to 2 are a, b and c. By date b (day 3) comes first and keeps K-1, c
    // (day 2) gets (2) and a (day 1) gets (3).
    EXPECT_EQ(zeilen[1].value(u"kundennummer"_s).toString(), u"K-1"_s);
    EXPECT_EQ(zeilen[2].value(u"kundennummer"_s).toString(), u"K-1 (2)"_s);
    EXPECT_EQ(zeilen[0].value(u"kundennummer"_s).toString(), u"K-1 (3)"_s);
}

// Which rows a user sees: his own and ownerless ones without another company's key, and all
// of his company.
TEST(KundenDatenbank, Sichtbarkeit)
{
    QTemporaryDir tmp;
    const auto db = Datenbank::oeffne(tmp.filePath(u"crm.db"_s), kundendb::schema());
    // The id spells out owner and company key. All four rows share the empty number, so the unique
    // index must let empty numbers repeat.
    const auto lege = [&](const QString &id,
                          const QString &eigentuemer,
                          const QString &schluessel) {
        db->ausfuehren(
            u"INSERT INTO kunden (id, kundennummer, firma, erstelltAm, geaendertAm, "
            "eigentuemerId, lizenzSchluessel) VALUES (?, '', ?, 'x', 'x', COALESCE(?, ''), COALESCE(?, ''))"_s,
            {id, id, eigentuemer, schluessel});
    };
    lege(u"U2F1"_s, u"U2"_s, u"F1"_s);
    lege(u"U2leer"_s, u"U2"_s, QString());
    lege(u"leerF2"_s, QString(), u"F2"_s);
    lege(u"leerleer"_s, QString(), QString());
    const auto &t = kundendb::kundenTabelle();
    const auto ids = [&](const QString &uid, const QString &schluessel) {
        QStringList l;
        bereich::ladeSichtbar(
            *db, t, uid, schluessel, [&](const ZeilenSicht &z) { l << z.wert(0).toString(); });
        return l;
    };
    // U2F1 is seen through the shared key F1 although U2 owns it. U2leer belongs to someone else
    // and leerF2 carries another key, so both are left out.
    EXPECT_EQ(ids(u"U1"_s, u"F1"_s), (QStringList {u"U2F1"_s, u"leerleer"_s}));
    // Without user and key, an empty key must not match U2leer, whose key is empty too.
    EXPECT_EQ(ids(QString(), QString()), QStringList {u"leerleer"_s});
    // K-1 and k-1 are different numbers; a second K-1 is refused by the index.
    db->ausfuehren(u"UPDATE kunden SET kundennummer = 'K-1' WHERE id = 'U2F1'"_s);
    db->ausfuehren(u"UPDATE kunden SET kundennummer = 'k-1' WHERE id = 'U2leer'"_s);
    // U2F1 already holds K-1 under another owner and key, so a number is unique across the whole
    // file, not per company.
    EXPECT_THROW(db->ausfuehren(u"UPDATE kunden SET kundennummer = 'K-1' WHERE id = 'leerF2'"_s),
                 Fehler);
}
