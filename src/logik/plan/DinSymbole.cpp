#include "logik/plan/DinSymbole.h"

#include "logik/plan/MalHilfen.h"
#include "logik/plan/MalZustand.h"
#include "logik/plan/PlanText.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace dinsymbol {

namespace {

constexpr double dinPi = std::numbers::pi;

// What the primitives of one symbol share.
struct Kontext
{
    QPainter &m;
    double a;
    QRgb farbe;
    double breite;

    void linie() const
    {
        QPen p(QColor::fromRgba(farbe), breite);
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
        m.setPen(p);
        m.setBrush(Qt::NoBrush);
    }
    void fuellung() const
    {
        m.setPen(Qt::NoPen);
        m.setBrush(QColor::fromRgba(farbe));
    }
    void strich(double x0, double y0, double x1, double y1) const
    {
        linie();
        m.drawLine(QLineF(x0 * a, y0 * a, x1 * a, y1 * a));
    }
    void kreis(double x, double y, double r) const
    {
        linie();
        m.drawEllipse(QPointF(x * a, y * a), r * a, r * a);
    }
    void punkt(double x, double y, double r) const
    {
        fuellung();
        m.drawEllipse(QPointF(x * a, y * a), r * a, r * a);
    }
    // An arc of radius `r` around (x, y) from `vonRad` sweeping `ueberRad`, clockwise on the
    // screen.
    void bogen(double x, double y, double r, double vonRad, double ueberRad) const
    {
        linie();
        QPainterPath p;
        const QRectF box((x - r) * a, (y - r) * a, 2 * r * a, 2 * r * a);
        // Qt turns counter-clockwise on the screen
        p.arcMoveTo(box, -vonRad * 180 / dinPi);
        p.arcTo(box, -vonRad * 180 / dinPi, -ueberRad * 180 / dinPi);
        m.drawPath(p);
    }
};

void schalterBasis(const Kontext &k, int anzahl)
{
    k.punkt(-0.55, 0.45, 0.13);
    for (int i = 0; i < anzahl; ++i) {
        const double e = (i - (anzahl - 1) / 2.0) * 0.25;
        k.strich(-0.55, 0.45, 0.45 + e, -0.55 + e);
    }
}

void sensorHalbkreis(const Kontext &k)
{
    k.bogen(0, 0, 0.7, dinPi, dinPi);
    for (double w : {3.6128315516282616, 4.71238898038469, 5.811946409141117})
        k.strich(0, 0, 0.65 * std::cos(w), 0.65 * std::sin(w));
}

void steckdose(const Kontext &k)
{
    const double r = 0.72;
    k.bogen(0, 0, r, 0, dinPi);
    k.strich(-r, 0, r, 0);
    for (double x : {-0.35 * r, 0.35 * r})
        k.strich(x, 0.15 * r, x, 0.5 * r);
}

void datendose(const Kontext &k, int anzahl)
{
    const double b = anzahl == 1 ? 1.4 : 0.9;
    k.linie();
    for (int i = 0; i < anzahl; ++i) {
        const double d = i * b - (anzahl - 1) * b / 2;
        k.m.drawPolygon(QPolygonF({{(d - 0.55 * b) * k.a, -0.45 * k.a},
                                   {(d + 0.55 * b) * k.a, -0.45 * k.a},
                                   {d * k.a, 0.5 * k.a}}));
    }
}

void antenne(const Kontext &k)
{
    k.strich(0, -0.6, 0, 0.5);
    k.strich(-0.45, -0.4, 0.45, -0.4);
    k.strich(-0.55, -0.6, 0.55, -0.6);
    k.bogen(0, 0.5, 0.25, 0, dinPi);
}

void jalousie(const Kontext &k)
{
    k.strich(-0.3, 0.1, -0.3, -0.6);
    k.strich(-0.5, -0.3, -0.3, -0.6);
    k.strich(-0.1, -0.3, -0.3, -0.6);
    k.strich(0.3, -0.1, 0.3, 0.6);
    k.strich(0.1, 0.3, 0.3, 0.6);
    k.strich(0.5, 0.3, 0.3, 0.6);
}

void geraeteanschluss(const Kontext &k, bool drehstrom)
{
    k.bogen(0, 0, 0.85, 0, dinPi);
    k.strich(-0.85, 0, 0.85, 0);
    const int n = drehstrom ? 3 : 1;
    for (int i = 0; i < n; ++i) {
        const double x = (i - (n - 1) / 2.0) * 0.3;
        k.strich(x, 0.15, x, 0.6);
    }
}

enum class Lage { mitte, oben, unten };

void buchstabe(const Kontext &k, const QString &text, Lage lage = Lage::mitte)
{
    if (text.isEmpty())
        return;
    const QPointF anker = lage == Lage::oben ? QPointF(0, -1.25 * k.a)
        : lage == Lage::unten                ? QPointF(0, k.a)
                                             : QPointF();
    plan::zeichneTextInEinheiten(k.m, anker, 0, text, buchstabenGroesse(k.a), QFont::Bold, k.farbe);
}

void vierStrahlen(const Kontext &k)
{
    k.strich(1, 0, 1.4, 0);
    k.strich(0, 1, 0, 1.4);
    k.strich(-1, 0, -1.4, 0);
    k.strich(0, -1, 0, -1.4);
}

using F = WandauslassFeldTyp;

void feld(const Kontext &k, F typ)
{
    switch (typ) {
    case F::wippschalter:
        schalterBasis(k, 1);
        return;
    case F::serienschalter:
        schalterBasis(k, 2);
        return;
    case F::wechselschalter:
        schalterBasis(k, 1);
        k.strich(0.25, -0.7, 0.55, -0.4);
        return;
    case F::taster:
        schalterBasis(k, 1);
        k.punkt(0.45, -0.55, 0.16);
        return;
    case F::tasterMitTreppenhausautomat:
        schalterBasis(k, 1);
        k.punkt(0.45, -0.55, 0.16);
        buchstabe(k, u"T"_s, Lage::oben);
        return;
    case F::tastdimmerPhasenanschnitt:
    case F::tastdimmerPhasenabschnitt:
        schalterBasis(k, 1);
        k.punkt(0.45, -0.55, 0.16);
        k.strich(-0.6, 0.75, 0.6, 0.75);
        return;
    case F::drehdimmerPhasenanschnitt:
    case F::drehdimmerPhasenabschnitt:
        schalterBasis(k, 1);
        k.kreis(0.4, -0.5, 0.22);
        return;
    case F::drehdimmerDali:
    case F::daliTastsensor:
    case F::daliDrehsensor:
        schalterBasis(k, 1);
        k.kreis(0.4, -0.5, 0.22);
        buchstabe(k, u"D"_s, Lage::oben);
        return;
    case F::daliTaster:
    case F::daliTasterMitPille:
        schalterBasis(k, 1);
        k.punkt(0.45, -0.55, 0.16);
        buchstabe(k, u"D"_s, Lage::oben);
        return;
    case F::daliPille:
        schalterBasis(k, 1);
        buchstabe(k, u"D"_s, Lage::oben);
        return;
    case F::daliPassivSensor:
        sensorHalbkreis(k);
        buchstabe(k, u"D"_s, Lage::unten);
        return;
    case F::knxTaster:
        schalterBasis(k, 1);
        k.punkt(0.45, -0.55, 0.16);
        buchstabe(k, u"K"_s, Lage::oben);
        return;
    case F::raumthermostat:
        k.kreis(0, 0, 1);
        buchstabe(k, u"ϑ"_s);
        return;
    case F::knxRaumthermostat:
        k.kreis(0, 0, 1);
        buchstabe(k, u"ϑ"_s);
        buchstabe(k, u"K"_s, Lage::oben);
        return;
    case F::bewegungsmelderWand:
        sensorHalbkreis(k);
        buchstabe(k, u"B"_s, Lage::unten);
        return;
    case F::bewegungsmelderDaliWand:
        sensorHalbkreis(k);
        buchstabe(k, u"B"_s, Lage::unten);
        buchstabe(k, u"D"_s, Lage::oben);
        return;
    case F::praesenzmelderWand:
        sensorHalbkreis(k);
        buchstabe(k, u"P"_s, Lage::unten);
        return;
    case F::steckdose230V:
        steckdose(k);
        return;
    case F::steckdoseMitUsb:
        steckdose(k);
        buchstabe(k, u"U"_s, Lage::oben);
        return;
    case F::induktiveLadestation:
        steckdose(k);
        buchstabe(k, u"~"_s, Lage::oben);
        return;
    case F::netzwerkdoseRj45:
        datendose(k, 1);
        return;
    case F::doppelNetzwerkdoseRj45:
        datendose(k, 2);
        return;
    case F::telefondoseRj11:
        datendose(k, 1);
        buchstabe(k, u"T"_s, Lage::oben);
        return;
    case F::koaxAnschluss:
        antenne(k);
        return;
    case F::hdmiAvDose:
        datendose(k, 1);
        buchstabe(k, u"A"_s, Lage::oben);
        return;
    case F::jalousieMotor:
        jalousie(k);
        return;
    case F::jalousieMotorKnx:
        jalousie(k);
        buchstabe(k, u"K"_s, Lage::oben);
        return;
    case F::svKochfeld:
    case F::svHerdMitBackofen:
    case F::svDurchlauferhitzer:
    case F::svWallbox:
    case F::svSauna:
    case F::svWaermepumpe:
        geraeteanschluss(k, true);
        buchstabe(k, kennbuchstabe(typ));
        return;
    case F::svBackofen:
    case F::svGeschirrspueler:
    case F::svWaschmaschine:
    case F::svTrockner:
    case F::svWarmwasserspeicher:
    case F::svKlimaanlage:
    case F::svBenutzerdefiniert:
        geraeteanschluss(k, false);
        buchstabe(k, kennbuchstabe(typ));
        return;
    case F::leer:
        break;
    }
    k.kreis(0, 0, 1);
    buchstabe(k, u"?"_s);
}

} // namespace

