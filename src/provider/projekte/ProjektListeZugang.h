#pragma once

#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektListeHalter.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// What the editing operations of the project tree need of the project list store.
class ProjektListeZugang
{
public:
    virtual ~ProjektListeZugang() = default;

    [[nodiscard]] virtual const QList<ProjektModel> &projekte() const = 0;
    // False while no list is loaded: an edit then must not replace the stored list by an empty
    // one.
    [[nodiscard]] virtual bool geladen() const = 0;
    // Publishes `liste` and saves it; `vormerken` is queued for the next cloud push. A failed
    // save at once throws and leaves the store as it was.
    virtual void uebernehmen(const QList<ProjektModel> &liste,
                             Sicherung sicherung,
                             const std::optional<ProjektModel> &vormerken) = 0;
    // True when the cloud holds a newer version of the project; the store then records the
    // conflict for the rooms of the floor.
    [[nodiscard]] virtual QFuture<bool> konfliktPruefen(const QString &etageId,
                                                        const QString &projektId) = 0;
};
