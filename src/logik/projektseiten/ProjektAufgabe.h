#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The part of a task the project pages read and write: the milestone task of a project and the
// cockpit's task. The task area hands its tasks over in this form.
struct TodoUnterpunkt
{
    QString id;
    QString aufgabeId;
    QString titel;
    bool erledigt = false;
    int sortierung = 0;
    std::optional<QDateTime> faelligAm;
    QString erinnerung;
    QString bemerkung;

    bool operator==(const TodoUnterpunkt &) const = default;
};

struct TodoAufgabe
{
    QString id;
    QString titel;
    QString beschreibung;
    std::optional<QDateTime> faelligAm;
    bool hohePrioritaet = false;
    QString projektId;
    std::optional<QString> kundeId;
    QList<TodoUnterpunkt> unterpunkte;
    bool erledigt = false;

    bool operator==(const TodoAufgabe &) const = default;
};
