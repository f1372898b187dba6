#include "plattform/cloud/postgres/PostgresDateien.h"

#include "kern/Id.h"
#include "plattform/cloud/SpeicherAdressen.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/postgres/PostgresArbeiter.h"

using namespace Qt::StringLiterals;

namespace {

// One row of bytes stays well below what a statement carries comfortably.
constexpr qsizetype pgTeilBytes = 1024 * 1024;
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
        const QString token = p.inTransaktion([&](PostgresVerbindung &db) {
            db.ausfuehren(u"SELECT qv.datei_pruefen($1, 'schreiben')"_s, {PgWert::text(pfad)});
            // A stored file keeps its token, so addresses handed out before stay valid.
            const QString t =
                db.ausfuehren(
                      u"INSERT INTO qv.dateien (pfad, inhaltstyp, groesse, token, "
                      "hochgeladen_von) VALUES ($1, $2, $3, $4, qv.ich_uid()) ON CONFLICT (pfad) "
                      "DO UPDATE SET inhaltstyp = excluded.inhaltstyp, groesse = "
                      "excluded.groesse RETURNING token"_s,
                      {PgWert::text(pfad),
                       PgWert::text(inhaltstyp),
                       PgWert::text(QString::number(bytes.size())),
                       PgWert::text(ids::uuid())})
                    .text(0, 0);
            db.ausfuehren(u"DELETE FROM qv.datei_teile WHERE pfad = $1"_s, {PgWert::text(pfad)});
            for (qsizetype ab = 0, nr = 0; ab < bytes.size() || nr == 0; ab += pgTeilBytes, ++nr)
                db.ausfuehren(u"INSERT INTO qv.datei_teile (pfad, nr, bytes) VALUES ($1, $2, $3)"_s,
                              {PgWert::text(pfad),
                               PgWert::text(QString::number(nr)),
                               PgWert::roh(bytes.mid(ab, pgTeilBytes))});
            return t;
        });
        return cloud::downloadAdresse(pgAdressHost, pgAdressBucket, pfad, token);
    });
}

QFuture<QByteArray> PostgresDateien::herunterladen(const QString &pfad)
{
    return m_arbeiter.imServer([pfad](PostgresPlatz &p) {
        pgPruefePfad(pfad);
        return p.inTransaktion([&](PostgresVerbindung &db) {
            db.ausfuehren(u"SELECT qv.datei_pruefen($1, 'lesen')"_s, {PgWert::text(pfad)});
            return pgTeileLesen(db,
                                u"SELECT bytes FROM qv.datei_teile WHERE pfad = $1 ORDER BY nr"_s,
                                {PgWert::text(pfad)});
        });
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
        p.inTransaktion([&](PostgresVerbindung &db) {
            db.ausfuehren(u"SELECT qv.datei_pruefen($1, 'loeschen')"_s, {PgWert::text(pfad)});
            db.ausfuehren(u"DELETE FROM qv.dateien WHERE pfad = $1"_s, {PgWert::text(pfad)});
        });
    });
}
