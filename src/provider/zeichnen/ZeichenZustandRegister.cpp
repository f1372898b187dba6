#include "provider/zeichnen/ZeichenZustandRegister.h"

#include "provider/zeichnen/AnsichtsEinstellungen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

ZeichenZustandRegister::ZeichenZustandRegister(ProjektOperationen &rahmen,
                                               const NormKatalog *normen,
                                               QObject *parent)
    : QObject(parent)
    , m_rahmen(rahmen)
    , m_normen(normen)
{}

ZeichenZustandRegister::~ZeichenZustandRegister() = default;

ZeichenZustandNotifier &ZeichenZustandRegister::etageOeffnen(const projekte::KnotenPfad &etage)
{
    auto it = m_offen.find(etage.projektId);
    const bool neu = it == m_offen.end();
    if (neu) {
        Offen offen {std::make_unique<ZeichenZustandNotifier>(etage.projektId, m_rahmen, m_normen),
                     std::make_unique<AnsichtsEinstellungen>()};
        it = m_offen.emplace(etage.projektId, std::move(offen)).first;
    }
    ZeichenZustandNotifier &n = *it->second.notifier;
    const std::optional<projekte::KnotenPfad> vorher = n.etagenKontext();
    n.etageOeffnen(etage);
    // Undo steps of another floor would edit a floor no longer shown.
    if (vorher && vorher->etageId != etage.etageId)
        n.commandStackLeeren();
    if (neu)
        emit geoeffnet(etage.projektId);
    return n;
}

ZeichenZustandNotifier *ZeichenZustandRegister::notifier(const QString &projektId) const
{
    const auto it = m_offen.find(projektId);
    return it == m_offen.end() ? nullptr : it->second.notifier.get();
}

AnsichtsEinstellungen *ZeichenZustandRegister::ansicht(const QString &projektId) const
{
    const auto it = m_offen.find(projektId);
    return it == m_offen.end() ? nullptr : it->second.ansicht.get();
}

void ZeichenZustandRegister::projektSchliessen(const QString &projektId)
{
    const auto it = m_offen.find(projektId);
    if (it == m_offen.end())
        return;
    // Taken out first, so that a listener of `geschlossen` never finds the dying notifier.
    Offen weg = std::move(it->second);
    m_offen.erase(it);
    ZeichenZustandNotifier *n = weg.notifier.get();
    if (n->schreibtNoch()) {
        // The answers of its writes are delivered to it, so it must outlive them.
        connect(
            n,
            &ZeichenZustandNotifier::alleSchreibenBeantwortet,
            this,
            [this, n] {
                std::erase_if(m_schliessend, [n](const Offen &o) { return o.notifier.get() == n; });
            },
            Qt::QueuedConnection);
        m_schliessend.push_back(std::move(weg));
    }
    emit geschlossen(projektId);
}
