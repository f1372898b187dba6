#include "logik/plan/InstallationsMaler.h"

#include "logik/plan/MalHilfen.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/SymbolBilder.h"
#include "logik/plan/SymbolStempel.h"
#include "models/projekt/EtageModel.h"
#include "models/zeichnen/ElementArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

constexpr QRgb instWeiss = 0xFFFFFFFF;
constexpr QRgb instSchwarz = 0xFF000000;
constexpr QRgb instAkzent = 0xFF00ACC1;
constexpr QRgb instPetrol = 0xFF00838F;
constexpr QRgb instRot = 0xFFE74C3C;
constexpr QRgb instGold = 0xFFF5B942;
// An outlet's symbol sits this far from its wall point into the room, drawing units (0.15 m).
constexpr double instWandabstand = 7.5;
// Texts of outlets and sensors are left out below these zooms.
constexpr double instWaTexteAbSkalierung = 0.3;
constexpr double instSensorTextAbSkalierung = 0.25;
constexpr double instWaRadiusPx = 12;
constexpr double instSensorRadiusPx = 10;

// A text whose left edge is at x − width/2 and whose top is at `oben`, with a dark copy
// 0.7 px lower right under it when `schatten` is set.
void instTextUnter(QPainter &m,
                   const Ansicht &a,
                   double x,
                   double oben,
                   const QString &text,
                   const TextStil &stil,
                   bool schatten)
{
    if (text.isEmpty())
        return;
    const QPointF mitte(x, oben + a.px(textGroessePx(text, stil).height()) / 2);
    if (schatten) {
        TextStil dunkel = stil;
        dunkel.farbe = mitAlpha(instSchwarz, 0.6);
        zeichneText(m, a, mitte + QPointF(a.px(0.7), a.px(0.7)), 0, text, dunkel);
    }
    zeichneText(m, a, mitte, 0, text, stil);
}

void instRing(QPainter &m, const QPointF &p, double r, const QPen &stift)
{
    m.setPen(stift);
    m.setBrush(Qt::NoBrush);
    m.drawEllipse(p, r, r);
}

std::optional<QPointF> instRaumMitte(const QList<Umriss> &raeume, const QString &raumId)
{
    for (const Umriss &r : raeume) {
        if (r.id != raumId)
            continue;
        if (r.punkte.isEmpty())
            return std::nullopt;
        QPointF s;
        for (const QPointF &p : r.punkte)
            s += p;
        return s / static_cast<double>(r.punkte.size());
    }
    return std::nullopt;
}

// A dashed pen whose dashes and gaps are given in screen pixels along the path.
QPen instGestrichelt(
    const Ansicht &a, QRgb argb, double anteil, double breitePx, double strichPx, double lueckePx)
{
    QPen p = pxStift(a, argb, anteil, breitePx, Qt::FlatCap);
    p.setDashPattern({strichPx / breitePx, lueckePx / breitePx});
    return p;
}

double instAbstand2(const QPointF &a, const QPointF &b)
{
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

void instDose(QPainter &m, const Ansicht &a, const QPointF &p, bool gewaehlt)
{
    const double h = a.px(4), x = a.px(2.8);
    m.setPen(Qt::NoPen);
    m.setBrush(farbeMit(instPetrol, 0.65));
    m.drawRect(QRectF(p - QPointF(h, h), p + QPointF(h, h)));
    m.setPen(pxStift(a, instWeiss, 0.9, 1.2));
    m.drawLine(QLineF(p + QPointF(-x, -x), p + QPointF(x, x)));
    m.drawLine(QLineF(p + QPointF(x, -x), p + QPointF(-x, x)));
    if (gewaehlt)
        instRing(m, p, a.px(8.8), pxStift(a, instWeiss, 0.9, 2));
}

template <typename Element>
QPointF
instZugMitte(const PlanEingabe &e, const Element &el, ElementArt art, const QPointF &gespeichert)
{
    if (e.zug && e.zug->art == art && e.zug->id == el.id)
        if (const auto p = e.zielPunkt())
            return *p;
    return gespeichert;
}

} // namespace

