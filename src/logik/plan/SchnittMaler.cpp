/*
 * Paints a vertical section through a floor, a building or a whole plot onto a QPainter. After
 * rejecting an unusable scale, the painter moves into drawing units, lays down grid and ground
 * line, and lets the first entry of a mode table whose gate accepts the input draw the content;
 * selection, dimensions and height axis follow on top. Heights are negative upwards at 50 units
 * per metre, while sizes passed through the view's px() keep their size on screen. A second entry
 * point paints the same picture into a reused image on a pool thread and copies it over when the
 * target's pixels line up exactly.
 */
#include "logik/plan/SchnittMaler.h"

#include "kern/Zahl.h"
#include "logik/plan/AnnotationsMaler.h"
#include "logik/plan/BemassungRenderer.h"
#include "logik/plan/Beschriftung.h"
#include "logik/plan/ElementArten.h"
#include "logik/plan/MalHilfen.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/PoolFaden.h"
#include "logik/plan/SchnittProfile.h"
#include "logik/plan/Strichler.h"
#include "models/zeichnen/ElementArt.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

// The base colours are opaque; see-through variants are mixed where they are used, by handing an
// alpha fraction to farbeMit, mitAlpha or pxStift.
constexpr QRgb schnittRaum = 0xFFF39C12;
constexpr QRgb schnittAkzent = 0xFF00ACC1;
constexpr QRgb schnittPetrol = 0xFF00838F;
constexpr QRgb schnittGruen = 0xFF2ECC71;
constexpr QRgb schnittRot = 0xFFE74C3C;
constexpr QRgb schnittGrau = 0xFF95A5B5;
constexpr QRgb schnittWeiss = 0xFFFFFFFF;
constexpr QRgb schnittGrund = 0xFF0E1117;
// Openings are cut out of what lies behind them with the canvas's own dark.
constexpr QRgb schnittOeffnungGrund = 0xFF1A1F2E;
// The same fallback that effRaumHoeheM documents for a floor without a height. Changing one
// without the other makes the drawn ceiling differ from the height worked out there.
constexpr double schnittStandardHoeheM = 2.8;
// The work plane of a room, 0.85 m above its floor, drawing units.
constexpr double schnittNutzebene = 42.5;
// A label moves down at most this often before it stays where it is.
constexpr int schnittStaffelVersuche = 40;
// The terrain of a plot reaches this far beyond each building, screen pixels.
constexpr double schnittGelaendeUeberstandPx = 30;

// Returns a positive length, so callers negate it to get the ceiling's y: without a height of its
// own a floor gives 2.8 × 50 = 140, and its ceiling lies at y = -140.
double schnittRaumHoehe(const SchnittEingabe &e)
{
    return e.geometrie.raumHoeheM.value_or(schnittStandardHoeheM) * einheitenProMeter;
}

// Gives the smallest and largest projection of the points on the section axis. The list must not
// be empty, because the first point seeds both ends; callers test for that or for three points
// beforehand. Points that project onto one spot give lo equal to hi.
std::pair<double, double> schnittBb(const QList<QPointF> &punkte, schnitt::Richtung r)
{
    double lo = schnitt::projiziere(punkte.first(), r), hi = lo;
    for (const QPointF &p : punkte) {
        lo = std::min(lo, schnitt::projiziere(p, r));
        hi = std::max(hi, schnitt::projiziere(p, r));
    }
    return {lo, hi};
}

// A label centred on a point: 10 px, weight 600.
void schnittLabel(QPainter &m, const Ansicht &a, const QPointF &mitte, const QString &text, QRgb f)
{
    zeichneText(m, a, mitte, 0, text, TextStil {10, QFont::DemiBold, f});
}

// The four sides of a rectangle dashed, each starting with a dash at its corner.
void schnittGestricheltesRechteck(
    QPainter &m, const QRectF &r, const QPen &stift, double strich, double luecke)
{
    m.setPen(stift);
    for (const QLineF &seite : {QLineF(r.topLeft(), r.topRight()),
                                QLineF(r.topRight(), r.bottomRight()),
                                QLineF(r.bottomRight(), r.bottomLeft()),
                                QLineF(r.bottomLeft(), r.topLeft())}) {
        // Written as a negation so that a NaN length is skipped as well as a side shorter than
        // half a unit.
        if (!(seite.length() >= 0.5))
            continue;
        // Dashes are cut per side instead of running around the outline, which is what lets the
        // pattern begin afresh at a corner.
        const QList<QLineF> teile = striche(seite.p1(), seite.p2(), strich, luecke);
        if (!teile.isEmpty())
            m.drawLines(teile);
    }
}

// A dot with an upward and a downward chevron: something here can be dragged up and down.
void schnittHochRunterGriff(QPainter &m, const Ansicht &a, const QPointF &c, QRgb farbe)
{
    m.setPen(Qt::NoPen);
    m.setBrush(QColor::fromRgba(farbe));
    m.drawEllipse(c, a.px(7), a.px(7));
    const double s = a.px(3);
    m.setPen(pxStift(a, schnittWeiss, 1, 1.2));
    // v = -1 gives the upper chevron and v = 1 the lower one. The tip lies s away from the centre
    // and the arms end at 0.4 s on the same side, so both point outwards.
    for (const double v : {-1.0, 1.0}) {
        const QPointF spitze(c.x(), c.y() + v * s);
        m.drawLine(QLineF(spitze, QPointF(c.x() - 0.6 * s, c.y() + v * 0.4 * s)));
        m.drawLine(QLineF(spitze, QPointF(c.x() + 0.6 * s, c.y() + v * 0.4 * s)));
    }
}

