#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

// Makes every save of one user's project rows fail until destroyed: a trigger on the stored
// table, set up through a connection of its own.
class ProjektSchreibSperre
{
public:
    ProjektSchreibSperre(const QString &datei, const QString &uid)
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung);
        db.setDatabaseName(datei);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON projekte WHEN "
                                          "NEW.uid = '%1' BEGIN SELECT RAISE(ABORT, 'gesperrt'); "
                                          "END")
                               .arg(uid)));
    }
    ~ProjektSchreibSperre()
    {
        {
            auto db = QSqlDatabase::database(verbindung);
            QSqlQuery q(db);
            q.exec(QStringLiteral("DROP TRIGGER sperre"));
            db.close();
        }
        QSqlDatabase::removeDatabase(verbindung);
    }
    ProjektSchreibSperre(const ProjektSchreibSperre &) = delete;
    ProjektSchreibSperre &operator=(const ProjektSchreibSperre &) = delete;

private:
    const QString verbindung = QStringLiteral("sperre");
};
