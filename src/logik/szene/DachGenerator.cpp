#include "logik/szene/DachGenerator.h"

#include "kern/EnumText.h"
#include "kern/Log.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace dachgenerator {
namespace {

struct Rechteck
{
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;

    [[nodiscard]] QList<QPointF> ecken() const
    {
        return {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
    }
};

DachPunkt dp(double x, double y, double z)
{
    return {x, y, z};
}

DachFlaeche flaeche(QList<DachPunkt> punkte, DachFlaechenTyp typ = DachFlaechenTyp::dachflaeche)
{
    return {std::move(punkte), typ};
}

QPointF zuWelt(double u, double v, const DachRotation &r)
{
    const double c = std::cos(r.winkelRad);
    const double s = std::sin(r.winkelRad);
    return {u * c - v * s + r.cx, u * s + v * c + r.cy};
}

Rechteck huelle(const QList<QPointF> &punkte, const DachRotation &r)
{
    // the rotation once per call, not per point: the search calls this for every edge
    const double c = std::cos(r.winkelRad);
    const double s = std::sin(r.winkelRad);
    Rechteck k {std::numeric_limits<double>::max(),
                std::numeric_limits<double>::max(),
                -std::numeric_limits<double>::max(),
                -std::numeric_limits<double>::max()};
    for (const auto &p : punkte) {
        const double dx = p.x() - r.cx;
        const double dy = p.y() - r.cy;
        const double u = dx * c + dy * s;
        const double v = -dx * s + dy * c;
        k.minX = std::min(k.minX, u);
        k.minY = std::min(k.minY, v);
        k.maxX = std::max(k.maxX, u);
        k.maxY = std::max(k.maxY, v);
    }
    return k;
}

double anteil(double wert, double nenner)
{
    return nenner > 0 ? std::clamp(wert / nenner, 0.0, 1.0) : 0.0;
}

DachMesh flachdach(const Rechteck &r, double b, double t)
{
    DachMesh m;
    m.flaechen.append(flaeche({dp(r.minX, r.minY, t),
                               dp(r.maxX, r.minY, t),
                               dp(r.maxX, r.maxY, t),
                               dp(r.minX, r.maxY, t)}));
    if (t > b + 0.1) {
        const auto e = r.ecken();
        for (int i = 0; i < 4; ++i) {
            const QPointF &a = e.at(i);
            const QPointF &z = e.at((i + 1) % 4);
            m.flaechen.append(flaeche({dp(a.x(), a.y(), b),
                                       dp(z.x(), z.y(), b),
                                       dp(z.x(), z.y(), t),
                                       dp(a.x(), a.y(), t)},
                                      DachFlaechenTyp::attika));
        }
    }
    m.umriss = r.ecken();
    return m;
}

DachMesh pultdach(const Rechteck &r, const Rechteck &o, double t, double f, bool entlangX)
{
    DachMesh m;
    const double d = f - t;
    const auto giebel = DachFlaechenTyp::giebel;
    if (entlangX) {
        m.flaechen.append(flaeche({dp(o.minX, o.minY, f),
                                   dp(o.maxX, o.minY, f),
                                   dp(o.maxX, o.maxY, t),
                                   dp(o.minX, o.maxY, t)}));
        const double s = o.maxY - o.minY;
        const double a = s > 0 ? anteil(r.minY - o.minY, s) : 0.0;
        const double b = s > 0 ? anteil(r.maxY - o.minY, s) : 1.0;
        const double hoch = f - a * d;
        const double tief = f - b * d;
        for (const double x : {r.minX, r.maxX})
            m.flaechen.append(flaeche(
                {dp(x, r.minY, t), dp(x, r.maxY, t), dp(x, r.maxY, tief), dp(x, r.minY, hoch)},
                giebel));
        m.flaechen.append(flaeche({dp(r.minX, r.minY, t),
                                   dp(r.maxX, r.minY, t),
                                   dp(r.maxX, r.minY, hoch),
                                   dp(r.minX, r.minY, hoch)},
                                  giebel));
        if (tief > t + 0.01)
            m.flaechen.append(flaeche({dp(r.minX, r.maxY, t),
                                       dp(r.maxX, r.maxY, t),
                                       dp(r.maxX, r.maxY, tief),
                                       dp(r.minX, r.maxY, tief)},
                                      giebel));
    } else {
        m.flaechen.append(flaeche({dp(o.minX, o.minY, f),
                                   dp(o.maxX, o.minY, t),
                                   dp(o.maxX, o.maxY, t),
                                   dp(o.minX, o.maxY, f)}));
        const double s = o.maxX - o.minX;
        const double a = s > 0 ? anteil(r.minX - o.minX, s) : 0.0;
        const double b = s > 0 ? anteil(r.maxX - o.minX, s) : 1.0;
        const double hoch = f - a * d;
        const double tief = f - b * d;
        for (const double y : {r.minY, r.maxY})
            m.flaechen.append(flaeche(
                {dp(r.minX, y, t), dp(r.maxX, y, t), dp(r.maxX, y, tief), dp(r.minX, y, hoch)},
                giebel));
        m.flaechen.append(flaeche({dp(r.minX, r.minY, t),
                                   dp(r.minX, r.maxY, t),
                                   dp(r.minX, r.maxY, hoch),
                                   dp(r.minX, r.minY, hoch)},
                                  giebel));
        if (tief > t + 0.01)
            m.flaechen.append(flaeche({dp(r.maxX, r.minY, t),
                                       dp(r.maxX, r.maxY, t),
                                       dp(r.maxX, r.maxY, tief),
                                       dp(r.maxX, r.minY, tief)},
                                      giebel));
    }
    m.umriss = o.ecken();
    return m;
}

DachMesh satteldach(const Rechteck &r, const Rechteck &o, double t, double f, bool entlangX)
{
    DachMesh m;
    const auto giebel = DachFlaechenTyp::giebel;
    if (entlangX) {
        const double mitte = (o.minY + o.maxY) / 2;
        m.flaechen.append(flaeche({dp(o.minX, o.minY, t),
                                   dp(o.maxX, o.minY, t),
                                   dp(o.maxX, mitte, f),
                                   dp(o.minX, mitte, f)}));
        m.flaechen.append(flaeche({dp(o.maxX, o.maxY, t),
                                   dp(o.minX, o.maxY, t),
                                   dp(o.minX, mitte, f),
                                   dp(o.maxX, mitte, f)}));
        const double zWand = t + (f - t) * anteil(r.minY - o.minY, mitte - o.minY);
        for (const double x : {r.minX, r.maxX})
            m.flaechen.append(flaeche({dp(x, r.minY, t),
                                       dp(x, r.maxY, t),
                                       dp(x, r.maxY, zWand),
                                       dp(x, (r.minY + r.maxY) / 2, f),
                                       dp(x, r.minY, zWand)},
                                      giebel));
        if (zWand > t + 0.01)
            for (const double y : {r.minY, r.maxY})
                m.flaechen.append(flaeche({dp(r.minX, y, t),
                                           dp(r.maxX, y, t),
                                           dp(r.maxX, y, zWand),
                                           dp(r.minX, y, zWand)},
                                          giebel));
    } else {
        const double mitte = (o.minX + o.maxX) / 2;
        m.flaechen.append(flaeche({dp(o.minX, o.minY, t),
                                   dp(mitte, o.minY, f),
                                   dp(mitte, o.maxY, f),
                                   dp(o.minX, o.maxY, t)}));
        m.flaechen.append(flaeche({dp(o.maxX, o.minY, t),
                                   dp(o.maxX, o.maxY, t),
                                   dp(mitte, o.maxY, f),
                                   dp(mitte, o.minY, f)}));
        const double zWand = t + (f - t) * anteil(r.minX - o.minX, mitte - o.minX);
        for (const double y : {r.minY, r.maxY})
            m.flaechen.append(flaeche({dp(r.minX, y, t),
                                       dp(r.maxX, y, t),
                                       dp(r.maxX, y, zWand),
                                       dp((r.minX + r.maxX) / 2, y, f),
                                       dp(r.minX, y, zWand)},
                                      giebel));
        if (zWand > t + 0.01)
            for (const double x : {r.minX, r.maxX})
                m.flaechen.append(flaeche({dp(x, r.minY, t),
                                           dp(x, r.maxY, t),
                                           dp(x, r.maxY, zWand),
                                           dp(x, r.minY, zWand)},
                                          giebel));
    }
    m.umriss = o.ecken();
    return m;
}

DachMesh zeltdach(const Rechteck &o, double t, double f)
{
    DachMesh m;
    const DachPunkt spitze = dp((o.minX + o.maxX) / 2, (o.minY + o.maxY) / 2, f);
    const auto e = o.ecken();
    for (int i = 0; i < 4; ++i) {
        const QPointF &a = e.at(i);
        const QPointF &b = e.at((i + 1) % 4);
        m.flaechen.append(flaeche({dp(a.x(), a.y(), t), dp(b.x(), b.y(), t), spitze}));
    }
    m.umriss = e;
    return m;
}

DachMesh walmdach(const Rechteck &o, double t, double f, bool entlangX)
{
    const double b = std::abs(o.maxX - o.minX);
    const double tiefe = std::abs(o.maxY - o.minY);
    if (std::abs(b - tiefe) < 1)
        return zeltdach(o, t, f);
    // With equal slopes the hips reach the ridge half the shorter side in from each end; a ridge
    // across the longer side would have its ends cross and the faces overlap, so such a roof
    // becomes the pyramid its planes meet in.
    if (!entlangX && b > tiefe)
        return zeltdach(o, t, f);
    DachMesh m;
    if (entlangX) {
        const double h = tiefe / 2;
        const double mitte = (o.minY + o.maxY) / 2;
        const DachPunkt p1 = dp(o.minX + h, mitte, f);
        const DachPunkt p2 = dp(o.maxX - h, mitte, f);
        m.flaechen.append(flaeche({dp(o.minX, o.minY, t), dp(o.maxX, o.minY, t), p2, p1}));
        m.flaechen.append(flaeche({dp(o.maxX, o.maxY, t), dp(o.minX, o.maxY, t), p1, p2}));
        m.flaechen.append(flaeche({dp(o.minX, o.minY, t), p1, dp(o.minX, o.maxY, t)}));
        m.flaechen.append(flaeche({dp(o.maxX, o.maxY, t), p2, dp(o.maxX, o.minY, t)}));
    } else {
        const double h = b / 2;
        const double mitte = (o.minX + o.maxX) / 2;
        const DachPunkt p1 = dp(mitte, o.minY + h, f);
        const DachPunkt p2 = dp(mitte, o.maxY - h, f);
        m.flaechen.append(flaeche({dp(o.minX, o.minY, t), p1, p2, dp(o.minX, o.maxY, t)}));
        m.flaechen.append(flaeche({dp(o.maxX, o.minY, t), dp(o.maxX, o.maxY, t), p2, p1}));
        m.flaechen.append(flaeche({dp(o.minX, o.minY, t), dp(o.maxX, o.minY, t), p1}));
        m.flaechen.append(flaeche({dp(o.maxX, o.maxY, t), dp(o.minX, o.maxY, t), p2}));
    }
    m.umriss = o.ecken();
    return m;
}

QString formName(DachForm form)
{
    static constexpr std::array<QStringView, 5> namen {
        u"flachdach", u"pultdach", u"satteldach", u"walmdach", u"zeltdach"};
    return enumText<DachForm::zeltdach>(namen, form);
}

} // namespace

bool firstEntlangX(double firstWinkelGrad)
{
    if (std::isnan(firstWinkelGrad))
        return false;
    double w = std::fmod(firstWinkelGrad, 180.0);
    if (w < 0)
        w += 180;
    return w < 45 || w >= 135;
}

DachRotation findeBesteRotation(const QList<QPointF> &umriss)
{
    DachRotation r;
    const qsizetype n = umriss.size();
    if (n == 0)
        return r;
    for (const auto &p : umriss) {
        r.cx += p.x();
        r.cy += p.y();
    }
    r.cx /= double(n);
    r.cy /= double(n);
    if (n < 3)
        return r;
    double besteFlaeche = std::numeric_limits<double>::infinity();
    double besterWinkel = 0;
    for (qsizetype j = 0; j < n; ++j) {
        const QPointF d = umriss.at((j + 1) % n) - umriss.at(j);
        if (d.x() * d.x() + d.y() * d.y() < 1e-6)
            continue;
        double theta = std::atan2(d.y(), d.x());
        while (theta < 0)
            theta += std::numbers::pi / 2;
        while (theta >= std::numbers::pi / 2)
            theta -= std::numbers::pi / 2;
        const Rechteck k = huelle(umriss, {r.cx, r.cy, theta});
        const double flaeche = (k.maxX - k.minX) * (k.maxY - k.minY);
        if (flaeche < besteFlaeche) {
            besteFlaeche = flaeche;
            besterWinkel = theta;
        }
    }
    r.winkelRad = besterWinkel;
    const Rechteck k = huelle(umriss, r);
    if (k.maxY - k.minY > k.maxX - k.minX) {
        r.winkelRad += std::numbers::pi / 2;
        if (r.winkelRad >= std::numbers::pi)
            r.winkelRad -= std::numbers::pi;
    }
    return r;
}

DachMesh berechneDach(const DachData &dach, const QList<QPointF> &umriss, double basis)
{
    if (umriss.isEmpty())
        return {};
    const DachRotation rot = findeBesteRotation(umriss);
    const Rechteck r = huelle(umriss, rot);
    const double o = dach.ueberstandM * 50;
    const Rechteck ue {r.minX - o, r.minY - o, r.maxX + o, r.maxY + o};
    const double t = basis + dach.traufhoeheM * 50;
    const double f = t + dach.firsthoeheM * 50;
    logbuch::zeile(
        u"[DachGen-OBB] form=%1 winkel=%2° lokalRect=%3×%4 px ueberstand=%5 px footprintN=%6"_s
            .arg(formName(dach.form))
            .arg(rot.winkelRad * 180 / std::numbers::pi, 0, 'f', 1)
            .arg(r.maxX - r.minX, 0, 'f', 1)
            .arg(r.maxY - r.minY, 0, 'f', 1)
            .arg(o, 0, 'f', 1)
            .arg(umriss.size()));
    const bool entlangX = firstEntlangX(dach.firstWinkelGrad);
    DachMesh lokal;
    switch (dach.form) {
    case DachForm::flachdach:
        lokal = flachdach(r, basis, t);
        break;
    case DachForm::pultdach:
        lokal = pultdach(r, ue, t, f, entlangX);
        break;
    case DachForm::satteldach:
        lokal = satteldach(r, ue, t, f, entlangX);
        break;
    case DachForm::walmdach:
        lokal = walmdach(ue, t, f, entlangX);
        break;
    case DachForm::zeltdach:
        lokal = zeltdach(ue, t, f);
        break;
    }
    DachMesh welt;
    for (const auto &fl : std::as_const(lokal.flaechen)) {
        DachFlaeche w {{}, fl.typ};
        for (const auto &p : fl.punkte) {
            const QPointF q = zuWelt(p.x, p.y, rot);
            w.punkte.append({q.x(), q.y(), p.z});
        }
        welt.flaechen.append(std::move(w));
    }
    for (const auto &p : std::as_const(lokal.umriss))
        welt.umriss.append(zuWelt(p.x(), p.y(), rot));
    return welt;
}

} // namespace dachgenerator