void schnittRaster(QPainter &m, const Ansicht &a, const QSizeF &g)
{
    // Undoes the view's translate and scale for the surface's corners, giving the visible area in
    // drawing units. With offset -130 and scale 1 the left edge is at 130.
    const double links = -a.offset.x() / a.scale, oben = -a.offset.y() / a.scale;
    const double rechts = (g.width() - a.offset.x()) / a.scale;
    const double unten = (g.height() - a.offset.y()) / a.scale;
    for (const auto &[schritt, anteil, breite] :
         {std::tuple {5.0, 0.03, 0.5}, std::tuple {50.0, 0.08, 1.0}}) {
        // The fine grid is dropped once its lines would stand closer than 4 screen pixels, which
        // happens below scale 0.8. The 50-unit metre grid is drawn at any scale.
        if (schritt < 50 && !(schritt * a.scale >= 4))
            continue;
        // Rounding to multiples of the step keeps the lines fixed to the drawing's origin while
        // the view is panned, and one step more on both sides covers the edges. A left edge at 130
        // with step 50 gives 100 - 50 = 50.
        const double x0 = std::floor(links / schritt) * schritt - schritt;
        const double x1 = std::ceil(rechts / schritt) * schritt + schritt;
        const double y0 = std::floor(oben / schritt) * schritt - schritt;
        const double y1 = std::ceil(unten / schritt) * schritt + schritt;
        QList<QLineF> linien;
        for (double x = x0; x <= x1; x += schritt)
            linien.append(QLineF(x, y0, x, y1));
        for (double y = y0; y <= y1; y += schritt)
            linien.append(QLineF(x0, y, x1, y));
        m.setPen(QPen(farbeMit(schnittWeiss, anteil), a.px(breite)));
        m.drawLines(linien);
    }
}

void schnittBodenLinie(QPainter &m, const Ansicht &a)
{
    m.setPen(pxStift(a, schnittGrau, 0.5, 2));
    m.drawLine(QLineF(-500, 0, 5000, 0));
}

void schnittHoehenAchse(QPainter &m, const Ansicht &a)
{
    const TextStil stil {9, QFont::Normal, mitAlpha(schnittGrau, 0.5)};
    // The scale counts from y = 0, not from a building's own base line: the 3 m mark sits at -150
    // even where a building stands on raised terrain.
    for (int i = 0; i <= 5; ++i) {
        const QString text = QString::number(i) + u"m"_s;
        const double b = a.px(textGroessePx(text, stil).width());
        zeichneText(m,
                    a,
                    QPointF((-a.offset.x() - 32) / a.scale + b / 2, -i * einheitenProMeter),
                    0,
                    text,
                    stil);
    }
}

// The result points into the input's own room list, so it is valid only as long as that list lives
// unchanged. Without a single room chosen it holds all rooms; an id that matches none gives an
// empty list, which schnittSilhouetten treats as a floor without rooms.
QList<const schnitt::Raum *> schnittRaumListe(const SchnittEingabe &e)
{
    QList<const schnitt::Raum *> liste;
    for (const schnitt::Raum &r : e.geometrie.raeume)
        if (!e.geometrie.einzelraumId || r.id == *e.geometrie.einzelraumId)
            liste.append(&r);
    return liste;
}

void schnittOeffnung(QPainter &m,
                     const SchnittEingabe &e,
                     const QList<QPointF> &punkte,
                     const WandOeffnung &o)
{
    const Ansicht &a = e.ansicht;
    const double h = schnittRaumHoehe(e);
    // Only the opening's centre is projected. Its width is laid out in full around that point, so
    // 1 m spans 25 units to either side whatever the angle of the wall.
    const double x = schnitt::oeffnungProjX(punkte, o, e.geometrie.richtung);
    const double w = o.breiteM * einheitenProMeter / 2;
    const double links = x - w, rechts = x + w;
    switch (o.typ) {
    case WandOeffnungsTyp::durchbruch: {
        m.setPen(Qt::NoPen);
        m.setBrush(farbeMit(schnittRot, 0.12));
        m.drawRect(QRectF(QPointF(links, -h), QPointF(rechts, 0)));
        m.setPen(pxStift(e.ansicht, schnittRot, 0.5, 0.8));
        for (double y = -h; y <= 0; y += 15)
            m.drawLine(QLineF(links, y, rechts, y + 7.5));
        break;
    }
    case WandOeffnungsTyp::fenster: {
        // Sill and window height add up to the upper edge: a sill of 0.9 m and a height of 1.2 m
        // give a top at y = -105 and a bottom at y = -45.
        const double oben = -(o.bruestungshoeheM + o.fensterhoeheM) * einheitenProMeter;
        const double unten = -o.bruestungshoeheM * einheitenProMeter;
        const QRectF r(QPointF(links, oben), QPointF(rechts, unten));
        m.setPen(Qt::NoPen);
        // The opaque fill comes first and hides the lines behind the window. With the tint alone
        // they would shine through.
        m.setBrush(QColor::fromRgba(schnittOeffnungGrund));
        m.drawRect(r);
        m.setBrush(farbeMit(schnittAkzent, 0.18));
        m.drawRect(r);
        m.setPen(pxStift(a, schnittAkzent, 0.9, 1.5));
        m.setBrush(Qt::NoBrush);
        m.drawRect(r);
        m.setPen(pxStift(a, schnittAkzent, 0.45, 0.8));
        m.drawLine(QLineF(links, (oben + unten) / 2, rechts, (oben + unten) / 2));
        m.drawLine(QLineF(x, oben, x, unten));
        schnittLabel(m,
                     a,
                     QPointF(x, unten + a.px(6)),
                     zahl::mitEinheit(o.bruestungshoeheM, 2, u"m"_s),
                     schnittAkzent);
        break;
    }
    case WandOeffnungsTyp::tuer: {
        const double t = o.tuerhoeheM * einheitenProMeter;
        m.setPen(Qt::NoPen);
        m.setBrush(QColor::fromRgba(schnittOeffnungGrund));
        m.drawRect(QRectF(QPointF(links, -t), QPointF(rechts, 0)));
        // The leaf's inset is 4 pixels, but at most 12 % of half the width, so a narrow door or a
        // zoomed-out view keeps a visible leaf. For a door 0.9 m wide w is 22.5, and at scale 1
        // the inset is 2.7 instead of 4.
        const double i = std::min(0.12 * w, a.px(4));
        const QRectF blatt(QPointF(links + i, -t + i), QPointF(rechts - i, 0));
        m.setPen(pxStift(a, schnittAkzent, 1, 1.2));
        m.setBrush(farbeMit(schnittAkzent, 0.55));
        m.drawRect(blatt);
        const double mitte = (-t + i) / 2;
        m.drawLine(QLineF(links + i, mitte, rechts - i, mitte));
        m.setPen(Qt::NoPen);
        m.setBrush(QColor::fromRgba(0xFFFFD54F));
        // The handle sits 52.5 units, or 1.05 m, above the floor. Since heights are negative, max
        // picks the lower of the two positions, which keeps the handle under the top edge of a
        // very low door.
        m.drawEllipse(
            QPointF(rechts - i - std::min(0.18 * w, a.px(6)), std::max(-t + a.px(4), -52.5)),
            a.px(2.5),
            a.px(2.5));
        m.setPen(pxStift(a, schnittAkzent, 1, 3, Qt::FlatCap));
        m.drawLine(QLineF(links, 0, links, -t));
        m.drawLine(QLineF(rechts, 0, rechts, -t));
        m.drawLine(QLineF(links, -t, rechts, -t));
        m.drawLine(QLineF(links, 0, rechts, 0));
        break;
    }
    }
}

