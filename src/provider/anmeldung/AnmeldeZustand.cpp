#include "provider/anmeldung/AnmeldeZustand.h"

using namespace Qt::StringLiterals;

QString AnmeldeZustand::nutzerUid() const
{
    return m_nutzer ? m_nutzer->uid : QString();
}

std::optional<QString> AnmeldeZustand::nutzerEmail() const
{
    return m_nutzer ? m_nutzer->email : std::nullopt;
}

bool AnmeldeZustand::hatPasswortLogin() const
{
    return m_nutzer && m_nutzer->anmeldeMethoden.contains(u"password"_s);
}

void AnmeldeZustand::uebernimm(const std::optional<CloudNutzer> &nutzer)
{
    const bool anders = !m_bekannt || nutzer != m_nutzer;
    m_bekannt = true;
    m_nutzer = nutzer;
    emit gemeldet(nutzer);
    if (anders)
        emit geaendert();
}

void AnmeldeZustand::alsAbgemeldetBekannt()
{
    if (m_bekannt)
        return;
    m_bekannt = true;
    m_nutzer.reset();
    emit geaendert();
}
