#include "logik/plan/PlanMaler.h"

#include "kern/Verteilen.h"
#include "logik/plan/AnnotationsMaler.h"
#include "logik/plan/AuswahlMaler.h"
#include "logik/plan/BandMaler.h"
#include "logik/plan/BauelementMaler.h"
#include "logik/plan/Beschriftung.h"
#include "logik/plan/HilfsMaler.h"
#include "logik/plan/InstallationsMaler.h"
#include "logik/plan/LabelPlatz.h"
#include "logik/plan/LeuchtenSymbolPainter.h"
#include "logik/plan/MalZustand.h"
#include "logik/plan/NotMaler.h"
#include "logik/plan/OeffnungsSymbol.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/Schnitt.h"
#include "logik/plan/Strichler.h"
#include "models/projekt/HintergrundBildModel.h"
#include "models/zeichnen/ElementArt.h"

#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

constexpr QRgb farbeGelaende = 0xFF2ECC71;
constexpr QRgb farbeGebaeude = 0xFF00838F;
constexpr QRgb farbeRaum = 0xFFF39C12;
constexpr QRgb farbeZone = 0xFFE74C3C;
constexpr QRgb farbeAkzent = 0xFF00ACC1;
constexpr QRgb farbeAuswahl = 0xFFF39C12;
constexpr QRgb farbeGeist = 0xFF90CAF9;
constexpr QRgb farbeWeiss = 0xFFFFFFFF;
constexpr QRgb farbeNotleuchte = 0xFF2ECC71;
// Grids thin out once their lines would lie closer than this on screen.
constexpr double rasterMindestAbstandPx = 4;

QColor farbe(QRgb argb, double anteil)
{
    return QColor::fromRgba(mitAlpha(argb, anteil));
}

QPen stift(const PlanEingabe &e, QRgb argb, double anteil, double breitePx)
{
    QPen p(farbe(argb, anteil), e.ansicht.px(breitePx));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

double abstandZuStrecke(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF d = b - a;
    const double l2 = d.x() * d.x() + d.y() * d.y();
    if (l2 == 0)
        return QLineF(p, a).length();
    const double t = std::clamp(QPointF::dotProduct(p - a, d) / l2, 0.0, 1.0);
    return QLineF(p, a + t * d).length();
}

bool istAchsenRechteck(const QList<QPointF> &punkte, const QRectF &box)
{
    if (punkte.size() != 4)
        return false;
    for (const QPointF &p : punkte)
        if ((p.x() != box.left() && p.x() != box.right())
            || (p.y() != box.top() && p.y() != box.bottom()))
            return false;
    return true;
}

// The point deepest inside the outline: the vertex mean when it lies inside, else the best of an
// 11 × 11 sample of the bounding box.
std::optional<QPointF> visuellesZentrum(const QList<QPointF> &punkte)
{
    const QRectF box = QPolygonF(punkte).boundingRect();
    if (!(box.width() > 0) || !(box.height() > 0))
        return std::nullopt;
    QPointF g;
    for (const QPointF &p : punkte)
        g += p;
    g /= static_cast<double>(punkte.size());
    if (schnitt::punktInPolygon(g, punkte))
        return g;
    std::optional<QPointF> bester;
    double besterAbstand = -1;
    for (int j = 1; j <= 11; ++j)
        for (int k = 1; k <= 11; ++k) {
            const QPointF s(box.left() + k * box.width() / 12, box.top() + j * box.height() / 12);
            if (!schnitt::punktInPolygon(s, punkte))
                continue;
            double frei = std::numeric_limits<double>::infinity();
            for (qsizetype i = 0; i < punkte.size(); ++i)
                frei =
                    std::min(frei, abstandZuStrecke(s, punkte[i], punkte[(i + 1) % punkte.size()]));
            if (frei > besterAbstand) {
                besterAbstand = frei;
                bester = s;
            }
        }
    return bester;
}

constexpr double labelPx = 12;
constexpr double labelZeile = 1.4;

// Where a name label of the outline goes and how large it is, in drawing units; none when the
// outline has no name or the name does not fit it.
std::optional<QRectF> labelRechteck(const PlanEingabe &e, const Umriss &u, double yVersatz)
{
    if (u.bezeichnung.isEmpty() || u.punkte.size() < 3)
        return std::nullopt;
    const auto zentrum = visuellesZentrum(u.punkte);
    if (!zentrum)
        return std::nullopt;
    const QSizeF g = textGroessePx(u.bezeichnung, TextStil {labelPx, QFont::DemiBold, 0});
    const QRectF box = QPolygonF(u.punkte).boundingRect();
    const double b = e.ansicht.px(g.width()), h = e.ansicht.px(g.height());
    // a name that does not fit its room is left out rather than spill over the neighbours
    if (b > box.width() || h > box.height())
        return std::nullopt;
    const QPointF mitte = *zentrum + QPointF(0, e.ansicht.px(yVersatz * labelPx * labelZeile));
    return QRectF(mitte.x() - b / 2, mitte.y() - h / 2, b, h);
}

// Where a label goes that must leave `belegt` free, its size kept; none when it finds no
// free place within its outline.
std::optional<QRectF>
platziert(const PlanEingabe &e, const Umriss &u, double yVersatz, const QList<QRectF> &belegt)
{
    const auto rechteck = labelRechteck(e, u, yVersatz);
    if (!rechteck || belegt.isEmpty())
        return rechteck;
    const auto stelle = freieLabelStelle(rechteck->center(),
                                         rechteck->size(),
                                         belegt,
                                         QPolygonF(u.punkte).boundingRect(),
                                         e.ansicht.px(labelPx * labelZeile));
    if (!stelle)
        return std::nullopt;
    QRectF r = *rechteck;
    r.moveCenter(*stelle);
    return r;
}

// The names the rooms show, and with `mitGebaeuden` the buildings' where they go beside them:
// a site's or a building's own name leaves them free.
QList<QRectF> innereLabels(const PlanEingabe &e, bool mitGebaeuden)
{
    QList<QRectF> belegt;
    if (!e.bezeichnungenSichtbar)
        return belegt;
    if (e.sichtbar(Ebene::raum))
        for (const Umriss &r : e.raeume)
            if (!e.einzelraumId || *e.einzelraumId == r.id)
                if (const auto rechteck = labelRechteck(e, r, -0.5))
                    belegt.append(*rechteck);
    if (mitGebaeuden && e.sichtbar(Ebene::gebaeude)) {
        const QList<QRectF> raumLabels = belegt;
        for (const Umriss &g : e.gebaeude)
            if (const auto rechteck = platziert(e, g, 0, raumLabels))
                belegt.append(*rechteck);
    }
    return belegt;
}

void zeichneLabel(QPainter &m,
                  const PlanEingabe &e,
                  const Umriss &u,
                  QRgb argb,
                  double yVersatz,
                  const QList<QRectF> &belegt = {})
{
    if (const auto rechteck = platziert(e, u, yVersatz, belegt))
        zeichneText(m,
                    e.ansicht,
                    rechteck->center(),
                    0,
                    u.bezeichnung,
                    TextStil {labelPx, QFont::DemiBold, argb});
}

void zeichneKantenLaengen(QPainter &m,
                          const PlanEingabe &e,
                          const QList<QPointF> &punkte,
                          QRgb argb)
{
    if (punkte.isEmpty())
        return;
    QPointF c;
    for (const QPointF &p : punkte)
        c += p;
    c /= static_cast<double>(punkte.size());
    const TextStil stil {9, QFont::DemiBold, mitAlpha(argb, 0.54)};
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        const QPointF a = punkte[i], b = punkte[(i + 1) % punkte.size()];
        const double r = QLineF(a, b).length();
        const auto text = kantenLaengeText(r);
        if (!text)
            continue;
        const QPointF mitte = (a + b) / 2, u = (b - a) / r;
        QPointF q(-u.y(), u.x());
        if (QPointF::dotProduct(c - mitte, q) >= 0)
            q = -q;
        zeichneText(m,
                    e.ansicht,
                    mitte + q * e.ansicht.px(10),
                    aufrecht(std::atan2(u.y(), u.x())),
                    *text,
                    stil);
    }
}

