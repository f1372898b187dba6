/*
 * Opens the company database through `FirmaDatenbank` in a temporary folder and checks the schema
 * that results. The tests cover a new file, files left at versions 1 and 3, column defaults, and a
 * second attempt after a failed open. For an upgrade, `legeAlteDatei` must write the old file
 * before `firmaDbOeffnen` is called, because that call brings the schema to version 5. Columns are
 * compared as ordered lists, so their position counts as well as their names.
 */
#include "provider/firma/FirmaDatenbank.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/Pfade.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The eight columns of a new file, in table order. `alteStundensaetze` below already has the same
// eight, so this table needs no new column in the upgrade tests.
const QStringList stundensatzSpalten {u"id"_s,
                                      u"firmen_lizenz_schluessel"_s,
                                      u"qualifikation"_s,
                                      u"bezeichnung"_s,
                                      u"artikel_nummer"_s,
                                      u"einkaufspreis"_s,
                                      u"verkaufspreis"_s,
                                      u"aktiv"_s};

// Expected for a new file and for one upgraded from version 1, where the table does not exist yet
// and is created whole. The version 3 test needs its own list, as its table is older and narrower.
const QStringList stempelSpalten {u"id"_s,
                                  u"monteur_uid"_s,
                                  u"monteur_email"_s,
                                  u"firmen_lizenz_schluessel"_s,
                                  u"projekt_id"_s,
                                  u"projekt_name"_s,
                                  u"start_iso"_s,
                                  u"ende_iso"_s,
                                  u"stundensatz_id"_s,
                                  u"stundensatz_artikel_nummer"_s,
                                  u"stundensatz_vk"_s,
                                  u"qualifikation"_s,
                                  u"notizen"_s,
                                  u"sync_status"_s,
                                  u"erstellt_iso"_s,
                                  u"abgerechnet_in_rechnung_id"_s};

// The billing column stands last here, which is also where an upgrade that appends it to an
// existing table puts it.
const QStringList materialSpalten {u"id"_s,
                                   u"monteur_uid"_s,
                                   u"firmen_lizenz_schluessel"_s,
                                   u"projekt_id"_s,
                                   u"projekt_name"_s,
                                   u"artikel_nummer"_s,
                                   u"bezeichnung"_s,
                                   u"menge"_s,
                                   u"einheit"_s,
                                   u"ean"_s,
                                   u"notizen"_s,
                                   u"erstellt_iso"_s,
                                   u"sync_status"_s,
                                   u"abgerechnet_in_rechnung_id"_s};

// The name filter leaves out the indexes SQLite makes itself for the TEXT primary keys, whose
// names start with "sqlite_autoindex_". The sorting makes the result comparable with a fixed list.
QStringList indizes(const Datenbank &db)
{
    QStringList namen;
    for (
        const auto &z : db.abfrage(
            u"SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%' ORDER BY name"_s))
        namen << z.value(u"name"_s).toString();
    return namen;
}

// Writes a file as an older build left it: `version` and the tables `anlegen` makes.
void legeAlteDatei(const QString &pfad, int version, std::function<void(Datenbank &)> anlegen)
{
    // Opening with this small schema creates the file and stamps it with the old version; the
    // returned database is not kept, as the test opens the file again through `FirmaDatenbank`.
    DatenbankSchema alt;
    alt.version = version;
    alt.anlegen = std::move(anlegen);
    (void)Datenbank::oeffne(pfad, alt);
}

// Shared by the version 1 and version 3 files. The INSERT in the version 1 test gives its values
// by position, so the column order here must match it.
const QString alteStundensaetze =
    u"CREATE TABLE stundensaetze (id TEXT PRIMARY KEY, firmen_lizenz_schluessel TEXT NOT NULL, "
    "qualifikation TEXT NOT NULL, bezeichnung TEXT NOT NULL, artikel_nummer TEXT NOT NULL, "
    "einkaufspreis REAL NOT NULL, verkaufspreis REAL NOT NULL, aktiv INTEGER NOT NULL DEFAULT 1)"_s;

} // namespace

