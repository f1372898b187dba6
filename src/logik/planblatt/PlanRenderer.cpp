#include "logik/planblatt/PlanRenderer.h"

#include "kern/EnumText.h"
#include "kern/Zahl.h"
#include "logik/planung/RaumUrteil.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace planblatt {

namespace {

constexpr double randAnteil = 0.05;
const QColor raumFuellung(0xEC, 0xF0, 0xF1);

bool zeichenbar(const RaumModel &r)
{
    return r.polygon.size() >= 3;
}

QPolygonF umriss(const RaumModel &r, const Abbildung &a)
{
    QPolygonF p;
    p.reserve(r.polygon.size());
    for (const QPointF &punkt : r.polygon)
        p.append(a(punkt));
    return p;
}

void zeichneOeffnungen(QPainter &m, const Abbildung &a, const EtageModel &e)
{
    // a door between two rooms is stored in both: drawn once, where it is met first
    std::set<std::pair<long long, long long>> tueren;
    for (const RaumModel &r : e.raeume) {
        if (!zeichenbar(r))
            continue;
        const qsizetype n = r.polygon.size();
        for (const WandOeffnung &o : r.oeffnungen) {
            const qsizetype i = ((o.kanteIndex % n) + n) % n;
            const QPointF p0 = r.polygon[i];
            const QPointF p1 = r.polygon[(i + 1) % n];
            const QPointF d = p1 - p0;
            const double laenge = std::hypot(d.x(), d.y());
            if (laenge < 1)
                continue;
            const QPointF u = d / laenge;
            const QPointF mitte = p0 + u * (o.positionEntlangM * a.einheitenProMeter);
            const QPointF halb = u * (o.breiteM * a.einheitenProMeter / 2);
            if (o.typ == WandOeffnungsTyp::tuer) {
                const auto schluessel =
                    std::pair {std::llround(mitte.x() / a.einheitenProMeter * 10),
                               std::llround(mitte.y() / a.einheitenProMeter * 10)};
                if (!tueren.insert(schluessel).second)
                    continue;
            }
            const QColor farbe = o.typ == WandOeffnungsTyp::tuer ? orange
                : o.typ == WandOeffnungsTyp::fenster             ? blau
                                                                 : QColor(0xE7, 0x4C, 0x3C);
            m.setPen(QPen(farbe, 2));
            m.drawLine(a(mitte - halb), a(mitte + halb));
        }
    }
}

// A room's label as it fits: its lines and the size they are set at.
struct RaumLabel
{
    QStringList zeilen;
    int groesse = 0;
    QSizeF ausmass;
    // how many of the values it kept
    qsizetype werte = 0;
};

// The name wrapped at its words, a word wider than the room cut with "…".
QStringList nameZeilen(const QString &text, const QFontMetricsF &fm, double breite)
{
    QStringList zeilen;
    QString zeile;
    for (const QString &wort : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + u' ' + wort;
        if (zeile.isEmpty() || fm.horizontalAdvance(laenger) <= breite) {
            zeile = laenger;
            continue;
        }
        zeilen.append(zeile);
        zeile = wort;
    }
    if (!zeile.isEmpty() || zeilen.isEmpty())
        zeilen.append(zeile);
    for (QString &z : zeilen)
        if (fm.horizontalAdvance(z) > breite)
            z = fm.elidedText(z, Qt::ElideRight, breite);
    return zeilen;
}

// The values packed into as few lines as the room is wide, " · " between two on one line.
QStringList werteZeilen(const QStringList &werte, const QFontMetricsF &fm, double breite)
{
    QStringList zeilen;
    for (const QString &w : werte) {
        const QString laenger = zeilen.isEmpty() ? QString() : zeilen.last() + u" · "_s + w;
        if (!zeilen.isEmpty() && fm.horizontalAdvance(laenger) <= breite)
            zeilen.last() = laenger;
        else
            zeilen.append(w);
    }
    return zeilen;
}

// The label inside `platz`: first smaller, down to `kleinste`, with the values wrapped to the
// room's width; then shorter, the value of the lowest `rang` left out first;
// at last the name alone on one line, cut with "…". A room too small even for that keeps the
// name at the smallest size.
RaumLabel labelImRaum(QPainter &m,
                      const QFont &basis,
                      int groesste,
                      int kleinste,
                      const QString &name,
                      QStringList werte,
                      QList<int> rang,
                      const QSizeF &platz)
{
    const auto setze = [&](int groesse, const QStringList &w, bool einzeilig) {
        QFont f = basis;
        f.setPixelSize(groesse);
        const QFontMetricsF fm(f, m.device());
        RaumLabel l;
        l.groesse = groesse;
        l.werte = w.size();
        l.zeilen = einzeilig ? QStringList {fm.elidedText(name, Qt::ElideRight, platz.width())}
                             : nameZeilen(name, fm, platz.width());
        l.zeilen += werteZeilen(w, fm, platz.width());
        double breite = 0;
        for (const QString &z : l.zeilen)
            breite = std::max(breite, fm.horizontalAdvance(z));
        l.ausmass = QSizeF(breite, fm.height() * double(l.zeilen.size()));
        return l;
    };
    const auto passt = [&](const RaumLabel &l) {
        return l.ausmass.width() <= platz.width() && l.ausmass.height() <= platz.height();
    };
    for (;;) {
        for (int g = groesste; g >= kleinste; --g)
            if (const RaumLabel l = setze(g, werte, false); passt(l))
                return l;
        if (werte.isEmpty())
            break;
        const auto weg = std::ranges::min_element(rang) - rang.begin();
        werte.removeAt(weg);
        rang.removeAt(weg);
    }
    for (int g = groesste; g >= kleinste; --g)
        if (const RaumLabel l = setze(g, {}, true); passt(l))
            return l;
    return setze(kleinste, {}, true);
}

void zeichneNamen(QPainter &m,
                  const Abbildung &a,
                  const EtageModel &e,
                  bool mitWerten,
                  const QList<QPointF> &frei,
                  double freiRadius)
{
    QList<QPointF> freiPunkte;
    for (const QPointF &p : frei)
        freiPunkte.append(a.ausMetern(p));
    const QFont basis(u"Roboto"_s);
    const int groesste = std::clamp(int(a.proMeter() * 0.35), 8, 28);
    // 5 units: a sheet's 5 pt, the smallest print a plot is still read in
    const int kleinste = std::min(5, groesste);
    constexpr double randX = 2;
    constexpr double randY = 1;
    for (const RaumModel &r : e.raeume) {
        if (!zeichenbar(r))
            continue;
        const QRectF box = umriss(r, a).boundingRect();
        // what the label says below the name, and in which order it gives it up for want of
        // room: the area first, then the glare and the mean; the verdict, which the sheet is
        // read for, last
        QStringList werte;
        QList<int> rang;
        const auto wert = [&](QString text, int stufe) {
            werte.append(std::move(text));
            rang.append(stufe);
        };
        const double flaeche = r.flaeche > 0 ? r.flaeche : r.laengeM * r.breiteM;
        if (flaeche > 0)
            wert(zahl::anzeige(flaeche, 1) + u" m²"_s, 0);
        if (mitWerten && r.emMittelwert) {
            wert(u"Em: %1 lx"_s.arg(std::lround(*r.emMittelwert)), 2);
            // the room's one UGR, as the project page and the report print it
            if (const auto ugr = raumurteil::massgeblicherUgr(r))
                wert(raumurteil::ugrLabel(ugr->verfahren) + u": "_s + zahl::anzeige(ugr->wert, 1),
                     1);
            if (const auto ok = raumurteil::beurteile(r).ok())
                wert(*ok ? u"Norm OK"_s : u"Norm ✗"_s, 3);
        }
        // the label's ground stays inside the room's outline box, a little off its walls
        const QRectF innen = box.adjusted(1.5, 1.5, -1.5, -1.5);
        const QSizeF platz(std::max(1.0, innen.width() - 2 * randX),
                           std::max(1.0, innen.height() - 2 * randY));
        const auto verdeckt = [&](const QRectF &r) {
            const QRectF weit = r.adjusted(-freiRadius, -freiRadius, freiRadius, freiRadius);
            return std::ranges::any_of(freiPunkte, [&](QPointF p) { return weit.contains(p); });
        };
        const auto mittig = [&](const RaumLabel &l) {
            QRectF grund(QPointF(), l.ausmass + QSizeF(2 * randX, 2 * randY));
            grund.moveCenter(box.center());
            return grund;
        };
        // the centre, else below, else above the symbol it would hide, never out of the room
        const auto frei = [&](const RaumLabel &l) -> std::optional<QRectF> {
            const QRectF grund = mittig(l);
            const double schritt = grund.height() + 2 * freiRadius;
            for (const double dy : {0.0, schritt, -schritt}) {
                const QRectF versetzt = grund.translated(0, dy);
                if (dy != 0 && !innen.contains(versetzt))
                    continue;
                if (!verdeckt(versetzt))
                    return versetzt;
            }
            return std::nullopt;
        };
        RaumLabel l = labelImRaum(m, basis, groesste, kleinste, r.bezeichnung, werte, rang, platz);
        std::optional<QRectF> lage = frei(l);
        // smaller rather than over a symbol, as long as it keeps its values
        for (int g = l.groesse - 1; !lage && g >= kleinste; --g) {
            const RaumLabel kleiner =
                labelImRaum(m, basis, g, g, r.bezeichnung, werte, rang, platz);
            if (kleiner.werte < l.werte)
                break;
            if ((lage = frei(kleiner)))
                l = kleiner;
        }
        const QRectF grund = lage.value_or(mittig(l));
        m.setPen(Qt::NoPen);
        m.setBrush(QColor(255, 255, 255, 210));
        m.drawRoundedRect(grund, 2, 2);
        QFont f = basis;
        f.setPixelSize(l.groesse);
        m.setFont(f);
        m.setPen(QColor(0x1A, 0x1F, 0x2E));
        m.setBrush(Qt::NoBrush);
        const double zeile = QFontMetricsF(f, m.device()).height();
        QRectF z(grund.left() + randX, grund.top() + randY, grund.width() - 2 * randX, zeile);
        for (const QString &text : l.zeilen) {
            m.drawText(z, Qt::AlignCenter | Qt::TextDontClip, text);
            z.translate(0, zeile);
        }
    }
}

// The longest of 0.5, 1, 2, 5 … metres that stays under a fifth of the plan's width.
void zeichneMassstab(QPainter &m, const Abbildung &a)
{
    static constexpr std::array laengen {0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0};
    const double breite = a.grenzen.width() * a.s;
    double laenge = laengen.front();
    for (double l : laengen)
        if (l * a.proMeter() <= breite / 5)
            laenge = l;
    const double px = laenge * a.proMeter();
    const QPointF start = a.ursprung
        + QPointF(a.grenzen.width() * a.s * randAnteil / 2,
                  a.grenzen.height() * a.s + (a.mitBand ? 20 : -8));
    m.setPen(QPen(Qt::black, 2));
    m.drawLine(start, start + QPointF(px, 0));
    m.drawLine(start + QPointF(0, -4), start + QPointF(0, 4));
    m.drawLine(start + QPointF(px, -4), start + QPointF(px, 4));
    QFont f(u"Roboto"_s);
    f.setPixelSize(12);
    m.setFont(f);
    m.drawText(start + QPointF(px + 6, 4), zahl::fest(laenge, laenge < 1 ? 1 : 0, u',') + u" m"_s);
}

} // namespace

