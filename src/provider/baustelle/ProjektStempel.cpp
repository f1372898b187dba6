#include "provider/baustelle/ProjektStempel.h"

#include "kern/Fehler.h"

using namespace Qt::StringLiterals;

void KeineProjektStempel::einstempeln(const std::optional<QString> &projektId,
                                      const QString &projektName)
{
    (void)projektId;
    (void)projektName;
    throw Fehler(u"Die Projekt-Stempeluhr ist auf diesem Gerät noch nicht eingerichtet."_s);
}
