#pragma once

#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/WandOeffnung.h"
#include "models/zeichnen/ElementArt.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>

// Section views: x along the section axis in drawing units, y the height with
// y = base line − height in metres × 50 (negative upwards).
namespace schnitt {

enum class Richtung { nord, sued, ost, west, iso };

// A room outline of the open floor, drawing units.
struct Raum
{
    QString id;
    QList<QPointF> punkte;
};

// What a section of the open floor (or a building's floors) is drawn from.
struct Eingabe
{
    Richtung richtung = Richtung::nord;
    QList<Raum> raeume;
    QHash<QString, QList<WandOeffnung>> raumOeffnungen;
    std::optional<QString> einzelraumId;
    // set for the building level: its floors by number
    std::optional<QList<EtageModel>> gebaeudeEtagen;
    std::optional<double> raumHoeheM;
    QList<MoebelInstanz> moebel;
    QList<SanitaerInstanz> sanitaer;
    QList<LeuchtenInstanz> leuchten;
    // the open floor as stored, for the kinds a section reads from the floor itself (columns,
    // chimneys); furniture, sanitary objects and luminaires come from the lists above, as shown
    std::optional<EtageModel> etage;
};

// One element's box in a section, section units.
struct Objekt
{
    QString instanzId;
    QRectF rect;
    ElementArt art = ElementArt::leuchte;
    // the floor that holds it; empty for a luminaire, which its room holds
    QString etageId;

    bool operator==(const Objekt &) const = default;
};

struct OeffnungsTreffer
{
    QString oeffnungId;
    QString raumId;

    bool operator==(const OeffnungsTreffer &) const = default;
};

// One floor as a section picks from it, standing on the base line `basis`: its stored lists
// (the open floor's furniture and sanitary objects as the section shows them) and its luminaires.
struct Boden
{
    const EtageModel &etage;
    const QList<LeuchtenInstanz> &leuchten;
    double basis = 0;
    double raumHoeheM = 0;
    // only what stands in the single room shown
    bool nurEinzelraum = false;
};

// One floor of a stack: from `oben` (higher, more negative) to `unten`.
struct Geschoss
{
    QString etageId;
    double oben = 0;
    double unten = 0;

    bool operator==(const Geschoss &) const = default;
};

[[nodiscard]] double projiziere(const QPointF &punkt, Richtung richtung);
// The open floor's ceiling height, 2.8 m without one.
[[nodiscard]] double effRaumHoeheM(const Eingabe &e);
// A luminaire mounted at 0.1 m or lower hangs at the ceiling; the plan chip, the section box and
// the selection frame all use this one rule.
[[nodiscard]] double leuchtenHoeheM(double montagehoeheM, double raumHoeheM);
// Every element's box, of the kinds that are picked in a section, in the order of the kinds.
[[nodiscard]] QList<Objekt> objektGeometrien(const Eingabe &e);
// Whether an element at `positionM` stands where the section shows the floor.
[[nodiscard]] bool imSichtbarenBereich(const Eingabe &e, const Boden &b, const QPointF &positionM);
// The boxes as the section draws them, standing on `basis`.
[[nodiscard]] QRectF koerperKasten(const QPointF &positionM,
                                   double breiteM,
                                   double tiefeM,
                                   double winkelGrad,
                                   double hoeheM,
                                   double bodenabstandM,
                                   Richtung richtung,
                                   double basis);
[[nodiscard]] QRectF
leuchtenKasten(const LeuchtenInstanz &l, Richtung richtung, double basis, double raumHoeheM);
// Without a height of their own a column and a chimney reach the floor's ceiling.
[[nodiscard]] QRectF
stuetzenKasten(const StuetzeInstanz &s, const EtageModel &etage, Richtung richtung, double basis);
[[nodiscard]] QRectF schornsteinKasten(const SchornsteinInstanz &s,
                                       const EtageModel &etage,
                                       Richtung richtung,
                                       double basis);
// A lift or a shaft spans its outline along the section, centred on the mean of its corners; a
// stair spans its run and is as high as its rises; a railing is as high as itself. None
// without an outline to draw.
[[nodiscard]] std::optional<QRectF>
aufzugKasten(const AufzugInstanz &a, const EtageModel &etage, Richtung richtung, double basis);
[[nodiscard]] std::optional<QRectF>
schachtKasten(const SchachtInstanz &s, const EtageModel &etage, Richtung richtung, double basis);
[[nodiscard]] QRectF treppenKasten(const TreppeInstanz &t, Richtung richtung, double basis);
[[nodiscard]] std::optional<QRectF>
gelaenderKasten(const GelaenderInstanz &g, Richtung richtung, double basis);
// Smallest object first; the grown box holds its left and top edge, not its right and bottom.
[[nodiscard]] QList<Objekt> hitTestObjekte(const Eingabe &e, const QPointF &p);
[[nodiscard]] bool hitTestDecke(const Eingabe &e, const QPointF &p);
[[nodiscard]] QList<OeffnungsTreffer> hitTestOeffnungen(const Eingabe &e, const QPointF &p);
// Only openings on an outer wall facing the viewer are seen.
[[nodiscard]] bool
oeffnungIstSichtbar(const Eingabe &e, const WandOeffnung &o, const QList<QPointF> &punkte);
[[nodiscard]] double
oeffnungProjX(const QList<QPointF> &punkte, const WandOeffnung &o, Richtung richtung);
// A building's stack in a site's section: along the section as far as its floors' hulls (its
// own outline for a floor without one) and rooms reach, from its terrain up by the sum of its
// floors' heights. None when nothing of it has an outline.
[[nodiscard]] std::optional<QRectF> gebaeudeKasten(const GebaeudeModel &b, Richtung richtung);
// How far floors reach along the section: their hulls (`ersatz` for a floor without one) and
// rooms, drawing units; none without any outline of three points.
[[nodiscard]] std::optional<std::pair<double, double>> etagenAusdehnung(
    const QList<EtageModel> &etagen, const QList<CanvasPolygon> &ersatz, Richtung richtung);
// The building whose stack, grown by 6 units on every side, holds `p`, the one drawn
// last where stacks overlap.
[[nodiscard]] std::optional<QString>
hitTestGebaeude(const QList<GebaeudeModel> &gebaeude, Richtung richtung, const QPointF &p);
// Floors by number stacked upwards from `basisY`.
[[nodiscard]] QList<Geschoss> etagenStapel(QList<EtageModel> etagen, double basisY);
[[nodiscard]] bool punktInPolygon(const QPointF &p, const QList<QPointF> &punkte);

} // namespace schnitt