void zeichnePolygonListe(QPainter &m,
                         const PlanEingabe &e,
                         const QList<Umriss> &liste,
                         QRgb argb,
                         bool mitLabel,
                         double yVersatz)
{
    for (const Umriss &u : liste) {
        if (u.punkte.size() < 3)
            continue;
        m.setPen(stift(e, argb, 0.85, 1.5));
        m.setBrush(farbe(argb, 0.08));
        m.drawPolygon(QPolygonF(u.punkte));
        if (mitLabel && e.bezeichnungenSichtbar)
            zeichneLabel(m, e, u, argb, yVersatz);
    }
}

void zeichneTuer(QPainter &m,
                 const PlanEingabe &e,
                 const oeffnungssymbol::Kante &k,
                 const WandOeffnung &o,
                 const oeffnungssymbol::Laibung &l)
{
    m.setBrush(Qt::NoBrush);
    for (const auto &f : oeffnungssymbol::tuerFluegel(k, o, l)) {
        m.setPen(stift(e, farbeWeiss, 0.85, 1.5));
        m.drawLine(f.blatt);
        QPen bogen = stift(e, farbeRaum, 0.3, 1);
        m.setPen(bogen);
        QPainterPath pfad;
        const QRectF kreis(f.scharnier - QPointF(f.radius, f.radius),
                           QSizeF(2 * f.radius, 2 * f.radius));
        // Qt's angles run counter-clockwise on a y-up screen; the plan's run clockwise (y down)
        pfad.arcMoveTo(kreis, -f.startRad * 180 / std::numbers::pi);
        pfad.arcTo(
            kreis, -f.startRad * 180 / std::numbers::pi, -f.sweepRad * 180 / std::numbers::pi);
        m.drawPath(pfad);
        m.setPen(Qt::NoPen);
        m.setBrush(farbe(farbeRaum, 0.9));
        m.drawEllipse(f.scharnier, e.ansicht.px(3), e.ansicht.px(3));
        m.setBrush(Qt::NoBrush);
    }
}

void zeichneOeffnung(QPainter &m,
                     const PlanEingabe &e,
                     const oeffnungssymbol::Kante &k,
                     const WandOeffnung &o)
{
    const auto l = oeffnungssymbol::laibung(k, o, std::nullopt);
    QPen laibung = stift(e,
                         o.typ == WandOeffnungsTyp::durchbruch ? farbeZone : farbeRaum,
                         0.9,
                         o.typ == WandOeffnungsTyp::durchbruch ? 2.5 : 3);
    laibung.setCapStyle(Qt::FlatCap);
    m.setPen(laibung);
    m.drawLine(QLineF(l.q1, l.r1));
    m.drawLine(QLineF(l.q2, l.r2));
    switch (o.typ) {
    case WandOeffnungsTyp::durchbruch:
        m.setPen(stift(e, farbeZone, 0.75, 1.5));
        m.drawLine(QLineF(l.q1, l.r2));
        m.drawLine(QLineF(l.q2, l.r1));
        break;
    case WandOeffnungsTyp::fenster: {
        QPen glas = stift(e, farbeAkzent, 0.85, 1.5);
        glas.setCapStyle(Qt::FlatCap);
        m.setPen(glas);
        const QPointF p1 = (l.q1 + l.r1) / 2, p2 = (l.q2 + l.r2) / 2;
        m.drawLine(QLineF(p1 - 2 * k.n, p2 - 2 * k.n));
        m.drawLine(QLineF(p1 + 2 * k.n, p2 + 2 * k.n));
        break;
    }
    case WandOeffnungsTyp::tuer:
        zeichneTuer(m, e, k, o, l);
        break;
    }
}

// --- the steps -------------------------------------------------------------------------------

bool immer(const PlanEingabe &)
{
    return true;
}

void raster(PlanMaler &maler, QPainter &m, const PlanEingabe &e, const QSizeF &g)
{
    // a few hundred antialiased lines across the whole view cost more than every symbol on a
    // busy floor; the grid only changes with the view, so it is blitted from its picture
    if (const QImage *bild = maler.rasterBild(m, e.ansicht, g)) {
        const QTransform welt = m.worldTransform();
        m.setWorldTransform(QTransform());
        m.drawImage(QPointF(0, 0), *bild);
        m.setWorldTransform(welt);
        return;
    }
    zeichneRaster(m, e.ansicht, g);
}

} // namespace