void schnittOeffnungsAuswahl(QPainter &m,
                             const SchnittEingabe &e,
                             const QList<QPointF> &punkte,
                             const WandOeffnung &o)
{
    const Ansicht &a = e.ansicht;
    const double x = schnitt::oeffnungProjX(punkte, o, e.geometrie.richtung);
    const double w = o.breiteM * einheitenProMeter / 2;
    // The starting values, from ceiling to floor, stand for a breakthrough; doors and windows
    // replace them below. These edges repeat the ones schnittOeffnung draws, so a change to either
    // has to be made in both or the frame slips off its opening.
    double oben = -schnittRaumHoehe(e), unten = 0;
    if (o.typ == WandOeffnungsTyp::tuer) {
        oben = -o.tuerhoeheM * einheitenProMeter;
    } else if (o.typ == WandOeffnungsTyp::fenster) {
        oben = -(o.bruestungshoeheM + o.fensterhoeheM) * einheitenProMeter;
        unten = -o.bruestungshoeheM * einheitenProMeter;
    }
    const QRectF r(QPointF(x - w, oben), QPointF(x + w, unten));
    const double d = a.px(3);
    m.setPen(Qt::NoPen);
    m.setBrush(farbeMit(schnittGruen, 0.18));
    m.drawRect(r.adjusted(-d, -d, d, d));
    schnittGestricheltesRechteck(m, r, pxStift(a, schnittGruen, 1, 3), a.px(8), a.px(4));
    const auto griff = [&](const QPointF &p, double rPx, QRgb f) {
        m.setPen(pxStift(a, schnittWeiss, 1, 1.5));
        m.setBrush(QColor::fromRgba(f));
        m.drawEllipse(p, a.px(rPx), a.px(rPx));
    };
    // A window gets two extra grips, on its upper edge and on its sill, as both heights are values
    // of its own. The grip in the middle is drawn for all three types.
    if (o.typ == WandOeffnungsTyp::fenster) {
        griff(QPointF(x, oben), 8, schnittGruen);
        griff(QPointF(x, unten), 8, schnittGruen);
    }
    griff(QPointF(x, (oben + unten) / 2), 7, schnittRaum);
}

void schnittSilhouetten(QPainter &m, const SchnittEingabe &e, const QList<const schnitt::Raum *> &r)
{
    const Ansicht &a = e.ansicht;
    const schnitt::Richtung richtung = e.geometrie.richtung;
    const double h = schnittRaumHoehe(e);
    // Building outlines stand in for missing rooms: as soon as one room is listed they are left
    // out, even if the room layer itself is hidden.
    if (e.sichtbar(Ebene::gebaeude) && r.isEmpty())
        for (const Umriss &g : e.gebaeudeUmrisse) {
            if (g.punkte.isEmpty())
                continue;
            const auto [lo, hi] = schnittBb(g.punkte, richtung);
            m.setPen(pxStift(a, schnittPetrol, 0.7, 1.5));
            m.setBrush(Qt::NoBrush);
            m.drawRect(QRectF(QPointF(lo, -h), QPointF(hi, 0)));
            schnittLabel(m, a, QPointF((lo + hi) / 2, -h - a.px(14)), g.bezeichnung, schnittPetrol);
        }
    if (e.sichtbar(Ebene::raum)) {
        // Shared by all rooms of this pass. Rooms lying behind one another project onto the same
        // stretch, and this list is how a later name learns which places are taken; the first room
        // in the list keeps the middle.
        QList<QRectF> platziert;
        const TextStil nameStil {10, QFont::DemiBold, schnittRaum};
        for (const schnitt::Raum *raum : r) {
            if (raum->punkte.isEmpty())
                continue;
            const auto [lo, hi] = schnittBb(raum->punkte, richtung);
            m.setPen(pxStift(a, schnittRaum, 0.8, 1.5));
            m.setBrush(Qt::NoBrush);
            m.drawRect(QRectF(QPointF(lo, -h), QPointF(hi, 0)));
            m.setPen(pxStift(a, schnittGruen, 0.5, 1));
            m.drawLine(QLineF(lo, -schnittNutzebene, hi, -schnittNutzebene));
            const QString name = e.raumNamen.value(raum->id);
            if (!name.isEmpty()) {
                const QSizeF g = textGroessePx(name, nameStil);
                // Text is measured in screen pixels while placing happens in drawing units, so the
                // size is converted first. Spacing therefore adapts to the zoom.
                const QRectF platz = gestaffelt(platziert,
                                                QSizeF(a.px(g.width()), a.px(g.height())),
                                                QPointF((lo + hi) / 2, -h / 2),
                                                a.px(2));
                zeichneText(m, a, platz.center(), 0, name, nameStil);
            }
            for (const WandOeffnung &o : e.geometrie.raumOeffnungen.value(raum->id)) {
                if (!schnitt::oeffnungIstSichtbar(e.geometrie, o, raum->punkte))
                    continue;
                schnittOeffnung(m, e, raum->punkte, o);
                // The reference includes the room's id, so an opening is framed only under the
                // room through which it was selected, even if its id turns up under another room
                // too.
                if (e.auswahl.von(ElementArt::oeffnung)
                    == ElementRef {ElementArt::oeffnung, o.id, raum->id})
                    schnittOeffnungsAuswahl(m, e, raum->punkte, o);
            }
        }
    }
    if (e.sichtbar(Ebene::zone))
        for (const Umriss &z : e.zonenUmrisse) {
            if (z.punkte.isEmpty())
                continue;
            const auto [lo, hi] = schnittBb(z.punkte, richtung);
            m.setPen(pxStift(a, schnittRot, 0.6, 1));
            m.setBrush(farbeMit(schnittRot, 0.1));
            m.drawRect(QRectF(QPointF(lo, -h), QPointF(hi, 0)));
        }
}

