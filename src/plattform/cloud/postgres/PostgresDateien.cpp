#include "plattform/cloud/postgres/PostgresDateien.h"

#include "plattform/cloud/SpeicherAdressen.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/postgres/PostgresArbeiter.h"

using namespace Qt::StringLiterals;

namespace {

// One row of bytes stays well below what a statement carries comfortably.
// Download addresses name no network host: they are read through the server connection.
const QString pgAdressHost = u"https://quorvane-server"_s;
const QString pgAdressBucket = u"dateien"_s;

void pgPruefePfad(const QString &pfad)
{
    if (!heim::istGueltigerPfad(pfad))
        throw CloudFehler(u"invalid-argument"_s, u"Ungültiger Speicherpfad: "_s + pfad);
}

QByteArray pgTeileLesen(PostgresVerbindung &db, const QString &sql, const QList<PgWert> &werte)
{
    QByteArray bytes;
    for (const auto &zeile : db.ausfuehrenBinaer(sql, werte).zeilen)
        bytes += zeile.value(0).value_or(QByteArray());
    return bytes;
}

} // namespace

PostgresDateien::PostgresDateien(PostgresArbeiter &arbeiter)
    : m_arbeiter(arbeiter)
{}

QFuture<QString>
PostgresDateien::hochladen(const QByteArray &bytes, const QString &inhaltstyp, const QString &pfad)
{
    return m_arbeiter.imServer([bytes, inhaltstyp, pfad](PostgresPlatz &p) {
        pgPruefePfad(pfad);
        // One call: the server checks the rule and stores the parts, and nothing it locks
        // outlives the call.
        const QString token =
            p.db()
                .ausfuehren(u"SELECT qv.datei_schreiben($1, $2, $3)"_s,
                            {PgWert::text(pfad), PgWert::text(inhaltstyp), PgWert::roh(bytes)})
                .text(0, 0);
        return cloud::downloadAdresse(pgAdressHost, pgAdressBucket, pfad, token);
    });
}

QFuture<QByteArray> PostgresDateien::herunterladen(const QString &pfad)
{
    return m_arbeiter.imServer([pfad](PostgresPlatz &p) {
        pgPruefePfad(pfad);
        return pgTeileLesen(p.db(), u"SELECT qv.datei_lesen($1)"_s, {PgWert::text(pfad)});
    });
}

QFuture<QByteArray> PostgresDateien::herunterladenViaAdresse(const QString &adresse)
{
    return m_arbeiter.imServer([adresse](PostgresPlatz &p) {
        const auto teile = cloud::zerlegeDownloadAdresse(adresse, pgAdressHost, pgAdressBucket);
        if (!teile)
            throw CloudFehler(u"invalid-argument"_s, u"Keine Adresse dieses Servers"_s);
        return pgTeileLesen(p.db(),
                            u"SELECT qv.datei_per_token($1, $2)"_s,
                            {PgWert::text(teile->pfad), PgWert::text(teile->token)});
    });
}

QFuture<void> PostgresDateien::loeschen(const QString &pfad)
{
    return m_arbeiter.imServer([pfad](PostgresPlatz &p) {
        pgPruefePfad(pfad);
        p.db().ausfuehren(u"SELECT qv.datei_loeschen($1)"_s, {PgWert::text(pfad)});
    });
}
