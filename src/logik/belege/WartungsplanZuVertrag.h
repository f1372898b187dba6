#pragma once

#include "logik/belege/Wartungsplan.h"
#include "models/belege/WartungsvertragModel.h"

#include <QDateTime>
#include <QHash>
#include <QList>

struct LeuchteModel;
struct ProjektModel;

// A yearly maintenance contract proposed from a lighting project: an inspection line, and per
// room with luminaires a cleaning line and one replacement line per luminaire type. Prices stay
// at zero for the user to fill in; the due check passes over a contract without amounts.
namespace wartungsplanzuvertrag {

struct Kunde
{
    QString kundeId;
    QString kundenname;
    QString kundenAdresse;
    QString kundenEmail;
};

[[nodiscard]] QList<RechnungPosition>
positionenFuerProjekt(const ProjektModel &projekt,
                      const QHash<QString, LeuchteModel> &katalog,
                      const QList<WartungsNormAufgabe> &normen);

[[nodiscard]] WartungsvertragModel entwurf(const ProjektModel &projekt,
                                           const QHash<QString, LeuchteModel> &katalog,
                                           const QList<WartungsNormAufgabe> &normen,
                                           const Kunde &kunde,
                                           const QDateTime &jetzt);

} // namespace wartungsplanzuvertrag