void schnittDeckenLinie(QPainter &m, const SchnittEingabe &e, const QList<const schnitt::Raum *> &r)
{
    // Tests whether a list of floors is set, not whether it has entries. A building with an empty
    // list falls through to the single-floor mode, and this return keeps it from getting a ceiling
    // to drag.
    if (e.geometrie.gebaeudeEtagen)
        return;
    // Starting with an inverted, infinite range lets the first usable room set both ends. If no
    // room has three points x0 stays infinite, and the check below leaves without drawing.
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0;
    for (const schnitt::Raum *raum : r)
        if (raum->punkte.size() >= 3) {
            const auto [lo, hi] = schnittBb(raum->punkte, e.geometrie.richtung);
            x0 = std::min(x0, lo);
            x1 = std::max(x1, hi);
        }
    if (!std::isfinite(x0))
        return;
    const Ansicht &a = e.ansicht;
    const double y = -schnittRaumHoehe(e);
    const bool aktiv = e.deckeWirdGezogen;
    m.setPen(aktiv ? pxStift(a, schnittGruen, 1, 3) : pxStift(a, schnittAkzent, 0.3, 1.5));
    m.drawLine(QLineF(x0, y, x1, y));
    schnittHochRunterGriff(m, a, QPointF((x0 + x1) / 2, y), aktiv ? schnittGruen : schnittAkzent);
    if (!aktiv)
        return;
    // Turns the line's y back into metres: y = -140 gives 140 / 50 = 2.8. The value shown thus
    // follows the line that is drawn.
    const QString text = zahl::mitEinheit(-y / einheitenProMeter, 2, u"m"_s);
    const TextStil stil {12, QFont::DemiBold, schnittGruen, schnittGrund};
    const double b = a.px(textGroessePx(text, stil).width());
    // zeichneText centres on the point it is given, so half the text's width is added to make the
    // label start 11 pixels right of the grip's centre, clear of its 7 pixel radius.
    zeichneText(m, a, QPointF((x0 + x1) / 2 + a.px(11) + b / 2, y), 0, text, stil);
}

void einzelneEtage(QPainter &m, const SchnittEingabe &e, const QSizeF &)
{
    const QList<const schnitt::Raum *> r = schnittRaumListe(e);
    schnittSilhouetten(m, e, r);
    const double hoeheM = e.geometrie.raumHoeheM.value_or(schnittStandardHoeheM);
    if (e.etage)
        zeichneArchitekturProfile(m, e, *e.etage, 0);
    zeichneMoebelProfile(m, e, e.geometrie.moebel, e.geometrie.sanitaer, 0, RaumFilter::an);
    zeichneLeuchtenProfile(m, e, e.geometrie.leuchten, 0, hoeheM, RaumFilter::an);
    if (e.lichtkegelSichtbar)
        zeichneLichtkegel(m, e, e.geometrie.leuchten, hoeheM);
    schnittDeckenLinie(m, e, r);
}

struct SchnittAusdehnung
{
    double minX = 0;
    double maxX = 0;
};

// An empty result means that nothing has a usable outline; both callers then draw no stack at all,
// not even a name.
std::optional<SchnittAusdehnung> schnittEtagenAusdehnung(const QList<EtageModel> &etagen,
                                                         const QList<CanvasPolygon> &ersatz,
                                                         schnitt::Richtung r)
{
    const auto weite = schnitt::etagenAusdehnung(etagen, ersatz, r);
    if (!weite)
        return std::nullopt;
    return SchnittAusdehnung {weite->first, weite->second};
}

void schnittOeffnungImStapel(QPainter &m,
                             const SchnittEingabe &e,
                             const RaumModel &raum,
                             const WandOeffnung &o,
                             double unten,
                             double oben)
{
    const qsizetype n = raum.polygon.size();
    if (n < 2)
        return;
    // Brings any edge index into the range 0 to n - 1, negative ones included, since % keeps the
    // sign in C++. With four corners -1 becomes 3 and 5 becomes 1.
    const qsizetype i = ((o.kanteIndex % n) + n) % n;
    const QPointF p0 = raum.polygon[i], p1 = raum.polygon[(i + 1) % n];
    const double l = QLineF(p0, p1).length();
    // An edge shorter than one unit gives no dependable direction and could make the division
    // below a division by zero. The negated form rejects NaN too.
    if (!(l >= 1))
        return;
    // Walks from the edge's first corner along its unit direction. On an edge from (0, 0) to (200,
    // 0) a position of 1.5 m lands at (75, 0), which is the opening's centre.
    const QPointF p = p0 + (p1 - p0) / l * o.positionEntlangM * einheitenProMeter;
    const double x = schnitt::projiziere(p, e.geometrie.richtung);
    const double w = o.breiteM * einheitenProMeter / 2;
    m.setPen(Qt::NoPen);
    switch (o.typ) {
    case WandOeffnungsTyp::durchbruch:
        m.setBrush(farbeMit(schnittRot, 0.3));
        m.drawRect(QRectF(QPointF(x - w, oben), QPointF(x + w, unten)));
        break;
    case WandOeffnungsTyp::fenster:
        m.setBrush(farbeMit(schnittAkzent, 0.5));
        m.drawRect(QRectF(
            QPointF(x - w, unten - (o.bruestungshoeheM + o.fensterhoeheM) * einheitenProMeter),
            QPointF(x + w, unten - o.bruestungshoeheM * einheitenProMeter)));
        break;
    case WandOeffnungsTyp::tuer: {
        const QRectF r(QPointF(x - w, unten - o.tuerhoeheM * einheitenProMeter),
                       QPointF(x + w, unten));
        m.setBrush(QColor::fromRgba(schnittOeffnungGrund));
        m.drawRect(r);
        m.setPen(pxStift(e.ansicht, schnittAkzent, 1, 2.5));
        m.setBrush(farbeMit(schnittAkzent, 0.55));
        m.drawRect(r);
        break;
    }
    }
}

