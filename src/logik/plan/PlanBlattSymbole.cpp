#include "logik/plan/PlanBlattSymbole.h"

#include "logik/plan/AssetBildCache.h"
#include "logik/plan/MalZustand.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/Schnitt.h"
#include "logik/plan/SymbolBilder.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace planblatt {

namespace {

using T = WandauslassFeldTyp;

constexpr double blattGrad = 180 / std::numbers::pi;

const QImage *blattBild(const SymbolAsset &asset, const AssetBildCache *bilder)
{
    if (!bilder || !asset.hatAsset())
        return nullptr;
    const QImage *b = bilder->bild(asset.assetPfad.toString());
    return b && !b->isNull() ? b : nullptr;
}

void blattBildZeichnen(
    QPainter &m, const QPointF &mitte, const QImage &bild, double a, double winkelRad)
{
    const plan::MalZustand zustand(m);
    m.translate(mitte);
    m.rotate(winkelRad * blattGrad);
    m.setRenderHint(QPainter::SmoothPixmapTransform);
    m.drawImage(QRectF(-a, -a, 2 * a, 2 * a), bild, QRectF(0, 0, bild.width(), bild.height()));
}

// The label's top edge at `oben`, centred on x.
void blattLabel(QPainter &m, double x, double oben, const QString &text, double groesse)
{
    if (text.isEmpty())
        return;
    const QSizeF g = plan::textGroesseInEinheiten(text, groesse, QFont::Medium);
    plan::zeichneTextInEinheiten(
        m, QPointF(x, oben + g.height() / 2), 0, text, groesse, QFont::Medium, labelFarbe);
}

enum class Figur { schalter, dimmer, buchstabe, bogenBuchstabe, bogen, linie, jalousie, zickzack };

struct FigurZeile
{
    Figur figur;
    const char16_t *buchstabe = u"";
    bool diagonale = false;
};

FigurZeile blattFigur(T typ)
{
    switch (typ) {
    case T::wippschalter:
    case T::serienschalter:
    case T::wechselschalter:
    case T::taster:
    case T::tasterMitTreppenhausautomat:
        return {Figur::schalter, u"", true};
    case T::tastdimmerPhasenanschnitt:
    case T::tastdimmerPhasenabschnitt:
    case T::drehdimmerPhasenanschnitt:
    case T::drehdimmerPhasenabschnitt:
    case T::drehdimmerDali:
        return {Figur::dimmer, u"", true};
    case T::daliTaster:
    case T::daliTasterMitPille:
    case T::daliPille:
    case T::daliTastsensor:
    case T::daliDrehsensor:
        return {Figur::buchstabe, u"D", true};
    case T::daliPassivSensor:
        return {Figur::bogenBuchstabe, u"D"};
    case T::knxTaster:
        return {Figur::buchstabe, u"K", true};
    case T::raumthermostat:
        return {Figur::buchstabe, u"T"};
    case T::knxRaumthermostat:
        return {Figur::buchstabe, u"KT"};
    case T::bewegungsmelderWand:
    case T::bewegungsmelderDaliWand:
    case T::praesenzmelderWand:
        return {Figur::bogen};
    case T::steckdose230V:
    case T::steckdoseMitUsb:
    case T::induktiveLadestation:
        return {Figur::linie};
    case T::netzwerkdoseRj45:
    case T::doppelNetzwerkdoseRj45:
        return {Figur::buchstabe, u"R"};
    case T::telefondoseRj11:
        return {Figur::buchstabe, u"P"};
    case T::koaxAnschluss:
        return {Figur::buchstabe, u"T"};
    case T::hdmiAvDose:
        return {Figur::buchstabe, u"A"};
    case T::jalousieMotor:
    case T::jalousieMotorKnx:
        return {Figur::jalousie};
    case T::svKochfeld:
    case T::svHerdMitBackofen:
    case T::svBackofen:
    case T::svGeschirrspueler:
    case T::svWaschmaschine:
    case T::svTrockner:
    case T::svDurchlauferhitzer:
    case T::svWarmwasserspeicher:
    case T::svWallbox:
    case T::svKlimaanlage:
    case T::svSauna:
    case T::svWaermepumpe:
    case T::svBenutzerdefiniert:
        return {Figur::zickzack};
    case T::leer:
        break;
    }
    return {Figur::buchstabe, u"?"};
}

// The figure that stands in for a missing picture.
void blattGeometrie(QPainter &m, const QPointF &mitte, T typ, double a, double winkelRad)
{
    const plan::MalZustand zustand(m);
    m.translate(mitte);
    m.rotate(winkelRad * blattGrad);
    m.setPen(QPen(QColor::fromRgba(figurFarbe), std::clamp(a / 6, 0.5, 1.5)));
    m.setBrush(Qt::NoBrush);
    m.drawEllipse(QPointF(), a, a);
    const FigurZeile f = blattFigur(typ);
    if (f.diagonale)
        m.drawLine(QPointF(-0.7 * a, 0.7 * a), QPointF(0.7 * a, -0.7 * a));
    const auto bogen = [&] {
        QPainterPath p;
        const QRectF kreis(-0.55 * a, -0.55 * a, 1.1 * a, 1.1 * a);
        // from -135° over 270° clockwise on the screen, the gap facing left
        p.arcMoveTo(kreis, 135);
        p.arcTo(kreis, 135, -270);
        m.drawPath(p);
    };
    switch (f.figur) {
    case Figur::schalter:
        m.drawLine(QPointF(0.3 * a, -0.7 * a), QPointF(0.7 * a, -0.7 * a));
        break;
    case Figur::dimmer:
        m.drawPolygon(QPolygonF({{0.2 * a, -0.5 * a}, {0.6 * a, -0.2 * a}, {0.2 * a, -0.2 * a}}));
        break;
    case Figur::buchstabe:
        break;
    case Figur::bogenBuchstabe:
    case Figur::bogen:
        bogen();
        break;
    case Figur::linie:
        m.drawLine(QPointF(-0.6 * a, 0), QPointF(0.6 * a, 0));
        break;
    case Figur::jalousie:
        m.drawLine(QPointF(0, 0.5 * a), QPointF(0, -0.5 * a));
        m.drawLine(QPointF(-0.3 * a, -0.2 * a), QPointF(0, -0.5 * a));
        m.drawLine(QPointF(0.3 * a, -0.2 * a), QPointF(0, -0.5 * a));
        break;
    case Figur::zickzack:
        m.drawPolyline(QPolygonF(
            {{-0.2 * a, -0.6 * a}, {0.1 * a, -0.1 * a}, {-0.1 * a, -0.1 * a}, {0.2 * a, 0.6 * a}}));
        break;
    }
    if (*f.buchstabe)
        zeichneBuchstabe(m, QString::fromUtf16(f.buchstabe), figurFarbe, a);
}

} // namespace

