#pragma once

#include "plattform/Datenbank.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>
#include <ostream>

// The ways a write to an area's file fails that a user meets, each made and lifted from outside
// the store under test: a trigger another program put on the table, a constraint the row
// breaks, the write lock held by another connection, a full disk.
namespace schreibfehler {

enum class Art { ausloeser, eindeutig, gesperrt, voll };

inline constexpr Art alle[] = {Art::ausloeser, Art::eindeutig, Art::gesperrt, Art::voll};

inline const char *name(Art art)
{
    switch (art) {
    case Art::ausloeser:
        return "ausloeser";
    case Art::eindeutig:
        return "eindeutig";
    case Art::gesperrt:
        return "gesperrt";
    case Art::voll:
        return "voll";
    }
    return "?";
}

inline void PrintTo(Art art, std::ostream *aus)
{
    *aus << name(art);
}

// Larger than the room a full file has left: a write that stores it needs new pages.
inline QString fuellText()
{
    return QString(200000, u'x');
}

// Makes writes to `tabelle` through `eigene` fail until `hebe()`: any write (ausloeser,
// gesperrt), a write that gives `spalte` a value another row holds (eindeutig), a write that
// stores `fuellText()` (voll). The table and column are the test's own names.
class Sperre
{
public:
    Sperre(Art art, Datenbank &eigene, const QString &tabelle, const QString &spalte)
        : m_art(art)
        , m_eigene(eigene)
    {
        {
            QSqlDatabase aussen = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
            aussen.setDatabaseName(eigene.pfad());
            EXPECT_TRUE(aussen.open()) << aussen.lastError().text().toStdString();
        }
        switch (art) {
        case Art::ausloeser:
            for (const QString &wann : {QStringLiteral("INSERT"), QStringLiteral("UPDATE")})
                aussen(QStringLiteral("CREATE TRIGGER schreibfehler_%1 BEFORE %1 ON %2 BEGIN "
                                      "SELECT RAISE(ABORT, 'gesperrt'); END")
                           .arg(wann, tabelle));
            break;
        case Art::eindeutig:
            aussen(QStringLiteral("CREATE UNIQUE INDEX schreibfehler_eindeutig ON %1(%2)")
                       .arg(tabelle, spalte));
            break;
        case Art::gesperrt:
            // Waiting as long as the store does would only slow the test down.
            eigene.ausfuehren(QStringLiteral("PRAGMA busy_timeout = 20"));
            aussen(QStringLiteral("BEGIN IMMEDIATE"));
            break;
        case Art::voll: {
            // The limit holds for the store's own connection, as a full disk would.
            const auto seiten = eigene.eine(QStringLiteral("PRAGMA page_count"));
            eigene.ausfuehren(
                QStringLiteral("PRAGMA max_page_count = %1").arg(seiten->first().toLongLong()));
            break;
        }
        }
    }

    ~Sperre()
    {
        hebe();
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    Sperre(const Sperre &) = delete;
    Sperre &operator=(const Sperre &) = delete;

    void hebe()
    {
        if (m_gehoben)
            return;
        m_gehoben = true;
        switch (m_art) {
        case Art::ausloeser:
            aussen(QStringLiteral("DROP TRIGGER schreibfehler_INSERT"));
            aussen(QStringLiteral("DROP TRIGGER schreibfehler_UPDATE"));
            break;
        case Art::eindeutig:
            aussen(QStringLiteral("DROP INDEX schreibfehler_eindeutig"));
            break;
        case Art::gesperrt:
            aussen(QStringLiteral("ROLLBACK"));
            // as the store opens its files
            m_eigene.ausfuehren(QStringLiteral("PRAGMA busy_timeout = 5000"));
            break;
        case Art::voll:
            m_eigene.ausfuehren(QStringLiteral("PRAGMA max_page_count = 4294967294"));
            break;
        }
    }

private:
    void aussen(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    Art m_art;
    Datenbank &m_eigene;
    QString m_name = QStringLiteral("schreibfehler_") + QUuid::createUuid().toString();
    bool m_gehoben = false;
};

} // namespace schreibfehler
