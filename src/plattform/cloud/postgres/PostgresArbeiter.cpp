#include "plattform/cloud/postgres/PostgresArbeiter.h"

using namespace Qt::StringLiterals;

PostgresVerbindung &PostgresPlatz::db()
{
    if (!verbindung || !verbindung->offen()) {
        verbindung.reset();
        if (konto.basis.isEmpty())
            throw CloudFehler(u"unavailable"_s, u"Kein Server eingerichtet"_s);
        verbindung = verbinde(konto);
    }
    return *verbindung;
}

std::unique_ptr<PostgresVerbindung> PostgresPlatz::verbinde(const PgKonto &k)
{
    const CloudFehler abgelaufen(u"unauthenticated"_s,
                                 u"Die Anmeldung gilt nicht mehr; bitte neu anmelden"_s);
    if (abgewiesen && k == *abgewiesen)
        throw abgelaufen;
    try {
        return pgzugang::verbinden(k);
    } catch (const CloudFehler &f) {
        if (f.code() != u"wrong-password"_s && f.code() != u"user-not-found"_s)
            throw;
        abgewiesen = k;
        throw abgelaufen;
    }
}

PostgresArbeiter::PostgresArbeiter()
    : m_faden(std::make_shared<PostgresPlatz>())
{}

PostgresArbeiter::~PostgresArbeiter()
{
    beenden();
}

void PostgresArbeiter::beenden()
{
    m_faden.beenden([](PostgresPlatz &platz) { platz.verbindung.reset(); });
}