TEST(FirmaDatenbank, NeueDateiHatVersionFuenfDreiTabellenUndSiebenIndizes)
{
    QTemporaryDir tmp;
    const Pfade pfade = Pfade::unter(tmp.path());
    FirmaDatenbank firma(pfade);
    Datenbank &db = firma.firmaDbOeffnen();
    EXPECT_EQ(db.pfad(), QDir(pfade.dokumente).filePath(u"torvalumen_firma.db"_s));
    EXPECT_EQ(db.version(), 5);
    EXPECT_EQ(db.spalten(u"stundensaetze"_s), stundensatzSpalten);
    EXPECT_EQ(db.spalten(u"stempel_eintraege"_s), stempelSpalten);
    EXPECT_EQ(db.spalten(u"material_nachtraege"_s), materialSpalten);
    // Listed alphabetically, as `indizes` returns them; a new index has to be added at its sorted
    // place and in the count of the version 1 test.
    EXPECT_EQ(indizes(db),
              (QStringList {u"idx_material_monteur"_s,
                            u"idx_material_projekt"_s,
                            u"idx_material_sync"_s,
                            u"idx_stempel_aktiv"_s,
                            u"idx_stempel_monteur"_s,
                            u"idx_stempel_sync"_s,
                            u"idx_stundensaetze_firma"_s}));
    // The same address means the second call hands out the database already open instead of
    // opening the file again.
    EXPECT_EQ(&firma.firmaDbOeffnen(), &db);
}

TEST(FirmaDatenbank, VonVersionEinsAufFuenfJedeSpalteEinmal)
{
    QTemporaryDir tmp;
    const Pfade pfade = Pfade::unter(tmp.path());
    // This must be the very path `FirmaDatenbank` opens. Otherwise a new file would be made beside
    // it, and row s1 would be missing at the end of the test.
    legeAlteDatei(pfade.bereichsDatenbank(u"firma"_s), 1, [](Datenbank &db) {
        db.ausfuehren(alteStundensaetze);
        // This index already exists before the upgrade, so creating the indexes must cope with one
        // that is there.
        db.ausfuehren(u"CREATE INDEX idx_stundensaetze_firma "
                      "ON stundensaetze(firmen_lizenz_schluessel)"_s);
        db.ausfuehren(u"INSERT INTO stundensaetze VALUES ('s1', 'K', 'geselle', 'Geselle', "
                      "'LOHN-G', 38.5, 62, 1)"_s);
    });
    FirmaDatenbank firma(pfade);
    Datenbank &db = firma.firmaDbOeffnen();
    EXPECT_EQ(db.version(), 5);
    EXPECT_EQ(db.spalten(u"stempel_eintraege"_s), stempelSpalten);
    EXPECT_EQ(db.spalten(u"material_nachtraege"_s), materialSpalten);
    // One index came with the old file and six are added by the upgrade: 1 + 6 = 7.
    EXPECT_EQ(indizes(db).size(), 7);
    // The row from before the upgrade must survive it. 62 was inserted as an integer and reads
    // back as 62.0 from the REAL column.
    EXPECT_EQ(db.eine(u"SELECT verkaufspreis FROM stundensaetze WHERE id = 's1'"_s)
                  ->value(u"verkaufspreis"_s)
                  .toDouble(),
              62.0);
}

