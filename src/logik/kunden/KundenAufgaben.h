#pragma once

#include "logik/projektseiten/ProjektAufgabe.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The tasks a customer's page lists.
namespace kundenaufgaben {

// The tasks linked to the customer, done and open, in the task list's order.
[[nodiscard]] QList<TodoAufgabe> fuerKunde(const QList<TodoAufgabe> &alle, const QString &kundeId);
// Open and due before `jetzt`; a task without a due date never is.
[[nodiscard]] bool istUeberfaellig(const TodoAufgabe &aufgabe, const QDateTime &jetzt);

} // namespace kundenaufgaben