void zeichneOeffnungsVorschau(QPainter &m, const WandOeffnung &oeffnung, const QSizeF &g)
{
    if (!(g.width() > 0) || !(g.height() > 0))
        return;
    // a door's leaf swings as far as it is wide: its wall sits higher and the symbol is kept
    // narrow enough for the swing to stay inside the box
    const bool tuer = oeffnung.typ == WandOeffnungsTyp::tuer;
    const double wand = tuer ? 0.28 * g.height() : g.height() / 2;
    const double breitePx =
        tuer ? std::min(0.6 * g.width(), g.height() - wand - 8) : 0.6 * g.width();
    WandOeffnung o = oeffnung;
    // a width that is no length still shows its kind
    if (!std::isfinite(o.breiteM) || !(o.breiteM > 0.05))
        o.breiteM = 1;
    const double laenge = o.breiteM * einheitenProMeter;
    const auto k = oeffnungssymbol::kante(QPointF(0, 0), QPointF(laenge, 0), true);
    if (!k || !(breitePx > 0))
        return;
    m.save();
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor::fromRgba(0xFF6B7785), 1));
    m.drawLine(QLineF(0, wand - 5, g.width(), wand - 5));
    m.drawLine(QLineF(0, wand + 5, g.width(), wand + 5));
    o.positionEntlangM = o.breiteM / 2;
    PlanEingabe e;
    e.ansicht.scale = breitePx / laenge;
    m.translate((g.width() - breitePx) / 2, wand);
    m.scale(e.ansicht.scale, e.ansicht.scale);
    zeichneOeffnung(m, e, *k, o);
    m.restore();
}

void zeichneRaster(QPainter &m, const Ansicht &a, const QSizeF &g)
{
    if (!(a.scale > 0))
        return;
    const double links = -a.offset.x() / a.scale, oben = -a.offset.y() / a.scale;
    const double rechts = (g.width() - a.offset.x()) / a.scale;
    const double unten = (g.height() - a.offset.y()) / a.scale;
    struct Gitter
    {
        double abstand;
        double alpha;
        double breitePx;
    };
    // On a raster surface the lines are drawn in screen pixels: a 1 px pen scaled there and back
    // can come out a hair wider than one pixel and miss the raster engine's fast thin-line path.
    const QTransform welt = m.worldTransform();
    const bool geraet = m.paintEngine() && m.paintEngine()->type() == QPaintEngine::Raster
        && welt.type() <= QTransform::TxScale;
    if (geraet)
        m.setWorldTransform(QTransform());
    for (const Gitter &gi : {Gitter {5, 0.04, 0.5}, Gitter {25, 0.07, 0.5}, Gitter {50, 0.1, 1}}) {
        if (gi.abstand < 50 && gi.abstand * a.scale < rasterMindestAbstandPx)
            continue;
        const double x0 = (std::floor(links / gi.abstand) - 1) * gi.abstand;
        const double x1 = (std::ceil(rechts / gi.abstand) + 1) * gi.abstand;
        const double y0 = (std::floor(oben / gi.abstand) - 1) * gi.abstand;
        const double y1 = (std::ceil(unten / gi.abstand) + 1) * gi.abstand;
        QList<QLineF> linien;
        for (double x = x0; x <= x1; x += gi.abstand)
            linien.append(QLineF(x, y0, x, y1));
        for (double y = y0; y <= y1; y += gi.abstand)
            linien.append(QLineF(x0, y, x1, y));
        if (geraet) {
            for (QLineF &l : linien)
                l = welt.map(l);
            m.setPen(QPen(farbe(farbeWeiss, gi.alpha), gi.breitePx));
        } else {
            m.setPen(QPen(farbe(farbeWeiss, gi.alpha), a.px(gi.breitePx)));
        }
        m.drawLines(linien);
    }
    if (geraet)
        m.setWorldTransform(welt);
}

void zeichneHintergrundBild(QPainter &m, const PlanEingabe &e)
{
    if (!e.hintergrundBild || e.hintergrundBildImage.isNull())
        return;
    const HintergrundBildModel &b = *e.hintergrundBild;
    const double s = skalierung(b);
    const double w = b.bildBreitePx, h = b.bildHoehePx;
    const MalZustand zustand(m);
    m.translate(b.zentrum * einheitenProMeter);
    m.rotate(b.drehungGrad);
    {
        const MalZustand skaliert(m);
        m.scale(s, s);
        m.setOpacity(std::isfinite(b.opazitaet) ? std::clamp(b.opazitaet, 0.0, 1.0) : 1.0);
        m.setRenderHint(QPainter::SmoothPixmapTransform);
        // a decoded image of another size than the stored one is stretched to the stored size
        m.drawImage(QRectF(-w / 2, -h / 2, w, h),
                    e.hintergrundBildImage,
                    QRectF(0, 0, e.hintergrundBildImage.width(), e.hintergrundBildImage.height()));
    }
    if (e.hintergrundBildAusgewaehlt) {
        QPen rand(QColor::fromRgba(farbeAuswahl), e.ansicht.px(3));
        m.setPen(rand);
        m.setBrush(farbe(farbeAuswahl, 0.18));
        m.drawRect(QRectF(-w * s / 2, -h * s / 2, w * s, h * s));
    }
}

QMap<qsizetype, QList<WandOeffnung>> aussenwandOeffnungen(const Umriss &gebaeude,
                                                          const PlanEingabe &e)
{
    QMap<qsizetype, QList<WandOeffnung>> ergebnis;
    const qsizetype nb = gebaeude.punkte.size();
    if (nb < 3)
        return ergebnis;
    // an opening this far beyond a facade's end or this far off its line still belongs to it
    constexpr double ueberstand = 25;
    constexpr double abstandHoechstens = 27.5;
    constexpr double parallelHoechstens = 0.14;
    for (const Umriss &raum : e.raeume) {
        const qsizetype n = raum.punkte.size();
        if (n < 3)
            continue;
        const auto oeffnungen = e.raumOeffnungen.constFind(raum.id);
        if (oeffnungen == e.raumOeffnungen.cend())
            continue;
        for (const WandOeffnung &o : *oeffnungen) {
            if (o.gekoppelterRaumId || o.kanteIndex < 0 || o.kanteIndex >= n)
                continue;
            const QPointF pk = raum.punkte[o.kanteIndex];
            const QPointF d = raum.punkte[(o.kanteIndex + 1) % n] - pk;
            const double l = std::hypot(d.x(), d.y());
            if (l < 0.001)
                continue;
            const QPointF u = d / l;
            const QPointF q = pk + u * (o.positionEntlangM * einheitenProMeter);
            for (qsizetype i = 0; i < nb; ++i) {
                const QPointF bi = gebaeude.punkte[i];
                const QPointF bd = gebaeude.punkte[(i + 1) % nb] - bi;
                const double h = std::hypot(bd.x(), bd.y());
                if (!(h >= 0.001))
                    continue;
                const QPointF v = bd / h;
                if (std::abs(u.x() * v.y() - u.y() * v.x()) > parallelHoechstens)
                    continue;
                const QPointF r = q - bi;
                const double t = QPointF::dotProduct(r, v);
                if (t < -ueberstand || t > h + ueberstand)
                    continue;
                if (std::abs(r.y() * v.x() - r.x() * v.y()) > abstandHoechstens)
                    continue;
                WandOeffnung kopie = o;
                kopie.kanteIndex = static_cast<int>(i);
                kopie.positionEntlangM =
                    std::clamp(t / einheitenProMeter, 0.0, h / einheitenProMeter);
                ergebnis[i].append(kopie);
            }
        }
    }
    return ergebnis;
}

