#pragma once

#include "models/projekt/ProjektModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Finding and changing one node of the project tree in a list of projects, without a store: the
// one way every edit of a site, building, floor or room reaches the list.
namespace projekte {

// A node of the tree by the ids from the project down. A level without an id stands for every
// node of that level, so "project and floor" finds the floor in any site and building. The
// levels below the node a function looks for are not read.
struct KnotenPfad
{
    QString projektId;
    std::optional<QString> grundstueckId = std::nullopt;
    std::optional<QString> gebaeudeId = std::nullopt;
    std::optional<QString> etageId = std::nullopt;
    std::optional<QString> raumId = std::nullopt;

    bool operator==(const KnotenPfad &) const = default;
};

// The first node of the path in stored order, or null. The pointer is valid until the list is
// changed.
[[nodiscard]] const ProjektModel *findeProjekt(const QList<ProjektModel> &liste,
                                               const QString &projektId);
[[nodiscard]] const GrundstueckModel *findeGrundstueck(const QList<ProjektModel> &liste,
                                                       const KnotenPfad &pfad);
[[nodiscard]] const GebaeudeModel *findeGebaeude(const QList<ProjektModel> &liste,
                                                 const KnotenPfad &pfad);
[[nodiscard]] const EtageModel *findeEtage(const QList<ProjektModel> &liste,
                                           const KnotenPfad &pfad);
[[nodiscard]] const RaumModel *findeRaum(const QList<ProjektModel> &liste, const KnotenPfad &pfad);

// The first room `raumId` of the project in stored order, with the site, building and floor
// that hold it; all null when the project holds none of the id, or there is no project.
struct RaumOrt
{
    const GrundstueckModel *grundstueck = nullptr;
    const GebaeudeModel *gebaeude = nullptr;
    const EtageModel *etage = nullptr;
    const RaumModel *raum = nullptr;
};
[[nodiscard]] RaumOrt findeRaumOrt(const ProjektModel *projekt, const QString &raumId);

// Applies `aenderung` to every node the path names, not only the first. Every project of the id
// is stamped with `jetzt`, even when nothing below it matches: the stamp is what makes the next
// sync upload it. Nodes off the path are not touched, so they stay shared with the list before.
// True when at least one node of the changed level matched.
bool aendereProjekt(QList<ProjektModel> &liste,
                    const QString &projektId,
                    const QDateTime &jetzt,
                    const std::function<void(ProjektModel &)> &aenderung);
bool aendereGrundstueck(QList<ProjektModel> &liste,
                        const KnotenPfad &pfad,
                        const QDateTime &jetzt,
                        const std::function<void(GrundstueckModel &)> &aenderung);
bool aendereGebaeude(QList<ProjektModel> &liste,
                     const KnotenPfad &pfad,
                     const QDateTime &jetzt,
                     const std::function<void(GebaeudeModel &)> &aenderung);
bool aendereEtage(QList<ProjektModel> &liste,
                  const KnotenPfad &pfad,
                  const QDateTime &jetzt,
                  const std::function<void(EtageModel &)> &aenderung);
bool aendereRaum(QList<ProjektModel> &liste,
                 const KnotenPfad &pfad,
                 const QDateTime &jetzt,
                 const std::function<void(RaumModel &)> &aenderung);

// Puts `projekt` in place of every project of its id, as it is, without a new stamp. True when
// one was there.
bool ersetzeProjekt(QList<ProjektModel> &liste, const ProjektModel &projekt);

} // namespace projekte
