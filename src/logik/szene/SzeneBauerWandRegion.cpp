#include "logik/szene/SzeneBauerWandRegion.h"

#include "kern/geo3d/Polygon.h"
#include "logik/szene/SzeneBauerWand.h"
#include "logik/szene/SzeneBauerWandOeffnung.h"
#include "logik/szene/SzenenPuffer.h"

#include <QSet>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

using LochKarte = QHash<RegionKante, QList<QList<Vec3>>>;

double abstandZuKante(const Vec2 &p, const Vec2 &a, const Vec2 &b)
{
    if ((b - a).laengeQuadrat() < 1e-12)
        return (p - a).laenge();
    return geo3d::abstandPunktStrecke(p, a, b);
}

// index of the polygon edge nearest to p closer than 5 cm
std::optional<int> naechsteKanteImPolygon(const Vec2 &p, const QList<Vec2> &poly)
{
    std::optional<int> r;
    double best = 0.05;
    for (qsizetype k = 0; k < poly.size(); ++k) {
        const double d = abstandZuKante(p, poly.at(k), poly.at((k + 1) % poly.size()));
        if (d < best) {
            best = d;
            r = int(k);
        }
    }
    return r;
}

const QList<Vec2> &ringVon(const PolygonRegion &region, int hole)
{
    return hole < 0 ? region.aussen : region.loecher.at(hole);
}

// Calls `je(k, a, b, laenge)` for each edge a→b of the closed ring `ring` that has a length.
template <typename Je> void jedeKante(const QList<Vec2> &ring, Je je)
{
    for (int k = 0; k < ring.size(); ++k) {
        const Vec2 a = ring.at(k);
        const Vec2 b = ring.at((k + 1) % ring.size());
        const double laenge = (b - a).laenge();
        if (!(laenge < 0.000001))
            je(k, a, b, laenge);
    }
}

} // namespace

QList<PolygonRegion> SzeneBauerWandRegion::wandRegionenAusEtage(const QList<CanvasPolygon> &umrisse,
                                                                const QList<RaumModel> &raeume)
{
    QList<QList<Vec2>> huellen;
    for (const auto &u : umrisse)
        if (u.punkte.size() >= 3)
            huellen.append(szene::planMeter(u.punkte));
    if (huellen.isEmpty())
        return {};
    QList<QList<Vec2>> raumPolygone;
    for (const auto &r : raeume)
        if (r.polygon.size() >= 3)
            raumPolygone.append(szene::planMeter(r.polygon));
    if (huellen.size() == 1)
        return szene::extrahiereWandRegionen(huellen.first(), raumPolygone);
    QList<PolygonRegion> ergebnis;
    for (const auto &h : std::as_const(huellen)) {
        QList<QList<Vec2>> drin;
        for (const auto &r : std::as_const(raumPolygone))
            if (geo3d::punktInPolygon(r.first(), h))
                drin.append(r);
        ergebnis += szene::extrahiereWandRegionen(h, drin);
    }
    return ergebnis;
}

QHash<RegionKante, QString>
SzeneBauerWandRegion::stabileKantenIds(const QList<CanvasPolygon> &umrisse,
                                       const RaumPolygone &raumPolygone,
                                       const QList<PolygonRegion> &regionen)
{
    QHash<RegionKante, QString> ids;
    QList<std::pair<QString, QList<Vec2>>> huellen;
    for (const auto &u : umrisse)
        if (u.punkte.size() >= 3)
            huellen.append({u.id, szene::planMeter(u.punkte)});
    QList<std::pair<QString, QList<Vec2>>> raeume;
    for (const auto &[id, polygon] : raumPolygone)
        if (polygon.size() >= 3)
            raeume.append({id, szene::planMeter(polygon)});

    for (int i = 0; i < regionen.size(); ++i) {
        const PolygonRegion &region = regionen.at(i);
        const qsizetype n = region.aussen.size();
        for (int j = 0; j < n; ++j) {
            const Vec2 m = (region.aussen.at(j) + region.aussen.at((j + 1) % n)) * 0.5;
            std::optional<std::pair<QString, int>> treffer;
            double best = 0.05;
            for (const auto &[id, poly] : std::as_const(huellen))
                for (qsizetype k = 0; k < poly.size(); ++k) {
                    const double d = abstandZuKante(m, poly.at(k), poly.at((k + 1) % poly.size()));
                    if (d < best) {
                        best = d;
                        treffer = {id, int(k)};
                    }
                }
            if (treffer)
                ids.insert({-1, j, i},
                           u"wandaussen:%1:%2"_s.arg(treffer->first).arg(treffer->second));
        }
        for (int k = 0; k < region.loecher.size(); ++k) {
            const QList<Vec2> &loch = region.loecher.at(k);
            if (loch.size() < 3)
                continue;
            // The hole's room is the one whose edges carry most of the hole's edges. The mean of
            // the hole's corners lies outside an L- or U-shaped room and may fall into another.
            const QList<Vec2> *raum = nullptr;
            QString raumId;
            int besteAnzahl = 0;
            for (const auto &[id, poly] : std::as_const(raeume)) {
                int anzahl = 0;
                for (qsizetype m = 0; m < loch.size(); ++m)
                    if (naechsteKanteImPolygon((loch.at(m) + loch.at((m + 1) % loch.size())) * 0.5,
                                               poly))
                        ++anzahl;
                if (anzahl > besteAnzahl) {
                    besteAnzahl = anzahl;
                    raum = &poly;
                    raumId = id;
                }
            }
            if (!raum)
                continue;
            for (int m = 0; m < loch.size(); ++m) {
                const auto e = naechsteKanteImPolygon(
                    (loch.at(m) + loch.at((m + 1) % loch.size())) * 0.5, *raum);
                if (e)
                    ids.insert({k, m, i}, u"wandinnen:%1:%2"_s.arg(raumId).arg(*e));
            }
        }
    }
    return ids;
}

