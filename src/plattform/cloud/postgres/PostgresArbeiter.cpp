#include "plattform/cloud/postgres/PostgresArbeiter.h"

using namespace Qt::StringLiterals;

PostgresVerbindung &PostgresPlatz::db()
{
    if (!verbindung || !verbindung->offen()) {
        verbindung.reset();
        if (verbindungsText.isEmpty())
            throw CloudFehler(u"unavailable"_s, u"Kein Server eingerichtet"_s);
        verbindung = verbinde(verbindungsText);
    }
    return *verbindung;
}

std::unique_ptr<PostgresVerbindung> PostgresPlatz::verbinde(const QString &text)
{
    const CloudFehler abgelaufen(u"unauthenticated"_s,
                                 u"Die Anmeldung gilt nicht mehr; bitte neu anmelden"_s);
    if (!abgewiesen.isEmpty() && text == abgewiesen)
        throw abgelaufen;
    try {
        return std::make_unique<PostgresVerbindung>(text, u"wrong-password"_s);
    } catch (const CloudFehler &f) {
        if (f.code() != u"wrong-password"_s)
            throw;
        abgewiesen = text;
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
