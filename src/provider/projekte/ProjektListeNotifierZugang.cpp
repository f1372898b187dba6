#include "provider/projekte/ProjektListeNotifierZugang.h"

#include "provider/projekte/ProjektListeNotifier.h"

const QList<ProjektModel> &ProjektListeNotifierZugang::projekte() const
{
    return m_notifier.liste();
}

bool ProjektListeNotifierZugang::geladen() const
{
    return m_notifier.listeGehalten();
}

void ProjektListeNotifierZugang::uebernehmen(const QList<ProjektModel> &liste,
                                             Sicherung sicherung,
                                             const std::optional<ProjektModel> &vormerken)
{
    m_notifier.internalZustandAktualisieren(liste, vormerken, sicherung == Sicherung::sofort);
}

QFuture<bool> ProjektListeNotifierZugang::konfliktPruefen(const QString &etageId,
                                                          const QString &projektId)
{
    return m_notifier.konfliktPruefen(etageId, projektId);
}
