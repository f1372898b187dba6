#pragma once

#include "models/projekt/ProjektModel.h"

#include <QList>

enum class Sicherung {
    // 300 ms after the last change
    spaeter,
    // before the call returns; a failed write throws and leaves the list as it was
    sofort,
};

// What the cloud and attachment syncs need of the project list store. An answer that arrives
// after a wait is applied to the list held when it arrives, never to a copy taken before the
// wait, so an edit made meanwhile is not lost.
class ProjektListeHalter
{
public:
    virtual ~ProjektListeHalter() = default;

    [[nodiscard]] virtual const QList<ProjektModel> &gehalteneListe() const = 0;
    // Raised with every change of user: an answer for an earlier user is dropped.
    [[nodiscard]] virtual quint64 nutzerGeneration() const = 0;
    // Publishes `liste` and saves it.
    virtual void listeUebernehmen(const QList<ProjektModel> &liste, Sicherung sicherung) = 0;
};
