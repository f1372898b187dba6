#pragma once

#include <QRectF>

#include <functional>
#include <optional>

class QPainter;

namespace plan {

// Runs `arbeit` on a thread of the global pool and waits for it. Qt's raster engine splits every
// larger fill into pieces for that pool unless it already runs on one of its threads; on a floor
// of thousands of fills the hand-offs cost several times the drawing itself. Drawn here, the
// same fills run in one piece. With no free thread the caller draws itself.
void aufPoolFaden(const std::function<void()> &arbeit);

// While it lives, this thread draws a small part of a picture, `flaeche` in a painter's coordinates
// without its world transform: a pan's strip, a selection's surroundings, the pointer's steps.
class SchmaleFlaeche
{
public:
    explicit SchmaleFlaeche(const QRectF &flaeche);
    ~SchmaleFlaeche();
    SchmaleFlaeche(const SchmaleFlaeche &) = delete;
    SchmaleFlaeche &operator=(const SchmaleFlaeche &) = delete;

private:
    std::optional<QRectF> m_vorher;
};

// Runs `zeichne` once, except within a `SchmaleFlaeche` outside the pool: there once for every
// band of at most `zeilen` device lines of `umfang` (the painter's coordinates, holding every
// pixel the shape touches) in that part, each clipped to itself, and not at all where `umfang`
// misses the part. Qt's raster engine hands every blend of 96 spans or more to the pool in pieces
// and waits for each, counting the spans of the clip's rows before it drops those beside the
// clip; on a busy machine one woken thread may wait for milliseconds behind a kernel thread. A
// span lies within one line, so a shape drawn a few lines at a time stays on this thread. The
// pixels are the same: a clip only chooses which of them are written.
void ohneTeilung(QPainter &maler,
                 const QRectF &umfang,
                 int zeilen,
                 const std::function<void()> &zeichne);

} // namespace plan
