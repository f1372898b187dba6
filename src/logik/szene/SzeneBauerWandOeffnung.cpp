/*
 * Builds what fills one opening in a wall: reveals, frame, door leaf or pane, and threshold. The
 * opening is first placed along the wall axis and clamped to the wall's length and height; if too
 * little remains, the result is none and no face has been appended. Otherwise the faces go to the
 * caller's list and the hole outlines for both wall faces are returned, for the caller to cut.
 * Positions are expressed in the wall's own frame: distance along the axis, signed distance across
 * it, and height. Face ids are the opening's id plus a suffix, which ties most of them to the
 * colour table.
 */
#include "logik/szene/SzeneBauerWandOeffnung.h"

#include "logik/szene/SzenenPuffer.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

constexpr double schwellenHoeheM = 0.02;
// Upper limit only; small openings get a narrower frame.
constexpr double maxRahmenBreiteM = 0.07;
constexpr double glasDeckkraft = 0.18;

struct Farben
{
    quint32 laibungPlus;
    quint32 laibungMinus;
    quint32 rahmenPlus;
    quint32 rahmenMinus;
    quint32 fuellung;
};

// Starts from defaults by type, then lets the table override them. The bare id colours reveal and
// frame on the Plus side, "#s2" those on the Minus side and "#fuellung" the leaf or pane. These
// are the same ids the faces carry, so the suffixes must match those in baueWandOeffnung.
Farben farbenFuer(const WandOeffnung &oe, const QHash<QString, quint32> &tabelle)
{
    Farben f {};
    switch (oe.typ) {
    case WandOeffnungsTyp::tuer:
        f = {0xFF6E4F35, 0xFF6E4F35, 0xFF8A6A47, 0xFF8A6A47, 0xFF6E4F35};
        break;
    case WandOeffnungsTyp::fenster:
        f = {szene::standardGrau, szene::standardGrau, 0xFFE6E8EA, 0xFFE6E8EA, 0xFFBFD4DA};
        break;
    case WandOeffnungsTyp::durchbruch:
        f = {szene::standardGrau,
             szene::standardGrau,
             szene::standardGrau,
             szene::standardGrau,
             szene::standardGrau};
        break;
    }
    if (const auto it = tabelle.constFind(oe.id); it != tabelle.cend()) {
        f.laibungPlus = *it;
        f.rahmenPlus = *it;
    }
    if (const auto it = tabelle.constFind(oe.id + u"#s2"_s); it != tabelle.cend()) {
        f.laibungMinus = *it;
        f.rahmenMinus = *it;
    }
    if (const auto it = tabelle.constFind(oe.id + u"#fuellung"_s); it != tabelle.cend())
        f.fuellung = *it;
    return f;
}

Flaechentyp flaechentypFuer(WandOeffnungsTyp typ)
{
    switch (typ) {
    case WandOeffnungsTyp::tuer:
        return Flaechentyp::tuer;
    case WandOeffnungsTyp::fenster:
        return Flaechentyp::fenster;
    case WandOeffnungsTyp::durchbruch:
        break;
    }
    return Flaechentyp::durchbruch;
}

} // namespace

// Heights above the floor, lower edge first. Sizes of zero or less count as unset, so a window
// without values reaches from 0.9 to 2.1 m, and a sill of 0 also becomes 0.9. Doors are capped at
// the standard height here; windows are limited only later, by the wall itself.
OeffnungsHoehen SzeneBauerWandOeffnung::hoehen(const WandOeffnung &oe, double standardHoeheM)
{
    switch (oe.typ) {
    case WandOeffnungsTyp::tuer:
        return {0, std::min(oe.tuerhoeheM > 0 ? oe.tuerhoeheM : 2.1, standardHoeheM)};
    case WandOeffnungsTyp::fenster: {
        const double unten = oe.bruestungshoeheM > 0 ? oe.bruestungshoeheM : 0.9;
        return {unten, unten + (oe.fensterhoeheM > 0 ? oe.fensterhoeheM : 1.2)};
    }
    case WandOeffnungsTyp::durchbruch:
        break;
    }
    return {0, oe.durchbruchHoeheM.value_or(standardHoeheM)};
}

// Returns the distance of the opening's middle from the wall's start. A known midpoint is
// projected onto the axis, so its sideways offset from the wall drops out; without one the stored
// position is used.
std::optional<double>
SzeneBauerWandOeffnung::oeffnungsProjektion(const std::optional<Vec2> &mittelpunkt,
                                            const WandOeffnung &oe,
                                            double wandLaengeM,
                                            const WandRahmen &rahmen)
{
    const double l = wandLaengeM;
    if (!(l >= 0.0001))
        return std::nullopt;
    double g = 0;
    if (mittelpunkt) {
        g = (*mittelpunkt - rahmen.start).dot(rahmen.u);
    } else {
        g = oe.positionEntlangM;
        if (g < 0 || g > l)
            g = l - g;
    }
    // Must come before the clamp, whose lower bound would otherwise exceed the upper one, which
    // std::clamp does not allow.
    if (l <= oe.breiteM)
        return l / 2;
    // Keeps the whole width within the wall: on a 4 m wall a 1 m opening at 0.2 moves to 0.5 and
    // spans 0 to 1.
    return std::clamp(g, oe.breiteM / 2, l - oe.breiteM / 2);
}

