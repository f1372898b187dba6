/*
 * Draws the building elements, furniture, sanitary objects and fire-safety signs of the plan. The
 * functions in `architektur` draw one element from its data and a colour; those that take a
 * `PlanEingabe` walk the lists, pick the colour by selection and, for some kinds, add the rotate
 * or scale grips. `zeichneArchitekturElemente` runs the painters entered in the table of element
 * kinds, so its order decides what lies on top. Furniture and signs can go through a
 * `StempelSpeicher`; its key must then hold everything that changes the picture apart from the
 * position.
 */
#include "logik/plan/BauelementMaler.h"

#include "logik/plan/AuswahlMaler.h"
#include "logik/plan/ElementArten.h"
#include "logik/plan/MalHilfen.h"
#include "logik/plan/MalZustand.h"
#include "logik/plan/MoebelProjektion.h"
#include "logik/plan/MoebelSymbole.h"
#include "logik/plan/PiktogrammCache.h"
#include "logik/plan/Piktogramme.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/SymbolStempel.h"
#include "logik/szene/Mesh3D.h"
#include "models/projekt/EtageModel.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace plan {

namespace {

constexpr QRgb bauAuswahl = 0xFFF39C12;
constexpr QRgb bauLinie = 0xFF00ACC1;
// The rotate knob keeps clear of small objects: at least this radius, then 15 units more.
constexpr double bauKnopfMinMoebel = 20;
constexpr double bauKnopfMinBauteil = 15;
constexpr double bauKnopfZugabe = 15;
// A model's outline is stroked this wide, drawing units.
constexpr double bauModellStrich = 0.6;
constexpr double bauModellStrichAuswahl = 1.2;
// The selection square of a fire-safety sign is this much larger than the sign.
constexpr double bauSchildRahmen = 1.2;

// An empty selection equals no id, so it needs no test of its own.
QRgb bauFarbe(const std::optional<QString> &auswahl, const QString &id)
{
    return auswahl == id ? bauAuswahl : bauLinie;
}

// The radius of the circle that the box's corners run on when it turns, so a knob beyond it clears
// the object at any angle.
double bauHalbDiagonale(double breiteM, double tiefeM)
{
    return std::hypot(breiteM * einheitenProMeter / 2, tiefeM * einheitenProMeter / 2);
}

// The rotate knob or the scale squares of a selected element, by the transform mode.
void bauGriffe(QPainter &m,
               const PlanEingabe &e,
               const QPointF &positionM,
               double winkelGrad,
               double breiteM,
               double tiefeM,
               double minRadius)
{
    // The size stays in metres up to here because the scale squares need it twice: scaled for the
    // box, in metres for the texts. Those texts show only while scaling is under way. A transform
    // mode other than rotate or scale draws no grips.
    const QPointF c = positionM * einheitenProMeter;
    if (e.transformModus == TransformModus::rotate)
        zeichneRotateHandle(m,
                            e.ansicht,
                            c,
                            winkelGrad,
                            std::max(bauHalbDiagonale(breiteM, tiefeM), minRadius)
                                + bauKnopfZugabe);
    else if (e.transformModus == TransformModus::scale)
        zeichneScaleHandles(m,
                            e.ansicht,
                            c,
                            e.skalierungLaeuft,
                            breiteM * einheitenProMeter,
                            tiefeM * einheitenProMeter,
                            breiteM,
                            tiefeM);
}

// The width is in drawing units, so these strokes grow with the zoom, unlike those of `pxStift`.
QPen bauStrich(QRgb farbe, double breite, Qt::PenCapStyle ende = Qt::FlatCap)
{
    return QPen(QColor::fromRgba(farbe), breite, Qt::SolidLine, ende, Qt::MiterJoin);
}

// The vertex average, where the labels of lifts and shafts sit.
QPointF bauSchwerpunkt(const QList<QPointF> &punkte)
{
    QPointF summe;
    for (const QPointF &p : punkte)
        summe += p;
    // An empty list gives the origin instead of a division by zero.
    return punkte.isEmpty() ? QPointF() : summe / static_cast<double>(punkte.size());
}

// Repeats the first point at the end unless the list already ends with it.
QPolygonF bauGeschlossen(const QList<QPointF> &punkte)
{
    QPolygonF p(punkte);
    if (!p.isEmpty() && p.first() != p.last())
        p.append(p.first());
    return p;
}

// The flight's outline: both edges half the width off the walking line, the second backwards.
QPainterPath bauTreppenUmriss(const QList<QPointF> &lauf, double breite)
{
    QList<QPointF> links, rechts;
    for (qsizetype i = 0; i < lauf.size(); ++i) {
        // The last point has no leg after it and takes the direction of the one before. The line
        // must therefore have at least two points; `zeichneTreppe` guarantees that by adding both
        // start and end.
        const QPointF d = i + 1 < lauf.size() ? lauf[i + 1] - lauf[i] : lauf[i] - lauf[i - 1];
        const double l = std::hypot(d.x(), d.y());
        // Points that coincide give no direction and are left out; the negated form also catches a
        // length that is not a number.
        if (!(l >= 0.001))
            continue;
        const QPointF n = QPointF(-d.y(), d.x()) / l * (breite / 2);
        links.append(lauf[i] + n);
        // Prepending turns the second edge round, so the joined list runs once around the flight
        // without crossing itself. A line from (0, 0) to (100, 0) with width 50 gives (0, 25),
        // (100, 25), (100, -25), (0, -25).
        rechts.prepend(lauf[i] - n);
    }
    QPainterPath pfad;
    if (links.isEmpty())
        return pfad;
    pfad.addPolygon(QPolygonF(links + rechts));
    pfad.closeSubpath();
    return pfad;
}

} // namespace

