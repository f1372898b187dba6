#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct pg_conn;

// One value of a statement: text, bytes or SQL NULL.
struct PgWert
{
    std::optional<QByteArray> bytes;
    bool binaer = false;

    static PgWert text(const QString &t) { return {t.toUtf8(), false}; }
    static PgWert roh(const QByteArray &b) { return {b, true}; }
    static PgWert null() { return {}; }
};

// The rows of an answer; a NULL field has no value.
struct PgZeilen
{
    QList<QList<std::optional<QByteArray>>> zeilen;

    [[nodiscard]] bool leer() const { return zeilen.isEmpty(); }
    [[nodiscard]] QString text(qsizetype zeile, qsizetype spalte) const;
};

// One libpq connection, used from one thread at a time. Statements always go with their
// values as parameters, never spliced into the SQL text. A failure throws CloudFehler: the
// HINT of a raised exception is the cloud's code, SQL states map otherwise (insufficient
// privilege → "permission-denied", serialization failure → "aborted", a lost connection →
// "unavailable", ...).
class PostgresVerbindung
{
public:
    // Throws CloudFehler when the server refuses or cannot be reached; a refused password
    // gives `fehlerBeiAnmeldung`.
    explicit PostgresVerbindung(const QString &verbindung,
                                const QString &fehlerBeiAnmeldung = QStringLiteral("unavailable"));
    ~PostgresVerbindung();
    PostgresVerbindung(const PostgresVerbindung &) = delete;
    PostgresVerbindung &operator=(const PostgresVerbindung &) = delete;

    PgZeilen ausfuehren(const QString &sql, const QList<PgWert> &werte = {});
    // Binary rows (for bytea columns).
    PgZeilen ausfuehrenBinaer(const QString &sql, const QList<PgWert> &werte = {});
    [[nodiscard]] bool offen() const;

    // LISTEN: the socket to watch, and the payloads that arrived since the last call.
    [[nodiscard]] int socket() const;
    [[nodiscard]] QStringList benachrichtigungen();

    // A SCRAM-SHA-256 verifier of the password, computed here, so the password never reaches
    // the server.
    [[nodiscard]] QString scramVerifizierer(const QString &rolle, const QString &passwort);

    // "key='value'" with the quoting libpq expects in a connection string.
    [[nodiscard]] static QString parameter(const QString &schluessel, const QString &wert);

private:
    PgZeilen ausfuehren(const QString &sql, const QList<PgWert> &werte, int ergebnisFormat);

    pg_conn *m_verbindung = nullptr;
};
