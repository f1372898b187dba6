#pragma once

#include "kern/geo3d/Vec3.h"
#include "logik/raster/Bildpuffer.h"
#include "logik/raster/RasterPipeline.h"
#include "logik/raster/WeltDreieck.h"
#include "logik/szene/Szene3D.h"

#include <QFuture>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace raster {

// The light a scene's triangles are shaded with.
struct LichtParameter
{
    QList<geo3d::Vec3> punktLichter;
    double umgebungsLicht = 0.45;
    double direktLicht = 1;
    std::optional<geo3d::Vec3> lichtRichtung;
};

// An object of the scene drawn moved by `versatz` (world metres) while a handle drags it, before
// the move is applied to the plan and the scene is built again.
struct Vorschau
{
    QString id;
    geo3d::Vec3 versatz;

    bool operator==(const Vorschau &) const = default;
};

// One frame: the camera and size; the scene only when its version changed.
struct RenderAuftrag
{
    KameraDaten kamera;
    // row bands drawn in parallel; the frame is the same for any number
    int baender = 1;
};

// The 3D view's renderer: one long-lived thread with an ordered queue. A scene travels to it
// once per version and is turned into world triangles there, so the interface thread never
// blocks on a build; every frame request is answered with exactly one image or an error, in
// order. Frames come back as the worker's pixel buffer, moved into the image without a copy.
class RenderWorker
{
public:
    RenderWorker();
    // Ends the thread; frames still queued finish as cancelled.
    ~RenderWorker();
    RenderWorker(const RenderWorker &) = delete;
    RenderWorker &operator=(const RenderWorker &) = delete;

    // A frame of the scene with `szeneVersion`; the scene and light are built only when the
    // version differs from the last one sent. A failed build is reported with this frame and
    // the next call builds again.
    // With `vorschau`, one object of the scene is drawn moved.
    [[nodiscard]] QFuture<QImage> rendere(quint64 szeneVersion,
                                          const Szene3D &szene,
                                          const LichtParameter &licht,
                                          const RenderAuftrag &auftrag,
                                          const std::optional<Vorschau> &vorschau = std::nullopt);

    // How often the world triangles were built; for tests and timing.
    [[nodiscard]] int bauten() const;

private:
    struct Zustand;
    std::shared_ptr<Zustand> m_z;
    std::optional<quint64> m_letzteVersion;
};

// The frame buffer's colour as an RGBA image that owns the pixels; the depth stays in `puffer`.
[[nodiscard]] QImage alsBild(Bildpuffer &&puffer);

} // namespace raster
