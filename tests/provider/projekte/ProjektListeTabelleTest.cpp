/*
 * Runs the table on real SQLite files and checks that pages freed by deleted or replaced rows are
 * given back while the stored bytes stay intact. Each test writes with anwenden, calls
 * platzFreigeben and then looks at belegung and the rows.
 */
#include "provider/projekte/ProjektListeTabelle.h"

#include "hilfen/TestHilfen.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ProjektListeTabelle::Zeile zeile(const QString &id, qsizetype groesse, char fuellung)
{
    return {id, QByteArray(groesse, fuellung), 1, 0, {}};
}

qint64 autoVacuum(const QString &pfad)
{
    // SQLite reports 0, 1 or 2 here, so a read without a result cannot pass for a mode.
    qint64 wert = -1;
    {
        // The handle and query must be gone before removeDatabase, hence the inner block.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"pruefung"_s);
        db.setDatabaseName(pfad);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(u"PRAGMA auto_vacuum"_s));
        if (q.next())
            wert = q.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(u"pruefung"_s);
    return wert;
}

} // namespace

// A file of an older build keeps every page its rewritten rows left behind; the first save
// switches it to giving them back, and its rows stay as they were.
TEST(ProjektListeTabelle, AlteDateiWirdUmgestelltUndBehaeltIhreZeilen)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"projekte.db"_s);
    ProjektListeTabelle tabelle(pfad);
    ProjektListeTabelle::Aenderung a;
    // Eight rows of 512 KiB make about 4 MiB; deleting four leaves roughly half the pages free,
    // above the third asserted below.
    for (int i = 0; i < 8; ++i)
        a.schreiben.append(zeile(u"p%1"_s.arg(i), 512 * 1024, char('a' + i)));
    tabelle.anwenden(u"u1"_s, a);
    tabelle.anwenden(u"u1"_s, {{}, {u"p1"_s, u"p3"_s, u"p5"_s, u"p7"_s}, {}});
    ASSERT_EQ(autoVacuum(pfad), 0);
    ASSERT_GT(tabelle.belegung().frei * 3, tabelle.belegung().seiten);

    tabelle.platzFreigeben();

    // Mode 2 is incremental; a file that already has tables leaves mode 0 only through a VACUUM.
    EXPECT_EQ(autoVacuum(pfad), 2);
    EXPECT_EQ(tabelle.belegung().frei, 0);
    const QList<ProjektListeTabelle::Zeile> zeilen = tabelle.zeilen(u"u1"_s);
    ASSERT_EQ(zeilen.size(), 4);
    // The key's digit yields the fill letter: p4 must still hold 'a' + 4, which is 'e'.
    for (const ProjektListeTabelle::Zeile &z : zeilen)
        EXPECT_EQ(z.json, QByteArray(512 * 1024, char('a' + z.schluessel.mid(1).toInt())))
            << z.schluessel.toStdString();
}

// Saving a large project again and again leaves at most a tenth of the file free.
TEST(ProjektListeTabelle, WiederholtesSpeichernGibtPlatzZurueck)
{
    QTemporaryDir tmp;
    ProjektListeTabelle tabelle(tmp.filePath(u"projekte.db"_s));
    for (int runde = 0; runde < 6; ++runde) {
        ProjektListeTabelle::Aenderung a;
        // The same key each round replaces the 6 MiB row, while the small rows add up.
        a.schreiben.append(zeile(u"gross"_s, 6 * 1024 * 1024, char('a' + runde)));
        a.schreiben.append(zeile(u"klein%1"_s.arg(runde), 1000, 'k'));
        tabelle.anwenden(u"u1"_s, a);
        tabelle.platzFreigeben();
        const ProjektListeTabelle::Belegung b = tabelle.belegung();
        EXPECT_LE(b.frei * 10, b.seiten) << "Runde " << runde;
    }
    // The last round is 5, and 'a' + 5 is 'f'.
    EXPECT_EQ(tabelle.zeilen(u"u1"_s).first().json, QByteArray(6 * 1024 * 1024, 'f'));
}
