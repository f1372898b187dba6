#pragma once

#include <QSize>
#include <QSizeF>

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

// The logic of the iso view's picture production that does not need the renderer: frame size,
// one render in flight, the walk keys' step and the scene cache. The renderer and the scene
// builders plug in behind these.
namespace dreid {

// Device pixels of a frame: the view times its pixel ratio, the longer side capped at 2400, or
// at 1100 while a gesture moves the camera so interaction stays fluid.
[[nodiscard]] QSize bildGroesse(const QSizeF &logisch, double pixelVerhaeltnis, bool gesteAktiv);

// At most one render in flight; any number of requests during it yield exactly one more.
class RenderTakt
{
public:
    // True when the caller must start a render now.
    [[nodiscard]] bool anfordern();
    // After a finished frame: true when one more must be rendered from the newest values.
    [[nodiscard]] bool fertig();
    // Leaving the iso view: the frame in flight is the last.
    void abbrechen();
    // The loop ended without a frame (no scene, or the renderer failed): the next request
    // starts a new one.
    void beenden();
    [[nodiscard]] bool laeuft() const { return m_laeuft; }

private:
    bool m_laeuft = false;
    bool m_erneut = false;
};

struct WalkTasten
{
    bool w = false;
    bool a = false;
    bool s = false;
    bool d = false;

    [[nodiscard]] bool leer() const { return !w && !a && !s && !d; }
    bool operator==(const WalkTasten &) const = default;
};

// One walk step: metres forward along the view and to the right.
struct WalkSchritt
{
    double vor = 0;
    double seit = 0;
};

// The walk keys' ticker. Keys are cleared when the canvas loses the focus or the view changes,
// so a key released elsewhere never keeps the camera walking.
class WalkTakt
{
public:
    // `vergangenS` is the ticker's time since it started. None when nothing moves: another view,
    // no key, the first tick (it only sets the time base), opposite keys.
    [[nodiscard]] std::optional<WalkSchritt>
    tick(double vergangenS, bool isoAnsicht, bool shift, double kameraDistanzM);
    WalkTasten &tasten() { return m_tasten; }
    // Focus lost or view changed.
    void alleLoslassen();
    // The ticker needs to run only while a key is held.
    [[nodiscard]] bool brauchtTakt() const { return !m_tasten.leer(); }

private:
    WalkTasten m_tasten;
    std::optional<double> m_letzter;
};

} // namespace dreid