namespace architektur {

// Counts only the lines between two risers: 16 risers give 15, and one riser or fewer gives none.
int stufenLinien(int steigungen)
{
    return steigungen > 1 ? steigungen - 1 : 0;
}

// Centres of the flues, measured from the middle of the chimney. The width is cut into one part
// more than there are flues: two flues in a width of 60 sit at 60 / 3 * 1 - 30 = -10 and at +10. A
// count of zero or less gives an empty list.
QList<double> zugMitten(int anzahlZuege, double breite)
{
    QList<double> x;
    if (anzahlZuege == 1)
        x.append(0);
    for (int i = 1; anzahlZuege > 1 && i <= anzahlZuege; ++i)
        x.append(breite / (anzahlZuege + 1) * i - breite / 2);
    return x;
}

QString treppenText(TreppenRichtung r)
{
    switch (r) {
    case TreppenRichtung::aufwaerts:
        return QStringLiteral("AUF");
    case TreppenRichtung::abwaerts:
        return QStringLiteral("AB");
    case TreppenRichtung::zweiseitig:
        return QStringLiteral("AUF/AB");
    }
    return {};
}

QString schachtText(SchachtTyp t)
{
    switch (t) {
    case SchachtTyp::installation:
        return QStringLiteral("Inst");
    case SchachtTyp::lueftung:
        return QStringLiteral("L");
    case SchachtTyp::aufzug:
        return QStringLiteral("Aufz");
    case SchachtTyp::muell:
        return QStringLiteral("Müll");
    case SchachtTyp::steigleitung:
        return QStringLiteral("Stg");
    // This kind has no abbreviation and falls through to the empty text.
    case SchachtTyp::sonstig:
        break;
    }
    return {};
}

void zeichneTreppe(QPainter &m, const TreppeInstanz &t, QRgb farbe)
{
    QList<QPointF> lauf {t.antrittM * einheitenProMeter};
    for (const QPointF &p : t.zwischenpunkteM)
        lauf.append(p * einheitenProMeter);
    lauf.append(t.austrittM * einheitenProMeter);
    const double w = t.laufbreiteM * einheitenProMeter;
    // Holds the painter's state for this function, so the pens and brushes set below do not reach
    // the next element.
    const MalZustand zustand(m);
    const QPen umriss = bauStrich(farbe, 0.8);
    m.setPen(umriss);
    m.setBrush(farbeMit(farbe, 0.05));
    m.drawPath(bauTreppenUmriss(lauf, w));
    // treads, break line and arrow follow the straight line from the first to the last point
    const QPointF a = lauf.first(), d = lauf.last() - lauf.first();
    const double l = std::hypot(d.x(), d.y());
    // When start and end coincide the flight has no direction to divide by; the outline drawn
    // above is then all that shows.
    if (!(l >= 0.001))
        return;
    // `u` points up the line from start to end, `n` across it; everything below is built from
    // these two.
    const QPointF u = d / l, n(-u.y(), u.x());
    m.setBrush(Qt::NoBrush);
    const int linien = stufenLinien(t.anzahlSteigungen);
    for (int i = 1; i <= linien; ++i) {
        // With 4 risers the lines lie at 1/4, 1/2 and 3/4 of the way; start and end get none, as
        // the outline already closes them.
        const QPointF p = a + d * (static_cast<double>(i) / t.anzahlSteigungen);
        m.drawLine(QLineF(p + n * (w / 2), p - n * (w / 2)));
    }
    // The break line crosses the flight at 60 percent of its length. Its middle part jogs 5 units
    // forward on one side and 5 back on the other, which gives the zigzag.
    const QPointF mitte = a + d * 0.6;
    m.setPen(bauStrich(farbe, 1.2));
    m.drawPolyline(QPolygonF({mitte + n * (w / 2),
                              mitte + n * (0.3 * w / 2) + u * 5,
                              mitte - n * (0.3 * w / 2) - u * 5,
                              mitte - n * (w / 2)}));
    m.setPen(bauStrich(farbe, 1.2, Qt::RoundCap));
    // The arrow runs from 10 to 50 percent and so ends before the break line; its head reaches 6
    // units back and 4 to either side.
    const QPointF spitze = a + d * 0.5;
    m.drawLine(QLineF(a + d * 0.1, spitze));
    m.drawLine(QLineF(spitze, spitze - u * 6 + n * 4));
    m.drawLine(QLineF(spitze, spitze - u * 6 - n * 4));
    // A flight running to the left has an angle of π; the half turn added below makes it 2π, which
    // reads level.
    double theta = std::atan2(u.y(), u.x());
    // never upside down
    if (theta > std::numbers::pi / 2 || theta < -std::numbers::pi / 2)
        theta += std::numbers::pi;
    const QString text = treppenText(t.richtung);
    // The text is placed by its centre, so its height is needed to lift it clear of the arrow.
    const QSizeF g = textGroesseInEinheiten(text, 9, QFont::Bold);
    // the text's lower edge 2 units above the shaft as read
    const QPointF ueber(std::sin(theta) * (g.height() / 2 + 2),
                        -std::cos(theta) * (g.height() / 2 + 2));
    // 30 percent is the middle of the arrow's shaft, which spans 10 to 50.
    zeichneTextInEinheiten(m, a + d * 0.3 + ueber, theta, text, 9, QFont::Bold, farbe);
}

void zeichneSchornstein(QPainter &m, const SchornsteinInstanz &s, QRgb farbe)
{
    const MalZustand zustand(m);
    // Move first, then turn: the chimney is then drawn around the origin and rotates about its own
    // centre.
    m.translate(s.positionM * einheitenProMeter);
    m.rotate(s.rotationZGrad);
    const double b = s.aussenBreiteM * einheitenProMeter, h = s.aussenTiefeM * einheitenProMeter;
    m.setPen(bauStrich(farbe, 0.8));
    m.setBrush(farbeMit(farbe, 0.2));
    m.drawRect(QRectF(-b / 2, -h / 2, b, h));
    // From a diameter in millimetres to a radius in drawing units: 200 mm is 0.2 m, so the radius
    // is that of 0.1 m.
    const double r = s.lichterQuerschnittMm / 1000.0 * einheitenProMeter / 2;
    // Without a positive flue size only the body is drawn.
    if (r > 0) {
        m.setBrush(QColor::fromRgba(0xFFFFFFFF));
        for (double x : zugMitten(s.anzahlZuege, b))
            m.drawEllipse(QPointF(x, 0), r, r);
    }
}

void zeichneGelaender(QPainter &m, const GelaenderInstanz &g, QRgb farbe)
{
    // A railing needs at least one segment.
    if (g.punkteM.size() < 2)
        return;
    QPolygonF zug;
    for (const QPointF &p : g.punkteM)
        zug.append(p * einheitenProMeter);
    const MalZustand zustand(m);
    m.setBrush(Qt::NoBrush);
    m.setPen(bauStrich(farbe, 0.6));
    m.drawPolyline(zug);
    for (qsizetype i = 0; i + 1 < zug.size(); ++i) {
        const QPointF d = zug[i + 1] - zug[i];
        const double l = std::hypot(d.x(), d.y());
        if (!(l >= 0.001))
            continue;
        const QPointF n = QPointF(-d.y(), d.x()) / l;
        m.setPen(bauStrich(farbe, 0.6));
        // The second line runs 2 units beside the first, segment by segment; at a bend the
        // parallel pieces are not joined to each other.
        m.drawLine(QLineF(zug[i] + n * 2, zug[i + 1] + n * 2));
        if (g.typ != GelaenderTyp::stabwerk)
            continue;
        // balusters every half metre, whatever the stored spacing
        m.setPen(QPen(farbeMit(farbe, 0.5), 0.4));
        // Counting starts anew on each segment and leaves out its end: a segment of 60 units has
        // balusters at 0, 25 and 50.
        for (double t = 0; t < l; t += 25) {
            const QPointF p = zug[i] + d / l * t;
            m.drawLine(QLineF(p - n * 1.5, p + n * 1.5));
        }
    }
}

void zeichneStuetze(QPainter &m, const StuetzeInstanz &s, QRgb farbe)
{
    const MalZustand zustand(m);
    m.translate(s.positionM * einheitenProMeter);
    m.rotate(s.winkelGrad);
    const double x = s.abmessungXM * einheitenProMeter, y = s.abmessungYM * einheitenProMeter;
    m.setPen(bauStrich(farbe, 0.8));
    m.setBrush(farbeMit(farbe, 0.4));
    // Filled only by the three steel profiles; the other cross-sections draw themselves and return
    // before the path is used.
    QPainterPath profil;
    switch (s.querschnitt) {
    case StuetzenQuerschnitt::rechteckig:
        m.drawRect(QRectF(-x / 2, -y / 2, x, y));
        return;
    case StuetzenQuerschnitt::rund:
    case StuetzenQuerschnitt::rohr:
        // a round column has one diameter: its x size
        m.drawEllipse(QPointF(), x / 2, x / 2);
        if (s.querschnitt == StuetzenQuerschnitt::rohr) {
            // White over the column's fill makes the bore of the pipe: 0.35 of the size against
            // 0.5 outside leaves a wall of 0.15.
            m.setBrush(QColor::fromRgba(0xFFFFFFFF));
            m.drawEllipse(QPointF(), 0.35 * x, 0.35 * x);
        }
        return;
    case StuetzenQuerschnitt::hProfil:
        // The web lies along x, with a flange at its left and right end. The flanges stay inside
        // the box: for x = 20 and y = 10 the right one is centred at 9.25, is 1.5 wide and so ends
        // at 10.
        profil.addRect(QRectF(-x / 2, -0.075 * x, x, 0.15 * x));
        for (double seite : {-1.0, 1.0})
            profil.addRect(QRectF(seite * (x / 2 - 0.075 * y) - 0.075 * y, -y / 2, 0.15 * y, y));
        break;
    case StuetzenQuerschnitt::iProfil:
        // Here the web stands along y and the flanges lie across its two ends, over the full x
        // size.
        profil.addRect(QRectF(-0.075 * x, -y / 2, 0.15 * x, y));
        for (double seite : {-1.0, 1.0})
            profil.addRect(QRectF(-x / 2, seite * (y / 2 - 0.075 * y) - 0.075 * y, x, 0.15 * y));
        break;
    case StuetzenQuerschnitt::lProfil: {
        // Both legs share one thickness, taken from the shorter side: 10 by 20 gives 2. They meet
        // in the corner where x and y are smallest.
        const double t = 0.2 * std::min(x, y);
        profil.addPolygon(QPolygonF({{-x / 2, -y / 2},
                                     {x / 2, -y / 2},
                                     {x / 2, -y / 2 + t},
                                     {-x / 2 + t, -y / 2 + t},
                                     {-x / 2 + t, y / 2},
                                     {-x / 2, y / 2}}));
        profil.closeSubpath();
        break;
    }
    }
    m.drawPath(profil);
}

void zeichneAufzug(QPainter &m, const AufzugInstanz &a, QRgb farbe)
{
    // The polygon is already in drawing units and is not scaled, unlike the metre positions of
    // stairs, chimneys and columns.
    const QList<QPointF> &p = a.schachtPolygon;
    if (p.size() < 3)
        return;
    const MalZustand zustand(m);
    m.setPen(bauStrich(farbe, 0.8));
    m.setBrush(farbeMit(farbe, 0.06));
    m.drawPolygon(QPolygonF(p));
    // The crossed lines are the diagonals of the bounding box, not of the polygon itself.
    const QRectF box = QPolygonF(p).boundingRect();
    m.drawLine(QLineF(box.topLeft(), box.bottomRight()));
    m.drawLine(QLineF(box.bottomLeft(), box.topRight()));
    // The door's edge is optional, and its index is checked against the polygon before use. Edge i
    // runs from point i to the next, and the last edge back to point 0.
    if (a.tuerKanteIndex && *a.tuerKanteIndex >= 0 && *a.tuerKanteIndex < p.size()) {
        const QPointF von = p[*a.tuerKanteIndex];
        const QPointF bis = p[(*a.tuerKanteIndex + 1) % p.size()];
        const double l = QLineF(von, bis).length();
        if (l > 0.01) {
            const QPointF mitte = (von + bis) / 2, e = (bis - von) / l;
            // The door is a white stroke over the middle half of its edge: a quarter of the length
            // to either side of the centre, so 40 units on an edge of 80. It must follow the
            // outline, which it covers with its greater width.
            m.setPen(QPen(QColor::fromRgba(0xFFFFFFFF), 2));
            m.drawLine(QLineF(mitte - e * (l / 4), mitte + e * (l / 4)));
        }
    }
    zeichneTextInEinheiten(m, bauSchwerpunkt(p), 0, QStringLiteral("L"), 18, QFont::Bold, farbe);
}

void zeichneSchacht(QPainter &m, const SchachtInstanz &s, QRgb farbe)
{
    const QList<QPointF> &p = s.polygon;
    if (p.size() < 3)
        return;
    const MalZustand zustand(m);
    QPainterPath umriss;
    umriss.addPolygon(bauGeschlossen(p));
    umriss.closeSubpath();
    m.fillPath(umriss, farbeMit(farbe, 0.08));
    const QRectF box = QPolygonF(p).boundingRect();
    // A shaft under one unit wide or high gets no hatching, only fill, outline and text.
    if (box.width() >= 1 && box.height() >= 1) {
        // This inner scope ends the clip before the outline is drawn; otherwise the outer half of
        // that stroke would be cut off.
        const MalZustand schraffur(m);
        m.setClipPath(umriss);
        m.setPen(QPen(farbeMit(farbe, 0.4), 0.4));
        const double h = box.height();
        // The lines fall at 45°, 5 units apart, each moving as far sideways as the box is high.
        // They must start one height left of the box to fill its lower left corner; what lies
        // outside is clipped.
        for (double x = box.left() - h; x < box.right() + h; x += 5)
            m.drawLine(QLineF(x, box.top(), x + h, box.bottom()));
    }
    m.setPen(bauStrich(farbe, 0.7));
    m.setBrush(Qt::NoBrush);
    m.drawPath(umriss);
    zeichneTextInEinheiten(m, bauSchwerpunkt(p), 0, schachtText(s.typ), 11, QFont::Bold, farbe);
}

} // namespace architektur

