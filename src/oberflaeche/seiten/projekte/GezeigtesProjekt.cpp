#include "oberflaeche/seiten/projekte/GezeigtesProjekt.h"

#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QObject>

#include <utility>

GezeigtesProjekt::GezeigtesProjekt(const ProjektListeNotifier *liste, QString projektId)
    : m_liste(liste)
    , m_projektId(std::move(projektId))
{}

GezeigtesProjekt::~GezeigtesProjekt()
{
    // the page's members go before its QObject part disconnects; a late signal must not reach
    // this one gone
    QObject::disconnect(m_verbindung);
}

GezeigtesProjekt::Stand GezeigtesProjekt::jetzt() const
{
    Stand s;
    if (!m_liste)
        return s;
    if (!m_projektId.isEmpty())
        for (const ProjektModel &p : m_liste->liste())
            if (p.id == m_projektId) {
                s.projekt = p;
                s.projekt->serverVersion = 0;
                break;
            }
    s.gehalten = m_liste->listeGehalten();
    s.laedt = m_liste->zustand().laedt;
    s.fehler = m_liste->zustand().fehler;
    return s;
}

void GezeigtesProjekt::merken()
{
    m_gezeigt = jetzt();
}

bool GezeigtesProjekt::geaendert() const
{
    return !m_gezeigt || *m_gezeigt != jetzt();
}

void GezeigtesProjekt::folgen(const QObject *kontext, std::function<void()> neuBauen)
{
    if (!m_liste)
        return;
    QObject::disconnect(m_verbindung);
    m_verbindung = QObject::connect(
        m_liste, &ProjektListeNotifier::geaendert, kontext, [this, neuBauen = std::move(neuBauen)] {
            if (!geaendert())
                return;
            merken();
            neuBauen();
        });
}