void zeichneBuchstabe(QPainter &m, const QString &text, QRgb farbe, double a)
{
    plan::zeichneTextInEinheiten(
        m, QPointF(), 0, text, std::clamp(0.85 * a, 3.5, 7.0), QFont::Bold, farbe);
}

void zeichneSymbol(QPainter &m,
                   const QPointF &mitte,
                   WandauslassFeldTyp typ,
                   double a,
                   double winkelRad,
                   const AssetBildCache *bilder)
{
    const SymbolAsset &asset = symbolAssetFuer(typ);
    if (const QImage *bild = blattBild(asset, bilder)) {
        blattBildZeichnen(m, mitte, *bild, a, winkelRad);
        blattLabel(m, mitte.x(), mitte.y() + 1.1 * a, asset.suffixLabel.toString(), 0.7 * a);
        return;
    }
    blattGeometrie(m, mitte, typ, a, winkelRad);
}

ReihenMass reihenMass(double pxProM, bool oben)
{
    ReihenMass r;
    r.symbol = std::clamp(6 * pxProM / 50, 2.5, 9.0);
    r.wandAbstand = (oben ? 2.5 : 5) * r.symbol;
    r.teilung = 2 * r.symbol + 2;
    r.schrift = std::clamp(pxProM / 50 * 5.5, 4.0, 8.0);
    return r;
}

ReihenLage reihenLage(const QPointF &position,
                      qsizetype anzahl,
                      const QPointF &normale,
                      bool oben,
                      double winkelRad,
                      double pxProM)
{
    const ReihenMass r = reihenMass(pxProM, oben);
    const QPointF c = position + normale * r.wandAbstand;
    const QPointF u(std::cos(winkelRad), std::sin(winkelRad));
    const double h = (static_cast<double>(anzahl) - 1) / 2;
    ReihenLage l;
    for (qsizetype i = 0; i < anzahl; ++i)
        l.mitten.append(c + u * ((static_cast<double>(i) - h) * r.teilung));
    l.labelAnfang = c + u * (h * r.teilung + r.symbol + 3);
    return l;
}

void zeichneReihe(QPainter &m,
                  const QPointF &position,
                  const QList<WandauslassFeldTyp> &felder,
                  const QString &beschriftung,
                  const QPointF &normale,
                  bool oben,
                  double winkelRad,
                  double pxProM,
                  const AssetBildCache *bilder)
{
    const ReihenMass r = reihenMass(pxProM, oben);
    const ReihenLage l = reihenLage(position, felder.size(), normale, oben, winkelRad, pxProM);
    for (qsizetype i = 0; i < felder.size(); ++i)
        zeichneSymbol(m, l.mitten[i], felder[i], r.symbol, winkelRad, bilder);
    if (beschriftung.isEmpty())
        return;
    // its left end on the row's line, unturned
    const QSizeF g = plan::textGroesseInEinheiten(beschriftung, r.schrift, QFont::Normal);
    plan::zeichneTextInEinheiten(m,
                                 l.labelAnfang + QPointF(g.width() / 2, 0),
                                 0,
                                 beschriftung,
                                 r.schrift,
                                 QFont::Normal,
                                 reihenFarbe);
}

QPointF innenNormale(const QPointF &punkt, const QPointF &richtung, const QList<QPointF> &polygon)
{
    const QPointF kandidat(-richtung.y(), richtung.x());
    if (schnitt::punktInPolygon(punkt + 5 * kandidat, polygon))
        return kandidat;
    return -kandidat;
}

void zeichneLegendenSymbol(QPainter &m,
                           const QPointF &mitte,
                           WandauslassFeldTyp typ,
                           const AssetBildCache *bilder)
{
    const SymbolAsset &asset = symbolAssetFuer(typ);
    constexpr double s = legendenGroesse;
    if (const QImage *bild = blattBild(asset, bilder))
        blattBildZeichnen(m, mitte, *bild, s, 0);
    else
        blattGeometrie(m, mitte, typ, s, 0);
    blattLabel(m, mitte.x(), mitte.y() + 1.1 * s, asset.suffixLabel.toString(), 0.7 * s);
}

} // namespace planblatt
