#pragma once

#include "kern/geo3d/Vec3.h"
#include "logik/szene/Flaeche3D.h"
#include "logik/szene/MeshInstanz3D.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteModel.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lichtansicht {

// How a placed luminaire's body lies: body x along the length (C 0°), y along the width
// (C 90°), z up. A body vector turns by the self-rotation about z, then the tilt about the width
// axis, then the rotation about z, and is moved to the mounting point. `zurueck` is the
// inverse turn, from a world direction back into the body.
struct LeuchtenLage
{
    double eigendrehungRad = 0;
    double neigungRad = 0;
    double drehungRad = 0;
    geo3d::Vec3 ursprung;

    [[nodiscard]] static LeuchtenLage von(const LeuchtenInstanz &l, double zOffsetM);
    [[nodiscard]] geo3d::Vec3 dreh(const geo3d::Vec3 &v) const;
    [[nodiscard]] geo3d::Vec3 zurueck(const geo3d::Vec3 &w) const;
    [[nodiscard]] geo3d::Vec3 welt(const geo3d::Vec3 &v) const { return dreh(v) + ursprung; }
};

// A catalogue luminaire's box: length, width, height and its light-exit size, metres.
struct KoerperMasse
{
    double laenge = 0.3;
    double breite = 0.3;
    double hoehe = 0.08;
    double austrittLaenge = 0.255;
    double austrittBreite = 0.255;
};

[[nodiscard]] KoerperMasse koerperMasse(const LeuchteModel &leuchte);
// recessed by the placement's own mounting kind, else by the type's
[[nodiscard]] bool eingebaut(const LeuchtenInstanz &l, const LeuchteModel &leuchte);

// The pictogram image of an exit sign, null while none is loaded.
using RzlPiktogramme = std::function<QImage(const LeuchtenInstanz &)>;

// Catalogue 3D models by luminaire type id.
using LeuchtenMeshes = QHash<QString, std::shared_ptr<const Mesh3D>>;

// A model fitted into a body: centred, turned from y up to z up, stretched to `breiteM` along x,
// `tiefeM` along y and `hoeheM` along z, tilted about its x then its y axis, turned by
// `winkelGrad` about the vertical and set with its bottom (before the tilts) at `basisHoeheM`
// over the plan point. None for a mesh without usable vertices or a body without size.
[[nodiscard]] std::optional<MeshInstanz3D> meshInstanz(const QString &id,
                                                       const std::shared_ptr<const Mesh3D> &mesh,
                                                       const QPointF &positionM,
                                                       double breiteM,
                                                       double hoeheM,
                                                       double tiefeM,
                                                       double winkelGrad,
                                                       double basisHoeheM,
                                                       double rotationXGrad = 0,
                                                       double rotationYGrad = 0);

// General luminaires as light-grey boxes with a glowing light-exit face under them (exit signs
// and strip support points get none; a placement without its type is left out), each face
// carrying the placement's id; with `lvkKoerper` each also shows its photometric solid.
// A type with a loaded model shows the model, hanging below the mounting height.
void baueAllgemeineLeuchten(QList<Flaeche3D> &flaechen,
                            QList<MeshInstanz3D> &meshes,
                            const QList<LeuchtenInstanz> &leuchten,
                            const QHash<QString, LeuchteModel> &typen,
                            const LeuchtenMeshes &modelle,
                            bool lvkKoerper,
                            double zOffsetM);
void baueEinzelleuchte(QList<Flaeche3D> &flaechen,
                       const LeuchtenInstanz &l,
                       const LeuchteModel &leuchte,
                       double zOffsetM);

// Exit signs: a flat box sized from the recognition distance standing off its wall, safety
// green, or with its pictogram on the front when the image is loaded.
void baueRettungszeichenleuchten(QList<Flaeche3D> &flaechen,
                                 QList<MeshInstanz3D> &meshes,
                                 const QList<LeuchtenInstanz> &leuchten,
                                 const RzlPiktogramme &piktogramme,
                                 double zOffsetM);
// the sign's centre on the plan (metres): off the mounting point along its face normal
[[nodiscard]] geo3d::Vec3 rzlMitte(const LeuchtenInstanz &l, double zOffsetM);
[[nodiscard]] MeshInstanz3D baueRzlMesh(const LeuchtenInstanz &l,
                                        const geo3d::Vec3 &mitte,
                                        const QImage &bild,
                                        double breiteM,
                                        double hoeheM);

// The intensity distribution as a translucent amber solid under the luminaire: each point's
// distance is the intensity that way over the brightest, so the peak reaches 1 m. Nothing for
// a type without photometry.
void baueLvkKoerper(QList<Flaeche3D> &flaechen,
                    const LeuchtenInstanz &l,
                    const LeuchteModel &leuchte);

inline constexpr quint32 koerperFarbe = 0xFFD7D9DE;
inline constexpr quint32 austrittFarbe = 0xFFFFF3D4;
inline constexpr quint32 notAustrittFarbe = 0xFFEEF3FA;
inline constexpr quint32 sicherheitsGruen = 0xFF158B43;
inline constexpr quint32 lvkFarbe = 0xFFFFD54F;
inline constexpr double lvkDeckkraft = 0.32;

} // namespace lichtansicht