// Draws furniture, then sanitary objects, then the grips of selected furniture. Without `stempel`
// each piece is painted directly; without `projektion` each piece of furniture is drawn as its
// symbol, even if it has a model.
void zeichneMoebelUndSanitaer(QPainter &m,
                              const PlanEingabe &e,
                              StempelSpeicher *stempel,
                              moebelprojektion::Projektion *projektion)
{
    const auto moebel = e.auswahl.id(ElementArt::moebel);
    const auto sanitaer = e.auswahl.id(ElementArt::sanitaer);
    for (const MoebelInstanz &k : e.etage.moebel) {
        const QRgb farbe = bauFarbe(moebel, k.id);
        const auto modell = e.moebelModelle.constFind(k.id);
        // The model counts only if a projection was passed and the entry holds a mesh; otherwise
        // `mit` stays null and the symbol is drawn.
        const MoebelModell *mit =
            projektion && modell != e.moebelModelle.cend() && modell->mesh ? &*modell : nullptr;
        // the model's outline, or the symbol where it gives none (too many triangles, no face
        // seen from above); the same key always gives the same of the two
        const auto zeichne = [&](QPainter &p) {
            if (!mit
                || !projektion->zeichneDraufsicht(p,
                                                  mit->schluessel,
                                                  *mit->mesh,
                                                  k.positionM,
                                                  k.winkelGrad,
                                                  k.breiteM,
                                                  k.tiefeM,
                                                  farbe,
                                                  moebel == k.id ? bauModellStrichAuswahl
                                                                 : bauModellStrich))
                moebelsymbol::zeichneMoebel(p, k, farbe);
        };
        if (!stempel) {
            zeichne(m);
            continue;
        }
        // Key and box are built from the size, so a piece whose size is not finite is skipped
        // here; the direct path above makes no such test.
        if (!std::isfinite(k.breiteM) || !std::isfinite(k.tiefeM))
            continue;
        StempelSchluessel schluessel = moebelsymbol::stempelSchluessel(k, farbe);
        if (mit) {
            // the kind still counts: it decides the symbol drawn when the model gives no outline
            schluessel = StempelSchluessel("moebelmodell");
            // The position is left out, so equal pieces in different places have the same key. The
            // stroke width needs no entry of its own: it depends on the selection, and so does the
            // colour, which is in the key.
            schluessel << mit->schluessel << static_cast<double>(mit->mesh->serie.wert())
                       << static_cast<double>(k.typ) << k.breiteM << k.tiefeM << k.winkelGrad
                       << static_cast<double>(farbe);
        }
        // The store gets the place and the extent separately from the key, and the same drawing
        // function that the direct path uses.
        stempel->zeichne(m,
                         std::move(schluessel),
                         k.positionM * einheitenProMeter,
                         moebelsymbol::huelle(k),
                         zeichne);
    }
    for (const SanitaerInstanz &k : e.etage.sanitaer) {
        moebelsymbol::zeichneSanitaer(m, k, bauFarbe(sanitaer, k.id));
        if (sanitaer == k.id)
            bauGriffe(m, e, k.positionM, k.winkelGrad, k.breiteM, k.tiefeM, bauKnopfMinMoebel);
    }
    // A second pass, so that the grips lie over all furniture and sanitary objects and not under
    // pieces later in the list.
    for (const MoebelInstanz &k : e.etage.moebel)
        if (moebel == k.id) {
            bauGriffe(m, e, k.positionM, k.winkelGrad, k.breiteM, k.tiefeM, bauKnopfMinMoebel);
            break;
        }
}