std::optional<OeffnungsLoecher>
SzeneBauerWandOeffnung::baueWandOeffnung(QList<Flaeche3D> &flaechen,
                                         const std::optional<Vec2> &mittelpunkt,
                                         const WandOeffnung &oe,
                                         const QHash<QString, quint32> &farbTabelle,
                                         double wandLaengeM,
                                         double standardHoeheM,
                                         double halbeDicke,
                                         const WandRahmen &rahmen,
                                         double zW0,
                                         double zW1,
                                         double zOffsetM,
                                         const Modulator &modulator)
{
    const auto s = oeffnungsProjektion(mittelpunkt, oe, wandLaengeM, rahmen);
    // Openings narrower than 4 cm are dropped; the negated comparison drops a NaN width as well.
    if (!s || !(oe.breiteM / 2 >= 0.02))
        return std::nullopt;
    const double t0 = *s - oe.breiteM / 2;
    const double t1 = *s + oe.breiteM / 2;
    const OeffnungsHoehen h = hoehen(oe, standardHoeheM);
    if (!(h.oben > h.bruestung))
        return std::nullopt;
    // The opening counts from the floor but the wall may start on a plinth. With the floor at 0, a
    // wall from 0.1 to 2.6 and a door from 0 to 2.1, the opening runs from 0.1 to 2.1. One lying
    // wholly above the wall shrinks to zero height and is dropped below.
    const double zb = std::clamp(zOffsetM + h.bruestung, zW0, zW1);
    const double zt = std::clamp(zOffsetM + h.oben, zW0, zW1);
    if (!(zt > zb))
        return std::nullopt;

    const double T = halbeDicke;
    auto Q = [&rahmen](double ss, double a, double z) { return rahmen.q(ss, a, z); };
    const Vec3 n {rahmen.n.x, rahmen.n.y, 0};
    const Vec3 u {rahmen.u.x, rahmen.u.y, 0};
    const Farben farben = farbenFuer(oe, farbTabelle);
    const Flaechentyp typ = flaechentypFuer(oe.typ);
    const QString id1 = oe.id;
    const QString id2 = oe.id + u"#s2"_s;
    SzenenPuffer puffer(flaechen);

    OeffnungsLoecher loecher;
    // The same rectangle on both wall faces, half a thickness to either side of the axis.
    loecher.plus = {Q(t0, T, zb), Q(t1, T, zb), Q(t1, T, zt), Q(t0, T, zt)};
    loecher.minus = {Q(t0, -T, zb), Q(t1, -T, zb), Q(t1, -T, zt), Q(t0, -T, zt)};

    // A third of the shorter side at most, so that at least a third stays free between two bars.
    // An opening 1 m by 1.2 m gets 0.07, one 0.15 m wide gets 0.05.
    const double f = std::min(std::min(oe.breiteM, zt - zb) / 3, maxRahmenBreiteM);
    const bool istTuer = oe.typ == WandOeffnungsTyp::tuer;
    // With the minimum width of 4 cm, a third is already above 0.01, so only a clear height of
    // about 3 cm or less leaves a door or window without a frame.
    const bool hatRahmen = oe.typ != WandOeffnungsTyp::durchbruch && f > 0.01;

    // Lines one side of the hole with two quads that meet at the wall axis, so each room sees its
    // own colour and id. Callers must pass q0 and q1 on the Plus face and q2 and q3 on the Minus
    // face, otherwise the split would not run along the axis.
    auto laibung = [&](const Vec3 &q0,
                       const Vec3 &q1,
                       const Vec3 &q2,
                       const Vec3 &q3,
                       bool vertikal,
                       double p,
                       double hoehe) {
        const Vec3 m12 = (q1 + q2) * 0.5;
        const Vec3 m30 = (q3 + q0) * 0.5;
        std::optional<QList<double>> helligkeit;
        // No modulator, or one that returns nothing for this spot, leaves the brightness unset;
        // otherwise all four corners share one factor.
        if (modulator)
            if (const auto faktor = modulator(p, hoehe))
                helligkeit = QList<double>(4, *faktor);
        Flaeche3D &plus = puffer.quad(q0, q1, m12, m30, farben.laibungPlus, typ, id1);
        // Each quad is finished before the next one is added, because a growing list may move its
        // elements and invalidate the reference.
        plus.eckenHelligkeit = helligkeit;
        if (vertikal)
            plus.ausblendNormale = n;
        Flaeche3D &minus = puffer.quad(m30, m12, q2, q3, farben.laibungMinus, typ, id2);
        minus.eckenHelligkeit = helligkeit;
        if (vertikal)
            minus.ausblendNormale = n;
    };

    // The frame of a door fills the full wall thickness and takes the place of the reveals.
    if (!(istTuer && hatRahmen)) {
        // An opening reaching the wall's top has no lintel and needs no face there. The height
        // passed on is the middle of the lintel: in a wall from 0 to 2.5 with the opening ending
        // at 2.1 it is 2.3.
        if (zt < zW1 - 0.01)
            laibung(Q(t0, T, zt),
                    Q(t1, T, zt),
                    Q(t1, -T, zt),
                    Q(t0, -T, zt),
                    false,
                    (t0 + t1) / 2,
                    (zW1 + zt) / 2 - zW0);
        laibung(Q(t0, T, zb),
                Q(t0, T, zt),
                Q(t0, -T, zt),
                Q(t0, -T, zb),
                true,
                t0,
                (zb + zt) / 2 - zW0);
        laibung(Q(t1, T, zb),
                Q(t1, T, zt),
                Q(t1, -T, zt),
                Q(t1, -T, zb),
                true,
                t1,
                (zb + zt) / 2 - zW0);
        // A sill face exists only where wall remains below the opening; its height value is the
        // middle of that parapet, 0.45 for a sill at 0.9.
        if (zb > zW0 + 0.01)
            laibung(Q(t0, T, zb),
                    Q(t1, T, zb),
                    Q(t1, -T, zb),
                    Q(t0, -T, zb),
                    false,
                    (t0 + t1) / 2,
                    (zW0 + zb) / 2 - zW0);
    }

    if (istTuer) {
        const double zs = zb + schwellenHoeheM;
        // Builds half a threshold, from the axis out to the wall face at a, so each half can take
        // the reveal colour of its side. The ends towards the jambs get no face.
        auto schwelle = [&](double a, quint32 farbe, const QString &id, const Vec3 &normale) {
            puffer.quad(Q(t0, 0, zb),
                        Q(t1, 0, zb),
                        Q(t1, a, zb),
                        Q(t0, a, zb),
                        farbe,
                        Flaechentyp::tuer,
                        id,
                        Vec3 {0, 0, -1});
            puffer.quad(Q(t0, 0, zs),
                        Q(t0, a, zs),
                        Q(t1, a, zs),
                        Q(t1, 0, zs),
                        farbe,
                        Flaechentyp::tuer,
                        id,
                        Vec3 {0, 0, 1});
            puffer
                .quad(Q(t0, a, zb),
                      Q(t0, a, zs),
                      Q(t1, a, zs),
                      Q(t1, a, zb),
                      farbe,
                      Flaechentyp::tuer,
                      id,
                      normale)
                .ausblendNormale = n;
        };
        schwelle(T, farben.laibungPlus, oe.id + u"#schwelle"_s, n);
        schwelle(-T, farben.laibungMinus, oe.id + u"#schwelle_s2"_s, -n);
    }

    // Inner limits of the leaf or pane. Without a frame it fills the whole opening.
    double i0 = t0;
    double i1 = t1;
    double ib = zb;
    double it = zt;
    if (hatRahmen) {
        i0 = t0 + f;
        i1 = t1 - f;
        it = zt - f;
        // A door frame has no lower bar, so the leaf starts on top of the threshold, while a
        // window loses the frame width there too. A window from 0.9 to 2.1 with a 0.07 frame gets
        // glass from 0.97 to 2.03.
        ib = istTuer ? zb + schwellenHoeheM : zb + f;
    }

    const QString idFuellung = oe.id + u"#fuellung"_s;
    if (istTuer) {
        // Half the leaf's thickness: normally 0.02, giving a 4 cm leaf centred on the axis. In
        // very thin walls it drops to 0.9 of the half thickness, which keeps the leaf behind both
        // wall faces.
        const double J = std::min(0.9 * T, 0.02);
        puffer
            .quad(Q(i0, -J, ib),
                  Q(i1, -J, ib),
                  Q(i1, -J, it),
                  Q(i0, -J, it),
                  farben.fuellung,
                  Flaechentyp::tuer,
                  idFuellung,
                  -n)
            .ausblendNormale = n;
        puffer
            .quad(Q(i1, J, ib),
                  Q(i0, J, ib),
                  Q(i0, J, it),
                  Q(i1, J, it),
                  farben.fuellung,
                  Flaechentyp::tuer,
                  idFuellung,
                  n)
            .ausblendNormale = n;
        // Top and bottom close the leaf. Its narrow sides get no face; with a frame they rest
        // against the jambs.
        puffer.quad(Q(i0, -J, it),
                    Q(i1, -J, it),
                    Q(i1, J, it),
                    Q(i0, J, it),
                    farben.fuellung,
                    Flaechentyp::tuer,
                    idFuellung,
                    Vec3 {0, 0, 1});
        puffer.quad(Q(i0, J, ib),
                    Q(i1, J, ib),
                    Q(i1, -J, ib),
                    Q(i0, -J, ib),
                    farben.fuellung,
                    Flaechentyp::tuer,
                    idFuellung,
                    Vec3 {0, 0, -1});
    } else if (oe.typ == WandOeffnungsTyp::fenster) {
        // A single translucent quad on the axis serves both sides, so no normal is passed.
        // Breakthroughs reach neither branch and stay empty.
        Flaeche3D &glas = puffer.quad(Q(i0, 0, ib),
                                      Q(i1, 0, ib),
                                      Q(i1, 0, it),
                                      Q(i0, 0, it),
                                      farben.fuellung,
                                      Flaechentyp::fenster,
                                      idFuellung);
        glas.deckkraft = glasDeckkraft;
        glas.ausblendNormale = n;
    }

    if (hatRahmen && istTuer) {
        // One bar of the door frame as a closed box through the full thickness. Only its Minus
        // face has the second side's colour and id; the other five belong to the Plus side. The
        // upright faces get a fade normal, top and bottom do not.
        auto zarge = [&](double s0, double s1, double z0, double z1) {
            auto fl = [&](const Vec3 &a,
                          const Vec3 &b,
                          const Vec3 &c,
                          const Vec3 &d,
                          const Vec3 &normale,
                          quint32 farbe,
                          const QString &id,
                          bool ausblenden) {
                Flaeche3D &x = puffer.quad(a, b, c, d, farbe, typ, id, normale);
                if (ausblenden)
                    x.ausblendNormale = n;
            };
            fl(Q(s0, T, z0),
               Q(s1, T, z0),
               Q(s1, T, z1),
               Q(s0, T, z1),
               n,
               farben.rahmenPlus,
               id1,
               true);
            fl(Q(s0, -T, z0),
               Q(s1, -T, z0),
               Q(s1, -T, z1),
               Q(s0, -T, z1),
               -n,
               farben.rahmenMinus,
               id2,
               true);
            fl(Q(s0, -T, z0),
               Q(s0, T, z0),
               Q(s0, T, z1),
               Q(s0, -T, z1),
               -u,
               farben.rahmenPlus,
               id1,
               true);
            fl(Q(s1, -T, z0),
               Q(s1, T, z0),
               Q(s1, T, z1),
               Q(s1, -T, z1),
               u,
               farben.rahmenPlus,
               id1,
               true);
            fl(Q(s0, -T, z0),
               Q(s1, -T, z0),
               Q(s1, T, z0),
               Q(s0, T, z0),
               Vec3 {0, 0, -1},
               farben.rahmenPlus,
               id1,
               false);
            fl(Q(s0, -T, z1),
               Q(s1, -T, z1),
               Q(s1, T, z1),
               Q(s0, T, z1),
               Vec3 {0, 0, 1},
               farben.rahmenPlus,
               id1,
               false);
        };
        // The jambs end where the head begins and the head spans the full width, so the three
        // boxes touch without overlapping.
        zarge(t0, t0 + f, zb + schwellenHoeheM, zt - f);
        zarge(t1 - f, t1, zb + schwellenHoeheM, zt - f);
        zarge(t0, t1, zt - f, zt);
    } else if (hatRahmen) {
        // Window bars are two flat quads 1 cm either side of the axis, with the pane between them;
        // in one shared plane the colours of the two sides would coincide.
        auto ring = [&](double s0, double s1, double z0, double z1) {
            puffer
                .quad(Q(s0, 0.01, z0),
                      Q(s1, 0.01, z0),
                      Q(s1, 0.01, z1),
                      Q(s0, 0.01, z1),
                      farben.rahmenPlus,
                      Flaechentyp::fenster,
                      id1)
                .ausblendNormale = n;
            puffer
                .quad(Q(s0, -0.01, z0),
                      Q(s1, -0.01, z0),
                      Q(s1, -0.01, z1),
                      Q(s0, -0.01, z1),
                      farben.rahmenMinus,
                      Flaechentyp::fenster,
                      id2)
                .ausblendNormale = n;
        };
        ring(t0, t1, zt - f, zt);
        ring(t0, t1, zb, zb + f);
        // The uprights fit between the lower and upper bars, so no corner is covered twice.
        ring(t0, t0 + f, zb + f, zt - f);
        ring(t1 - f, t1, zb + f, zt - f);
    }
    // Doors and windows return their holes as well: the wall is cut for each type, and leaf or
    // pane stand in the gap as faces of their own.
    return loecher;
}
