#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

// What others wrote into two SQLite files, read from connections of the benchmark's own: an
// area's local file (`PRAGMA data_version` moves whenever another connection commits to it)
// and the embedded cloud's "cloud.db" (its write counter and the documents a write left).
namespace schreibzaehlung {

class Verbindung
{
public:
    explicit Verbindung(const QString &pfad)
        : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        db.open();
    }
    ~Verbindung() { QSqlDatabase::removeDatabase(m_name); }
    Verbindung(const Verbindung &) = delete;
    Verbindung &operator=(const Verbindung &) = delete;

    [[nodiscard]] qint64 wert(const QString &sql, const QVariant &gebunden = {}) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        q.prepare(sql);
        if (gebunden.isValid())
            q.addBindValue(gebunden);
        if (!q.exec() || !q.next())
            return -1;
        return q.value(0).toLongLong();
    }

private:
    QString m_name;
};

// Counts the commits of other connections to a local file between two calls of `neue`.
class LokaleCommits
{
public:
    explicit LokaleCommits(const QString &pfad)
        : m_db(pfad)
        , m_stand(m_db.wert(QStringLiteral("PRAGMA data_version")))
    {}
    // whether another connection committed since the last call
    [[nodiscard]] bool neue()
    {
        const qint64 jetzt = m_db.wert(QStringLiteral("PRAGMA data_version"));
        const bool anders = jetzt != m_stand;
        m_stand = jetzt;
        return anders;
    }

private:
    Verbindung m_db;
    qint64 m_stand;
};

// The embedded cloud's writes: each write call raises its counter once, and each document it
// leaves carries that call's number as its version.
class CloudSchreibvorgaenge
{
public:
    explicit CloudSchreibvorgaenge(const QString &cloudDb)
        : m_db(cloudDb)
    {
        merke();
    }
    void merke() { m_stand = zaehler(); }
    [[nodiscard]] qint64 aufrufe() const { return zaehler() - m_stand; }
    [[nodiscard]] qint64 dokumente() const
    {
        return m_db.wert(QStringLiteral("SELECT count(*) FROM dokumente WHERE version > ?"),
                         m_stand);
    }

private:
    [[nodiscard]] qint64 zaehler() const
    {
        return m_db.wert(QStringLiteral("SELECT wert FROM zaehler WHERE name = 'schreibvorgang'"));
    }
    Verbindung m_db;
    qint64 m_stand = 0;
};

} // namespace schreibzaehlung