void zeichneArchitekturElemente(QPainter &m, const PlanEingabe &e)
{
    // Kinds without a plan painter are passed over.
    for (const ElementArtZeile &art : elementArten())
        if (art.planMaler)
            art.planMaler(m, e);
}

void zeichneSchaechte(QPainter &m, const PlanEingabe &e)
{
    const auto auswahl = e.auswahl.id(ElementArt::schacht);
    for (const SchachtInstanz &s : e.etage.schaechte)
        architektur::zeichneSchacht(m, s, bauFarbe(auswahl, s.id));
}

void zeichneStuetzen(QPainter &m, const PlanEingabe &e)
{
    const auto auswahl = e.auswahl.id(ElementArt::stuetze);
    // Columns come from three lists, and one selected id is compared across all of them. The grips
    // follow their column at once, so a column later in the order can lie over them.
    for (const QList<StuetzeInstanz> *liste :
         {&e.etage.stuetzen, &e.gebaeudeStuetzen, &e.grundstueckStuetzen})
        for (const StuetzeInstanz &s : *liste) {
            architektur::zeichneStuetze(m, s, bauFarbe(auswahl, s.id));
            if (auswahl == s.id)
                bauGriffe(m,
                          e,
                          s.positionM,
                          s.winkelGrad,
                          s.abmessungXM,
                          s.abmessungYM,
                          bauKnopfMinBauteil);
        }
}

