#pragma once

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The company server as an attacker sees it: his own login role (or the guest's public one) in
// a SQL session, past every client. Each attack stands beside the allowed neighbour that shows
// the refusal is the rule's and not a broken server. The suite's cases live in more than one
// file; this is their world and their table runner.
namespace zugriffssql {

using namespace Qt::StringLiterals;

inline const QString passwort = u"geheim123"_s;
inline const QString gast = u"qv_gast"_s;
inline const QString pruefer = u"qv_pruefer"_s;

// Two companies, A and B, each with its owner and one customer record (and its company copy).
struct ServerWelt
{
    QString datenbank;
    QString a;
    QString b;
    QString schluesselA;
    QString firmaA;
    QString schluesselB;
};

inline QString verbindungsText(const ServerWelt &w, const QString &wer)
{
    if (wer == pruefer)
        return cloudtest::pgAlsPruefer(w.datenbank);
    // An account's role signs in with the ticket the server hands out for its secret.
    return w.datenbank + u' ' + PostgresVerbindung::parameter(u"user"_s, wer) + u' '
        + PostgresVerbindung::parameter(
               u"password"_s,
               wer == gast ? u"qv_gast"_s
                           : cloudtest::pgRollenPasswort(w.datenbank, wer, passwort));
}

inline PostgresVerbindung sitzung(const ServerWelt &w, const QString &wer)
{
    return PostgresVerbindung(verbindungsText(w, wer));
}

inline QString registriere(const ServerWelt &w, const QString &email)
{
    return cloudtest::pgRegistrieren(w.datenbank, email, passwort);
}

// A's fitter "mon@a.de", active in A's first member place with `rechte`, entered as the server
// enters members; the session stays under the administration role that wrote him.
inline void monteurVonA(PostgresVerbindung &p, const ServerWelt &w, const json::Json &rechte)
{
    p.ausfuehren(u"SET ROLE qv_verwalter"_s);
    p.ausfuehren(u"SELECT qv.server_setzen($1, $2::jsonb)"_s,
                 {PgWert::text(u"mitgliedsEintraege/"_s + w.schluesselA + u"_1"_s),
                  PgWert {json::schreibe({{"lizenzSchluessel", json::utf8(w.schluesselA)},
                                          {"email", "mon@a.de"},
                                          {"status", "aktiv"},
                                          {"rolle", "monteur"},
                                          {"rechte", rechte}}),
                          false}});
}

inline json::Json
aufrufen(const ServerWelt &w, const QString &wer, const char *name, const json::Json &a)
{
    PostgresVerbindung s = sitzung(w, wer);
    return json::lies(
        s.ausfuehren(u"SELECT qv.aufrufen($1, $2::jsonb)::text"_s,
                     {PgWert::text(QString::fromLatin1(name)), PgWert {json::schreibe(a), false}})
            .text(0, 0)
            .toUtf8());
}

inline QString
schreibSql(const QString &pfad, const json::Json &daten, const char *art = "ersetzen")
{
    const json::Json vorgang = json::Json::array(
        {json::Json {{"art", art}, {"pfad", json::utf8(pfad)}, {"daten", daten}}});
    return u"SELECT qv.schreiben('"_s + QString::fromUtf8(json::schreibe(vorgang)) + u"')"_s;
}

inline json::Json kunde(const QString &id, const QString &uid, const QString &schluessel)
{
    return {{"id", json::utf8(id)},
            {"eigentuemerId", json::utf8(uid)},
            {"freigegebeneUids", json::Json::array()},
            {"vollzugriffUids", json::Json::array()},
            {"lizenzSchluessel", json::utf8(schluessel)},
            {"name", "Kunde " + json::utf8(id)}};
}

inline ServerWelt baueWelt()
{
    ServerWelt w;
    w.datenbank = cloudtest::pgNeueDatenbank();
    w.a = registriere(w, u"chef@a.de"_s);
    w.b = registriere(w, u"chef@b.de"_s);
    const json::Json firmaA = aufrufen(w, w.a, "firmaAnlegen", {{"name", "A"}});
    w.schluesselA = json::textOder(firmaA, "lizenzSchluessel");
    w.firmaA = json::textOder(firmaA, "firmaId");
    w.schluesselB =
        json::textOder(aufrufen(w, w.b, "firmaAnlegen", {{"name", "B"}}), "lizenzSchluessel");
    sitzung(w, w.a).ausfuehren(schreibSql(u"kunden/KA1"_s, kunde(u"KA1"_s, w.a, w.schluesselA)));
    sitzung(w, w.a).ausfuehren(schreibSql(u"firmen/"_s + w.firmaA + u"/kunden/KA1"_s,
                                          kunde(u"KA1"_s, w.a, w.schluesselA)));
    sitzung(w, w.b).ausfuehren(schreibSql(u"kunden/KB1"_s, kunde(u"KB1"_s, w.b, w.schluesselB)));
    return w;
}

struct RohFall
{
    const char *name;
    QString wer;
    // run one after the other in one session; all but the last must succeed
    QStringList sql;
    // the cloud's code for the last statement's error; nothing when it succeeds
    std::optional<QString> fehler;
    // the first cell of the last statement's answer, when it succeeds
    std::optional<QString> wert = std::nullopt;
};

inline void pruefeRoh(const ServerWelt &w, const QList<RohFall> &faelle)
{
    for (const RohFall &f : faelle) {
        SCOPED_TRACE(f.name);
        // Nobody gets a SQL session before signing in: the guest's role cannot log in, so
        // whatever its row tried never reaches a statement.
        if (f.wer == gast) {
            EXPECT_THROW(sitzung(w, gast), CloudFehler);
            continue;
        }
        // Each statement on its own: inside a transaction block the server writes nothing.
        PostgresVerbindung s = sitzung(w, f.wer);
        for (qsizetype i = 0; i + 1 < f.sql.size(); ++i)
            s.ausfuehren(f.sql[i]);
        std::optional<QString> fehler;
        QString wert;
        try {
            const PgZeilen z = s.ausfuehren(f.sql.last());
            wert = z.leer() ? QString() : z.text(0, 0);
        } catch (const CloudFehler &e) {
            fehler = e.code();
            wert = fehlerText(e);
        }
        EXPECT_EQ(fehler, f.fehler) << wert.toStdString();
        if (f.wert && !fehler) {
            EXPECT_EQ(wert, *f.wert);
        }
    }
}

inline QString ersetze(QString text, const ServerWelt &w)
{
    return text.replace(u"{A}"_s, w.a)
        .replace(u"{B}"_s, w.b)
        .replace(u"{KA}"_s, w.schluesselA)
        .replace(u"{FA}"_s, w.firmaA);
}

} // namespace zugriffssql
