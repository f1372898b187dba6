#include "plattform/cloud/postgres/PostgresZugang.h"

#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QRandomGenerator>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// A ticket refused at the connection was replaced by the next window's in between (another
// machine of the account asked at the turn of the window); the next ask has the new one.
const QString pgTicketVeraltet = u"ticket-veraltet"_s;
constexpr int pgTicketVersuche = 3;
// The guest's places are few and shared by one machine's clients, which all sign in through
// them at once after a restart of the server or at the start of a working day: a refusal for
// lack of places is waited out a while.
constexpr int pgGastVersuche = 40;

} // namespace

namespace pgzugang {

QString alsRolle(const QString &basis, const QString &rolle, const QString &passwort)
{
    return basis + u' ' + PostgresVerbindung::parameter(u"user"_s, rolle) + u' '
        + PostgresVerbindung::parameter(u"password"_s, passwort);
}

QString gastText(const PgKonto &konto)
{
    return alsRolle(konto.basis, u"qv_gast"_s, konto.gastPasswort);
}

std::unique_ptr<PostgresVerbindung> gast(const PgKonto &konto)
{
    for (int versuch = 1;; ++versuch) {
        try {
            return std::make_unique<PostgresVerbindung>(gastText(konto));
        } catch (const CloudFehler &f) {
            const QString meldung = f.meldung().value_or(QString());
            const bool voll = meldung.contains(u"too many connections of the guest"_s)
                || meldung.contains(u"too many connections for role \"qv_gast\""_s);
            if (!voll || versuch >= pgGastVersuche)
                throw;
            QThread::msleep(QRandomGenerator::global()->bounded(20, 120));
        }
    }
}

PgTicket ticket(PostgresVerbindung &gast, const QString &konto, const QString &geheimnis)
{
    const PgZeilen z = gast.ausfuehren(u"SELECT qv.anmelden($1, $2)::text"_s,
                                       {PgWert::text(konto), PgWert::text(geheimnis)});
    const json::Json antwort =
        z.leer() || !z.zeilen[0][0] ? json::Json::object() : json::lies(*z.zeilen[0][0]);
    const QString fehler = json::textOder(antwort, "fehler");
    if (fehler == u"user-not-found"_s)
        throw CloudFehler(fehler, u"Kein Konto mit dieser E-Mail-Adresse"_s);
    if (fehler == u"too-many-requests"_s)
        throw CloudFehler(fehler, u"Zu viele Versuche"_s);
    if (!fehler.isEmpty())
        throw CloudFehler(u"wrong-password"_s, u"Das Passwort ist falsch"_s);
    PgTicket t {json::textOder(antwort, "uid"), json::textOder(antwort, "passwort"), std::nullopt};
    if (t.uid.isEmpty() || t.passwort.isEmpty())
        throw CloudFehler(u"internal"_s, u"Unerwartete Antwort des Servers bei der Anmeldung"_s);
    if (antwort.contains("runden") && antwort["runden"].is_number_integer())
        t.runden = antwort["runden"].get<int>();
    return t;
}

std::optional<int> runden(PostgresVerbindung &db, const QString &email)
{
    const PgZeilen z = db.ausfuehren(u"SELECT qv.anmelderunden($1)"_s, {PgWert::text(email)});
    if (z.leer() || !z.zeilen[0][0])
        return std::nullopt;
    return z.text(0, 0).toInt();
}

std::unique_ptr<PostgresVerbindung> verbinden(const PgKonto &konto)
{
    if (konto.uid.isEmpty())
        return gast(konto);
    auto geber = [konto] {
        const auto g = gast(konto);
        const PgTicket t = ticket(*g, konto.uid, konto.geheimnis);
        return alsRolle(konto.basis, t.uid, t.passwort);
    };
    for (int versuch = 1;; ++versuch) {
        try {
            return std::make_unique<PostgresVerbindung>(geber, pgTicketVeraltet);
        } catch (const CloudFehler &f) {
            if (f.code() != pgTicketVeraltet)
                throw;
            if (versuch >= pgTicketVersuche)
                throw CloudFehler(u"unavailable"_s, f.meldung());
        }
    }
}

} // namespace pgzugang
