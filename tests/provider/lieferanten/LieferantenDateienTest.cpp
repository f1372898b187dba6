#include "hilfen/TestHilfen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"
#include "provider/lieferanten/LieferantenDatenbank.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lieferantendateien {

QStringList sortiert(QStringList l)
{
    l.sort();
    return l;
}

} // namespace lieferantendateien

// Every supplier file an earlier build left, version 1 to 10, opens with all columns of this
// build, and its supplier loads: no version before 10 added the company key, which every load
// reads. The file's article table stays, and its journal tables gain the mark of rows sent.
TEST(LieferantenDateien, JedeAlteVersionOeffnetUndLaedt)
{
    struct Fall
    {
        const char *datei;
        // the version the file was left at
        int version;
    };
    const Fall faelle[] = {
        {"torvalumen_artikel_v1.db", 1},
        {"torvalumen_artikel_v2.db", 2},
        {"torvalumen_artikel_v3.db", 3},
        {"torvalumen_artikel_v4.db", 4},
        {"torvalumen_artikel_v5.db", 5},
        {"torvalumen_artikel_v6.db", 6},
        {"torvalumen_artikel_v7.db", 7},
        {"torvalumen_artikel_v8.db", 8},
        {"torvalumen_artikel_v9.db", 9},
        {"torvalumen_artikel_v9_mit_schluessel.db", 9},
        {"torvalumen_artikel_v10_mit_journal.db", 10},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.datei);
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(lieferantendb::dateiName);
        ASSERT_TRUE(QFile::copy(testDatei(u"lieferanten/"_s + QString::fromLatin1(f.datei)), pfad));
        QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
        const auto db = Datenbank::oeffne(pfad, lieferantendb::schema());
        EXPECT_EQ(db->version(), lieferantendb::version);
        const QStringList spalten = db->spalten(u"lieferanten"_s);
        EXPECT_EQ(lieferantendateien::sortiert(spalten),
                  lieferantendateien::sortiert(lieferantendb::lieferantenTabelle().spaltenNamen()));
        EXPECT_EQ(spalten.size(), 81);
        EXPECT_EQ(spalten.count(u"lizenzSchluessel"_s), 1);
        EXPECT_EQ(db->spalten(u"lieferant_aktivitaeten"_s).size(), 14);
        EXPECT_EQ(db->spalten(u"lieferant_aenderungen"_s).size(), 9);
        EXPECT_EQ(db->abfrage(u"SELECT name FROM sqlite_master WHERE type = 'index' AND name IN "
                              "('idx_la_lieferant', 'idx_lae_lieferant')"_s)
                      .size(),
                  2);
        EXPECT_TRUE(db->spalten(u"artikel"_s).contains(u"eigentuemerId"_s));
        EXPECT_EQ(db->abfrage(u"SELECT id FROM artikel"_s).size(), 1);
        if (f.version >= 2 && f.version < 5) {
            const auto z = db->eine(u"SELECT zahlungsart, hrAbteilung FROM lieferanten"_s);
            EXPECT_EQ(z->value(u"zahlungsart"_s).toString(), u"nettoTage"_s);
            EXPECT_EQ(z->value(u"hrAbteilung"_s).toString(), u"HRB"_s);
        }

        ProtokollDokumente dokumente;
        TestUhr uhr {QDateTime(QDate(2026, 1, 15), QTime(9, 0))};
        BereichsStore<LieferantModel> store(LieferantenStore::art(),
                                            {*db, dokumente, uhr, [] {
                                                 return BereichsNutzer {u"U1"_s, {}, {}};
                                             }});
        store.ladeJetzt();
        EXPECT_TRUE(store.ladeFehler().isEmpty()) << store.ladeFehler().toStdString();
        ASSERT_EQ(store.liste().size(), 1);
        const LieferantModel &l = store.liste().first();
        EXPECT_EQ(l.id, u"L%1"_s.arg(f.version));
        EXPECT_EQ(l.name, u"Elektro Nord v%1"_s.arg(f.version));
        EXPECT_EQ(l.erstelltAm, QDateTime(QDate(2024, 5, 2), QTime(8, 30)));
        EXPECT_EQ(l.zahlungsart, LieferantZahlungsart::nettoTage);
        EXPECT_EQ(l.bpRollen, QList<BpRolle> {BpRolle::lieferant});
        if (f.version >= 2) {
            EXPECT_EQ(l.branche, LieferantenBranche::grosshandel);
            EXPECT_TRUE(l.istGrosshandel);
            EXPECT_DOUBLE_EQ(l.mindestbestellwert, 50.0);
            EXPECT_EQ(l.tags, QList<QString> {u"LED"_s});
        } else {
            EXPECT_FALSE(l.branche);
        }
    }
}