// A building's floors stacked upwards from `basis` in list order; the height stacked.
double schnittStapel(QPainter &m,
                     const SchnittEingabe &e,
                     const QList<EtageModel> &etagen,
                     const SchnittAusdehnung &aus,
                     double basis)
{
    const Ansicht &a = e.ansicht;
    const TextStil raumStil {11, QFont::Normal, schnittGrau};
    const TextStil etagenStil {10, QFont::DemiBold, schnittAkzent};
    // Sum of the heights already stacked. From basis 0, floors of 2.5 m and 3 m occupy 0 to -125
    // and -125 to -275, and 275 is returned. The order of the list decides which floor is at the
    // bottom.
    double g = 0;
    for (const EtageModel &etage : etagen) {
        const double h = etage.deckenhoehe * einheitenProMeter;
        const double oben = basis - (g + h), unten = basis - g, mitte = (oben + unten) / 2;
        m.setPen(pxStift(a, schnittPetrol, 0.7, 1.5));
        m.setBrush(farbeMit(schnittPetrol, 0.35));
        m.drawRect(QRectF(QPointF(aus.minX, oben), QPointF(aus.maxX, unten)));
        for (const RaumModel &raum : etage.raeume) {
            if (raum.polygon.size() < 3)
                continue;
            // Here o and t are the room's two ends along the section; they become its side walls,
            // drawn over the full height of the floor.
            const auto [o, t] = schnittBb(raum.polygon, e.geometrie.richtung);
            m.setPen(pxStift(a, schnittPetrol, 0.3, 0.5));
            m.drawLine(QLineF(o, unten, o, oben));
            m.drawLine(QLineF(t, unten, t, oben));
            // a name that does not fit its room is left out, never wrapped
            if (!raum.bezeichnung.isEmpty()
                && a.px(textGroessePx(raum.bezeichnung, raumStil).width()) < std::abs(t - o))
                zeichneText(m, a, QPointF((o + t) / 2, mitte), 0, raum.bezeichnung, raumStil);
            // Openings are looked up by room id in the input's map, not in the floor, so a room
            // without an entry there shows none. An opening coupled to another room is skipped.
            for (const WandOeffnung &oe : e.geometrie.raumOeffnungen.value(raum.id))
                if (!oe.gekoppelterRaumId)
                    schnittOeffnungImStapel(m, e, raum, oe, unten, oben);
        }
        m.setPen(pxStift(a, schnittAkzent, 0.3, 0.5));
        m.drawLine(QLineF(aus.minX, oben, aus.maxX, oben));
        if (!etage.bezeichnung.isEmpty()) {
            // at the top of its floor, clear of the room names in the middle
            const QSizeF g = textGroessePx(etage.bezeichnung, etagenStil);
            // Inside this block g is the text's size and hides the running height of the same
            // name. Adding half the size turns the margins of 4 and 3 pixels into the centre that
            // zeichneText expects.
            const QPointF platz(aus.minX + a.px(4 + g.width() / 2),
                                oben + a.px(3 + g.height() / 2));
            zeichneText(m, a, platz, 0, etage.bezeichnung, etagenStil);
        }
        zeichneArchitekturProfile(m, e, etage, unten);
        zeichneMoebelProfile(m, e, etage.moebel, etage.sanitaer, unten, RaumFilter::aus);
        // Luminaires belong to the rooms, unlike furniture, which the floor holds itself. They are
        // gathered first so that the floor's luminaires are drawn in one call.
        QList<LeuchtenInstanz> leuchten;
        for (const RaumModel &raum : etage.raeume)
            leuchten += raum.leuchten;
        zeichneLeuchtenProfile(m, e, leuchten, unten, etage.deckenhoehe, RaumFilter::aus);
        g += h;
    }
    return g;
}

void gebaeudeEtagen(QPainter &m, const SchnittEingabe &e, const QSizeF &)
{
    const QList<EtageModel> &etagen = *e.geometrie.gebaeudeEtagen;
    // No substitute outlines are passed, so the floors' own hulls and rooms alone decide the
    // width. The stack follows the list as it is, standing on 0.
    if (const auto aus = schnittEtagenAusdehnung(etagen, {}, e.geometrie.richtung))
        schnittStapel(m, e, etagen, *aus, 0);
}

