#pragma once

#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QFuture>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// The surface materials painted onto rooms, walls, openings, furniture and sanitary objects.
// Where a surface takes part in the lighting calculation its reflectance goes with it, and the
// room's wall reflectance follows the mean of its edges. `pfad` names the floor by project and
// floor id; every site and building is searched.
class MaterialOperationen
{
public:
    explicit MaterialOperationen(ProjektOperationen &rahmen)
        : m_rahmen(rahmen)
    {}

    // Replaces both maps whole. Refused while the cloud holds a newer version.
    QFuture<Aenderung> raumWandMaterialienAktualisieren(const projekte::KnotenPfad &pfad,
                                                        const QString &raumId,
                                                        const QMap<int, QString> &materialien,
                                                        const QMap<int, double> &reflexionen);
    QFuture<Aenderung> raumMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                                 const QString &raumId,
                                                 std::function<void(RaumModel &)> aenderung);
    QFuture<Aenderung> etageWandMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                                      const QString &wandId,
                                                      const QString &materialId,
                                                      std::optional<double> reflexionsgrad,
                                                      bool seite2);
    // A key "wandinnen:<room id>:<edge>" with a reflectance also sets that edge of the room.
    QFuture<Aenderung> etageWandKantenMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                                            const QString &flaechenSchluessel,
                                                            const QString &materialId,
                                                            std::optional<double> reflexionsgrad);
    QFuture<Aenderung> etageOeffnungMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                                          const QString &oeffnungId,
                                                          const QString &materialId,
                                                          bool fuellung,
                                                          bool seite2);
    QFuture<Aenderung> etageMoebelMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                                        const QString &moebelId,
                                                        const QString &materialId);
    QFuture<Aenderung> etageMoebelTeilMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                                            const QString &moebelId,
                                                            int teilIndex,
                                                            const QString &materialId);
    QFuture<Aenderung> etageSanitaerTeilMaterialAktualisieren(const projekte::KnotenPfad &pfad,
                                                              const QString &sanitaerId,
                                                              int teilIndex,
                                                              const QString &materialId);

private:
    ProjektOperationen &m_rahmen;
};
