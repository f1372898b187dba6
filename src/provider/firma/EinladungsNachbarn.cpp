#include "provider/firma/EinladungsNachbarn.h"

#include "provider/firma/EinladungStore.h"

using namespace Qt::StringLiterals;

EinladungsNachbarn::EinladungsNachbarn(EinladungStore &einladungen, QObject *parent)
    : KeineNachbarn(parent)
    , m_einladungen(einladungen)
{
    connect(&m_einladungen, &EinladungStore::geaendert, this, &StartNachbarn::geaendert);
}

QList<Einladung> EinladungsNachbarn::einladungen() const
{
    m_einladungen.anfordern();
    QList<Einladung> liste;
    for (const EinladungModel &e : m_einladungen.offene())
        liste.append({e.id,
                      e.typ,
                      e.ressourceName,
                      e.eingeladenVonName,
                      e.zugriffsLevel == ZugriffsLevel::vollzugriff});
    return liste;
}

QFuture<std::optional<QString>> EinladungsNachbarn::annehmen(const Einladung &e)
{
    for (const EinladungModel &m : m_einladungen.offene())
        if (m.id == e.id)
            return m_einladungen.annehmen(m);
    return QtFuture::makeReadyFuture(
        std::optional<QString>(u"Die Einladung ist nicht mehr offen."_s));
}

QFuture<std::optional<QString>> EinladungsNachbarn::ablehnen(const Einladung &e)
{
    for (const EinladungModel &m : m_einladungen.offene())
        if (m.id == e.id)
            return m_einladungen.ablehnen(m);
    return QtFuture::makeReadyFuture(
        std::optional<QString>(u"Die Einladung ist nicht mehr offen."_s));
}