void grundstueck(QPainter &m, const SchnittEingabe &e, const QSizeF &)
{
    const Ansicht &a = e.ansicht;
    struct Gelaende
    {
        double basis;
        SchnittAusdehnung aus;
    };
    // Collected while the stacks are drawn and used afterwards, because the terrain line can link
    // neighbours only once all buildings' positions are known.
    QList<Gelaende> gelaende;
    for (const GebaeudeModel &b : *e.grundstueckGebaeude) {
        // Sorting needs a copy, as the input is const. The lowest floor number must come first
        // because schnittStapel builds upwards in list order; the stable sort keeps floors with
        // equal numbers in their given order.
        QList<EtageModel> etagen = b.etagen;
        std::stable_sort(etagen.begin(), etagen.end(), [](const auto &x, const auto &y) {
            return x.etageNummer < y.etageNummer;
        });
        const auto weite =
            schnittEtagenAusdehnung(etagen, b.gebaeudePolygone, e.geometrie.richtung);
        if (!weite)
            continue;
        const SchnittAusdehnung aus = *weite;
        // A positive terrain offset raises the building: 0.5 m puts its base line at y = -25.
        const double basis = -b.gelaendeversatzM * einheitenProMeter;
        const double s = schnittStapel(m, e, etagen, aus, basis);
        schnittLabel(m,
                     a,
                     QPointF((aus.minX + aus.maxX) / 2, basis - s - a.px(16)),
                     b.bezeichnung,
                     schnittAkzent);
        // Without a dragged building the optional is empty and equals no id, so neither the frame
        // nor the label appears.
        if (e.gezogenesGebaeudeId == b.id) {
            m.setPen(pxStift(a, schnittGruen, 1, 2.5));
            m.setBrush(Qt::NoBrush);
            m.drawRect(QRectF(QPointF(aus.minX, basis - s), QPointF(aus.maxX, basis)));
            // Zero counts as positive here and is shown with a plus sign.
            const QString text = u"Gelände "_s + (b.gelaendeversatzM >= 0 ? u"+"_s : QString())
                + zahl::mitEinheit(b.gelaendeversatzM, 2, u"m"_s);
            const TextStil stil {12, QFont::DemiBold, schnittGruen, schnittGrund};
            const double h = a.px(textGroessePx(text, stil).height());
            zeichneText(
                m, a, QPointF((aus.minX + aus.maxX) / 2, basis + a.px(8) + h / 2), 0, text, stil);
        }
        gelaende.append({basis, aus});
    }
    // Terrain is joined from left to right, so buildings are ordered by their left end and not by
    // their place in the input.
    std::stable_sort(gelaende.begin(), gelaende.end(), [](const auto &x, const auto &y) {
        return x.aus.minX < y.aus.minX;
    });
    const double d = a.px(schnittGelaendeUeberstandPx);
    const QPen linie = pxStift(a, schnittGruen, 0.7, 2.5);
    for (qsizetype i = 0; i < gelaende.size(); ++i) {
        const Gelaende &t = gelaende[i];
        m.setPen(Qt::NoPen);
        m.setBrush(farbeMit(schnittGruen, 0.06));
        m.drawRect(
            QRectF(QPointF(t.aus.minX - d, t.basis), QPointF(t.aus.maxX + d, t.basis + 4000)));
        m.setPen(linie);
        m.drawLine(QLineF(t.aus.minX - d, t.basis, t.aus.maxX + d, t.basis));
        if (i > 0) {
            const Gelaende &v = gelaende[i - 1];
            // Links the right end of the previous piece to the left end of this one, sloping where
            // the heights differ. With d = 30, a building ending at 500 on height 0 and one
            // starting at 800 on -25 are joined from (530, 0) to (770, -25).
            m.drawLine(QLineF(v.aus.maxX + d, v.basis, t.aus.minX - d, t.basis));
        }
    }
}