std::optional<QRectF> planGrenzen(const EtageModel &etage)
{
    double x0 = std::numeric_limits<double>::max();
    double y0 = x0;
    double x1 = std::numeric_limits<double>::lowest();
    double y1 = x1;
    bool gefunden = false;
    for (const RaumModel &r : etage.raeume) {
        if (!zeichenbar(r))
            continue;
        gefunden = true;
        for (const QPointF &p : r.polygon) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return std::nullopt;
            x0 = std::min(x0, p.x());
            y0 = std::min(y0, p.y());
            x1 = std::max(x1, p.x());
            y1 = std::max(y1, p.y());
        }
    }
    if (!gefunden || x1 - x0 < 1 || y1 - y0 < 1)
        return std::nullopt;
    const double mx = (x1 - x0) * randAnteil;
    const double my = (y1 - y0) * randAnteil;
    return QRectF(QPointF(x0 - mx, y0 - my), QPointF(x1 + mx, y1 + my));
}

std::optional<Abbildung> rasterAbbildung(const EtageModel &etage, QSize hoechstens)
{
    const auto g = planGrenzen(etage);
    if (!g || hoechstens.width() < 1 || hoechstens.height() <= legendenBandPx)
        return std::nullopt;
    const double s = std::min(hoechstens.width() / g->width(),
                              (hoechstens.height() - legendenBandPx) / g->height());
    Abbildung a;
    a.grenzen = *g;
    a.s = s;
    a.einheitenProMeter = etage.pixelProMeter > 0 ? etage.pixelProMeter : 50;
    const int breite = std::clamp(int(std::ceil(g->width() * s)), 1, hoechstens.width());
    const int hoehe = std::clamp(
        int(std::ceil(g->height() * s)) + legendenBandPx, legendenBandPx + 1, hoechstens.height());
    a.groesse = QSize(breite, hoehe);
    a.mitBand = true;
    return a;
}