QRgb schaltgruppenFarbe(int nummer)
{
    static constexpr std::array<QRgb, 5> farben {
        0xFF00838F, 0xFFF39C12, 0xFFE74C3C, 0xFF2ECC71, 0xFF9B59B6};
    return farben[static_cast<std::size_t>(std::clamp(nummer - 1, 0, 4))];
}

void zeichneSchaltgruppeBadge(QPainter &m, const Ansicht &a, const QPointF &mitte, int nummer)
{
    const MalZustand zustand(m);
    const QPointF c = mitte + QPointF(a.px(8), -a.px(8));
    const double r = a.px(5);
    m.setPen(QPen(QColor::fromRgba(0xE6FFFFFF), a.px(1)));
    m.setBrush(QColor::fromRgba(schaltgruppenFarbe(nummer)));
    m.drawEllipse(c, r, r);
    zeichneText(m, a, c, 0, QString::number(nummer), TextStil {7, QFont::Bold, farbeWeiss});
}

namespace {

void geister(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    for (const Umriss &u : e.geister) {
        if (u.punkte.size() < 3)
            continue;
        m.setPen(Qt::NoPen);
        m.setBrush(farbe(farbeGeist, 0.06));
        m.drawPolygon(QPolygonF(u.punkte));
        zeichneGestricheltesPolygon(m, u.punkte, QPen(farbe(farbeGeist, 0.3), e.ansicht.px(1)));
    }
}

void gelaende(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichnePolygonListe(m, e, e.gelaende, farbeGelaende, false, 0);
    if (!e.bezeichnungenSichtbar)
        return;
    const QList<QRectF> belegt = innereLabels(e, true);
    for (const Umriss &u : e.gelaende)
        zeichneLabel(m, e, u, farbeGelaende, 0, belegt);
}

void gebaeude(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    for (const Umriss &u : e.gebaeude) {
        if (u.punkte.size() < 3)
            continue;
        const QMap<qsizetype, QList<WandOeffnung>> luecken = aussenwandOeffnungen(u, e);
        m.setPen(luecken.isEmpty() ? stift(e, farbeGebaeude, 0.85, 1.5) : QPen(Qt::NoPen));
        m.setBrush(farbe(farbeGebaeude, 0.08));
        m.drawPolygon(QPolygonF(u.punkte));
        if (!luecken.isEmpty()) {
            // the facade opens where a door or window of the floor's rooms lies on it
            m.setPen(stift(e, farbeGebaeude, 0.85, 1.5));
            const bool cw = oeffnungssymbol::polygonIstCw(u.punkte);
            const qsizetype n = u.punkte.size();
            for (qsizetype i = 0; i < n; ++i) {
                const QPointF a = u.punkte[i], b = u.punkte[(i + 1) % n];
                const auto eintrag = luecken.constFind(i);
                const auto k = oeffnungssymbol::kante(a, b, cw);
                if (eintrag == luecken.cend() || !k)
                    m.drawLine(QLineF(a, b));
                else
                    m.drawLines(oeffnungssymbol::kanteMitLuecken(*k, *eintrag));
            }
        }
        if (e.bezeichnungenSichtbar)
            zeichneLabel(m, e, u, farbeGebaeude, 0, innereLabels(e, false));
    }
}

void hintergrundbild(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneHintergrundBild(m, e);
}

void raeume(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    for (const Umriss &r : e.raeume) {
        if (r.punkte.size() < 3)
            continue;
        const bool aktiv = !e.einzelraumId || *e.einzelraumId == r.id;
        m.setPen(Qt::NoPen);
        m.setBrush(farbe(farbeRaum, aktiv ? 0.12 : 0.04));
        m.drawPolygon(QPolygonF(r.punkte));
        if (aktiv && e.bezeichnungenSichtbar)
            zeichneLabel(m, e, r, farbeRaum, -0.5);
        if (aktiv && !e.uebersicht)
            zeichneKantenLaengen(m, e, r.punkte, farbeRaum);
        const QList<WandOeffnung> oeffnungen = e.raumOeffnungen.value(r.id);
        const bool cw = oeffnungssymbol::polygonIstCw(r.punkte);
        const QPen kantenStift = stift(e, farbeRaum, aktiv ? 0.85 : 0.2, aktiv ? 1.5 : 1);
        const qsizetype n = r.punkte.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF a = r.punkte[i], b = r.punkte[(i + 1) % n];
            QList<WandOeffnung> aufKante;
            for (const WandOeffnung &o : oeffnungen)
                if (o.kanteIndex == i)
                    aufKante.append(o);
            m.setPen(kantenStift);
            if (aufKante.isEmpty()) {
                m.drawLine(QLineF(a, b));
                continue;
            }
            const auto k = oeffnungssymbol::kante(a, b, cw);
            if (!k)
                continue;
            m.drawLines(oeffnungssymbol::kanteMitLuecken(*k, aufKante));
            if (!aktiv)
                continue;
            for (const WandOeffnung &o : std::as_const(aufKante))
                if (!o.gekoppelterRaumId)
                    zeichneOeffnung(m, e, *k, o);
        }
    }
}

