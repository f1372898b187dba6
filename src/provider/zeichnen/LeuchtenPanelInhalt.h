#pragma once

#include "provider/zeichnen/PanelInhalt.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The property panel's content for one selected general luminaire: orientation, the three
// angles and the mounting height edited in place, its group, copy, paste and delete.
namespace panel {

// The host's delete of one luminaire with its notice and undo.
using LeuchteLoeschen = std::function<void(const QString &raumId, const QString &leuchteId)>;

// Further controls of the "Parameter" row for one luminaire (the tunable-white settings of its
// switching group); none when there are none.
using LeuchtenParameter = std::function<std::optional<QList<Steuerung>>(
    const Kontext &k, const QString &raumId, const QString &leuchteId)>;

[[nodiscard]] std::optional<QList<PanelZeile>> leuchtenInhalt(
    const Kontext &k, const LeuchteLoeschen &loeschen, const LeuchtenParameter &parameter = {});
// The table of the panel's contents as far as they are built, highest priority first.
[[nodiscard]] QList<Eintrag> inhaltsTabelle(const LeuchteLoeschen &loeschen,
                                            LeuchtenParameter parameter = {});

} // namespace panel