void zeichneAufzuege(QPainter &m, const PlanEingabe &e)
{
    const auto auswahl = e.auswahl.id(ElementArt::aufzug);
    for (const AufzugInstanz &a : e.etage.aufzuege)
        architektur::zeichneAufzug(m, a, bauFarbe(auswahl, a.id));
}

void zeichneTreppen(QPainter &m, const PlanEingabe &e)
{
    const auto auswahl = e.auswahl.id(ElementArt::treppe);
    for (const TreppeInstanz &t : e.etage.treppen)
        architektur::zeichneTreppe(m, t, bauFarbe(auswahl, t.id));
}

void zeichneSchornsteine(QPainter &m, const PlanEingabe &e)
{
    const auto auswahl = e.auswahl.id(ElementArt::schornstein);
    for (const SchornsteinInstanz &s : e.etage.schornsteine) {
        architektur::zeichneSchornstein(m, s, bauFarbe(auswahl, s.id));
        // The scale squares take the outer size, so the flues have no part in it.
        if (auswahl == s.id)
            bauGriffe(m,
                      e,
                      s.positionM,
                      s.rotationZGrad,
                      s.aussenBreiteM,
                      s.aussenTiefeM,
                      bauKnopfMinBauteil);
    }
}

void zeichneGelaender(QPainter &m, const PlanEingabe &e)
{
    const auto auswahl = e.auswahl.id(ElementArt::gelaender);
    for (const GelaenderInstanz &g : e.etage.gelaender)
        architektur::zeichneGelaender(m, g, bauFarbe(auswahl, g.id));
}

