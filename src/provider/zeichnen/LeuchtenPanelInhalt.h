#pragma once

#include "provider/zeichnen/PanelInhalt.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// The property panel's content for one selected general luminaire: orientation, the three
// angles and the mounting height edited in place, its group, copy, paste and delete.
class ZeichenZustandNotifier;

namespace panel {

// The host's delete of one luminaire with its notice and undo.
using LeuchteLoeschen = std::function<void(const QString &raumId, const QString &leuchteId)>;

// Further controls of the "Parameter" row for one luminaire (the tunable-white settings of its
// switching group); none when there are none.
using LeuchtenParameter = std::function<std::optional<QList<Steuerung>>(
    const Kontext &k, const QString &raumId, const QString &leuchteId)>;

[[nodiscard]] std::optional<QList<PanelZeile>> leuchtenInhalt(
    const Kontext &k, const LeuchteLoeschen &loeschen, const LeuchtenParameter &parameter = {});
// A general luminaire of another floor than the open one, picked in a building's section: its
// orientation, angles and height as the project holds them, each edit one write of its room as
// stored when the write runs. Copy, paste and delete work on the open floor's drawing and are
// not offered.
[[nodiscard]] std::optional<QList<PanelZeile>>
leuchtenInhaltAndererEtage(const Kontext &k, const QPointer<ZeichenZustandNotifier> &n);
// The table of the panel's contents as far as they are built, highest priority first; with a
// notifier also another floor's luminaire.
[[nodiscard]] QList<Eintrag> inhaltsTabelle(const LeuchteLoeschen &loeschen,
                                            LeuchtenParameter parameter = {},
                                            QPointer<ZeichenZustandNotifier> notifier = {});

} // namespace panel