std::optional<RegionKante>
SzeneBauerWandRegion::findeHoleKante(const QList<PolygonRegion> &regionen, const Vec2 &p)
{
    std::optional<RegionKante> r;
    double best = 0.35;
    for (int i = 0; i < regionen.size(); ++i)
        for (int j = 0; j < regionen.at(i).loecher.size(); ++j) {
            const QList<Vec2> &loch = regionen.at(i).loecher.at(j);
            if (loch.size() < 3)
                continue;
            for (int k = 0; k < loch.size(); ++k) {
                const double d = abstandZuKante(p, loch.at(k), loch.at((k + 1) % loch.size()));
                if (d < best) {
                    best = d;
                    r = RegionKante {j, k, i};
                }
            }
        }
    return r;
}

std::optional<double> SzeneBauerWandRegion::strahlSchneidetSegment(const Vec2 &o,
                                                                   const Vec2 &a,
                                                                   const Vec2 &b,
                                                                   const Vec2 &r)
{
    const Vec2 d = b - a;
    const double c = d.x * r.y - r.x * d.y;
    if (std::abs(c) < 1e-9)
        return std::nullopt;
    const Vec2 w = a - o;
    const double s = (r.x * w.y - w.x * r.y) / c;
    const double t = (d.x * w.y - w.x * d.y) / c;
    if (s >= -0.000001 && s <= 1.000001 && t >= 0)
        return t;
    return std::nullopt;
}