FeldTexte feldTexte(WandauslassFeldTyp typ)
{
    // the marker's short text and the label under it are the picture table's
    const SymbolAsset &a = symbolAssetFuer(typ);
    return {a.kurzText.toString(), a.suffixLabel.toString()};
}

WandauslassFeldTyp symbolFeld(const WandauslassInstanz &w)
{
    if (!w.felderOben.isEmpty())
        return w.felderOben.first();
    if (!w.felderUnten.isEmpty())
        return w.felderUnten.first();
    return WandauslassFeldTyp::steckdose230V;
}

QString wandauslassText(const WandauslassInstanz &w)
{
    if (!w.nummerLabel)
        return feldTexte(symbolFeld(w)).kurz;
    static const QRegularExpression praefix(u"^WA[-\\s]*"_s);
    return QString(*w.nummerLabel).remove(praefix);
}

void zeichneVerteilerSymbol(QPainter &m, const Ansicht &a, const VerteilerSymbol &s)
{
    const bool uv = s.verteiler == Verteilerart::unterverteilung;
    const QPointF &mitte = s.mitte;
    const bool ausgewaehlt = s.ausgewaehlt;
    const double t = s.art == SymbolArt::halbtransparent ? 0.5 : 1;
    const QPointF halb = uv ? QPointF(7.5, 10) : QPointF(8.75, 8.75);
    if (uv && ausgewaehlt)
        instRing(m, mitte, halb.y() + a.px(4), pxStift(a, instGold, t, 2.5));
    const QRectF koerper(mitte - halb, QSizeF(2 * halb.x(), 2 * halb.y()));
    m.setPen(Qt::NoPen);
    m.setBrush(farbeMit(uv ? instPetrol : instRot, 0.85 * t));
    m.drawRect(koerper);
    m.setPen(ausgewaehlt ? pxStift(a, instGold, t, 2.5) : pxStift(a, instWeiss, 0.9 * t, 1.5));
    m.setBrush(Qt::NoBrush);
    m.drawRect(koerper);
    m.setPen(pxStift(a, instWeiss, 0.95 * t, 2));
    if (uv) {
        const QPointF knick = mitte + QPointF(-1.5, 0);
        m.drawLine(QLineF(mitte + QPointF(2.25, -6), knick));
        m.drawLine(QLineF(knick, mitte + QPointF(2.25, 6)));
    } else {
        m.drawEllipse(mitte, 3.85, 3.85);
        m.drawLine(QLineF(mitte, mitte + QPointF(0, -3.465)));
    }
    instTextUnter(m,
                  a,
                  mitte.x(),
                  mitte.y() + halb.y() + a.px(2),
                  s.label,
                  TextStil {8, QFont::Bold, mitAlpha(instWeiss, t)},
                  false);
}

