#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

// Reads what the floor-plan import uses from a text DXF: lines (also the edges of polylines),
// arcs, circles, block references and names, texts, the layers, and walls found as pairs of
// parallel lines. Coordinates are in metres, y up: the header's drawing unit is applied at once,
// so the wall tolerances hold for millimetre plans too.
namespace dxf {

struct Linie
{
    QPointF start;
    QPointF ende;
    QString layer;
    bool operator==(const Linie &) const = default;
};

struct Bogen
{
    double radius = 0;
    double startWinkel = 0;
    double endWinkel = 0;
    QString layer;

    // radius 0.6–1.3 and a sweep of 70–100 degrees, as a door leaf draws it
    [[nodiscard]] bool istWahrscheinlichTuerschwung() const;
};

struct Wand
{
    // the centre line, over the length of both faces
    QPointF start;
    QPointF ende;
    QString layer;
    // the faces' distance; 0 for a bare line
    double dicke = 0;
    bool operator==(const Wand &) const = default;
};

struct ImportErgebnis
{
    QList<Linie> linien;
    QList<Wand> waende;
    QList<Bogen> boegen;
    // layer of each circle and block reference
    QStringList kreise;
    QStringList einfuegungen;
    // block name to the number of its definitions, in order of first appearance
    QList<std::pair<QString, int>> blockDefinitionen;
    int texte = 0;
    QMap<QString, int> entitiesProLayer;
    // sorted by character code
    QStringList layerNamen;
    // entities skipped for a value that is no number, each once with its position
    QStringList warnungen;
    // the drawing unit of the header ("Millimeter"); none when the file names none
    std::optional<QString> einheit;
    std::optional<QString> fehler;
};

struct Einheit
{
    QString name;
    double meter = 1;
};

// The drawing unit a `$INSUNITS` code stands for. 0 (no unit) and codes outside the published
// table give none: the drawing is then taken as metres.
[[nodiscard]] std::optional<Einheit> einheitAusCode(int code);

enum class AussenhuelleModus { konvex, linien };

// A drawing of this size holds hundreds of thousands of entities; beyond it a file is no floor
// plan, and every entity would be held several times over in memory.
inline constexpr qsizetype groessteDatei = qsizetype(256) * 1024 * 1024;
inline constexpr qsizetype meisteEntitaeten = 2'000'000;

// German pre-2007 files are CP1252: bytes that are no UTF-8 are read as Latin-1.
[[nodiscard]] ImportErgebnis lies(const QByteArray &bytes);
[[nodiscard]] QList<Wand> erkenneWaende(const QList<Linie> &linien);

[[nodiscard]] QList<QList<QPointF>> waendeAlsLinienPolygone(const QList<Wand> &waende,
                                                            double faktor);
// The convex hull of the walls' faces.
[[nodiscard]] QList<QList<QPointF>> aussenhuelleAusWaenden(const QList<Wand> &waende,
                                                           double faktor);
// Monotone chain, counter-clockwise with y up, collinear points dropped.
[[nodiscard]] QList<QPointF> konvexeHuelle(QList<QPointF> punkte);

} // namespace dxf