double strichBreite(double a)
{
    return std::clamp(a / 6, 0.5, 1.5);
}

double uvStrichBreite(double a)
{
    return std::clamp(a / 6, 0.6, 1.8);
}

double buchstabenGroesse(double a)
{
    return std::clamp(0.7 * a, 4.0, 11.0);
}

QString kennbuchstabe(WandauslassFeldTyp typ)
{
    switch (typ) {
    case F::svKochfeld:
        return u"K"_s;
    case F::svHerdMitBackofen:
        return u"HE"_s;
    case F::svBackofen:
        return u"BO"_s;
    case F::svGeschirrspueler:
        return u"GS"_s;
    case F::svWaschmaschine:
        return u"WM"_s;
    case F::svTrockner:
        return u"TR"_s;
    case F::svDurchlauferhitzer:
        return u"DH"_s;
    case F::svWarmwasserspeicher:
        return u"WW"_s;
    case F::svWallbox:
        return u"WB"_s;
    case F::svKlimaanlage:
        return u"KA"_s;
    case F::svSauna:
        return u"SA"_s;
    case F::svWaermepumpe:
        return u"WP"_s;
    case F::svBenutzerdefiniert:
        return u"?"_s;
    default:
        return {};
    }
}

void zeichneFeldTyp(
    QPainter &m, const QPointF &mitte, WandauslassFeldTyp typ, double a, double winkelRad)
{
    if (!(a > 0) || !std::isfinite(a))
        return;
    const plan::MalZustand zustand(m);
    m.translate(mitte);
    m.rotate(winkelRad * 180 / dinPi);
    feld(Kontext {m, a, feldFarbe, strichBreite(a)}, typ);
}

