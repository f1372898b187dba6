#include "logik/plan/MoebelSymbole.h"

#include "logik/plan/Ansicht.h"
#include "logik/plan/MalHilfen.h"
#include "logik/plan/MalZustand.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/Strichler.h"
#include "models/elemente/MoebelTyp.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace moebelsymbol {

namespace {

using T = MoebelTyp;

// The local frame of one piece: width, depth and its edges, drawing units.
struct Rahmen
{
    double w, d, s, l, r, t, b;
    explicit Rahmen(double breiteM, double tiefeM)
        : w(breiteM * plan::einheitenProMeter)
        , d(tiefeM * plan::einheitenProMeter)
        , s(std::min(w, d))
        , l(-w / 2)
        , r(w / 2)
        , t(-d / 2)
        , b(d / 2)
    {}
};

int runde(double x)
{
    return static_cast<int>(plan::rundeKaufmaennisch(x));
}

void rechteck(QPainter &m, double x0, double y0, double x1, double y1)
{
    m.drawRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
}

void linie(QPainter &m, double x0, double y0, double x1, double y1)
{
    m.drawLine(QLineF(x0, y0, x1, y1));
}

void kreis(QPainter &m, double x, double y, double radius)
{
    m.drawEllipse(QPointF(x, y), radius, radius);
}

void sofa(QPainter &m, double l, double r, double t, double b)
{
    const double w = r - l, d = b - t;
    rechteck(m, l, t, r, t + 0.25 * d);
    const int n = sofaKissen(w);
    const double g = (w - 4) / n;
    for (int k = 0; k < n; ++k)
        rechteck(m, l + 2 + k * g, t + 0.25 * d, l + k * g + g, b - 4);
}

void kleinerStuhl(QPainter &m, const QPointF &c, double s)
{
    m.drawRoundedRect(QRectF(c.x() - s / 2, c.y() - s / 2, s, s), 0.25 * s, 0.25 * s);
}

void esstisch(QPainter &m, const Rahmen &f, int plaetze)
{
    const int k = (plaetze + 1) / 2;
    const double s = std::clamp(0.34 * f.s, 5.0, 22.0);
    for (int i = 1; i <= k; ++i) {
        const double t = static_cast<double>(i) / (k + 1);
        if (f.w >= f.d) {
            kleinerStuhl(m, {f.l + t * f.w, f.t}, s);
            kleinerStuhl(m, {f.l + t * f.w, f.b}, s);
        } else {
            kleinerStuhl(m, {f.l, f.t + t * f.d}, s);
            kleinerStuhl(m, {f.r, f.t + t * f.d}, s);
        }
    }
}

void geraet(QPainter &m, const Rahmen &f, const QString &buchstaben, QRgb farbe)
{
    rechteck(m, f.l + 4, f.t + 4, f.r - 4, f.b - 4);
    if (!buchstaben.isEmpty())
        plan::zeichneTextInEinheiten(m, {}, 0, buchstaben, 0.35 * f.s, QFont::Bold, farbe);
}

void typSymbol(QPainter &m, T typ, const Rahmen &f, QRgb farbe)
{
    switch (typ) {
    case T::bettEinzel:
    case T::bettDoppel:
    case T::bettKinder:
        linie(m, f.l, f.t, f.r, f.b);
        rechteck(m, -0.3 * f.w, f.t + 2, 0.3 * f.w, f.t + 2 + 0.18 * f.d);
        return;
    case T::nachttisch:
    case T::kleiderschrank:
    case T::kommode:
    case T::tvmoebel:
    case T::buecherregal:
    case T::sideboard:
    case T::aktenschrank:
    case T::garderobenschrank:
    case T::schuhschrank:
    case T::wickelkommode:
        linie(m, f.l, f.t, 0, f.b);
        linie(m, f.r, f.t, 0, f.b);
        return;
    case T::sofa2sitzer:
    case T::sofa3sitzer:
        sofa(m, f.l, f.r, f.t, f.b);
        return;
    case T::ecksofa:
        sofa(m, f.l, f.r, -0.275 * f.d, 0.275 * f.d);
        return;
    case T::sessel:
        rechteck(m, f.l, f.t, f.r, f.t + 0.3 * f.d);
        rechteck(m, f.l + 2, f.t + 0.3 * f.d, f.r - 2, f.b - 4);
        return;
    case T::couchtisch:
    case T::spieltisch: {
        const double e = 0.16 * f.s;
        rechteck(m, f.l + e, f.t + e, f.r - e, f.b - e);
        return;
    }
    case T::esstisch4:
    case T::gartenmoebel:
        esstisch(m, f, 4);
        return;
    case T::esstisch6:
        esstisch(m, f, 6);
        return;
    case T::esstisch8:
        esstisch(m, f, 8);
        return;
    case T::esszimmerstuhl:
    case T::buerostuhl:
        kreis(m, 0, 0, 0.35 * f.s);
        linie(m, f.l, f.t, f.r, f.t);
        return;
    case T::kuechenzeile:
    case T::kuecheninsel: {
        const int n = kuechenFronten(f.w);
        for (int i = 1; i < n; ++i)
            linie(m, f.l + i * f.w / n, f.t, f.l + i * f.w / n, f.b);
        return;
    }
    case T::spuele:
        if (f.w > 70) {
            rechteck(m, f.l + 2, f.t + 2, -2, f.b - 2);
            rechteck(m, 2, f.t + 2, f.r - 2, f.b - 2);
        } else {
            rechteck(m, f.l + 2, f.t + 2, f.r - 2, f.b - 2);
        }
        return;
    case T::herd:
        for (double x : {-f.w / 4, f.w / 4})
            for (double y : {-f.d / 4, f.d / 4})
                kreis(m, x, y, 0.15 * f.s);
        return;
    case T::kuehlschrank:
        geraet(m, f, u"K"_s, farbe);
        return;
    case T::gefrierschrank:
        geraet(m, f, u"*"_s, farbe);
        return;
    case T::geschirrspueler:
        geraet(m, f, u"GS"_s, farbe);
        return;
    case T::waschmaschine:
        geraet(m, f, u"WM"_s, farbe);
        return;
    case T::trockner:
        geraet(m, f, u"TR"_s, farbe);
        return;
    case T::dunstabzug: {
        const double c = 0.22 * f.s;
        rechteck(m, f.l + c, f.t + c, f.r - c, f.b - c);
        linie(m, f.l, f.t, f.l + c, f.t + c);
        linie(m, f.r, f.t, f.r - c, f.t + c);
        linie(m, f.r, f.b, f.r - c, f.b - c);
        linie(m, f.l, f.b, f.l + c, f.b - c);
        return;
    }
    case T::schreibtisch:
        kleinerStuhl(m, {0, f.b}, std::clamp(0.32 * f.s, 6.0, 22.0));
        linie(m, -0.22 * f.w, f.t + 0.16 * f.d, 0.22 * f.w, f.t + 0.16 * f.d);
        return;
    case T::spiegel:
        linie(m, f.l, f.t, f.r, f.b);
        linie(m, f.l, f.b, f.r, f.t);
        return;
    case T::sonnenliege:
        if (f.w >= f.d) {
            linie(m, f.l + 0.32 * f.w, f.t, f.l + 0.32 * f.w, f.b);
            for (double a : {0.08, 0.16, 0.24})
                linie(m, f.l + a * f.w, f.t + 2, f.l + a * f.w, f.b - 2);
        } else {
            linie(m, f.l, f.t + 0.32 * f.d, f.r, f.t + 0.32 * f.d);
            for (double a : {0.08, 0.16, 0.24})
                linie(m, f.l + 2, f.t + a * f.d, f.r - 2, f.t + a * f.d);
        }
        return;
    case T::grill: {
        const double r = 0.42 * f.s;
        kreis(m, 0, 0, r);
        for (double x : {-r / 2, 0.0, r / 2}) {
            const double h = std::sqrt(std::max(0.0, r * r - x * x));
            linie(m, x, -h, x, h);
        }
        return;
    }
    case T::heizkoerper: {
        const int n = heizkoerperGlieder(f.w);
        for (int i = 1; i < n; ++i)
            linie(m, f.l + i * f.w / n, f.t + 1, f.l + i * f.w / n, f.b - 1);
        return;
    }
    case T::klimageraet:
        for (int i = 1; i <= 3; ++i)
            linie(m, f.l + 3, f.t + i * f.d / 4, f.r - 3, f.t + i * f.d / 4);
        return;
    case T::kamin:
        kreis(m, 0, 0, 0.3 * f.s);
        return;
    case T::staubsaugerroboter:
        kreis(m, 0, 0, 0.46 * f.s);
        kreis(m, 0, 0, 0.46 * 0.18 * f.s);
        return;
    case T::custom:
        return;
    }
}

// Dashes of 4 with gaps of 3, restarting at every corner.
void gestricheltesRechteck(QPainter &m, const Rahmen &f)
{
    const QPointF ecken[] = {{f.l, f.t}, {f.r, f.t}, {f.r, f.b}, {f.l, f.b}};
    for (int i = 0; i < 4; ++i) {
        const QPointF von = ecken[i], bis = ecken[(i + 1) % 4];
        if (QLineF(von, bis).length() < 0.1)
            continue;
        for (const QLineF &strich : plan::striche(von, bis, 4, 3))
            m.drawLine(strich);
    }
}

void sanitaerSymbol(QPainter &m, SanitaerTyp typ, const Rahmen &f, const QPen &umriss)
{
    const QBrush weiss(QColor::fromRgba(0xFFFFFFFF));
    const auto gefuellt = [&] {
        m.setPen(umriss);
        m.setBrush(weiss);
    };
    const auto umrandet = [&] {
        m.setPen(umriss);
        m.setBrush(Qt::NoBrush);
    };
    const QRectF ganz(f.l, f.t, f.w, f.d);
    using S = SanitaerTyp;
    switch (typ) {
    case S::wc:
    case S::wcHaengend:
        gefuellt();
        rechteck(m, f.l, f.t, f.r, f.t + 0.3 * f.d);
        m.drawEllipse(QRectF(QPointF(f.l + 2, f.t + 0.3 * f.d), QPointF(f.r - 2, f.b - 2)));
        return;
    case S::urinal: {
        gefuellt();
        QPainterPath u;
        u.moveTo(f.l, f.t);
        u.lineTo(f.r, f.t);
        u.lineTo(f.r, 0);
        // the lower half of the ellipse, clockwise on the screen through the front edge
        u.arcTo(QRectF(f.l, -f.d / 2, f.w, f.d), 0, -180);
        u.closeSubpath();
        m.drawPath(u);
        return;
    }
    case S::bidet:
        gefuellt();
        m.drawEllipse(ganz);
        umrandet();
        kreis(m, 0, 0, 0.08 * f.s);
        return;
    case S::waschtisch:
        gefuellt();
        m.drawRect(ganz);
        umrandet();
        m.drawEllipse(QPointF(), 0.35 * f.w, 0.35 * f.d);
        return;
    case S::doppelWaschtisch:
        gefuellt();
        m.drawRect(ganz);
        umrandet();
        for (double x : {-f.w / 4, f.w / 4})
            m.drawEllipse(QPointF(x, 0), 0.2 * f.w, 0.35 * f.d);
        return;
    case S::duschtasse:
        gefuellt();
        m.drawRect(ganz);
        umrandet();
        kreis(m, 0, 0, 0.08 * f.s);
        return;
    case S::begehbareDusche:
        m.fillRect(ganz, weiss);
        umrandet();
        gestricheltesRechteck(m, f);
        kreis(m, 0, f.d / 4, 0.08 * f.s);
        return;
    case S::badewanne:
    case S::whirlpool:
        gefuellt();
        m.drawRoundedRect(ganz, 10, 10);
        umrandet();
        kreis(m, 0, f.b - 8, 0.08 * f.s);
        return;
    case S::ausgussbecken:
        gefuellt();
        m.drawRect(ganz);
        umrandet();
        rechteck(m, f.l + 3, f.t + 3, f.r - 3, f.b - 3);
        return;
    case S::pissoirRinne: {
        gefuellt();
        m.drawRect(ganz);
        umrandet();
        const int n = pissoirBecken(f.w);
        for (int i = 1; i <= n; ++i)
            kreis(m, f.l + i * f.w / (n + 1), 0, 0.08 * f.s);
        return;
    }
    }
}

} // namespace

