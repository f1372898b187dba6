#include "provider/anhaenge/AnhangDatenbank.h"

#include "hilfen/TestHilfen.h"
#include "provider/anhaenge/BelegAnhaengeStore.h"
#include "provider/bereich/BereichsCodec.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A file of the first version (17 columns, no change time, no company key, no tombstones) is
// brought up: its rows keep every value, take their upload time as change time and read as
// records.
TEST(AnhangDatenbank, ErsteVersionWirdAngehoben)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(anhangdb::dateiName);
    {
        DatenbankSchema v1;
        v1.anlegen = [](Datenbank &db) {
            for (const QString &sql : {
                     u"CREATE TABLE beleg_anhaenge (id TEXT PRIMARY KEY, belegTyp TEXT NOT NULL, "
                     "belegId TEXT NOT NULL, belegPositionId TEXT, dateiname TEXT NOT NULL, "
                     "storagePfad TEXT NOT NULL, groesseBytes INTEGER NOT NULL DEFAULT 0, mimeTyp "
                     "TEXT NOT NULL DEFAULT 'application/octet-stream', kategorie TEXT NOT NULL "
                     "DEFAULT 'sonstiges', bezugsDatum TEXT, notiz TEXT NOT NULL DEFAULT '', "
                     "hochgeladenVonUid TEXT NOT NULL DEFAULT '', hochgeladenVonName TEXT NOT NULL "
                     "DEFAULT '', hochgeladenAm TEXT NOT NULL, eigentuemerId TEXT NOT NULL DEFAULT "
                     "'', freigegebeneUids TEXT NOT NULL DEFAULT '[]', vollzugriffUids TEXT NOT "
                     "NULL DEFAULT '[]')"_s,
                     u"CREATE INDEX idx_anhang_beleg ON beleg_anhaenge(belegTyp, belegId)"_s,
                     u"INSERT INTO beleg_anhaenge VALUES ('A1', 'bestellung', 'P', 'L', 'AB.pdf', "
                     "'belege/u_U1/bestellung/P/A1.pdf', 2048, 'application/pdf', "
                     "'auftragsbestaetigung', '2025-07-01T00:00:00.000', 'AB-12', 'U1', 'Anna', "
                     "'2025-06-20T10:00:00.000', 'U1', '[\"U2\"]', 'kein json')"_s,
                 })
                db.ausfuehren(sql);
        };
        (void)Datenbank::oeffne(pfad, v1);
    }

    const auto db = Datenbank::oeffne(pfad, anhangdb::schema());
    EXPECT_EQ(db->version(), anhangdb::version);
    const BereichsCodec<BelegAnhangModel> codec(anhangdb::tabelle().spaltenNamen());
    const auto zeile = db->eine(u"SELECT * FROM beleg_anhaenge WHERE id = 'A1'"_s);
    ASSERT_TRUE(zeile);
    const BelegAnhangModel a = codec.ausZeile(*zeile);
    EXPECT_EQ(a.kategorie, AnhangKategorie::auftragsbestaetigung);
    EXPECT_EQ(a.belegPositionId, std::optional(u"L"_s));
    EXPECT_EQ(a.bezugsDatum, std::optional(QDateTime(QDate(2025, 7, 1), QTime(0, 0))));
    EXPECT_EQ(a.groesseBytes, 2048);
    EXPECT_EQ(a.freigegebeneUids, QList<QString> {u"U2"_s});
    EXPECT_TRUE(a.vollzugriffUids.isEmpty());
    EXPECT_EQ(a.geaendertAm, a.hochgeladenAm);
    EXPECT_EQ(a.hochgeladenAm, QDateTime(QDate(2025, 6, 20), QTime(10, 0)));
    // a record written back reads the same
    db->ausfuehren(bereich::upsertSql(anhangdb::tabelle()), codec.zeile(a));
    EXPECT_EQ(codec.ausZeile(*db->eine(u"SELECT * FROM beleg_anhaenge WHERE id = 'A1'"_s)), a);
}
