#include "logik/plan/BauelementMaler.h"

#include "logik/plan/AuswahlMaler.h"
#include "logik/plan/ElementArten.h"
#include "logik/plan/MalHilfen.h"
#include "logik/plan/PlanEingabe.h"
#include "models/projekt/EtageModel.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace plan {

namespace {

constexpr QRgb bauAuswahl = 0xFFF39C12;
constexpr QRgb bauLinie = 0xFF00ACC1;
constexpr QRgb bauGruen = 0xFF2ECC71;
constexpr QRgb bauWeiss = 0xFFFFFFFF;
// Outlines of architecture symbols, drawing units, so they grow with the plan like walls.
constexpr double bauLinienBreite = 0.7;
constexpr double bauMoebelLinie = 0.6;
// The rotate knob keeps clear of small objects: at least this radius, then 15 units more.
constexpr double bauKnopfMinMoebel = 20;
constexpr double bauKnopfMinBauteil = 15;
constexpr double bauKnopfZugabe = 15;
// The selection square of a fire-safety sign is this much larger than the sign.
constexpr double bauSchildRahmen = 1.2;

QRgb bauFarbe(const std::optional<QString> &auswahl, const QString &id)
{
    return auswahl == id ? bauAuswahl : bauLinie;
}

QPen bauStift(QRgb farbe, double breite)
{
    return QPen(QColor::fromRgba(farbe), breite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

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

// A box of `breiteM` × `tiefeM` around `positionM`, turned by `winkelGrad`.
void bauKasten(QPainter &m,
               const QPointF &positionM,
               double winkelGrad,
               double breiteM,
               double tiefeM,
               const QPen &stift,
               const QBrush &fuellung,
               bool rund = false)
{
    m.save();
    m.translate(positionM * einheitenProMeter);
    m.rotate(winkelGrad);
    const QRectF r(-breiteM * einheitenProMeter / 2,
                   -tiefeM * einheitenProMeter / 2,
                   breiteM * einheitenProMeter,
                   tiefeM * einheitenProMeter);
    m.setPen(stift);
    m.setBrush(fuellung);
    if (rund)
        m.drawEllipse(r);
    else
        m.drawRect(r);
    m.restore();
}

template <typename Element> void bauKoerper(QPainter &m, const Element &k, QRgb farbe)
{
    bauKasten(m,
              k.positionM,
              k.winkelGrad,
              k.breiteM,
              k.tiefeM,
              bauStift(farbe, bauMoebelLinie),
              farbeMit(farbe, 0.04));
}

// An outline in drawing units with both diagonals of its bounding box: shafts and lifts.
void bauUmrissMitKreuz(QPainter &m, const QList<QPointF> &punkte, QRgb farbe)
{
    if (punkte.size() < 3)
        return;
    const QPolygonF umriss(punkte);
    m.setPen(bauStift(farbe, bauLinienBreite));
    m.setBrush(farbeMit(farbe, 0.06));
    m.drawPolygon(umriss);
    const QRectF box = umriss.boundingRect();
    m.setPen(bauStift(farbe, bauLinienBreite / 2));
    m.drawLine(QLineF(box.topLeft(), box.bottomRight()));
    m.drawLine(QLineF(box.topRight(), box.bottomLeft()));
}

void bauTreppe(QPainter &m, const TreppeInstanz &t, QRgb farbe)
{
    QList<QPointF> lauf {t.antrittM};
    lauf += t.zwischenpunkteM;
    lauf.append(t.austrittM);
    const double halb = t.laufbreiteM * einheitenProMeter / 2;
    const double auftritt = t.auftrittM * einheitenProMeter;
    m.setBrush(Qt::NoBrush);
    for (qsizetype i = 0; i + 1 < lauf.size(); ++i) {
        const QPointF p = lauf[i] * einheitenProMeter, q = lauf[i + 1] * einheitenProMeter;
        const double l = QLineF(p, q).length();
        if (!(l >= 1))
            continue;
        const QPointF u = (q - p) / l, n = QPointF(-u.y(), u.x()) * halb;
        m.setPen(bauStift(farbe, bauLinienBreite));
        m.drawPolygon(QPolygonF({p + n, q + n, q - n, p - n}));
        m.setPen(bauStift(farbe, bauLinienBreite / 2));
        if (auftritt > 0.5)
            for (double s = auftritt; s < l; s += auftritt)
                m.drawLine(QLineF(p + u * s + n, p + u * s - n));
    }
    // the walking line with its arrow at the exit
    QPolygonF linie;
    for (const QPointF &p : std::as_const(lauf))
        linie.append(p * einheitenProMeter);
    m.setPen(bauStift(farbe, bauLinienBreite));
    m.drawPolyline(linie);
    if (linie.size() < 2)
        return;
    const QPointF q = linie.last(), p = linie[linie.size() - 2];
    const double l = QLineF(p, q).length();
    if (!(l >= 1))
        return;
    const QPointF u = (q - p) / l, n(-u.y(), u.x());
    const double g = std::min(halb, 12.0);
    m.drawLine(QLineF(q, q - u * g + n * (g / 2)));
    m.drawLine(QLineF(q, q - u * g - n * (g / 2)));
}

} // namespace

void zeichneMoebelUndSanitaer(QPainter &m, const PlanEingabe &e)
{
    const auto moebel = e.auswahl.id(ElementArt::moebel);
    const auto sanitaer = e.auswahl.id(ElementArt::sanitaer);
    for (const MoebelInstanz &k : e.etage.moebel)
        bauKoerper(m, k, bauFarbe(moebel, k.id));
    for (const SanitaerInstanz &k : e.etage.sanitaer) {
        bauKoerper(m, k, bauFarbe(sanitaer, k.id));
        if (sanitaer == k.id)
            bauGriffe(m, e, k.positionM, k.winkelGrad, k.breiteM, k.tiefeM, bauKnopfMinMoebel);
    }
    for (const MoebelInstanz &k : e.etage.moebel)
        if (moebel == k.id) {
            bauGriffe(m, e, k.positionM, k.winkelGrad, k.breiteM, k.tiefeM, bauKnopfMinMoebel);
            break;
        }
}

void zeichneArchitekturElemente(QPainter &m, const PlanEingabe &e)
{
    for (const ElementArtZeile &art : elementArten())
        if (art.planMaler)
            art.planMaler(m, e);
}

void zeichneSchaechte(QPainter &m, const PlanEingabe &e)
{
    const auto auswahl = e.auswahl.id(ElementArt::schacht);
    for (const SchachtInstanz &s : e.etage.schaechte)
        bauUmrissMitKreuz(m, s.polygon, bauFarbe(auswahl, s.id));
}

void zeichneStuetzen(QPainter &m, const PlanEingabe &e)
{
    const auto auswahl = e.auswahl.id(ElementArt::stuetze);
    for (const QList<StuetzeInstanz> *liste :
         {&e.etage.stuetzen, &e.gebaeudeStuetzen, &e.grundstueckStuetzen})
        for (const StuetzeInstanz &s : *liste) {
            const QRgb f = bauFarbe(auswahl, s.id);
            const bool rund = s.querschnitt == StuetzenQuerschnitt::rund
                || s.querschnitt == StuetzenQuerschnitt::rohr;
            bauKasten(m,
                      s.positionM,
                      s.winkelGrad,
                      s.abmessungXM,
                      s.abmessungYM,
                      bauStift(f, bauLinienBreite),
                      farbeMit(f, 0.35),
                      rund);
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
        bauUmrissMitKreuz(m, a.schachtPolygon, bauFarbe(auswahl, a.id));
}

void zeichneTreppen(QPainter &m, const PlanEingabe &e)
{
    const auto auswahl = e.auswahl.id(ElementArt::treppe);
    for (const TreppeInstanz &t : e.etage.treppen)
        bauTreppe(m, t, bauFarbe(auswahl, t.id));
}

void zeichneSchornsteine(QPainter &m, const PlanEingabe &e)
{
    const auto auswahl = e.auswahl.id(ElementArt::schornstein);
    for (const SchornsteinInstanz &s : e.etage.schornsteine) {
        const QRgb f = bauFarbe(auswahl, s.id);
        bauKasten(m,
                  s.positionM,
                  s.rotationZGrad,
                  s.aussenBreiteM,
                  s.aussenTiefeM,
                  bauStift(f, bauLinienBreite),
                  farbeMit(f, 0.12));
        // the flue inside the outer wall
        const double zug = s.lichterQuerschnittMm / 1000.0;
        if (zug > 0 && zug < std::min(s.aussenBreiteM, s.aussenTiefeM))
            bauKasten(m,
                      s.positionM,
                      s.rotationZGrad,
                      zug,
                      zug,
                      bauStift(f, bauLinienBreite / 2),
                      Qt::NoBrush);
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
    for (const GelaenderInstanz &g : e.etage.gelaender) {
        if (g.punkteM.size() < 2)
            continue;
        QPolygonF zug;
        for (const QPointF &p : g.punkteM)
            zug.append(p * einheitenProMeter);
        m.setPen(bauStift(bauFarbe(auswahl, g.id), 2 * bauLinienBreite));
        m.setBrush(Qt::NoBrush);
        m.drawPolyline(zug);
    }
}

void zeichneBrandschutzSymbole(QPainter &m, const PlanEingabe &e)
{
    const Ansicht &a = e.ansicht;
    for (const BrandschutzSymbolInstanz &s : e.etage.brandschutzSymbole) {
        const double kante = s.groesseM * einheitenProMeter;
        const QPointF p = s.positionM * einheitenProMeter;
        m.save();
        m.translate(p);
        m.rotate(s.drehungGrad);
        m.setPen(pxStift(a, bauWeiss, 1, 1));
        m.setBrush(QColor::fromRgba(bauGruen));
        m.drawRect(QRectF(-kante / 2, -kante / 2, kante, kante));
        m.restore();
        if (!e.auswahl.ist(ElementArt::brandschutzSymbol, s.id))
            continue;
        const double rahmen = bauSchildRahmen * kante;
        m.setPen(pxStift(a, bauAuswahl, 1, 2));
        m.setBrush(Qt::NoBrush);
        m.drawRect(QRectF(p - QPointF(rahmen / 2, rahmen / 2), QSizeF(rahmen, rahmen)));
    }
}

} // namespace plan
