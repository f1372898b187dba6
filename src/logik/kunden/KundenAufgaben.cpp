#include "logik/kunden/KundenAufgaben.h"

namespace kundenaufgaben {

QList<TodoAufgabe> fuerKunde(const QList<TodoAufgabe> &alle, const QString &kundeId)
{
    QList<TodoAufgabe> aus;
    if (kundeId.isEmpty())
        return aus;
    for (const TodoAufgabe &a : alle)
        if (a.kundeId && *a.kundeId == kundeId)
            aus.append(a);
    return aus;
}

bool istUeberfaellig(const TodoAufgabe &aufgabe, const QDateTime &jetzt)
{
    return !aufgabe.erledigt && aufgabe.faelligAm && *aufgabe.faelligAm < jetzt;
}

} // namespace kundenaufgaben