void zonen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichnePolygonListe(m, e, e.zonen, farbeZone, e.zonenLabels, 0.5);
}

void arbeitsplaetze(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichnePolygonListe(m, e, e.arbeitsplaetze, farbeRaum, true, 0);
}

void luxGitter(PlanMaler &maler, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    QHash<QString, const Umriss *> raumNachId;
    for (const Umriss &r : e.raeume)
        raumNachId.insert(r.id, &r);
    QPen normal(QColor::fromRgba(0xD9FFFFFF),
                e.ansicht.px(0.8),
                Qt::SolidLine,
                Qt::RoundCap,
                Qt::RoundJoin);
    QPen soll(QColor::fromRgba(0xF2F39C12),
              e.ansicht.px(1.6),
              Qt::SolidLine,
              Qt::RoundCap,
              Qt::RoundJoin);
    const bool rasterFlaeche = m.paintEngine() && m.paintEngine()->type() == QPaintEngine::Raster
        && m.worldTransform().type() <= QTransform::TxScale;
    QPen normalGeraet = normal, sollGeraet = soll;
    normalGeraet.setWidthF(normal.widthF() * e.ansicht.scale);
    sollGeraet.setWidthF(soll.widthF() * e.ansicht.scale);
    // the flattened curve bends by a hair at each of its many corners, where a round join
    // costs an arc apiece and looks the same as a bevel
    sollGeraet.setJoinStyle(Qt::BevelJoin);
    for (const auto &raster : e.luxGitter) {
        const isolux::Bild &bild = maler.isoluxBild(raster);
        if (bild.linien.isEmpty())
            continue;
        m.save();
        const Umriss *raum = raumNachId.value(raster.raumId);
        if (raum && raum->punkte.size() >= 3) {
            // most rooms are rectangles, and a rectangle clips far faster than a path
            const QPolygonF umriss(raum->punkte);
            const QRectF box = umriss.boundingRect();
            const QRectF gitterBox(raster.ursprung,
                                   QSizeF(raster.schrittX * (raster.werte.first().size() - 1),
                                          raster.schrittY * (raster.werte.size() - 1)));
            if (istAchsenRechteck(raum->punkte, box)) {
                // a grid inside its rectangular room needs no clip at all
                if (!box.contains(gitterBox.normalized()))
                    m.setClipRect(box, Qt::IntersectClip);
            } else {
                QPainterPath clip;
                clip.addPolygon(umriss);
                clip.closeSubpath();
                m.setClipPath(clip, Qt::IntersectClip);
            }
        }
        m.setBrush(Qt::NoBrush);
        if (rasterFlaeche) {
            // Flattened on the screen the curves are stroked as short lines: the stroker's
            // offset curves for splines cost more than the rest of the floor together.
            const QTransform welt = m.worldTransform();
            m.setWorldTransform(QTransform());
            for (const auto &linie : bild.linien) {
                m.setPen(linie.stufe.istSollwert ? sollGeraet : normalGeraet);
                for (const QPainterPath &p : linie.pfade)
                    for (const QPolygonF &zug : p.toSubpathPolygons(welt))
                        m.drawPolyline(zug);
            }
            m.setWorldTransform(welt);
        } else {
            for (const auto &linie : bild.linien) {
                m.setPen(linie.stufe.istSollwert ? soll : normal);
                for (const QPainterPath &p : linie.pfade)
                    m.drawPath(p);
            }
        }
        for (const auto &b : bild.beschriftungen)
            zeichneText(m,
                        e.ansicht,
                        b.mitte,
                        b.winkelRad,
                        b.text,
                        TextStil {8,
                                  b.istSollwert ? QFont::ExtraBold : QFont::DemiBold,
                                  b.istSollwert ? 0xFFF39C12 : 0xDD000000,
                                  0xE6FFFFFF,
                                  1});
        m.restore();
    }
}

void leuchtenSymbole(PlanMaler &maler, QPainter &m, const PlanEingabe &e)
{
    for (const LeuchtenInstanz &l : e.leuchten) {
        // exit signs belong to the escape layer, strip support points to their strip
        if (l.kontext == LeuchtenKontext::rettungszeichen || l.istStripeStuetzstelle)
            continue;
        const bool istNot = l.kontext == LeuchtenKontext::notbeleuchtung;
        LeuchtenSymbolDaten d;
        d.ausgewaehlt = e.auswahl.ist(ElementArt::leuchte, l.id)
            || (l.gruppenId && l.gruppenId == e.ausgewaehlteGruppenId)
            || e.ausgewaehlteLeuchtenIds.contains(l.id);
        if (istNot && !d.ausgewaehlt)
            d.farbe = farbeNotleuchte;
        d.kennzeichnung = istNot;
        d.labels = e.leuchtenLabels;
        const auto typ = e.leuchtenTypen.constFind(l.leuchtenId);
        if (typ != e.leuchtenTypen.cend()) {
            d.breiteM = typ->breiteM;
            d.durchmesserM = typ->durchmesserM;
            d.laengeM = typ->laengeM;
            d.isym = typ->isym;
            d.artikelNummer = typ->artikelNummer;
            d.hersteller = typ->hersteller;
        }
        maler.stempel().zeichne(
            m,
            LeuchtenSymbolPainter::stempelSchluessel(l, d),
            l.position * einheitenProMeter,
            LeuchtenSymbolPainter::huelle(e.ansicht, l, d),
            [&](QPainter &p) { LeuchtenSymbolPainter::zeichneInstanz(p, e.ansicht, l, d); });
        if (const auto gruppe = e.schaltgruppeJeLeuchte.constFind(l.id);
            gruppe != e.schaltgruppeJeLeuchte.cend())
            zeichneSchaltgruppeBadge(m, e.ansicht, l.position * einheitenProMeter, *gruppe);
        zeichneKippungsPfeil(m, l);
    }
    zeichneStripeVorschau(m, e);
    for (const LeuchtenInstanz &l : e.leuchten) {
        if (l.kontext == LeuchtenKontext::rettungszeichen)
            continue;
        if (!e.alleFootprints && !e.auswahl.ist(ElementArt::leuchte, l.id))
            continue;
        const auto typ = e.leuchtenTypen.constFind(l.leuchtenId);
        if (typ == e.leuchtenTypen.cend())
            continue;
        maler.footprints().zeichne(m, e.ansicht, l, *typ);
    }
    // the knob the turning mode grabs a single luminaire by
    if (const auto gewaehlt = e.auswahl.von(ElementArt::leuchte);
        gewaehlt && e.transformModus == TransformModus::rotate)
        for (const LeuchtenInstanz &l : e.leuchten)
            if (l.id == gewaehlt->id) {
                const auto typ = e.leuchtenTypen.constFind(l.leuchtenId);
                const double groesse = typ == e.leuchtenTypen.cend()
                    ? 0
                    : std::max({typ->laengeM, typ->breiteM, typ->durchmesserM});
                const QPointF mitte = l.position * einheitenProMeter;
                zeichneRotateHandle(
                    m,
                    e.ansicht,
                    mitte,
                    l.rotationZ,
                    QLineF(mitte, leuchtenDrehgriff(l.position, l.rotationZ, groesse)).length());
            }
}