void schnittObjektAuswahl(QPainter &m, const SchnittEingabe &e)
{
    if (!e.ausgewaehltesObjektId)
        return;
    const Ansicht &a = e.ansicht;
    // The boxes come from objektGeometrien rather than from what was painted, so the frame keeps
    // to the geometry defined for picking. An id that matches no box draws nothing, and the first
    // match ends the search.
    for (const schnitt::Objekt &o : schnitt::objektGeometrien(e.geometrie)) {
        if (o.instanzId != *e.ausgewaehltesObjektId)
            continue;
        const QRectF r = o.rect;
        schnittGestricheltesRechteck(m, r, pxStift(a, schnittGruen, 1, 2), a.px(6), a.px(4));
        schnittHochRunterGriff(m, a, r.center(), schnittRaum);
        // Corner handles need both the scale mode and a kind of element that may be scaled in a
        // section. Otherwise the dashed frame and the grip are all that is shown.
        if (e.transformModus != TransformModus::scale || !elementArt(o.art).imSchnitt.skalieren)
            return;
        const double h = a.px(6);
        m.setPen(pxStift(a, 0xFFECF0F1, 1, 1.2));
        m.setBrush(QColor::fromRgba(schnittWeiss));
        for (const QPointF &ecke : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            m.drawRect(QRectF(ecke - QPointF(h, h), QSizeF(2 * h, 2 * h)));
        if (!e.skalierungLaeuft)
            return;
        const TextStil &stil = massTextStil;
        // While scaling is in progress the height is written to the right of the box and the width
        // above it, both turned back into metres.
        zeichneText(m,
                    a,
                    QPointF(r.right() + a.px(16), r.center().y()),
                    0,
                    zahl::mitEinheit(r.height() / einheitenProMeter, 3, u"m"_s),
                    stil);
        zeichneText(m,
                    a,
                    QPointF(r.center().x(), r.top() - a.px(14)),
                    0,
                    zahl::mitEinheit(r.width() / einheitenProMeter, 3, u"m"_s),
                    stil);
        return;
    }
}

void schnittFadenkreuz(QPainter &m, const Ansicht &a, const QPointF &p)
{
    m.setPen(pxStift(a, schnittAkzent, 0.8, 1));
    const double arm = a.px(14);
    m.drawLine(QLineF(p.x() - arm, p.y(), p.x() + arm, p.y()));
    m.drawLine(QLineF(p.x(), p.y() - arm, p.x(), p.y() + arm));
    m.setPen(Qt::NoPen);
    m.setBrush(QColor::fromRgba(schnittAkzent));
    m.drawEllipse(p, a.px(4), a.px(4));
}

void schnittVorschau(QPainter &m, const QPointF &p1, const QPointF &p2, double v)
{
    // The longer extent picks the direction of the dimension, and a tie counts as horizontal.
    // Points 100 apart in x and 60 in y give a horizontal one.
    const bool waagerecht = std::abs(p2.x() - p1.x()) >= std::abs(p2.y() - p1.y());
    // The dimension is built in metres, so points and offset are divided by 50 before they are
    // handed over.
    const BemassungInstanz b = BemassungInstanz::zweiPunkte(u"sn-preview"_s,
                                                            waagerecht,
                                                            p1 / einheitenProMeter,
                                                            p2 / einheitenProMeter,
                                                            v / einheitenProMeter);
    BemassungRenderer::zeichne(b, m, mitAlpha(0xFF000000, 0.5), schnittAkzent);
}

void schnittMessen(QPainter &m, const SchnittEingabe &e)
{
    const Ansicht &a = e.ansicht;
    // Only dimensions belonging to the current direction are drawn. The isometric direction maps
    // to the plan view, so there the plan's dimensions pass this filter.
    const BemassungEbene ebene = bemassungsEbene(e.geometrie.richtung);
    for (const BemassungInstanz &b : e.bemassungen)
        if (b.schnitt == ebene)
            BemassungRenderer::zeichne(b, m, mitAlpha(0xFF000000, 0.6), schnittWeiss);
    if (e.werkzeug == Werkzeug::massband && e.massbandPunkt1) {
        const QPointF p1 = *e.massbandPunkt1;
        // Until the second point is set the tape follows the cursor. With neither, just the first
        // crosshair is drawn, and a distance under 2 units gets no line or text.
        const std::optional<QPointF> p2 = e.massbandPunkt2 ? e.massbandPunkt2 : e.cursorPosition;
        schnittFadenkreuz(m, a, p1);
        if (p2 && QLineF(p1, *p2).length() >= 2) {
            m.setPen(pxStift(a, schnittAkzent, 0.85, 2));
            m.drawLine(QLineF(p1, *p2));
            schnittFadenkreuz(m, a, *p2);
            const QString text = massbandText(QLineF(p1, *p2).length());
            const TextStil stil {11, QFont::DemiBold, schnittWeiss};
            const QSizeF g = textGroessePx(text, stil);
            const QPointF mitte = (p1 + *p2) / 2;
            const double b = a.px(g.width() + 8), h = a.px(g.height() + 4);
            m.setPen(Qt::NoPen);
            m.setBrush(farbeMit(0xFF000000, 0.7));
            m.drawRoundedRect(
                QRectF(mitte - QPointF(b / 2, h / 2), QSizeF(b, h)), a.px(3), a.px(3));
            zeichneText(m, a, mitte, 0, text, stil);
        }
    }
    if (e.werkzeug != Werkzeug::bemassung || !e.bemassungVorschauP1 || !e.cursorPosition)
        return;
    const QPointF p1 = *e.bemassungVorschauP1, c = *e.cursorPosition;
    // The dimension tool keeps its second point in massbandPunkt1. While that is missing, the
    // preview runs to the cursor at a fixed offset of one metre and waits until the cursor is more
    // than 5 units away.
    if (!e.massbandPunkt1) {
        if (QLineF(p1, c).length() > 5)
            schnittVorschau(m, p1, c, einheitenProMeter);
        return;
    }
    const QPointF p2 = *e.massbandPunkt1, d = p2 - p1;
    const double l = std::hypot(d.x(), d.y());
    double versatz = einheitenProMeter;
    if (l > 1) {
        // Signed distance of the cursor from the measured line, taken along the normal (-d.y,
        // d.x). For p1 = (0, 0), p2 = (100, 0) and a cursor at (30, 40) this is 4000 / 100 = 40.
        const double s = QPointF::dotProduct(c - p1, QPointF(-d.y(), d.x())) / l;
        const double min = a.px(20);
        // Keeps the dimension line at least 20 pixels from the measured points on the side where
        // the cursor is; a cursor exactly on the line counts as the positive side.
        versatz = std::abs(s) >= min ? s : (s < 0 ? -min : min);
    }
    schnittVorschau(m, p1, p2, versatz);
}

// The order matters, as the first open gate wins: a plot with buildings goes before a building
// with floors. The last gate accepts any input and has to stay at the end, where it guarantees
// that a mode is found.
const std::array<SchnittModus, 3> modusTabelle {{
    {"grundstueck",
     [](const SchnittEingabe &e) {
         return e.grundstueckGebaeude && !e.grundstueckGebaeude->isEmpty();
     },
     grundstueck},
    {"gebaeude",
     [](const SchnittEingabe &e) {
         return e.geometrie.gebaeudeEtagen && !e.geometrie.gebaeudeEtagen->isEmpty();
     },
     gebaeudeEtagen},
    {"etage", [](const SchnittEingabe &) { return true; }, einzelneEtage},
}};

} // namespace

std::span<const SchnittModus> schnittModi()
{
    // The span refers to a table with static lifetime, so callers may keep it.
    return modusTabelle;
}

BemassungEbene bemassungsEbene(schnitt::Richtung richtung)
{
    switch (richtung) {
    case schnitt::Richtung::nord:
        return BemassungEbene::nord;
    case schnitt::Richtung::sued:
        return BemassungEbene::sued;
    case schnitt::Richtung::ost:
        return BemassungEbene::ost;
    case schnitt::Richtung::west:
        return BemassungEbene::west;
    case schnitt::Richtung::iso:
        break;
    }
    return BemassungEbene::draufsicht;
}

QRectF gestaffelt(QList<QRectF> &platziert, const QSizeF &groesse, QPointF mitte, double abstand)
{
    // The comparisons are strict, so rectangles that merely touch do not count as overlapping.
    const auto ueberlappt = [](const QRectF &x, const QRectF &y) {
        return x.right() > y.left() && y.right() > x.left() && x.bottom() > y.top()
            && y.bottom() > x.top();
    };
    QRectF kandidat(mitte - QPointF(groesse.width() / 2, groesse.height() / 2), groesse);
    for (int versuch = 0; versuch < schnittStaffelVersuche; ++versuch) {
        if (std::none_of(platziert.cbegin(), platziert.cend(), [&](const QRectF &p) {
                return ueberlappt(kandidat, p);
            }))
            break;
        // Moves by the label's own height plus the gap. Three names 12 high with a gap of 2 that
        // want the same spot end up 0, 14 and 28 below it.
        kandidat.translate(0, groesse.height() + abstand);
    }
    // The place is recorded even when the attempts ran out and it still overlaps, so later labels
    // try to avoid it too.
    platziert.append(kandidat);
    return kandidat;
}

