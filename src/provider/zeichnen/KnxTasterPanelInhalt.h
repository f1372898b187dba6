#pragma once

#include "models/elemente/TastenBelegungEintrag.h"
#include "models/projekt/WandauslassInstanz.h"
#include "provider/zeichnen/PanelInhalt.h"

#include <QList>
#include <QString>

#include <optional>

class ZeichenZustandNotifier;

// The key assignments of a wall outlet's KNX push-buttons, as a property-panel content shown
// while the installation's configuration step is on an outlet with push-buttons. Each change is
// written at once to the outlet as the room is stored when the write runs; it makes no undo step.
namespace panel {

// A ready-made key map for a push-button with `tasten` keys.
struct KnxTasterPreset
{
    QString id;
    QString name;
    QString hersteller;
    int tasten = 0;
    QList<TastenBelegungEintrag> belegung;
};
[[nodiscard]] const QList<KnxTasterPreset> &knxTasterPresets();

// The positions of the push-button fields: those of the upper row holding one, ascending; with
// none there, the positions the key counts are stored for.
[[nodiscard]] QList<int> knxTasterFelder(const WandauslassInstanz &wa);
// The keys of the push-button at `feld`; 2 when none is stored.
[[nodiscard]] int knxTastenAnzahl(const WandauslassInstanz &wa, int feld);
// The stored assignments of the push-button at `feld`; entries that cannot be read are left out.
[[nodiscard]] QList<TastenBelegungEintrag> knxBelegung(const WandauslassInstanz &wa, int feld);
// The list with `neu` in place of the entry of its key and press kind, appended when there was
// none; an action of `keine` removes that entry.
[[nodiscard]] QList<TastenBelegungEintrag> mitEintrag(QList<TastenBelegungEintrag> liste,
                                                      const TastenBelegungEintrag &neu);

// The configuration step begins on the outlet: it is selected and marked by its position among
// the room's outlets.
void knxKonfigurationStarten(ZeichenZustandNotifier &n, const QString &raumId, const QString &waId);

[[nodiscard]] std::optional<QList<PanelZeile>> knxTasterInhalt(const Kontext &k,
                                                               ZeichenZustandNotifier &n);
// Stands before the wall outlet's own content, which shows whenever this one is empty.
[[nodiscard]] Eintrag knxTasterEintrag(ZeichenZustandNotifier &n);

} // namespace panel
