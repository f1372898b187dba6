#include "logik/plan/SchnittMaler.h"

#include "logik/plan/PlanMaler.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/Strichler.h"

#include <QPainter>
#include <QPen>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

constexpr QRgb schnittRaum = 0xFFF39C12;
constexpr QRgb schnittAkzent = 0xFF00ACC1;
constexpr QRgb schnittAuswahl = 0xFFF39C12;
constexpr QRgb schnittBoden = 0xFF95A5B5;
constexpr QRgb schnittWeiss = 0xFFFFFFFF;
// The ground line reaches this far beyond the drawing on either side, drawing units.
constexpr double bodenUeberstand = 100;

QPen schnittStift(const SchnittEingabe &e, QRgb argb, double anteil, double breitePx)
{
    QPen p(QColor::fromRgba(mitAlpha(argb, anteil)), e.ansicht.px(breitePx));
    p.setCapStyle(Qt::FlatCap);
    return p;
}

QRgb objektFarbe(const QString &typ)
{
    if (typ == u"leuchte"_s)
        return 0xFFFFEB3B;
    if (typ == u"sanitaer"_s)
        return 0xFF90CAF9;
    return 0xFF95A5B5;
}

void zeichneObjekte(QPainter &m, const SchnittEingabe &e)
{
    for (const schnitt::Objekt &o : schnitt::objektGeometrien(e.geometrie)) {
        const bool gewaehlt = e.ausgewaehltesObjektId && *e.ausgewaehltesObjektId == o.instanzId;
        const QRgb f = objektFarbe(o.typ);
        m.setPen(
            schnittStift(e, gewaehlt ? schnittAuswahl : f, gewaehlt ? 1 : 0.8, gewaehlt ? 2 : 1));
        m.setBrush(QColor::fromRgba(mitAlpha(f, 0.2)));
        m.drawRect(o.rect);
    }
}

void einzelneEtage(QPainter &m, const SchnittEingabe &e, const QSizeF &)
{
    const schnitt::Eingabe &g = e.geometrie;
    const double h = schnitt::effRaumHoeheM(g) * einheitenProMeter;
    bool erster = true;
    double lo = 0, hi = 0;
    for (const schnitt::Raum &r : g.raeume) {
        if (r.punkte.size() < 3 || (g.einzelraumId && *g.einzelraumId != r.id))
            continue;
        double a = schnitt::projiziere(r.punkte.first(), g.richtung), b = a;
        for (const QPointF &p : r.punkte) {
            a = std::min(a, schnitt::projiziere(p, g.richtung));
            b = std::max(b, schnitt::projiziere(p, g.richtung));
        }
        m.setPen(schnittStift(e, schnittRaum, 0.85, 1.5));
        m.setBrush(QColor::fromRgba(mitAlpha(schnittRaum, 0.08)));
        m.drawRect(QRectF(QPointF(a, -h), QPointF(b, 0)));
        lo = erster ? a : std::min(lo, a);
        hi = erster ? b : std::max(hi, b);
        erster = false;
        for (const WandOeffnung &o : g.raumOeffnungen.value(r.id)) {
            if (!schnitt::oeffnungIstSichtbar(g, o, r.punkte))
                continue;
            const double x = schnitt::oeffnungProjX(r.punkte, o, g.richtung);
            const double w = o.breiteM * einheitenProMeter / 2;
            double oben = -h, unten = 0;
            if (o.typ == WandOeffnungsTyp::tuer) {
                oben = -o.tuerhoeheM * einheitenProMeter;
            } else if (o.typ == WandOeffnungsTyp::fenster) {
                oben = -(o.bruestungshoeheM + o.fensterhoeheM) * einheitenProMeter;
                unten = -o.bruestungshoeheM * einheitenProMeter;
            }
            m.setPen(schnittStift(e, schnittAkzent, 0.9, 1.5));
            m.setBrush(QColor::fromRgba(mitAlpha(schnittAkzent, 0.15)));
            m.drawRect(QRectF(QPointF(x - w, oben), QPointF(x + w, unten)));
        }
    }
    if (erster)
        return;
    m.setPen(schnittStift(e, schnittBoden, 0.9, 2));
    m.drawLine(QLineF(lo - bodenUeberstand, 0, hi + bodenUeberstand, 0));
    // the ceiling can be dragged; while it is, it is drawn in the accent colour
    const QPen decke = schnittStift(
        e, e.deckeWirdGezogen ? schnittAkzent : schnittWeiss, 0.8, e.deckeWirdGezogen ? 2.5 : 1.5);
    zeichneGestrichelt(m, {lo, -h}, {hi, -h}, decke);
    zeichneText(m,
                e.ansicht,
                QPointF(hi, -h) + QPointF(e.ansicht.px(28), 0),
                0,
                QString::number(h / einheitenProMeter, 'f', 2).replace(u'.', u',') + u" m"_s,
                TextStil {10, QFont::DemiBold, mitAlpha(schnittWeiss, 0.7)});
    zeichneObjekte(m, e);
}

void gebaeudeEtagen(QPainter &m, const SchnittEingabe &e, const QSizeF &)
{
    const schnitt::Eingabe &g = e.geometrie;
    for (const schnitt::Geschoss &s : schnitt::etagenStapel(*g.gebaeudeEtagen, 0)) {
        for (const EtageModel &etage : *g.gebaeudeEtagen) {
            if (etage.id != s.etageId)
                continue;
            for (const RaumModel &r : etage.raeume) {
                if (r.polygon.size() < 3)
                    continue;
                double a = schnitt::projiziere(r.polygon.first(), g.richtung), b = a;
                for (const QPointF &p : r.polygon) {
                    a = std::min(a, schnitt::projiziere(p, g.richtung));
                    b = std::max(b, schnitt::projiziere(p, g.richtung));
                }
                m.setPen(schnittStift(e, schnittRaum, 0.85, 1.5));
                m.setBrush(QColor::fromRgba(mitAlpha(schnittRaum, 0.08)));
                m.drawRect(QRectF(QPointF(a, s.oben), QPointF(b, s.unten)));
            }
        }
    }
    zeichneObjekte(m, e);
}

const std::array<SchnittModus, 2> modusTabelle {{
    {"gebaeude",
     [](const SchnittEingabe &e) { return e.geometrie.gebaeudeEtagen.has_value(); },
     gebaeudeEtagen},
    {"etage", [](const SchnittEingabe &) { return true; }, einzelneEtage},
}};

} // namespace

std::span<const SchnittModus> schnittModi()
{
    return modusTabelle;
}

void SchnittMaler::paint(QPainter &maler, const SchnittEingabe &eingabe, const QSizeF &groesse)
{
    m_modus = nullptr;
    if (!(eingabe.ansicht.scale > 0))
        return;
    maler.save();
    maler.translate(eingabe.ansicht.offset);
    maler.scale(eingabe.ansicht.scale, eingabe.ansicht.scale);
    zeichneRaster(maler, eingabe.ansicht, groesse);
    for (const SchnittModus &modus : modusTabelle)
        if (modus.gate(eingabe)) {
            m_modus = modus.name;
            modus.zeichne(maler, eingabe, groesse);
            break;
        }
    maler.restore();
}

} // namespace plan