int sofaKissen(double w)
{
    return w > 90 ? 3 : 2;
}

int heizkoerperGlieder(double w)
{
    return std::clamp(runde(w / 5), 4, 20);
}

int kuechenFronten(double w)
{
    return std::clamp(runde(w / 30), 2, 8);
}

int pissoirBecken(double w)
{
    return std::clamp(runde(w / 30), 2, 6);
}

plan::StempelSchluessel stempelSchluessel(const MoebelInstanz &k, QRgb linieFarbe)
{
    plan::StempelSchluessel s("moebel");
    s << static_cast<double>(k.typ) << k.breiteM << k.tiefeM << k.winkelGrad
      << static_cast<double>(linieFarbe);
    return s;
}

QRectF huelle(const MoebelInstanz &k)
{
    const Rahmen f(k.breiteM, k.tiefeM);
    // a chair reaches half its largest size of 22 beyond the edge, the pen half its width
    const double r = std::hypot(f.w, f.d) / 2 + 12;
    return {-r, -r, 2 * r, 2 * r};
}

void zeichneMoebel(QPainter &m, const MoebelInstanz &k, QRgb linieFarbe)
{
    const Rahmen f(k.breiteM, k.tiefeM);
    if (!std::isfinite(f.w) || !std::isfinite(f.d))
        return;
    const plan::MalZustand zustand(m);
    m.translate(k.positionM * plan::einheitenProMeter);
    m.rotate(k.winkelGrad);
    const QPen umriss(QColor::fromRgba(linieFarbe), 0.6);
    m.setPen(umriss);
    m.setBrush(plan::farbeMit(linieFarbe, 0.04));
    m.drawRect(QRectF(f.l, f.t, f.w, f.d));
    m.setBrush(Qt::NoBrush);
    typSymbol(m, k.typ, f, linieFarbe);
    if (!(f.s > 25))
        return;
    // the kind's name 2 units above the front edge, inside the frame
    const double groesse = 0.15 * f.s;
    const QString text =
        plan::gekuerzterText(elemente::anzeige(k.typ), groesse, QFont::Normal, 0.9 * f.w);
    const double hoehe = plan::textGroesseInEinheiten(text, groesse, QFont::Normal).height();
    plan::zeichneTextInEinheiten(m,
                                 {0, f.b - hoehe / 2 - 2},
                                 0,
                                 text,
                                 groesse,
                                 QFont::Normal,
                                 plan::mitAlpha(linieFarbe, 0.6));
}

void zeichneSanitaer(QPainter &m, const SanitaerInstanz &s, QRgb linieFarbe)
{
    const Rahmen f(s.breiteM, s.tiefeM);
    if (!std::isfinite(f.w) || !std::isfinite(f.d))
        return;
    const plan::MalZustand zustand(m);
    m.translate(s.positionM * plan::einheitenProMeter);
    m.rotate(s.winkelGrad);
    sanitaerSymbol(m, s.typ, f, QPen(QColor::fromRgba(linieFarbe), 0.7));
}

} // namespace moebelsymbol