std::optional<Abbildung> abbildungIn(const EtageModel &etage, const QRectF &ziel, double s)
{
    const auto g = planGrenzen(etage);
    if (!g || !(s > 0))
        return std::nullopt;
    Abbildung a;
    a.grenzen = *g;
    a.s = s;
    a.einheitenProMeter = etage.pixelProMeter > 0 ? etage.pixelProMeter : 50;
    a.ursprung = ziel.center() - QPointF(g->width() * s, g->height() * s) / 2;
    a.groesse = ziel.size().toSize();
    return a;
}

void PlanRenderer::male(QPainter &m, const Abbildung &a, const EtageModel &e) const
{
    m.save();
    m.setRenderHint(QPainter::Antialiasing);
    for (const RaumModel &r : e.raeume) {
        if (!zeichenbar(r))
            continue;
        m.setPen(QPen(petrol, 1.5));
        m.setBrush(raumFuellung);
        m.drawPolygon(umriss(r, a));
    }
    m.setBrush(Qt::NoBrush);
    zeichneOeffnungen(m, a, e);
    zeichneInhalt(m, a, e);
    // the names last, on a light ground: no sign or luminaire disc hides them
    zeichneNamen(m, a, e, mitRaumWerten(), namenFrei(e), namenAbstand(a, e));
    zeichneMassstab(m, a);
    m.restore();
}