void zeichneSensor(
    QPainter &m, const QPointF &mitte, SensorTyp typ, SensorProtokoll protokoll, double a)
{
    if (!(a > 0) || !std::isfinite(a))
        return;
    const plan::MalZustand zustand(m);
    m.translate(mitte);
    const Kontext k {m, a, sensorFarbe, strichBreite(a)};
    k.kreis(0, 0, 1);
    vierStrahlen(k);
    buchstabe(k,
              typ == SensorTyp::bewegungsmelder      ? u"B"_s
                  : typ == SensorTyp::praesenzmelder ? u"P"_s
                                                     : u"M"_s);
    if (protokoll == SensorProtokoll::dali)
        buchstabe(k, u"D"_s, Lage::oben);
    else if (protokoll == SensorProtokoll::knx)
        buchstabe(k, u"K"_s, Lage::oben);
}

void zeichneVd(QPainter &m, const QPointF &mitte, double a)
{
    if (!(a > 0) || !std::isfinite(a))
        return;
    const plan::MalZustand zustand(m);
    m.translate(mitte);
    const double r = 0.7 * a;
    m.setPen(Qt::NoPen);
    m.setBrush(plan::farbeMit(verteilungFarbe, 0.3));
    m.drawEllipse(QPointF(), r, r);
    const Kontext k {m, a, verteilungFarbe, strichBreite(a)};
    k.kreis(0, 0, 0.7);
    k.strich(-0.42, 0, 0.42, 0);
    k.strich(0, -0.42, 0, 0.42);
}

void zeichneUv(QPainter &m, const QPointF &mitte, double a)
{
    if (!(a > 0) || !std::isfinite(a))
        return;
    const plan::MalZustand zustand(m);
    m.translate(mitte);
    const Kontext k {m, a, verteilungFarbe, uvStrichBreite(a)};
    k.linie();
    m.drawRect(QRectF(-0.8 * a, -0.6 * a, 1.6 * a, 1.2 * a));
    k.fuellung();
    m.drawPolygon(QPolygonF({{-0.25 * a, -0.45 * a},
                             {0.05 * a, -0.05 * a},
                             {-0.1 * a, -0.05 * a},
                             {0.2 * a, 0.45 * a},
                             {-0.05 * a, 0.05 * a},
                             {0.1 * a, 0.05 * a}}));
}

} // namespace dinsymbol