TEST(LieferantenDateien, NeueDateiHatAlleSpaltenUndTabellen)
{
    QTemporaryDir tmp;
    const auto db =
        Datenbank::oeffne(tmp.filePath(lieferantendb::dateiName), lieferantendb::schema());
    EXPECT_EQ(db->version(), 11);
    EXPECT_EQ(db->spalten(u"lieferanten"_s), lieferantendb::lieferantenTabelle().spaltenNamen());
    EXPECT_EQ(db->spalten(u"lieferanten"_s).size(), 81);
    // the stored 13 and 8 columns and the mark of rows already sent
    EXPECT_EQ(db->spalten(u"lieferant_aktivitaeten"_s).size(), 14);
    EXPECT_EQ(db->spalten(u"lieferant_aenderungen"_s).size(), 9);
}

// The journal of a version-10 file reads as that version wrote it, every row unsent: the next
// sync of its owner sends them below the supplier, each as its own document, and marks them;
// the next start reads the same rows.
TEST(LieferantenDateien, JournalEinerAltenDateiGehtMitDemNaechstenSync)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(lieferantendb::dateiName);
    ASSERT_TRUE(
        QFile::copy(testDatei(u"lieferanten/torvalumen_artikel_v10_mit_journal.db"_s), pfad));
    QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
    const auto leseJournal = [](LieferantenStore &store) {
        QStringList zeilen;
        for (const auto &a : store.aktivitaetenFuerLieferant(u"L10"_s))
            zeilen << a.id + u'|' + a.beschreibung + u'|' + a.datum.toString(Qt::ISODate) + u'|'
                    + a.nutzerName.value_or(QString());
        for (const auto &e : store.aenderungenFuerLieferant(u"L10"_s))
            zeilen << e.id + u'|' + e.feld + u'|' + e.alterWert + u'|' + e.neuerWert;
        return zeilen;
    };
    const QStringList erwartet {
        u"A1|Preise für LED-Panels angefragt|2024-06-03T10:15:00|Anna Alt"_s,
        u"C2|Mindestbestellwert|0.00 €|50.00 €"_s,
        u"C1|angelegt||Elektro Nord v10"_s,
    };
    ProtokollDokumente dokumente;
    TestUhr uhr {QDateTime(QDate(2026, 1, 15), QTime(9, 0))};
    const auto nutzer = [] { return BereichsNutzer {u"U1"_s, {}, {}}; };
    {
        const auto db = Datenbank::oeffne(pfad, lieferantendb::schema());
        BereichsStore<LieferantModel> bereich(LieferantenStore::art(),
                                              {*db, dokumente, uhr, nutzer});
        LieferantenStore store({bereich, nutzer, {}});
        bereich.ladeJetzt();
        EXPECT_EQ(leseJournal(store), erwartet);
        EXPECT_EQ(db->abfrage(u"SELECT id FROM lieferant_aktivitaeten WHERE hochgeladen = 0 UNION "
                              "ALL SELECT id FROM lieferant_aenderungen WHERE hochgeladen = 0"_s)
                      .size(),
                  3);

        cloudtest::warte(store.synchronisiere());
        for (const QString &unter :
             {u"aktivitaeten/A1"_s, u"aenderungen/C1"_s, u"aenderungen/C2"_s}) {
            SCOPED_TRACE(unter.toStdString());
            ASSERT_TRUE(cloudtest::warteBisHoechstens(
                [&] { return dokumente.daten(u"lieferanten/L10/"_s + unter).has_value(); }));
        }
        EXPECT_EQ(
            dokumente.daten(u"lieferanten/L10/aenderungen/C2"_s)->value(u"neuerWert"_s).textOder(),
            u"50.00 €"_s);
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
            return db->abfrage(
                         u"SELECT id FROM lieferant_aktivitaeten WHERE hochgeladen = 1 "
                         "UNION ALL SELECT id FROM lieferant_aenderungen WHERE hochgeladen = 1"_s)
                       .size()
                == 3;
        }));
    }
    const auto db = Datenbank::oeffne(pfad, lieferantendb::schema());
    BereichsStore<LieferantModel> bereich(LieferantenStore::art(), {*db, dokumente, uhr, nutzer});
    LieferantenStore store({bereich, nutzer, {}});
    EXPECT_EQ(leseJournal(store), erwartet);
}
