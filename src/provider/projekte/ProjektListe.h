#pragma once

#include "kern/json/Json.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QString>

// A stored entry of the project list that this build cannot read. It is written back exactly
// as it was found, so that a newer version or a repair can still read it.
struct UnlesbaresProjekt
{
    // the stored element; the whole stored text as a JSON string when it was no list at all
    json::Json roh;
    // what could be read of it, for the list page
    QString id;
    QString name;
    QString fehler;

    bool operator==(const UnlesbaresProjekt &) const = default;
};

// The stored form of the project list and the merge rule of its cloud sync.
namespace projekte {

// "projekte_v2_" + uid; "projekte_v2_local" while nobody is signed in.
[[nodiscard]] QString projektListeKey(const QString &uid);
// The key of an older version's single list.
[[nodiscard]] QString legacyKey();

struct GeleseneListe
{
    QList<ProjektModel> projekte;
    QList<UnlesbaresProjekt> unlesbar;
};

// Every readable project in stored order; everything else is kept as unreadable.
[[nodiscard]] GeleseneListe lesen(const QString &text);
// The compact JSON array of the projects, followed by the unreadable entries as they were.
[[nodiscard]] QString schreiben(const QList<ProjektModel> &liste,
                                const QList<UnlesbaresProjekt> &unlesbar = {});

// The cloud copy replaces the local project of its id only when its `geaendertAm` is strictly
// later; a project the list does not hold is appended. True when the list changed.
bool zusammenfuehren(QList<ProjektModel> &liste, const ProjektModel &cloud);
// Latest change first; equal times keep their order.
void nachAenderungSortieren(QList<ProjektModel> &liste);
// The index of the project with this id, or -1.
[[nodiscard]] qsizetype finde(const QList<ProjektModel> &liste, const QString &id);

} // namespace projekte
