#pragma once

#include <QFuture>
#include <QString>

// What the project list needs of the task list: a finished project closes its open tasks, a
// project taken up again reopens them.
class ProjektAufgaben
{
public:
    virtual ~ProjektAufgaben() = default;

    virtual QFuture<void> aufgabenFuerProjektErledigen(const QString &projektId) = 0;
    virtual QFuture<void> aufgabenFuerProjektWiederoeffnen(const QString &projektId) = 0;
};
