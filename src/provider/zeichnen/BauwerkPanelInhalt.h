#pragma once

#include "models/projekt/ZonenModel.h"
#include "provider/zeichnen/PanelInhalt.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class ZeichenZustandNotifier;
struct ProjektModel;
struct RaumModel;

// The property panel's contents for the building hierarchy drawn on the plan: a room, a zone,
// a roof, a building and the site. They show what is selected with a short summary; the data
// itself is edited in the dialogs their buttons open, and deletes ask first where the host's
// delete does.
namespace panel {

struct BauwerkDienste
{
    QPointer<ZeichenZustandNotifier> notifier;
    // each with the id of the selected outline (the roof: its building's id)
    std::function<void(const QString &)> raumBearbeiten;
    std::function<void(const QString &)> raumLoeschen;
    std::function<void(const QString &)> zoneBearbeiten;
    // with the zone's room (empty when none was found) and the zone
    std::function<void(const QString &raumId, const ZonenModel &)> zoneLoeschen;
    std::function<void(const QString &)> dachBearbeiten;
    std::function<void(const QString &)> dachLoeschen;
    std::function<void(const QString &)> gebaeudeBearbeiten;
    std::function<void(const QString &)> gebaeudeLoeschen;
    // the floor the plan shows, none on a whole building's or site's plan: the building's
    // content then stands for that floor and edits it, with the floor's id
    std::function<std::optional<QString>()> offeneEtage;
    std::function<void(const QString &)> etageBearbeiten;
    std::function<void(const QString &)> grundstueckBearbeiten;
    std::function<void(const QString &)> grundstueckLoeschen;
    // the site's outdoor lighting on its terrain; none: no such action
    std::function<void(const QString &)> grundstueckBerechnen;
    // asks the placement assistant for a layout of the room; none: no such action
    std::function<void(const QString &)> kiVorschlag;
};

// The zone a room stands for when its own id is selected as a zone; it is not stored.
[[nodiscard]] ZonenModel grundzone(const RaumModel &raum, const QString &projektId);
// The zone of the id: a room's base zone, else the first stored extra zone with it.
[[nodiscard]] std::optional<ZonenModel> findeZone(const ProjektModel &p, const QString &zonenId);
// The room a zone belongs to: by the drawing state's assignment, by the project's rooms, or by
// the room outline holding the centroid of the zone's outline; empty when none.
[[nodiscard]] QString
raumDerZone(const ZeichenZustand &z, const ProjektModel *p, const QString &zonenId);

[[nodiscard]] std::optional<QList<PanelZeile>> raumInhalt(const Kontext &k,
                                                          const BauwerkDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> zonenInhalt(const Kontext &k,
                                                           const BauwerkDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> dachInhalt(const Kontext &k,
                                                          const BauwerkDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> gebaeudeInhalt(const Kontext &k,
                                                              const BauwerkDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> grundstueckInhalt(const Kontext &k,
                                                                 const BauwerkDienste &d);

// The roof comes right after the strip; site, building and room near the end, the zone last.
[[nodiscard]] Eintrag dachEintrag(BauwerkDienste dienste);
[[nodiscard]] QList<Eintrag> bauwerkEintraege(BauwerkDienste dienste);

} // namespace panel