void leuchten(PlanMaler &maler, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneLichtbandKoerper(m, e);
    zeichneStripes(m, e);
    leuchtenSymbole(maler, m, e);
}

void kabelstraenge(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneKabelstraenge(
        m, e.ansicht, e.kabelstraenge, e.ausgewaehlterKabelstrangId, e.kabelEbeneAktiv);
    if (e.kabelEbeneAktiv)
        zeichneKabelAstEntwurf(
            m, e.ansicht, e.aktiverKabelstrangAst, e.snapAktiv ? e.snapPosition : e.cursorPosition);
}

void rettungswege(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneRettungswege(m, e);
}

void notbeleuchtung(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneAntipanikBereiche(m, e);
    zeichneRettungszeichen(m, e);
}

void leuchtenReihen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneReihen(m, e.ansicht, e.leuchtenReihen, farbeRaum);
}

void notleuchtenReihen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneReihen(m, e.ansicht, e.notleuchteReihen, farbeGelaende);
}

void rzlReihen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneReihen(m, e.ansicht, e.rzlReihen, farbeGelaende);
}

void wandauslaesse(PlanMaler &maler, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneWandauslaesse(m, e, &maler.stempel());
}

void sensoren(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneSensoren(m, e);
}

void verteilung(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneVerteilung(m, e);
}

void uvVorschau(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneUvSymbol(m, e.ansicht, *e.cursorPosition, SymbolArt::halbtransparent, false, u"UV"_s);
}

void hkvVorschau(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneHkvSymbol(m, e.ansicht, *e.cursorPosition, SymbolArt::halbtransparent, false, u"HKV"_s);
}

void moebel(PlanMaler &maler, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneMoebelUndSanitaer(m, e, &maler.stempel(), &maler.moebelProjektion());
}

void architektur(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneArchitekturElemente(m, e);
}

void brandschutz(PlanMaler &maler, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneBrandschutzSymbole(m, e, &maler.stempel());
}

void textannotationen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneTextAnnotationen(m, e);
}

void pfeillinien(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichnePfeilLinien(m, e);
}

void bemassungen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneBemassungen(m, e);
}

void aktivesPolygon(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneAktivesPolygon(m, e);
}

void linearVorschau(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneLinearVorschau(m, e);
}

void fangIndikator(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneSnapIndikator(m, e);
}

void massband(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneMassband(m, e);
}

void wandfang(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneWandSnapIndikator(m, e);
}

void raumHandles(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneUmrissHandles(
        m, e.ansicht, e.raeume, *e.ausgewaehltesRaumId, e.dragPunktIndex, farbeRaum, true);
}

void zonenHandles(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneUmrissHandles(
        m, e.ansicht, e.zonen, *e.ausgewaehltesZonenId, e.dragZonenPunktIndex, farbeZone, false);
}

void gebaeudeHandles(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneUmrissHandles(m,
                         e.ansicht,
                         e.gebaeude,
                         *e.ausgewaehltesGebaeudeId,
                         e.dragGebaeudePunktIndex,
                         farbeGebaeude,
                         true);
}

void gelaendeHandles(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneUmrissHandles(m,
                         e.ansicht,
                         e.gelaende,
                         *e.ausgewaehltesGelaendeId,
                         e.dragGelaendePunktIndex,
                         farbeGelaende,
                         true);
}

void rettungswegHandles(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneRettungswegHandles(
        m, e.ansicht, e.rettungswege, *e.ausgewaehlterRettungswegId, e.dragRettungswegPunkt);
}

void auswahlRahmen(PlanMaler &, QPainter &m, const PlanEingabe &e, const QSizeF &)
{
    zeichneAuswahlRahmen(m, e.ansicht, *e.auswahlRahmen);
}

// Gates that read one layer switch, written out so the table reads as a list of rules.
template <Ebene E> bool sichtbar(const PlanEingabe &e)
{
    return e.sichtbar(E);
}

template <Ebene E> bool inInstallation(const PlanEingabe &e)
{
    return e.installationsModus && e.sichtbar(E);
}

template <Werkzeug W> bool vorschauMitWerkzeug(const PlanEingabe &e)
{
    return e.werkzeug == W && e.cursorPosition.has_value();
}