void zeichneBrandschutzSymbole(QPainter &m, const PlanEingabe &e, StempelSpeicher *stempel)
{
    const Ansicht &a = e.ansicht;
    for (const BrandschutzSymbolInstanz &s : e.etage.brandschutzSymbole) {
        // Shared by the stamp and the direct path, so both give the same sign.
        const auto zeichne = [&](QPainter &p) {
            zeichneBrandschutzSymbol(p, s, einheitenProMeter, e.piktogramme);
        };
        const double seite = s.groesseM * einheitenProMeter;
        // A size or angle that is not finite cannot serve as key or box; such a sign is painted
        // directly instead of being left out.
        if (stempel && std::isfinite(seite) && std::isfinite(s.drehungGrad)) {
            // the sign's box turned by any angle, and the count badge beyond its corner
            double r = seite * std::numbers::sqrt2 / 2;
            // The badge reaches as far as its centre's distance plus its radius; the box grows
            // only if that exceeds the sign's own half diagonal.
            if (const auto plakette = zaehlPlakette(s.anzahl, seite))
                r = std::max(
                    r, std::hypot(plakette->mitte.x(), plakette->mitte.y()) + plakette->radius);
            // A margin beyond the computed reach, part of it in proportion to the sign and part in
            // pixels.
            r += seite / 8 + a.px(2);
            // The number of loaded pictures belongs in the key: when it changes, stamps made with
            // the fallback no longer match. The value -1 tells a missing picture cache from an
            // empty one.
            StempelSchluessel k("brandschutz");
            // a sign is drawn as its fallback until the pictures have loaded
            k << static_cast<double>(s.symbol) << s.drehungGrad << seite
              << static_cast<double>(s.anzahl)
              << (e.piktogramme ? static_cast<double>(e.piktogramme->anzahl()) : -1.0);
            stempel->zeichne(
                m, std::move(k), s.positionM * einheitenProMeter, {-r, -r, 2 * r, 2 * r}, zeichne);
        } else {
            zeichne(m);
        }
        // The selection frame is not part of the stamp, so selecting a sign leaves its key
        // unchanged.
        if (!e.auswahl.ist(ElementArt::brandschutzSymbol, s.id))
            continue;
        // A sign of 0.5 m gets a frame of 0.6 m. The frame is centred on the sign but does not
        // turn with it.
        const double rahmen = bauSchildRahmen * s.groesseM * einheitenProMeter;
        const QPointF p = s.positionM * einheitenProMeter;
        m.setPen(pxStift(a, bauAuswahl, 1, 2));
        m.setBrush(Qt::NoBrush);
        m.drawRect(QRectF(p - QPointF(rahmen / 2, rahmen / 2), QSizeF(rahmen, rahmen)));
    }
}

} // namespace plan