TEST(FirmaDatenbank, VonVersionDreiNurFehlendeSpaltenErgaenzt)
{
    QTemporaryDir tmp;
    const Pfade pfade = Pfade::unter(tmp.path());
    legeAlteDatei(pfade.bereichsDatenbank(u"firma"_s), 3, [](Datenbank &db) {
        db.ausfuehren(alteStundensaetze);
        // Stamps already billed, but still without the fitter's e-mail.
        db.ausfuehren(
            u"CREATE TABLE stempel_eintraege (id TEXT PRIMARY KEY, monteur_uid TEXT "
            "NOT NULL, firmen_lizenz_schluessel TEXT NOT NULL, start_iso TEXT NOT NULL, "
            "ende_iso TEXT, erstellt_iso TEXT NOT NULL, abgerechnet_in_rechnung_id TEXT)"_s);
        // The opposite gap to the stamps: this table lacks the billing column, so each table needs
        // a different addition.
        db.ausfuehren(u"CREATE TABLE material_nachtraege (id TEXT PRIMARY KEY, monteur_uid TEXT "
                      "NOT NULL, firmen_lizenz_schluessel TEXT NOT NULL, bezeichnung TEXT NOT "
                      "NULL, menge REAL NOT NULL, erstellt_iso TEXT NOT NULL)"_s);
        // Seven values for the seven columns above, with NULL for the open end and R-9 as the
        // invoice that must still be there after the upgrade.
        db.ausfuehren(u"INSERT INTO stempel_eintraege VALUES ('e1', 'U1', 'K', "
                      "'2026-01-05T07:00:00', NULL, '2026-01-05T07:00:00', 'R-9')"_s);
    });
    FirmaDatenbank firma(pfade);
    Datenbank &db = firma.firmaDbOeffnen();
    EXPECT_EQ(db.version(), 5);
    // SQLite appends added columns, so `monteur_email` comes last instead of third. Adding
    // `abgerechnet_in_rechnung_id` again would fail as a duplicate column, so the upgrade has to
    // look at what exists. Other columns of a new file, such as `projekt_id`, are not filled in.
    EXPECT_EQ(db.spalten(u"stempel_eintraege"_s),
              (QStringList {u"id"_s,
                            u"monteur_uid"_s,
                            u"firmen_lizenz_schluessel"_s,
                            u"start_iso"_s,
                            u"ende_iso"_s,
                            u"erstellt_iso"_s,
                            u"abgerechnet_in_rechnung_id"_s,
                            u"monteur_email"_s}));
    // Exactly one, and at the end: the column was appended once.
    EXPECT_EQ(db.spalten(u"material_nachtraege"_s).count(u"abgerechnet_in_rechnung_id"_s), 1);
    EXPECT_EQ(db.spalten(u"material_nachtraege"_s).last(), u"abgerechnet_in_rechnung_id"_s);
    const auto zeile = db.eine(u"SELECT monteur_email, abgerechnet_in_rechnung_id "
                               "FROM stempel_eintraege WHERE id = 'e1'"_s);
    EXPECT_EQ(zeile->value(u"monteur_email"_s).toString(), u""_s);
    EXPECT_EQ(zeile->value(u"abgerechnet_in_rechnung_id"_s).toString(), u"R-9"_s);
}

TEST(FirmaDatenbank, StempelOhneOptionaleWerteBekommtDieStandards)
{
    QTemporaryDir tmp;
    FirmaDatenbank firma(Pfade::unter(tmp.path()));
    Datenbank &db = firma.firmaDbOeffnen();
    // Names just five columns, so the values checked below come from the table's own defaults and
    // not from the insert.
    db.ausfuehren(u"INSERT INTO stempel_eintraege (id, monteur_uid, firmen_lizenz_schluessel, "
                  "start_iso, erstellt_iso) VALUES (?, ?, ?, ?, ?)"_s,
                  {u"e1"_s, u"U1"_s, u"K"_s, u"2026-01-05T07:00:00"_s, u"2026-01-05T07:00:00"_s});
    const auto z = db.eine(u"SELECT * FROM stempel_eintraege WHERE id = 'e1'"_s);
    // Stops the test here if the row is missing, as the lines below dereference `z`.
    ASSERT_TRUE(z);
    EXPECT_EQ(z->value(u"monteur_email"_s).toString(), u""_s);
    EXPECT_EQ(z->value(u"projekt_name"_s).toString(), u""_s);
    EXPECT_EQ(z->value(u"stundensatz_artikel_nummer"_s).toString(), u""_s);
    EXPECT_EQ(z->value(u"stundensatz_vk"_s).toDouble(), 0.0);
    EXPECT_EQ(z->value(u"notizen"_s).toString(), u""_s);
    EXPECT_EQ(z->value(u"sync_status"_s).toString(), u"pending"_s);
    // The end has no default: a stamp that is still running has NULL here, not an empty text.
    EXPECT_TRUE(z->value(u"ende_iso"_s).isNull());
}

TEST(FirmaDatenbank, FehlschlagWirdNichtGemerktNaechsterAufrufVersuchtEsErneut)
{
    QTemporaryDir tmp;
    const Pfade pfade = Pfade::unter(tmp.path());
    // A file where the documents folder should be: the database cannot be created.
    QFile sperre(pfade.dokumente);
    // Creates an empty file at the folder's path. This works only while the folder does not exist,
    // so it must happen before the database is opened.
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    FirmaDatenbank firma(pfade);
    // The constructor above runs with the path already blocked and must not throw; the error
    // belongs to the first open.
    EXPECT_THROW((void)firma.firmaDbOeffnen(), Fehler);
    ASSERT_TRUE(QFile::remove(pfade.dokumente));
    // The same object has to try again. Nothing is left at the folder's path by now, so this
    // attempt must also create the folder.
    EXPECT_EQ(firma.firmaDbOeffnen().version(), 5);
}