const std::array<PlanSchritt, 38> schrittTabelle {{
    {"hintergrundbild", sichtbar<Ebene::hintergrundBild>, hintergrundbild},
    {"raster", immer, raster},
    {"geister", [](const PlanEingabe &e) { return !e.geister.isEmpty(); }, geister},
    {"gelaende", sichtbar<Ebene::gelaende>, gelaende},
    {"gebaeude", sichtbar<Ebene::gebaeude>, gebaeude},
    {"raeume", sichtbar<Ebene::raum>, raeume},
    {"zonen", sichtbar<Ebene::zone>, zonen},
    {"arbeitsplaetze", sichtbar<Ebene::arbeitsplatz>, arbeitsplaetze},
    {"luxgitter",
     [](const PlanEingabe &e) { return !e.luxGitter.isEmpty() && e.sichtbar(Ebene::heatmap); },
     luxGitter},
    {"moebel", immer, moebel},
    {"rettungswege", sichtbar<Ebene::rettungsweg>, rettungswege},
    {"kabelstraenge", inInstallation<Ebene::kabelstrang>, kabelstraenge},
    {"leuchten", sichtbar<Ebene::leuchten>, leuchten},
    {"notbeleuchtung", sichtbar<Ebene::notleuchten>, notbeleuchtung},
    {"leuchtenreihen",
     [](const PlanEingabe &e) {
         return !e.leuchtenReihen.isEmpty() && e.sichtbar(Ebene::leuchten);
     },
     leuchtenReihen},
    {"notleuchtenreihen",
     [](const PlanEingabe &e) {
         return !e.notleuchteReihen.isEmpty() && e.sichtbar(Ebene::notleuchten);
     },
     notleuchtenReihen},
    // exit-sign rows belong to the escape routes, not to the emergency luminaires
    {"rettungszeichenreihen",
     [](const PlanEingabe &e) { return !e.rzlReihen.isEmpty() && e.sichtbar(Ebene::rettungsweg); },
     rzlReihen},
    {"wandauslaesse",
     [](const PlanEingabe &e) {
         return inInstallation<Ebene::wandauslass>(e) && !e.wandauslaesseProRaum.isEmpty();
     },
     wandauslaesse},
    {"sensoren",
     [](const PlanEingabe &e) {
         return inInstallation<Ebene::sensor>(e) && !e.sensorenProRaum.isEmpty();
     },
     sensoren},
    {"verteilung",
     [](const PlanEingabe &e) {
         return inInstallation<Ebene::unterverteilung>(e)
             && (!e.etage.unterverteilungen.isEmpty() || !e.verteilerdosenProRaum.isEmpty());
     },
     verteilung},
    {"uvVorschau", vorschauMitWerkzeug<Werkzeug::uvSetzen>, uvVorschau, true},
    {"hkvVorschau", vorschauMitWerkzeug<Werkzeug::hkvSetzen>, hkvVorschau, true},
    {"aktivesPolygon", immer, aktivesPolygon, true},
    {"linearVorschau", immer, linearVorschau, true},
    {"fangIndikator", immer, fangIndikator, true},
    {"massband", immer, massband, true},
    {"architektur", immer, architektur},
    {"brandschutz", immer, brandschutz},
    {"textannotationen", immer, textannotationen},
    {"pfeillinien", immer, pfeillinien},
    {"bemassungen", immer, bemassungen},
    {"wandfang",
     [](const PlanEingabe &e) {
         return e.wandSnapPunkt
             && (e.werkzeug == Werkzeug::wandauslassSetzen
                 || e.werkzeug == Werkzeug::oeffnungSetzen);
     },
     wandfang,
     true},
    {"raumHandles",
     [](const PlanEingabe &e) { return e.ausgewaehltesRaumId.has_value(); },
     raumHandles,
     true},
    {"zonenHandles",
     [](const PlanEingabe &e) { return e.ausgewaehltesZonenId.has_value(); },
     zonenHandles,
     true},
    {"gebaeudeHandles",
     [](const PlanEingabe &e) { return e.ausgewaehltesGebaeudeId.has_value(); },
     gebaeudeHandles,
     true},
    {"gelaendeHandles",
     [](const PlanEingabe &e) { return e.ausgewaehltesGelaendeId.has_value(); },
     gelaendeHandles,
     true},
    {"rettungswegHandles",
     [](const PlanEingabe &e) { return e.ausgewaehlterRettungswegId.has_value(); },
     rettungswegHandles,
     true},
    {"auswahlRahmen",
     [](const PlanEingabe &e) { return e.auswahlRahmen.has_value(); },
     auswahlRahmen,
     true},
}};

// The inputs of the kept picture: what only the pointer steps read is left out, so a pointer
// move does not draw the picture anew. The pointer stays in while a kept step draws a rubber
// band or follows a drag with it.
PlanEingabe ohneZeiger(const PlanEingabe &e)
{
    PlanEingabe fest = e;
    const bool bemassungVorschau = e.bemassungVorschauP1.has_value();
    const bool zeigerImBild = !e.aktiverRettungswegAst.isEmpty() || !e.stripeAktivePunkte.isEmpty()
        || (e.kabelEbeneAktiv && !e.aktiverKabelstrangAst.isEmpty())
        || (e.pfeilLinieVorschauStartM && e.werkzeug == Werkzeug::pfeilLinie) || bemassungVorschau
        || (e.zug
            && (e.zug->art == ElementArt::unterverteilung
                || e.zug->art == ElementArt::heizkreisverteiler));
    if (!zeigerImBild) {
        fest.cursorPosition.reset();
        fest.snapPosition.reset();
        fest.snapAktiv = false;
    }
    if (!bemassungVorschau)
        fest.massbandPunkt1.reset();
    fest.massbandPunkt2.reset();
    fest.aktivePunkte.clear();
    fest.linearStartpunkt.reset();
    fest.wandSnapPunkt.reset();
    fest.auswahlRahmen.reset();
    fest.ausgewaehltesRaumId.reset();
    fest.dragPunktIndex.reset();
    fest.ausgewaehltesZonenId.reset();
    fest.dragZonenPunktIndex.reset();
    fest.ausgewaehltesGebaeudeId.reset();
    fest.dragGebaeudePunktIndex.reset();
    fest.ausgewaehltesGelaendeId.reset();
    fest.dragGelaendePunktIndex.reset();
    fest.ausgewaehlterRettungswegId.reset();
    fest.dragRettungswegPunkt.reset();
    return fest;
}

// Runs `arbeit` on a thread of the global pool and waits for it. Qt's raster engine splits every
// larger fill into pieces for that pool unless it already runs on one of its threads; on a floor
// of thousands of fills the hand-offs cost several times the drawing itself. Drawn here, the
// same fills run in one piece. With no free thread the caller draws itself.
void aufPoolFaden(const std::function<void()> &arbeit)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        arbeit();
        return;
    }
    QSemaphore fertig;
    const bool gestartet = pool->tryStart([&arbeit, &fertig] {
        struct Melder
        {
            QSemaphore &s;
            ~Melder() { s.release(); }
        } melder {fertig};
        arbeit();
    });
    if (gestartet)
        fertig.acquire();
    else
        arbeit();
}

} // namespace

std::span<const PlanSchritt> planSchritte()
{
    return schrittTabelle;
}

const isolux::Bild &PlanMaler::isoluxBild(const isolux::LuxRaster &raster)
{
    auto it = m_isolux.find(raster.raumId);
    // an unchanged grid shares its rows with the cached copy, so the comparison is cheap
    if (it == m_isolux.end() || !(it->raster == raster)) {
        ++m_isoluxBerechnungen;
        it = m_isolux.insert(raster.raumId, {raster, isolux::berechne(raster)});
    }
    return it->bild;
}

