#include "plattform/cloud/postgres/PostgresFunktionen.h"

#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/heim/Rollenvorlagen.h"
#include "plattform/cloud/postgres/PostgresArbeiter.h"

using namespace Qt::StringLiterals;

PostgresFunktionen::PostgresFunktionen(PostgresArbeiter &arbeiter, int zeitlimitMs)
    : m_arbeiter(arbeiter)
    , m_zeitlimitMs(zeitlimitMs)
{}

QFuture<json::Json> PostgresFunktionen::aufrufen(const QString &name, const json::Json &argumente)
{
    json::Json args = argumente.is_object() ? argumente : json::Json::object();
    if (name == u"monteurAnlegen"_s && !args.contains("rechte")) {
        // The rights of the role's template: only owner and admins may call this, and they may
        // set any member's rights anyway, so the server takes the matrix as given.
        if (const auto rechte = heim::rechteVorlage(json::textOder(args, "rolle", u"monteur"_s)))
            args["rechte"] = cloud::zuJson(CloudWert(*rechte));
    }
    const QString zeitlimit = QString::number(m_zeitlimitMs);
    return m_arbeiter.imServer([name, args, zeitlimit](PostgresPlatz &p) {
        // The limit holds for this call only; the server's own limit stays above it.
        PostgresVerbindung &db = p.db();
        db.ausfuehren(u"SELECT set_config('statement_timeout', $1, false)"_s,
                      {PgWert::text(zeitlimit)});
        PgZeilen z;
        try {
            z = db.ausfuehren(u"SELECT qv.aufrufen($1, $2::jsonb)::text"_s,
                              {PgWert::text(name), PgWert {json::schreibe(args)}});
        } catch (...) {
            try {
                if (db.offen())
                    db.ausfuehren(u"RESET statement_timeout"_s);
            } catch (const CloudFehler &) {
                // The call's own failure is what the caller needs to hear.
            }
            throw;
        }
        db.ausfuehren(u"RESET statement_timeout"_s);
        const json::Json ergebnis =
            z.leer() || !z.zeilen[0][0] ? json::Json() : json::lies(*z.zeilen[0][0]);
        return ergebnis.is_object() ? ergebnis : json::Json::object();
    });
}
