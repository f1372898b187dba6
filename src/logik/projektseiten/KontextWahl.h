#pragma once

#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QString>

#include <optional>

// What the bar above the drawing offers to move between the sites, buildings, floors and rooms
// of a project: one item per level, a chip where there is only one thing to pick, else a menu.
namespace projektseiten {

enum class KontextStufe { grundstueck, gebaeude, etage, raum };

struct KontextEintrag
{
    QString id;
    QString name;

    bool operator==(const KontextEintrag &) const = default;
};

struct KontextElement
{
    KontextStufe stufe = KontextStufe::grundstueck;
    // a chip: one thing to pick; a menu: pick among `eintraege`
    bool menue = false;
    QString label;
    bool aktiv = false;
    // in the order the menu offers them
    QList<KontextEintrag> eintraege;

    bool operator==(const KontextElement &) const = default;
};

// The chosen levels; any id may name something the project no longer holds.
struct KontextAuswahl
{
    std::optional<QString> grundstueckId;
    std::optional<QString> gebaeudeId;
    std::optional<QString> etageId;
    // the room the canvas is focused on
    std::optional<QString> raumId;
};

// The items left to right. Without a site there is nothing; a site not found counts as the
// first; the building and floor only when chosen and found. Floors are offered from the top
// down, rooms in stored order.
[[nodiscard]] QList<KontextElement> kontextElemente(const ProjektModel &projekt,
                                                    const KontextAuswahl &auswahl);

} // namespace projektseiten
