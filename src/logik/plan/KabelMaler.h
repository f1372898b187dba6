#pragma once

#include <QList>
#include <QPointF>
#include <QRgb>
#include <QSet>
#include <QString>

#include <optional>

class QPainter;

namespace plan {

struct Ansicht;

// The kinds of cable a strand's designation names; the plan colours and labels strands by them.
enum class KabelArt { nym5x15, ycym2x05, cat6, rg6, dali, e30, nym3x15 };

// The kind a designation names, tested in this order: fire-rated, DALI, 5×1.5, bus, network,
// coax; anything else is the ordinary 3×1.5 lighting cable the take-off counts for it. Letter
// case does not matter.
[[nodiscard]] KabelArt kabelArtAusBezeichnung(const QString &bezeichnung);
[[nodiscard]] QRgb kabelFarbe(KabelArt art);
[[nodiscard]] QString kabelText(KabelArt art);

// One cable strand of the open floor: branches in drawing units.
struct Kabelstrang
{
    QString id;
    QList<QList<QPointF>> aeste;
    QString bezeichnung;
    // branches by which a feed enters a room, shown only as a diamond at their first point
    QSet<int> eintrittsAstIndizes;
    QSet<int> wandDurchbruchAstIndizes;
    // the sized cable of the consumer circuit the strand feeds: labelled and coloured by it
    std::optional<QString> verbraucherKabel;

    bool operator==(const Kabelstrang &) const = default;
};

// The cable a strand is labelled with: its consumer circuit's sized cable, else the kind its
// designation names.
[[nodiscard]] QString kabelBeschriftung(const Kabelstrang &strang);

// The strands dashed in their kind's colour with a dot on every point; while the cable layer is
// the one being edited, every segment also carries its length and the cable's designation.
void zeichneKabelstraenge(QPainter &maler,
                          const Ansicht &ansicht,
                          const QList<Kabelstrang> &straenge,
                          const std::optional<QString> &ausgewaehlt,
                          bool ebeneAktiv);
// The branch being drawn: dashed and dotted in cyan with its lengths, and a rubber band from its
// last point to `ziel` (the snap point while snapping is on, otherwise the pointer).
void zeichneKabelAstEntwurf(QPainter &maler,
                            const Ansicht &ansicht,
                            const QList<QPointF> &ast,
                            const std::optional<QPointF> &ziel);

} // namespace plan