double PlanRenderer::namenAbstand(const Abbildung &a, const EtageModel &) const
{
    // a symbol's size with its letters beside it
    return std::clamp(a.proMeter() * 0.2, 3.0, 14.0) * 2.5;
}

QImage PlanRenderer::alsBild(const EtageModel &etage, QSize hoechstens) const
{
    const auto a = rasterAbbildung(etage, hoechstens);
    if (!a)
        return {};
    QImage bild(a->groesse, QImage::Format_RGB32);
    if (bild.isNull())
        return {};
    bild.fill(Qt::white);
    QPainter m(&bild);
    male(m, *a, etage);
    return bild;
}

QString planTitel(PlanArt art)
{
    static constexpr std::array<QStringView, 6> titel {
        u"Beleuchtungsplan",
        u"Elektroinstallationsplan",
        u"Sensorplan",
        u"Flucht- und Rettungsplan",
        u"Brandschutzplan",
        u"Notleuchtenplan",
    };
    return enumText<PlanArt::notleuchten>(titel, art, {});
}

QString planKuerzel(PlanArt art)
{
    static constexpr std::array<QStringView, 6> kuerzel {u"L", u"E", u"S", u"R", u"B", u"N"};
    return enumText<PlanArt::notleuchten>(kuerzel, art, {});
}

} // namespace planblatt
