#include "provider/baustelle/ProjektStempel.h"

#include "kern/Fehler.h"
#include "models/baustelle/StempelEintrag.h"
#include "provider/baustelle/StempelNotifier.h"

#include <algorithm>

using namespace Qt::StringLiterals;

StempelAnbindung::StempelAnbindung(StempelNotifier &stempel, QObject *parent)
    : ProjektStempel(parent)
    , m_stempel(stempel)
{
    connect(&m_stempel, &StempelNotifier::geaendert, this, &ProjektStempel::geaendert);
}

std::optional<ProjektStempelStand> StempelAnbindung::aktiverStempel() const
{
    const std::optional<StempelEintrag> s = m_stempel.aktiverEintrag();
    if (!s)
        return std::nullopt;
    return ProjektStempelStand {s->projektId, s->projektName, s->start, s->ende};
}

double StempelAnbindung::gesamtHeuteStunden() const
{
    return m_stempel.gesamtHeute();
}

double StempelAnbindung::gesamtWocheStunden() const
{
    return m_stempel.gesamtWoche();
}

QStringList StempelAnbindung::recentProjektNamen() const
{
    return m_stempel.letzteProjektNamen();
}

int StempelAnbindung::offeneAnzahl() const
{
    const QList<StempelEintrag> &liste = m_stempel.liste();
    return int(std::count_if(liste.begin(), liste.end(), [](const StempelEintrag &s) {
        return s.ende && s.syncStatus == StempelSyncStatus::pending;
    }));
}

void StempelAnbindung::einstempeln(const std::optional<QString> &projektId,
                                   const QString &projektName)
{
    if (!m_stempel.einstempeln(projektId, projektName))
        throw Fehler(u"Stempeln geht erst, wenn du in einer Firma angemeldet bist."_s);
}

void StempelAnbindung::ausstempeln()
{
    m_stempel.ausstempeln();
}
