#include "logik/beleuchtung/HeatmapRenderer.h"

#include "kern/EnumText.h"
#include "logik/beleuchtung/Geometrie.h"
#include "logik/beleuchtung/Messraster.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/Beschriftung.h"
#include "logik/plan/PlanText.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>
#include <span>

using namespace Qt::StringLiterals;

namespace beleuchtung {
namespace {

constexpr double heatEinheitenJeMeter = 50;
constexpr QRgb heatLinienFarbe = 0xFF546E7A;
constexpr QRgb heatSollFarbe = 0xFFF39C12;
constexpr QRgb heatTextFarbe = 0xFF1A1F2E;
constexpr QRgb heatTuerFarbe = 0xFF37474F;
constexpr QRgb heatFensterFarbe = 0xFF1565C0;
constexpr double heatMarkerRadiusPx = 7;
constexpr double heatFensterTiefePx = 3;
// the inner normal is probed this many drawing units off the wall
constexpr double heatNormalenProbe = 5;
constexpr QRgb heatMarkerFarben[] = {
    0xFF1A237E, 0xFF880E4F, 0xFF1B5E20, 0xFF4A148C, 0xFFE65100, 0xFF006064};

QString kontextName(LeuchtenKontext k)
{
    static constexpr std::array<QStringView, 3> namen {
        u"allgemein", u"notbeleuchtung", u"rettungszeichen"};
    return enumText<LeuchtenKontext::rettungszeichen>(namen, k, {});
}

void heatTuer(QPainter &maler, const QPointF &a, const QPointF &b, const QPointF &n)
{
    const QPointF r = b - a;
    const double s = std::hypot(r.x(), r.y());
    if (s < 0.5)
        return;
    maler.drawLine(a, a + n * s);
    // Qt counts arc angles counter-clockwise with y up; the image has y down
    const double startGrad = -std::atan2(r.y(), r.x()) * 180 / std::numbers::pi;
    const double kreuz = r.x() * n.y() - r.y() * n.x();
    const double schwenkGrad = kreuz > 0 ? -90 : 90;
    QPainterPath bogen;
    const QRectF kreis(a.x() - s, a.y() - s, 2 * s, 2 * s);
    bogen.arcMoveTo(kreis, startGrad);
    bogen.arcTo(kreis, startGrad, schwenkGrad);
    maler.drawPath(bogen);
}

void heatFenster(QPainter &maler, const QPointF &a, const QPointF &b, const QPointF &n)
{
    const QPointF versatz = n * heatFensterTiefePx;
    maler.drawLine(a, b);
    maler.drawLine(a - versatz, b - versatz);
    maler.drawLine(a, a - versatz);
    maler.drawLine(b, b - versatz);
}

// The grid's cells in their false colour, one pixel each; the painter smooths them when it
// stretches the picture over the room. A value that is not a number stays clear.
QImage falschfarbenZellen(const isolux::LuxRaster &gitter, double minLux, double maxLux)
{
    const qsizetype zeilen = gitter.werte.size();
    std::size_t spalten = 0;
    for (const std::span<const double> z : gitter.werte)
        spalten = std::max(spalten, z.size());
    QImage zellen(int(spalten), int(zeilen), QImage::Format_ARGB32);
    zellen.fill(Qt::transparent);
    for (qsizetype y = 0; y < zeilen; ++y) {
        const std::span<const double> zeile = gitter.werte.zeile(y);
        for (std::size_t x = 0; x < zeile.size(); ++x)
            if (const double lux = zeile[x]; std::isfinite(lux))
                zellen.setPixel(int(x), int(y), HeatmapRenderer::falschfarbe(lux, minLux, maxLux));
    }
    return zellen;
}

} // namespace

QRgb HeatmapRenderer::falschfarbe(double lux, double minLux, double maxLux)
{
    // blue, cyan, green, yellow, red: the scale lighting reports read from low to high
    static constexpr QRgb stufen[] = {0xFF1E3CFF, 0xFF00C8FF, 0xFF00D264, 0xFFFFE600, 0xFFFF3C1E};
    constexpr int n = int(std::size(stufen)) - 1;
    const double t =
        maxLux > minLux ? std::clamp((lux - minLux) / (maxLux - minLux), 0.0, 1.0) : 0.5;
    const int i = std::min(n - 1, int(t * n));
    const double f = t * n - i;
    const auto mische = [f](int a, int b) { return int(std::lround(a + (b - a) * f)); };
    return qRgb(mische(qRed(stufen[i]), qRed(stufen[i + 1])),
                mische(qGreen(stufen[i]), qGreen(stufen[i + 1])),
                mische(qBlue(stufen[i]), qBlue(stufen[i + 1])));
}

std::optional<QImage> HeatmapRenderer::render(const QList<::LeuchtenInstanz> &leuchten,
                                              const QList<::WandOeffnung> &oeffnungen,
                                              const isolux::LuxRaster &gitter,
                                              const QList<QPointF> &umriss,
                                              double sollLux,
                                              bool mitFalschfarben,
                                              const std::optional<std::pair<double, double>> &skala)
{
    if (gitter.werte.size() < 2 || gitter.werte.zeile(0).size() < 2 || umriss.size() < 3)
        return std::nullopt;
    const auto [minX, maxX, minY, maxY] = beleuchtung::grenzenVon(umriss);
    const double w = maxX - minX;
    const double d = maxY - minY;
    if (!(w >= 1) || !(d >= 1))
        return std::nullopt;
    const double e = std::min(bildBreitePx / w, hoechsteBildHoehePx / d);
    const int breitePx = std::min(bildBreitePx, static_cast<int>(std::ceil(w * e)));
    const int hoehePx = std::min(hoechsteBildHoehePx, static_cast<int>(std::ceil(d * e)));
    const auto px = [&](const QPointF &p) {
        return QPointF((p.x() - minX) * e, (p.y() - minY) * e);
    };

    auto grenzen = isolux::minMax(gitter);
    if (!grenzen)
        return std::nullopt;
    if (skala) {
        grenzen->first = std::min(grenzen->first, skala->first);
        grenzen->second = std::max(grenzen->second, skala->second);
    }
    const QList<isolux::Stufe> stufen = isolux::stufen(grenzen->first, grenzen->second, sollLux);
    if (stufen.isEmpty())
        return std::nullopt;

    QImage bild(breitePx, hoehePx, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);

    QPainterPath umrissPfad;
    umrissPfad.moveTo(px(umriss.first()));
    for (qsizetype i = 1; i < umriss.size(); ++i)
        umrissPfad.lineTo(px(umriss[i]));
    umrissPfad.closeSubpath();

    const plan::Ansicht pixel;
    maler.save();
    maler.setClipPath(umrissPfad);
    if (mitFalschfarben) {
        // each value stands for the cell around its grid point
        const QPointF halb(gitter.schrittX / 2, gitter.schrittY / 2);
        const QImage zellen = falschfarbenZellen(gitter, grenzen->first, grenzen->second);
        const QPointF von = px(gitter.ursprung - halb);
        const QPointF bis =
            px(gitter.ursprung - halb
               + QPointF(gitter.schrittX * zellen.width(), gitter.schrittY * zellen.height()));
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.drawImage(QRectF(von, bis), zellen);
    }
    for (const isolux::Stufe &stufe : stufen) {
        const QList<isolux::Segment> teile = isolux::segmente(gitter, stufe.lux);
        if (teile.isEmpty())
            continue;
        QPen stift(QColor::fromRgba(stufe.istSollwert ? heatSollFarbe : heatLinienFarbe),
                   stufe.istSollwert ? 1.6 : 0.8);
        stift.setCapStyle(Qt::RoundCap);
        stift.setJoinStyle(Qt::RoundJoin);
        maler.setPen(stift);
        for (const isolux::Segment &s : teile)
            maler.drawLine(px(s.von), px(s.bis));
        plan::TextStil stil;
        stil.groessePx = 9;
        stil.gewicht = stufe.istSollwert ? QFont::ExtraBold : QFont::DemiBold;
        stil.farbe = stufe.istSollwert ? heatSollFarbe : heatTextFarbe;
        stil.hintergrund = plan::mitAlpha(0xFFFFFFFF, 0.9);
        stil.randPx = 1.5;
        const QString text = plan::isoluxText(stufe.lux, stufe.istSollwert);
        for (const qsizetype i : isolux::labelIndizes(teile.size())) {
            const QPointF a = px(teile[i].von);
            const QPointF b = px(teile[i].bis);
            const double winkel = plan::aufrecht(std::atan2(b.y() - a.y(), b.x() - a.x()));
            plan::zeichneText(maler, pixel, (a + b) / 2, winkel, text, stil);
        }
    }
    maler.restore();
    maler.setPen(QPen(QColor::fromRgba(heatLinienFarbe), 1));
    maler.setBrush(Qt::NoBrush);
    maler.drawPath(umrissPfad);

    const qsizetype n = umriss.size();
    for (const ::WandOeffnung &o : oeffnungen) {
        const QPointF start = umriss[((o.kanteIndex % n) + n) % n];
        const QPointF ende = umriss[(((o.kanteIndex + 1) % n) + n) % n];
        const QPointF r = ende - start;
        const double laenge = std::hypot(r.x(), r.y());
        if (laenge < 1)
            continue;
        const QPointF u = r / laenge;
        const QPointF m = start + u * (o.positionEntlangM * heatEinheitenJeMeter);
        const double halb = o.breiteM * heatEinheitenJeMeter / 2;
        const QPointF a = px(m - u * halb);
        const QPointF b = px(m + u * halb);
        QPointF normale(-u.y(), u.x());
        if (!punktInPolygon(m + normale * heatNormalenProbe, umriss))
            normale = -normale;
        QPen schnitt(Qt::white, 2.5);
        schnitt.setCapStyle(Qt::FlatCap);
        maler.setPen(schnitt);
        maler.drawLine(a, b);
        switch (o.typ) {
        case ::WandOeffnungsTyp::tuer:
            maler.setPen(QPen(QColor::fromRgba(heatTuerFarbe), 1));
            heatTuer(maler, a, b, o.oeffnetNachInnen ? normale : -normale);
            break;
        case ::WandOeffnungsTyp::fenster:
            maler.setPen(QPen(QColor::fromRgba(heatFensterFarbe), 1));
            heatFenster(maler, a, b, normale);
            break;
        case ::WandOeffnungsTyp::durchbruch:
            break;
        }
    }

    QHash<QString, int> nummern;
    plan::TextStil nummernStil;
    nummernStil.groessePx = 9.1;
    nummernStil.gewicht = QFont::Bold;
    nummernStil.farbe = 0xFFFFFFFF;
    for (const ::LeuchtenInstanz &l : leuchten) {
        if (l.kontext != LeuchtenKontext::allgemein)
            continue;
        const QString schluessel = l.leuchtenId + u'_' + kontextName(l.kontext);
        const int nummer =
            nummern.contains(schluessel) ? nummern.value(schluessel) : nummern.size() + 1;
        nummern.insert(schluessel, nummer);
        const QPointF mitte = px(l.position * heatEinheitenJeMeter);
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor::fromRgba(heatMarkerFarben[(nummer - 1) % 6]));
        maler.drawEllipse(mitte, heatMarkerRadiusPx, heatMarkerRadiusPx);
        maler.setBrush(Qt::NoBrush);
        maler.setPen(QPen(Qt::white, 0.8));
        maler.drawEllipse(mitte, heatMarkerRadiusPx, heatMarkerRadiusPx);
        plan::zeichneText(maler, pixel, mitte, 0, QString::number(nummer), nummernStil);
    }
    maler.end();
    return bild;
}

std::optional<QByteArray> HeatmapRenderer::renderAlsPng(const QList<::LeuchtenInstanz> &leuchten,
                                                        const QList<::WandOeffnung> &oeffnungen,
                                                        const isolux::LuxRaster &gitter,
                                                        const QList<QPointF> &umriss,
                                                        double sollLux,
                                                        bool mitFalschfarben)
{
    const auto bild = render(leuchten, oeffnungen, gitter, umriss, sollLux, mitFalschfarben);
    if (!bild)
        return std::nullopt;
    QByteArray png;
    QBuffer puffer(&png);
    if (!puffer.open(QIODevice::WriteOnly) || !bild->save(&puffer, "PNG") || png.isEmpty())
        return std::nullopt;
    return png;
}

} // namespace beleuchtung
