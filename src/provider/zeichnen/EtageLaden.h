#pragma once

#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "provider/zeichnen/NormKatalog.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QList>
#include <QString>

#include <optional>

class ZeichenZustandNotifier;

// Fills the drawing state with the working copy of one floor: outlines, zones and their default
// records, luminaires per room, escape routes, cable strands, anti-panic areas, lux grids,
// dimensions, arrow lines and the background image. Writes nothing to the project.
class EtageLaden
{
public:
    EtageLaden(ZeichenZustandNotifier &notifier, const NormKatalog *normen)
        : m_n(notifier)
        , m_normen(normen)
    {}

    // Replaces the floor's working copy and clears the selections that belonged to the old one.
    void canvasAusEtageModellLaden(const EtageModel &etage,
                                   const GrundstueckModel &grundstueck,
                                   const GebaeudeModel &gebaeude,
                                   bool installationsModus);
    // Adds missing zone lists and luminaire lists for rooms of other floors.
    void raumZuordnungenVorladen(const QList<RaumModel> &raeume);

    // Only the fields that come from the stored floor; selections, tools and drags stay.
    void uebernehmen(ZeichenZustand &z,
                     const EtageModel &etage,
                     const GrundstueckModel &grundstueck,
                     const GebaeudeModel &gebaeude) const;

    struct NormWerte
    {
        int emSoll = 0;
        double nutzebeneM = 0;
    };
    // The task of a room's label ("area – task", a bracketed remark at the end ignored).
    [[nodiscard]] std::optional<NormWerte> normWerte(const QString &normBereich) const;
    [[nodiscard]] ZonenModel standardZone(const RaumModel &raum) const;

private:
    [[nodiscard]] const NormKatalogAufgabe *aufgabe(const QString &bezeichnung) const;

    ZeichenZustandNotifier &m_n;
    const NormKatalog *m_normen;
};