void PlanMaler::isoluxVorbereiten(const PlanEingabe &eingabe)
{
    if (eingabe.luxGitter.isEmpty() || !eingabe.sichtbar(Ebene::heatmap))
        return;
    QList<isolux::LuxRaster> neu;
    for (const auto &raster : eingabe.luxGitter) {
        const auto it = m_isolux.constFind(raster.raumId);
        if (it == m_isolux.cend() || !(it->raster == raster))
            neu.append(raster);
    }
    if (neu.size() < 2)
        return;
    // every grid's lines depend on that grid alone, so the result is the same on any core count
    // The picture may be drawn on a pool thread itself: the caller works along with the pool
    // rather than waiting for threads it may hold.
    QList<isolux::Bild> bilder(neu.size());
    verteile(neu.size(), [&](qsizetype i) { bilder[i] = isolux::berechne(neu.at(i)); });
    for (qsizetype i = 0; i < neu.size(); ++i) {
        ++m_isoluxBerechnungen;
        m_isolux.insert(neu[i].raumId, {neu[i], bilder[i]});
    }
}

const QImage *PlanMaler::rasterBild(QPainter &maler, const Ansicht &ansicht, const QSizeF &groesse)
{
    const QPaintEngine *motor = maler.paintEngine();
    const QTransform welt = maler.worldTransform();
    const QTransform sicht = QTransform::fromTranslate(ansicht.offset.x(), ansicht.offset.y())
                                 .scale(ansicht.scale, ansicht.scale);
    if (!motor || motor->type() != QPaintEngine::Raster || !maler.device() || welt != sicht
        || !groesse.isValid() || groesse.isEmpty())
        return nullptr;
    const qreal dpr = maler.device()->devicePixelRatio();
    const QPainter::RenderHints hinweise = maler.renderHints();
    if (!m_raster || m_raster->welt != welt || !(m_raster->ansicht == ansicht)
        || m_raster->groesse != groesse || m_raster->dpr != dpr || m_raster->hinweise != hinweise) {
        QImage bild(QSize(static_cast<int>(std::ceil(groesse.width() * dpr)),
                          static_cast<int>(std::ceil(groesse.height() * dpr))),
                    QImage::Format_ARGB32_Premultiplied);
        bild.setDevicePixelRatio(dpr);
        bild.fill(Qt::transparent);
        {
            QPainter p(&bild);
            p.setRenderHints(hinweise);
            p.setWorldTransform(welt);
            zeichneRaster(p, ansicht, groesse);
        }
        m_raster = RasterBild {welt, ansicht, groesse, dpr, hinweise, std::move(bild)};
        ++m_rasterZeichnungen;
    }
    return &m_raster->bild;
}

void PlanMaler::setzeBildPuffer(bool an)
{
    m_bildPuffer = an;
    if (!an)
        m_puffer.reset();
}

void PlanMaler::zeichneSchritte(QPainter &maler,
                                const PlanEingabe &eingabe,
                                const QSizeF &groesse,
                                std::optional<bool> folgtZeiger)
{
    // only a painter on the plan's own surface knows which symbols lie off screen; a plan sheet
    // may place the plan anywhere
    if (maler.worldTransform().isIdentity() && groesse.isValid())
        m_stempel.setzeSichtbar(QRectF(QPointF(0, 0), groesse));
    maler.save();
    maler.translate(eingabe.ansicht.offset);
    maler.scale(eingabe.ansicht.scale, eingabe.ansicht.scale);
    for (const PlanSchritt &schritt : schrittTabelle)
        if ((!folgtZeiger || schritt.folgtZeiger == *folgtZeiger) && schritt.gate(eingabe))
            schritt.zeichne(*this, maler, eingabe, groesse);
    maler.restore();
    m_stempel.setzeSichtbar(std::nullopt);
}

void PlanMaler::paint(QPainter &maler, const PlanEingabe &eingabe, const QSizeF &groesse)
{
    m_gelaufen.clear();
    if (!(eingabe.ansicht.scale > 0) || !std::isfinite(eingabe.ansicht.scale))
        return;
    isoluxVorbereiten(eingabe);
    for (const PlanSchritt &schritt : schrittTabelle)
        if (schritt.gate(eingabe))
            m_gelaufen.append(schritt.name);
    const bool puffern = m_bildPuffer && maler.paintEngine()
        && maler.paintEngine()->type() == QPaintEngine::Raster
        && maler.worldTransform().isIdentity() && groesse.isValid() && !groesse.isEmpty();
    if (!puffern) {
        zeichneSchritte(maler, eingabe, groesse, std::nullopt);
        return;
    }
    // The key is the inputs themselves, not a version: an edit that only reached the store
    // still differs here, so the picture can never be stale.
    PlanEingabe fest = ohneZeiger(eingabe);
    const qreal dpr = maler.device()->devicePixelRatio();
    if (!m_puffer || !(m_puffer->eingabe == fest) || m_puffer->groesse != groesse
        || m_puffer->hinweise != maler.renderHints() || m_puffer->bild.devicePixelRatio() != dpr) {
        const QSize pixel(static_cast<int>(std::ceil(groesse.width() * dpr)),
                          static_cast<int>(std::ceil(groesse.height() * dpr)));
        // the old picture's memory is taken again: a fresh one of a full screen costs the
        // system thousands of page faults on every repaint
        QImage bild;
        if (m_puffer && m_puffer->bild.size() == pixel)
            bild = std::move(m_puffer->bild);
        else
            bild = QImage(pixel, QImage::Format_ARGB32_Premultiplied);
        m_puffer.reset();
        bild.setDevicePixelRatio(dpr);
        bild.fill(Qt::transparent);
        const QPainter::RenderHints hinweise = maler.renderHints();
        // the caller waits, so the steps still have this painter's caches to themselves
        aufPoolFaden([&] {
            QPainter p(&bild);
            p.setRenderHints(hinweise);
            zeichneSchritte(p, fest, groesse, false);
        });
        m_puffer = Puffer {std::move(fest), groesse, maler.renderHints(), std::move(bild)};
        ++m_pufferZeichnungen;
    }
    maler.drawImage(QPointF(0, 0), m_puffer->bild);
    zeichneSchritte(maler, eingabe, groesse, true);
}

} // namespace plan