void zeichneWandauslaesse(QPainter &m, const PlanEingabe &e, StempelSpeicher *stempel)
{
    const Ansicht &a = e.ansicht;
    const double r = a.px(instWaRadiusPx);
    const bool mitText = a.scale > instWaTexteAbSkalierung;
    const TextStil textStil {9.5, QFont::ExtraBold, instWeiss};
    const TextStil abzeichenStil {8, QFont::Bold, instAkzent};
    const TextStil nummerStil {7.5, QFont::Bold, instWeiss};
    for (auto raum = e.wandauslaesseProRaum.cbegin(); raum != e.wandauslaesseProRaum.cend();
         ++raum) {
        const std::optional<QPointF> c = instRaumMitte(e.raeume, raum.key());
        const QList<WandauslassInstanz> &liste = raum.value();
        for (qsizetype i = 0; i < liste.size(); ++i) {
            const WandauslassInstanz &w = liste[i];
            const QPointF wand = w.position * einheitenProMeter;
            QPointF p = wand;
            if (c) {
                const double d = QLineF(wand, *c).length();
                if (d > 0.01)
                    p = wand + (*c - wand) * instWandabstand / d;
            }
            if (e.hervorgehobenerWaId == w.id)
                instRing(m, p, a.px(17), pxStift(a, 0xFFF39C12, 1, 1.5));
            if (e.auswahl.ist(ElementArt::wandauslass, w.id))
                instRing(m, p, a.px(16), pxStift(a, instWeiss, 1, 2));
            const FeldTexte texte = feldTexte(symbolFeld(w));
            if (p != wand) {
                m.setPen(pxStift(a, instSchwarz, 0.85, 1.2));
                m.drawLine(QLineF(wand, p));
            }
            const QString text = mitText ? wandauslassText(w) : QString();
            const QString abzeichen = mitText ? texte.abzeichen : QString();
            const auto marke = [&](QPainter &z) {
                z.setPen(Qt::NoPen);
                z.setBrush(QColor::fromRgba(instSchwarz));
                z.drawEllipse(p, r, r);
                instRing(z, p, r, pxStift(a, instWeiss, 0.85, 1.3));
                zeichneText(z, a, p, 0, text, textStil);
                instTextUnter(z, a, p.x(), p.y() + a.px(13), abzeichen, abzeichenStil, true);
            };
            if (stempel) {
                // disc, ring and the two texts; the badge's shadow lies 0.7 px lower right.
                // Measured only for a look not kept yet.
                const auto huelle = [&] {
                    const double rand = r + a.px(3);
                    QRectF h(-rand, -rand, 2 * rand, 2 * rand);
                    const QSizeF t = textGroessePx(text, textStil);
                    h |= QRectF(-a.px(t.width() / 2 + 2),
                                -a.px(t.height() / 2 + 2),
                                a.px(t.width() + 4),
                                a.px(t.height() + 4));
                    if (!abzeichen.isEmpty()) {
                        const QSizeF b = textGroessePx(abzeichen, abzeichenStil);
                        h |= QRectF(-a.px(b.width() / 2 + 2),
                                    a.px(11),
                                    a.px(b.width() + 5),
                                    a.px(b.height() + 5));
                    }
                    return h;
                };
                StempelSchluessel k("wandauslass");
                k << text << abzeichen;
                stempel->zeichne(m, std::move(k), p, huelle, marke);
            } else {
                marke(m);
            }
            if (e.installationsUnterSchritt != 2)
                continue;
            const QPointF b = p + QPointF(a.px(10.2), -a.px(10.2));
            m.setPen(pxStift(a, instWeiss, 0.6, 0.8));
            m.setBrush(QColor::fromRgba(0xFF005F6A));
            m.drawEllipse(b, a.px(7), a.px(7));
            zeichneText(m, a, b, 0, QString::number(i + 1), nummerStil);
            if (!w.knxTastenBelegung.isEmpty())
                instRing(m, p, a.px(18.5), pxStift(a, 0xFF2ECC71, 0.85, 1.8));
        }
    }
}

void zeichneSensoren(QPainter &m, const PlanEingabe &e)
{
    const Ansicht &a = e.ansicht;
    const double r = a.px(instSensorRadiusPx);
    const TextStil stil {8, QFont::Bold, 0xFFEF7A6D};
    for (const QList<SensorInstanz> &liste : e.sensorenProRaum)
        for (const SensorInstanz &s : liste) {
            const QPointF p = s.position * einheitenProMeter;
            if (e.auswahl.ist(ElementArt::sensor, s.id))
                instRing(m, p, a.px(15), pxStift(a, instWeiss, 1, 2));
            m.setPen(pxStift(a, instWeiss, 0.85, 1.2));
            m.setBrush(farbeMit(instRot, 0.9));
            m.drawEllipse(p, r, r);
            // the stored range is a diameter; a circle inside the body would say nothing
            const double reichweite = s.reichweiteM * einheitenProMeter / 2;
            if (reichweite > 2 * r)
                instRing(m, p, reichweite, instGestrichelt(a, instRot, 0.35, 0.8, 6, 4));
            if (!(a.scale > instSensorTextAbSkalierung))
                continue;
            const QString text = s.protokoll == SensorProtokoll::dali ? u"Sensor DALI"_s
                : s.protokoll == SensorProtokoll::knx                 ? u"Sensor KNX"_s
                                                                      : u"Sensor"_s;
            instTextUnter(m, a, p.x(), p.y() + a.px(12), text, stil, true);
        }
}