void SzeneBauerWandRegion::baueWaendePerRegion(const QList<CanvasPolygon> &umrisse,
                                               QList<Flaeche3D> &flaechen,
                                               const QString &idPraefix,
                                               const QHash<QString, quint32> &oeffnungFarben,
                                               const OeffnungenProRaum &oeffnungenProRaum,
                                               const RaumPolygone &raumPolygone,
                                               double hoeheM,
                                               const QList<PolygonRegion> &regionen,
                                               const QHash<QString, quint32> &kantenFarben,
                                               double zOffsetM,
                                               const FassadenLux &fassadenLux,
                                               const std::function<double(double)> &shading)
{
    if (regionen.isEmpty())
        return;
    const double zB = zOffsetM;
    const double zT = zOffsetM + hoeheM;
    if (!(zT > zB))
        return;
    const auto ids = stabileKantenIds(umrisse, raumPolygone, regionen);

    // openings: each punched once per coupling, through the wall thickness measured by a ray
    LochKarte loecher;
    QSet<QString> gekoppelt;
    for (const auto &[raumId, liste] : oeffnungenProRaum) {
        const QList<QPointF> *poly = raumPolygone.finde(raumId);
        if (!poly || poly->size() < 3)
            continue;
        for (const auto &oe : liste) {
            if (oe.kopplungsId && gekoppelt.contains(*oe.kopplungsId))
                continue;
            const auto mp = SzeneBauerWand::oeffnungsMittelpunktM(oe, *poly);
            if (!mp)
                continue;
            const auto kante = findeHoleKante(regionen, *mp);
            if (!kante)
                continue;
            const PolygonRegion &region = regionen.at(kante->region);
            const QList<Vec2> &ring = ringVon(region, kante->hole);
            const Vec2 a = ring.at(kante->kante);
            const Vec2 b = ring.at((kante->kante + 1) % ring.size());
            const double laenge = (b - a).laenge();
            if (laenge < 0.000001)
                continue;
            const Vec2 u = (b - a) / laenge;
            const Vec2 n {u.y, -u.x};
            std::optional<std::pair<double, RegionKante>> treffer;
            for (int h = -1; h < region.loecher.size(); ++h) {
                const QList<Vec2> &r = ringVon(region, h);
                for (int i = 0; i < r.size(); ++i) {
                    if (h == kante->hole && i == kante->kante)
                        continue;
                    const auto d =
                        strahlSchneidetSegment(*mp, r.at(i), r.at((i + 1) % r.size()), n);
                    if (d && *d > 0.001 && (!treffer || *d < treffer->first))
                        treffer = std::pair {*d, RegionKante {h, i, kante->region}};
                }
            }
            if (!treffer || treffer->first < 0.02)
                continue;
            const double halb = treffer->first / 2;
            const WandRahmen rahmen {a + n * halb, u, n};
            const auto l = SzeneBauerWandOeffnung::baueWandOeffnung(
                flaechen, mp, oe, oeffnungFarben, laenge, hoeheM, halb, rahmen, zB, zT, zOffsetM);
            if (!l)
                continue;
            // only a punched opening uses up its coupling: if this side fails, the twin in the
            // neighbouring room still gets its chance
            if (oe.kopplungsId)
                gekoppelt.insert(*oe.kopplungsId);
            loecher[*kante].append(l->minus);
            loecher[treffer->second].append(l->plus);
        }
    }

    SzenenPuffer puffer(flaechen);
    // The wall face of the edge a→b over the whole height, with the edge's openings cut out: by
    // the id and colour the edge keeps across rebuilds, else by `neueId`.
    const auto wandFlaeche = [&](const RegionKante &kante,
                                 const Vec2 &a,
                                 const Vec2 &b,
                                 const Vec3 &normale,
                                 const QString &neueId) -> Flaeche3D & {
        const auto stabil = ids.constFind(kante);
        const bool bekannt = stabil != ids.cend();
        Flaeche3D &f = puffer.quad(szene::aufHoehe(a, zB),
                                   szene::aufHoehe(b, zB),
                                   szene::aufHoehe(b, zT),
                                   szene::aufHoehe(a, zT),
                                   bekannt ? kantenFarben.value(*stabil, szene::standardGrau)
                                           : szene::standardGrau,
                                   Flaechentyp::wand,
                                   bekannt ? *stabil : neueId,
                                   normale);
        f.loecher = loecher.value(kante);
        return f;
    };
    for (int i = 0; i < regionen.size(); ++i) {
        const PolygonRegion &region = regionen.at(i);
        if (region.aussen.size() < 3)
            continue;
        const QString regionId = idPraefix + u"#region"_s + QString::number(i);
        QList<QList<Vec3>> kronenLoecher;
        QList<QList<Vec3>> bodenLoecher;
        for (const auto &l : region.loecher)
            if (l.size() >= 3) {
                kronenLoecher.append(szene::aufHoehe(l, zT));
                bodenLoecher.append(szene::aufHoehe(l, zB));
            }
        puffer
            .flaeche(szene::aufHoehe(region.aussen, zT),
                     szene::standardGrau,
                     Flaechentyp::wand,
                     regionId + u"#krone"_s,
                     Vec3 {0, 0, 1})
            .loecher = kronenLoecher;
        puffer
            .flaeche(szene::aufHoehe(region.aussen, zB),
                     szene::standardGrau,
                     Flaechentyp::wand,
                     regionId + u"#boden"_s,
                     Vec3 {0, 0, -1})
            .loecher = bodenLoecher;

        const QList<Vec2> &aussen = region.aussen;
        jedeKante(aussen, [&](int k, const Vec2 &a, const Vec2 &b, double laenge) {
            Vec2 n = Vec2 {b.y - a.y, a.x - b.x} / laenge;
            if (geo3d::punktInPolygon((a + b) * 0.5 + n * 0.01, aussen))
                n = -n;
            Flaeche3D &f = wandFlaeche({-1, k, i},
                                       a,
                                       b,
                                       Vec3 {n.x, n.y, 0},
                                       regionId + u"#outline"_s + QString::number(k));
            f.ausblendNormale = Vec3 {n.x, n.y, 0};
            if (fassadenLux && shading) {
                QList<double> h;
                for (const Vec3 &p : f.punkte)
                    h.append(shading(fassadenLux(p.x, p.y, p.z, n.x, n.y)));
                f.eckenHelligkeit = h;
            }
        });
        for (int j = 0; j < region.loecher.size(); ++j) {
            const QList<Vec2> &loch = region.loecher.at(j);
            if (loch.size() < 3)
                continue;
            jedeKante(loch, [&](int k, const Vec2 &a, const Vec2 &b, double laenge) {
                const Vec2 d = (b - a) / laenge;
                Flaeche3D &f = wandFlaeche({j, k, i},
                                           a,
                                           b,
                                           Vec3 {-d.y, d.x, 0},
                                           regionId + u"#hole"_s + QString::number(j) + u"_kante"_s
                                               + QString::number(k));
                f.ausblendNormale = Vec3 {d.y, -d.x, 0};
            });
        }
    }
}
