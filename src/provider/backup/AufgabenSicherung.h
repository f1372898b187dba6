#pragma once

#include "kern/json/Json.h"

#include <QFuture>

class BackupBereich;

// What backups and the device reset need of the task list; the task area fills it. Tasks travel
// in their own stored form, which only the task area reads.
class AufgabenBestand
{
public:
    virtual ~AufgabenBestand() = default;

    // Every task as a JSON object with its "id"; an empty list while none is loaded.
    [[nodiscard]] virtual json::Json aufgabenAlsJson() const = 0;
    // Throws when a task of a backup cannot be read.
    virtual void pruefeAufgabe(const json::Json &aufgabe) const = 0;
    [[nodiscard]] virtual QFuture<void> aufgabeHinzufuegen(const json::Json &aufgabe) = 0;
    // Deletes every task of the local task table; the cloud keeps its copies.
    [[nodiscard]] virtual QFuture<void> alleAufgabenLoeschen() = 0;
};

namespace backup {

// Tasks travel in every backup under "todos", come back where the list lacks them, and go with
// the device reset. Not owned: the task area outlives the backup area's use of it.
void registriereAufgaben(BackupBereich &bereich, AufgabenBestand &aufgaben);

} // namespace backup
