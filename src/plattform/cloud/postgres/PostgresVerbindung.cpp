#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Funktionsaufruf.h"

#include <libpq-fe.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct ZustandsCode
{
    const char *sqlZustand;
    const char16_t *code;
};

// SQL states (or their classes, two characters) and the cloud codes callers know.
constexpr ZustandsCode pgZustandsCodes[] = {
    {"42501", u"permission-denied"},
    // a column only the database sets
    {"428C9", u"permission-denied"},
    {"P0002", u"not-found"},
    {"22023", u"invalid-argument"},
    {"23514", u"invalid-argument"},
    {"22P02", u"invalid-argument"},
    {"23505", u"already-exists"},
    {"40001", u"aborted"},
    {"40P01", u"aborted"},
    // a row lock not had within the server's lock limit: the transaction is tried again
    {"55P03", u"aborted"},
    {"08", u"unavailable"},
    {"57", u"unavailable"},
    {"53", u"unavailable"},
    {"28", u"permission-denied"},
};

CloudFehler pgFehlerAus(const PGresult *ergebnis, pg_conn *verbindung)
{
    const char *primaer =
        ergebnis ? PQresultErrorField(ergebnis, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const QString meldung = primaer ? QString::fromUtf8(primaer)
                                    : QString::fromUtf8(PQerrorMessage(verbindung)).trimmed();
    if (!ergebnis || PQstatus(verbindung) != CONNECTION_OK)
        return CloudFehler(u"unavailable"_s, meldung);
    if (const char *hinweis = PQresultErrorField(ergebnis, PG_DIAG_MESSAGE_HINT))
        return CloudFehler(QString::fromUtf8(hinweis), meldung);
    const QByteArray zustand = PQresultErrorField(ergebnis, PG_DIAG_SQLSTATE);
    // Only a call with a time limit sets one, and it fails as a call that got no answer in
    // time fails on every backend.
    if (zustand == "57014")
        return CloudFehler(u"unavailable"_s, cloud::nichtErreichbar(u"Zeitüberschreitung"_s));
    for (const auto &z : pgZustandsCodes)
        if (zustand.startsWith(z.sqlZustand))
            return CloudFehler(QString::fromUtf16(z.code), meldung);
    return CloudFehler(u"internal"_s, meldung);
}

} // namespace

QString PgZeilen::text(qsizetype zeile, qsizetype spalte) const
{
    const auto &wert = zeilen.value(zeile).value(spalte);
    return wert ? QString::fromUtf8(*wert) : QString();
}

PostgresVerbindung::PostgresVerbindung(const QString &verbindung, const QString &fehlerBeiAnmeldung)
    : m_fehlerBeiAnmeldung(fehlerBeiAnmeldung)
{
    oeffne(verbindung);
}

PostgresVerbindung::PostgresVerbindung(std::function<QString()> geber,
                                       const QString &fehlerBeiAnmeldung)
    : m_geber(std::move(geber))
    , m_fehlerBeiAnmeldung(fehlerBeiAnmeldung)
{
    oeffne(m_geber());
}

void PostgresVerbindung::oeffne(const QString &text)
{
    m_verbindung = PQconnectdb(text.toUtf8().constData());
    if (PQstatus(m_verbindung) != CONNECTION_OK) {
        const QString meldung = QString::fromUtf8(PQerrorMessage(m_verbindung)).trimmed();
        PQfinish(m_verbindung);
        m_verbindung = nullptr;
        // libpq gives no SQL state for a failed start; a refused password names itself.
        const bool anmeldung = meldung.contains(u"password authentication failed"_s)
            || meldung.contains(u"authentication failed"_s);
        throw CloudFehler(anmeldung ? m_fehlerBeiAnmeldung : u"unavailable"_s, meldung);
    }
    // Notices (NOTICE, WARNING) are the server's business, not the log's.
    PQsetNoticeProcessor(
        m_verbindung, [](void *, const char *) {}, nullptr);
}

PostgresVerbindung::~PostgresVerbindung()
{
    if (m_verbindung)
        PQfinish(m_verbindung);
}

bool PostgresVerbindung::offen() const
{
    return m_verbindung && PQstatus(m_verbindung) == CONNECTION_OK;
}

PgZeilen PostgresVerbindung::ausfuehren(const QString &sql, const QList<PgWert> &werte)
{
    return ausfuehren(sql, werte, 0);
}

PgZeilen PostgresVerbindung::ausfuehrenBinaer(const QString &sql, const QList<PgWert> &werte)
{
    return ausfuehren(sql, werte, 1);
}

