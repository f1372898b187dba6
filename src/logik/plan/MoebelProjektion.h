#pragma once

#include "kern/LruCache.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
struct Mesh3D;

// The flat outlines of a furniture piece's 3D model for the plan and the sections: the union of
// its projected triangles, one path per model part, with every triangle edge stroked on top.
namespace moebelprojektion {

// Above this many triangles a model is never projected: the symbol is drawn instead.
inline constexpr int maxDreiecke = 60000;
// Entries of each path cache; the least recently used goes first. Enough for every piece of a
// large furnished floor at its size, so a repaint of an unchanged plan projects nothing.
inline constexpr std::size_t pfadCacheGroesse = 1024;

// The model in a unit box: width (model x), depth (model z, negated) and height (model y),
// each in −0.5 … 0.5; an axis the model is flat along stays at 0.
struct EinheitsMesh
{
    std::vector<std::array<double, 3>> punkte;
    std::vector<int> indizes;
    std::vector<int> teile;
};
// None without vertices or triangles, above `maxDreiecke`, with coordinates that are no
// numbers, or when every triangle names a missing vertex.
[[nodiscard]] std::optional<EinheitsMesh> einheitsMesh(const Mesh3D &mesh);

// The paths in drawing units around the piece's centre; none when no triangle has an area in
// this view, so a flat model falls back to its symbol instead of drawing nothing.
[[nodiscard]] std::optional<QList<QPainterPath>>
draufsicht(const EinheitsMesh &m, double breiteM, double tiefeM);
enum class Achse { x, y };
// A side view: the piece's size and turn, the section axis it is seen along, and whether it is
// seen from the far side.
struct Seite
{
    double breiteM = 0;
    double tiefeM = 0;
    double hoeheM = 0;
    double winkelGrad = 0;
    Achse achse = Achse::x;
    bool gespiegelt = false;
};
[[nodiscard]] std::optional<QList<QPainterPath>> seitenansicht(const EinheitsMesh &m,
                                                               const Seite &seite);

// The cache keys: sizes to the millimetre, the section angle to the whole degree.
[[nodiscard]] QString
draufsichtSchluessel(const QString &meshSchluessel, double breiteM, double tiefeM);
[[nodiscard]] QString seitenSchluessel(const QString &meshSchluessel, const Seite &seite);

// Projects each model once per key and keeps the paths; one per canvas.
class Projektion
{
public:
    Projektion();

    // Draws the top view at the piece's place and turn; false, drawing nothing, without paths.
    bool zeichneDraufsicht(QPainter &maler,
                           const QString &meshSchluessel,
                           const Mesh3D &mesh,
                           const QPointF &positionM,
                           double winkelGrad,
                           double breiteM,
                           double tiefeM,
                           QRgb farbe,
                           double strichBreite);
    // Draws the side view around `horizontal` along the section axis, its underside at y = 0.
    bool zeichneSeitenansicht(QPainter &maler,
                              const QString &meshSchluessel,
                              const Mesh3D &mesh,
                              const Seite &seite,
                              double strichBreite,
                              double horizontal);

    [[nodiscard]] std::size_t draufsichtEintraege() const { return m_draufsicht.groesse(); }
    // How often a model was projected, for tests of the caches.
    [[nodiscard]] int projektionen() const { return m_projektionen; }

private:
    using Pfade = std::optional<QList<QPainterPath>>;
    // A model's outline at one zoom step, as a picture: stroking every triangle edge of a large
    // model costs far more than a repaint may take.
    struct Bild
    {
        QImage bild;
        QRectF lokal;
    };
    void zeichneAlsBild(QPainter &maler,
                        const QString &schluessel,
                        quint64 serie,
                        const QList<QPainterPath> &pfade,
                        QRgb farbe,
                        double strichBreite);
    [[nodiscard]] std::shared_ptr<const std::optional<EinheitsMesh>>
    einheit(const QString &schluessel, const Mesh3D &mesh);
    // The paths `ablage` keeps under `k`, else projected by `projiziere` from the model's unit
    // mesh and kept; null when the model has no unit mesh.
    [[nodiscard]] std::shared_ptr<const Pfade>
    pfade(LruCache<QString, Pfade, quint64> &ablage,
          const QString &k,
          const QString &meshSchluessel,
          const Mesh3D &mesh,
          const std::function<Pfade(const EinheitsMesh &)> &projiziere);

    LruCache<QString, std::optional<EinheitsMesh>, quint64> m_einheiten;
    LruCache<QString, Pfade, quint64> m_draufsicht;
    LruCache<QString, Pfade, quint64> m_seiten;
    LruCache<QString, Bild, quint64> m_bilder;
    int m_projektionen = 0;
};

// Fills every path in the colour at 14 % and draws every triangle edge over it.
void zeichnePfade(QPainter &maler, const QList<QPainterPath> &pfade, QRgb farbe, double breite);

} // namespace moebelprojektion