void SchnittMaler::paint(QPainter &maler, const SchnittEingabe &eingabe, const QSizeF &groesse)
{
    // Cleared before the checks, so a call that returns early does not leave the previous
    // picture's mode behind.
    m_modus = nullptr;
    // The grid divides by the scale, so zero, negative and infinite values must not get through.
    // The negated comparison catches NaN.
    if (!(eingabe.ansicht.scale > 0) || !std::isfinite(eingabe.ansicht.scale))
        return;
    if (!eingabe.moebelModelle.isEmpty() && !eingabe.moebelProjektion) {
        // the lists are shared, so the copy costs little beside a section's paths
        SchnittEingabe mitProjektion = eingabe;
        // Lends this painter's own projection store when furniture models exist and the caller
        // brought none. The pointer refers to a member, so the copied input must not outlive this
        // painter.
        mitProjektion.moebelProjektion = &m_projektion;
        zeichne(maler, mitProjektion, groesse);
        return;
    }
    zeichne(maler, eingabe, groesse);
}

namespace {

// The surface's picture when the painter maps the view onto whole pixels of it, one view pixel
// on `dpr` of them.
const QImage *schnittGanzzahligeFlaeche(const QPainter &maler, const QSizeF &groesse)
{
    // Copying a finished picture matches direct drawing only if no pixel is resampled. So the
    // painter must work on a raster image without a world transform, and its device transform may
    // hold nothing but the pixel ratio and whole-pixel shifts. Any other case returns null.
    const QPaintEngine *motor = maler.paintEngine();
    if (!motor || motor->type() != QPaintEngine::Raster || !motor->paintDevice()
        || motor->paintDevice()->devType() != QInternal::Image || !maler.device()
        || !maler.worldTransform().isIdentity())
        return nullptr;
    // The device type was checked above, which is what makes this cast valid.
    const auto *flaeche = static_cast<const QImage *>(motor->paintDevice());
    if (flaeche->format() != QImage::Format_RGB32
        && flaeche->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    const qreal dpr = maler.device()->devicePixelRatio();
    const QTransform geraet = maler.deviceTransform();
    // Both sides must be whole numbers: a ratio of 1.5 or a width of 800.5 fails here and leads to
    // direct drawing.
    const auto ganz = [](double v) { return std::isfinite(v) && v == std::round(v); };
    const bool passt = ganz(dpr) && dpr >= 1 && geraet.type() <= QTransform::TxScale
        && geraet.m11() == dpr && geraet.m22() == dpr && ganz(geraet.dx()) && ganz(geraet.dy())
        && ganz(groesse.width()) && ganz(groesse.height()) && !groesse.isEmpty();
    return passt ? flaeche : nullptr;
}

} // namespace

void SchnittMaler::paintAufGrund(QPainter &maler,
                                 const SchnittEingabe &eingabe,
                                 const QSizeF &groesse,
                                 QRgb grund)
{
    // A see-through ground has to blend with what is already on the surface, so only an opaque one
    // qualifies for the detour through the image.
    const QImage *flaeche =
        qAlpha(grund) == 255 ? schnittGanzzahligeFlaeche(maler, groesse) : nullptr;
    if (!flaeche) {
        maler.fillRect(QRectF(QPointF(0, 0), groesse), QColor::fromRgba(grund));
        paint(maler, eingabe, groesse);
        return;
    }
    const qreal dpr = maler.device()->devicePixelRatio();
    // Size and ratio are known to be whole here, so nothing is rounded: 800 × 600 at ratio 2 gives
    // 1600 × 1200 pixels.
    const QSize pixel = groesse.toSize() * static_cast<int>(dpr);
    // The image is kept between calls and made anew only when size or format changes. Its old
    // content does no harm, since the opaque ground covers all of it first.
    if (m_bild.size() != pixel || m_bild.format() != flaeche->format())
        m_bild = QImage(pixel, flaeche->format());
    m_bild.setDevicePixelRatio(dpr);
    QImage &bild = m_bild;
    // the caller waits, so the painter's caches stay this thread's alone meanwhile
    aufPoolFaden([&] {
        // This painter lives inside the lambda, so it has finished with the image before the image
        // is drawn onto the surface.
        QPainter p(&bild);
        p.fillRect(QRectF(QPointF(0, 0), groesse), QColor::fromRgba(grund));
        // what the surface's painter starts with, as drawing on it directly would
        p.setRenderHints(maler.renderHints());
        p.setFont(maler.font());
        p.setPen(maler.pen());
        p.setBrush(maler.brush());
        p.setBackground(maler.background());
        p.setLayoutDirection(maler.layoutDirection());
        paint(p, eingabe, groesse);
    });
    // opaque, so the picture's pixels land as they are
    maler.drawImage(QPointF(0, 0), bild);
}

void SchnittMaler::zeichne(QPainter &maler, const SchnittEingabe &eingabe, const QSizeF &groesse)
{
    // Between save and restore one drawing unit maps to scale × unit + offset on the surface; the
    // caller's painter gets its own state back afterwards.
    maler.save();
    maler.translate(eingabe.ansicht.offset);
    maler.scale(eingabe.ansicht.scale, eingabe.ansicht.scale);
    schnittRaster(maler, eingabe.ansicht, groesse);
    schnittBodenLinie(maler, eingabe.ansicht);
    for (const SchnittModus &modus : modusTabelle)
        if (modus.gate(eingabe)) {
            // Noted before drawing; the break then keeps the later modes, whose gates may be open
            // too, from painting over this one.
            m_modus = modus.name;
            modus.zeichne(maler, eingabe, groesse);
            break;
        }
    // Selection and dimensions come after the mode's content so that floors and furniture cannot
    // cover the handles and the measuring lines.
    schnittObjektAuswahl(maler, eingabe);
    schnittMessen(maler, eingabe);
    schnittHoehenAchse(maler, eingabe.ansicht);
    maler.restore();
}

} // namespace plan