std::shared_ptr<pg_result>
PostgresVerbindung::sende(const QString &sql, const QList<PgWert> &werte, int ergebnisFormat)
{
    if (!m_verbindung)
        throw CloudFehler(u"unavailable"_s, u"Keine Verbindung zum Server"_s);
    std::vector<const char *> zeiger;
    std::vector<int> laengen;
    std::vector<int> formate;
    for (const auto &w : werte) {
        zeiger.push_back(w.bytes ? w.bytes->constData() : nullptr);
        laengen.push_back(w.bytes ? int(w.bytes->size()) : 0);
        formate.push_back(w.binaer ? 1 : 0);
    }
    const QByteArray text = sql.toUtf8();
    auto senden = [&] {
        return PQexecParams(m_verbindung,
                            text.constData(),
                            int(werte.size()),
                            nullptr,
                            zeiger.data(),
                            laengen.data(),
                            formate.data(),
                            ergebnisFormat);
    };
    // A session the server ended while it was idle (a restart, an administrator) shows only
    // when the next statement fails on it; outside a transaction nothing of it can have run,
    // so it goes once more on a new session.
    const bool ruhend = PQtransactionStatus(m_verbindung) == PQTRANS_IDLE;
    PGresult *ergebnis = senden();
    if (ruhend && PQstatus(m_verbindung) == CONNECTION_BAD) {
        PQclear(ergebnis);
        ergebnis = nullptr;
        if (!m_geber) {
            PQreset(m_verbindung);
        } else {
            // The ticket the session was opened with may have expired: a new one.
            PQfinish(m_verbindung);
            m_verbindung = nullptr;
            try {
                oeffne(m_geber());
            } catch (const CloudFehler &) {
                throw CloudFehler(u"unavailable"_s, u"Die Verbindung zum Server ist verloren"_s);
            }
        }
        if (PQstatus(m_verbindung) == CONNECTION_OK)
            ergebnis = senden();
    }
    const auto status = ergebnis ? PQresultStatus(ergebnis) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        CloudFehler fehler = pgFehlerAus(ergebnis, m_verbindung);
        PQclear(ergebnis);
        throw fehler;
    }
    return std::shared_ptr<pg_result>(ergebnis, PQclear);
}

PgZeilen
PostgresVerbindung::ausfuehren(const QString &sql, const QList<PgWert> &werte, int ergebnisFormat)
{
    const auto ergebnis = sende(sql, werte, ergebnisFormat);
    PgZeilen zeilen;
    const int anzahl = PQntuples(ergebnis.get());
    const int spalten = PQnfields(ergebnis.get());
    zeilen.zeilen.reserve(anzahl);
    for (int z = 0; z < anzahl; ++z) {
        QList<std::optional<QByteArray>> zeile;
        zeile.reserve(spalten);
        for (int s = 0; s < spalten; ++s) {
            if (PQgetisnull(ergebnis.get(), z, s))
                zeile.append(std::nullopt);
            else
                zeile.append(QByteArray(PQgetvalue(ergebnis.get(), z, s),
                                        PQgetlength(ergebnis.get(), z, s)));
        }
        zeilen.zeilen.append(std::move(zeile));
    }
    return zeilen;
}

PgErgebnis PostgresVerbindung::ergebnis(const QString &sql, const QList<PgWert> &werte)
{
    return PgErgebnis(sende(sql, werte, 0));
}

PgErgebnis::PgErgebnis(std::shared_ptr<pg_result> ergebnis)
    : m_ergebnis(std::move(ergebnis))
{}

int PgErgebnis::anzahl() const
{
    return m_ergebnis ? PQntuples(m_ergebnis.get()) : 0;
}

QByteArrayView PgErgebnis::wert(int zeile, int spalte) const
{
    if (!m_ergebnis || PQgetisnull(m_ergebnis.get(), zeile, spalte))
        return {};
    return QByteArrayView(PQgetvalue(m_ergebnis.get(), zeile, spalte),
                          PQgetlength(m_ergebnis.get(), zeile, spalte));
}

int PostgresVerbindung::socket() const
{
    return m_verbindung ? PQsocket(m_verbindung) : -1;
}

QStringList PostgresVerbindung::benachrichtigungen()
{
    QStringList pfade;
    if (!m_verbindung)
        return pfade;
    if (!PQconsumeInput(m_verbindung))
        throw CloudFehler(u"unavailable"_s, QString::fromUtf8(PQerrorMessage(m_verbindung)));
    while (PGnotify *n = PQnotifies(m_verbindung)) {
        pfade.append(QString::fromUtf8(n->extra));
        PQfreemem(n);
    }
    return pfade;
}

QString PostgresVerbindung::scramVerifizierer(const QString &rolle, const QString &passwort)
{
    char *v = PQencryptPasswordConn(
        m_verbindung, passwort.toUtf8().constData(), rolle.toUtf8().constData(), "scram-sha-256");
    if (!v)
        throw CloudFehler(u"internal"_s, QString::fromUtf8(PQerrorMessage(m_verbindung)));
    const QString ergebnis = QString::fromUtf8(v);
    PQfreemem(v);
    return ergebnis;
}

QString PostgresVerbindung::parameter(const QString &schluessel, const QString &wert)
{
    QString w = wert;
    w.replace(u'\\', u"\\\\"_s).replace(u'\'', u"\\'"_s);
    return schluessel + u"='"_s + w + u'\'';
}
