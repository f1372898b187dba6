#pragma once

#include "models/elemente/SonderverbraucherInstanz.h"
#include "models/projekt/RaumModel.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

struct ProjektModel;

// The survey of special consumers room by room: which rooms there are, what a room suggests,
// and what a consumer row shows. The page keeps a working copy of every room's list and saves
// only the rooms whose list it changed.
namespace sonderverbrauch {

// One room of the project with the ids of the nodes above it.
struct RaumEintrag
{
    QString etId;
    QString gebId;
    QString gsId;
    // "building · floor · room"
    QString label;
    RaumModel raum;
};

// Every room in stored order: sites, their buildings, their floors, their rooms.
[[nodiscard]] QList<RaumEintrag> alleRaeume(const ProjektModel &projekt);

// The types a room's lighting task suggests, without those the room already has.
[[nodiscard]] QList<SonderverbraucherTyp>
vorschlaege(const RaumModel &raum, const QList<SonderverbraucherInstanz> &vorhanden);

// The order of the "add another" menu.
[[nodiscard]] const QList<SonderverbraucherTyp> &menueReihenfolge();

// The fuse ratings a custom consumer can be given.
[[nodiscard]] const QList<int> &absicherungsWahl();
// The rating the selection shows: a stored rating outside the list shows as 16 A.
[[nodiscard]] int angezeigteAbsicherung(int absicherungA);

// The rooms with surveyed consumers, in the order of `alleRaeume`.
[[nodiscard]] QList<RaumEintrag> raeumeMitVerbrauchern(const ProjektModel &projekt);

// "32 A · 3-phasig · FI/LS" for a consumer whose values the page does not let change.
[[nodiscard]] QString zusammenfassung(const SonderverbraucherInstanz &v);
// "2 × Waschmaschine · 16 A · FI/LS"; a custom consumer without a name is named by its type.
[[nodiscard]] QString listenText(const SonderverbraucherInstanz &v);
// "Empfehlung: mind. 6 A (Eigener Verbraucher)" when the fuse is below the type's minimum.
[[nodiscard]] std::optional<QString> warnung(const SonderverbraucherInstanz &v);

// The rooms whose list differs from the one they had when the page opened, in entry order.
[[nodiscard]] QList<RaumEintrag>
geaenderteRaeume(const QList<RaumEintrag> &raeume,
                 const QHash<QString, QList<SonderverbraucherInstanz>> &verbraucher);

} // namespace sonderverbrauch