void zeichneVerteilung(QPainter &m, const PlanEingabe &e)
{
    const Ansicht &a = e.ansicht;
    const QPen zuleitung = instGestrichelt(a, instPetrol, 0.4, 0.7, 5, 3);
    for (auto raum = e.verteilerdosenProRaum.cbegin(); raum != e.verteilerdosenProRaum.cend();
         ++raum) {
        QList<VerteilerdoseInstanz> dosen = raum.value();
        if (dosen.isEmpty())
            continue;
        if (!e.etage.unterverteilungen.isEmpty()) {
            // the board nearest the first box feeds the room; the earlier one on a tie
            const UnterverteilungInstanz *uv = &e.etage.unterverteilungen.first();
            for (const UnterverteilungInstanz &k : e.etage.unterverteilungen)
                if (instAbstand2(k.position, dosen.first().position)
                    < instAbstand2(uv->position, dosen.first().position))
                    uv = &k;
            const QPointF quelle = uv->position;
            std::stable_sort(dosen.begin(), dosen.end(), [&quelle](const auto &x, const auto &y) {
                return instAbstand2(x.position, quelle) < instAbstand2(y.position, quelle);
            });
            m.setPen(zuleitung);
            m.setBrush(Qt::NoBrush);
            QPointF s = quelle * einheitenProMeter;
            for (const VerteilerdoseInstanz &d : std::as_const(dosen)) {
                const QPointF z = d.position * einheitenProMeter;
                QPainterPath glied(s);
                glied.lineTo(z.x(), s.y());
                glied.lineTo(z);
                m.drawPath(glied);
                s = z;
            }
        }
        for (const VerteilerdoseInstanz &d : std::as_const(dosen))
            instDose(m,
                     a,
                     d.position * einheitenProMeter,
                     e.auswahl.ist(ElementArt::verteilerdose, d.id));
    }
    for (const UnterverteilungInstanz &uv : e.etage.unterverteilungen)
        zeichneVerteilerSymbol(
            m,
            a,
            {.mitte =
                 instZugMitte(e, uv, ElementArt::unterverteilung, uv.position * einheitenProMeter),
             .ausgewaehlt = e.auswahl.ist(ElementArt::unterverteilung, uv.id),
             .label = uv.bezeichnung.value_or(QString()).isEmpty() ? u"UV"_s : *uv.bezeichnung});
    for (const HeizkreisverteilerInstanz &h : e.etage.heizkreisverteiler)
        zeichneVerteilerSymbol(
            m,
            a,
            {.mitte = instZugMitte(e,
                                   h,
                                   ElementArt::heizkreisverteiler,
                                   h.position.value_or(QPointF()) * einheitenProMeter),
             .verteiler = Verteilerart::heizkreisverteiler,
             .ausgewaehlt = e.auswahl.ist(ElementArt::heizkreisverteiler, h.id),
             .label = h.bezeichnung.value_or(QString()).isEmpty() ? u"HKV"_s : *h.bezeichnung});
    if (!e.kabelmodusAktiv || e.kabelSchritt != 2 || !e.kabelZielraumId)
        return;
    const TextStil vdStil {9, QFont::Bold, instAkzent};
    for (const VerteilerdoseInstanz &d : e.verteilerdosenProRaum.value(*e.kabelZielraumId)) {
        const QPointF p = d.position * einheitenProMeter;
        instRing(m, p, a.px(8), pxStift(a, instAkzent, 0.85, 2));
        const double h = a.px(textGroessePx(u"VD"_s, vdStil).height());
        instTextUnter(m, a, p.x(), p.y() - (h + a.px(9)), u"VD"_s, vdStil, false);
    }
}

} // namespace plan
