#include "logik/kabel/RaumGraph.h"

#include "logik/beleuchtung/Geometrie.h"
#include "logik/kabel/WandPfad.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandOeffnung.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace kabel {

namespace {

struct Abschnitt
{
    double start = 0;
    double ende = 0;
};

std::optional<Abschnitt> ueberlappung(QPointF a1, QPointF a2, QPointF b1, QPointF b2)
{
    const double l = abstand(a1, a2);
    if (l < 1e-6)
        return std::nullopt;
    const QPointF u = (a2 - a1) / l;
    const double t1 = QPointF::dotProduct(b1 - a1, u);
    const double t2 = QPointF::dotProduct(b2 - a1, u);
    return Abschnitt {std::max(0.0, std::min(t1, t2)), std::min(l, std::max(t1, t2))};
}

std::optional<QPointF> tuerAnSegment(const RaumModel &raum, QPointF p1, QPointF p2)
{
    const double l = abstand(p1, p2);
    if (l < 1e-6)
        return std::nullopt;
    const QPointF u = (p2 - p1) / l;
    for (const auto &o : raum.oeffnungen) {
        if (o.typ != WandOeffnungsTyp::tuer || o.kopplungsId)
            continue;
        const auto m = tuerMitteM(o, raum.polygon);
        if (!m)
            continue;
        const double entlang = QPointF::dotProduct(*m - p1, u);
        if (entlang < -0.1 || entlang > l + 0.1)
            continue;
        if (std::abs(QPointF::dotProduct(*m - p1, QPointF(-u.y(), u.x()))) <= 0.5)
            return m;
    }
    return std::nullopt;
}

bool paarVerbunden(const QList<RaumKante> &kanten, const QString &a, const QString &b)
{
    return std::any_of(kanten.cbegin(), kanten.cend(), [&](const RaumKante &k) {
        return (k.raumIdA == a && k.raumIdB == b) || (k.raumIdA == b && k.raumIdB == a);
    });
}

} // namespace

bool istGueltigerRaum(const RaumModel &raum)
{
    return raum.polygon.size() >= 3;
}

double ueberlappungslaenge(QPointF a1, QPointF a2, QPointF b1, QPointF b2)
{
    const auto s = ueberlappung(a1, a2, b1, b2);
    return s ? std::max(0.0, s->ende - s->start) : 0.0;
}

std::optional<QPointF> gemeinsamerWandMittelpunkt(QPointF a1, QPointF a2, QPointF b1, QPointF b2)
{
    const double l = abstand(a1, a2);
    const double m = abstand(b1, b2);
    if (l < 1e-6 || m < 1e-6)
        return std::nullopt;
    const QPointF u = (a2 - a1) / l;
    const QPointF w = (b2 - b1) / m;
    if (std::abs(w.y() * u.x() - w.x() * u.y()) > 0.1)
        return std::nullopt;
    const QPointF d = b1 - a1;
    if (std::abs(d.x() * u.y() - d.y() * u.x()) > 0.35)
        return std::nullopt;
    const auto s = ueberlappung(a1, a2, b1, b2);
    if (!s || s->ende - s->start < 0.3)
        return std::nullopt;
    const QPointF nv(-u.y(), u.x());
    return a1 + u * ((s->start + s->ende) / 2) + nv * (QPointF::dotProduct(d, nv) / 2);
}

std::optional<QPointF> tuerMitteM(const WandOeffnung &oeffnung, const QList<QPointF> &polygonPx)
{
    const auto n = polygonPx.size();
    // an opening whose edge the outline no longer has is not placed anywhere rather than on a
    // wrapped-round edge elsewhere in the room
    if (oeffnung.kanteIndex < 0 || oeffnung.kanteIndex >= n)
        return std::nullopt;
    const QPointF p = polygonPx[oeffnung.kanteIndex] / 50.0;
    const QPointF q = polygonPx[(oeffnung.kanteIndex + 1) % n] / 50.0;
    const double l = abstand(p, q);
    if (l < 1e-10)
        return p;
    return p + (q - p) / l * oeffnung.positionEntlangM;
}

QList<RaumKante> geometrischeRaumKanten(const EtageModel &etage)
{
    QList<const RaumModel *> gueltig;
    QList<QList<QPointF>> meter;
    for (const auto &r : etage.raeume) {
        if (istGueltigerRaum(r)) {
            gueltig.append(&r);
            meter.append(inMeter(r.polygon));
        }
    }
    QList<RaumKante> kanten;
    for (qsizetype i = 0; i < gueltig.size(); ++i) {
        const auto &pi = meter[i];
        for (qsizetype j = i + 1; j < gueltig.size(); ++j) {
            const auto &pj = meter[j];
            double besteTuer = 0.3;
            double besteWand = 0.3;
            std::optional<QPointF> tuerPunkt;
            std::optional<QPointF> wandPunkt;
            for (qsizetype ka = 0; ka < pi.size(); ++ka) {
                const QPointF a1 = pi[ka];
                const QPointF a2 = pi[(ka + 1) % pi.size()];
                for (qsizetype kb = 0; kb < pj.size(); ++kb) {
                    const QPointF b1 = pj[kb];
                    const QPointF b2 = pj[(kb + 1) % pj.size()];
                    const auto mitte = gemeinsamerWandMittelpunkt(a1, a2, b1, b2);
                    if (!mitte)
                        continue;
                    const double g = ueberlappungslaenge(a1, a2, b1, b2);
                    auto tuer = tuerAnSegment(*gueltig[i], a1, a2);
                    if (!tuer)
                        tuer = tuerAnSegment(*gueltig[j], b1, b2);
                    if (tuer) {
                        if (g > besteTuer) {
                            besteTuer = g;
                            tuerPunkt = tuer;
                        }
                    } else if (g > besteWand) {
                        besteWand = g;
                        wandPunkt = mitte;
                    }
                }
            }
            if (tuerPunkt)
                kanten.append({gueltig[i]->id, gueltig[j]->id, *tuerPunkt, true});
            else if (wandPunkt)
                kanten.append({gueltig[i]->id, gueltig[j]->id, *wandPunkt, false});
        }
    }
    return kanten;
}

QList<RaumKante> raumGraph(const EtageModel &etage)
{
    QList<RaumKante> kanten;
    struct Mitglied
    {
        const RaumModel *raum;
        const WandOeffnung *oeffnung;
    };
    QList<QString> gruppenReihe;
    QHash<QString, QList<Mitglied>> gruppen;
    for (const auto &r : etage.raeume) {
        for (const auto &o : r.oeffnungen) {
            if (o.typ != WandOeffnungsTyp::tuer || !o.kopplungsId)
                continue;
            if (!gruppen.contains(*o.kopplungsId))
                gruppenReihe.append(*o.kopplungsId);
            gruppen[*o.kopplungsId].append({&r, &o});
        }
    }
    for (const auto &id : std::as_const(gruppenReihe)) {
        const auto &g = gruppen[id];
        if (g.size() != 2 || g[0].raum->id == g[1].raum->id)
            continue;
        if (paarVerbunden(kanten, g[0].raum->id, g[1].raum->id))
            continue;
        const Mitglied &bezug = !g[0].oeffnung->gekoppelterRaumId ? g[0]
            : !g[1].oeffnung->gekoppelterRaumId                   ? g[1]
                                                                  : g[0];
        if (const auto m = tuerMitteM(*bezug.oeffnung, bezug.raum->polygon))
            kanten.append({g[0].raum->id, g[1].raum->id, *m, true});
    }
    for (const auto &r : etage.raeume) {
        for (const auto &o : r.oeffnungen) {
            if (o.typ != WandOeffnungsTyp::tuer || !o.gekoppelterRaumId || o.kopplungsId)
                continue;
            if (paarVerbunden(kanten, r.id, *o.gekoppelterRaumId))
                continue;
            if (const auto m = tuerMitteM(o, r.polygon))
                kanten.append({r.id, *o.gekoppelterRaumId, *m, true});
        }
    }
    const auto geometrisch = geometrischeRaumKanten(etage);
    for (const auto &k : geometrisch) {
        if (!paarVerbunden(kanten, k.raumIdA, k.raumIdB))
            kanten.append(k);
    }
    QSet<QString> mitTuer;
    for (const auto &k : std::as_const(kanten)) {
        if (k.istTuer) {
            mitTuer.insert(k.raumIdA);
            mitTuer.insert(k.raumIdB);
        }
    }
    kanten.removeIf([&mitTuer](const RaumKante &k) {
        return !k.istTuer && mitTuer.contains(k.raumIdA) && mitTuer.contains(k.raumIdB);
    });
    return kanten;
}

const RaumModel *findeRaumFuerPosition(QPointF positionM, const QList<RaumModel> &raeume)
{
    for (const auto &r : raeume) {
        if (istGueltigerRaum(r) && beleuchtung::punktInPolygon(positionM, inMeter(r.polygon)))
            return &r;
    }
    const RaumModel *naechster = nullptr;
    double besterAbstand = INFINITY;
    for (const auto &r : raeume) {
        if (!istGueltigerRaum(r))
            continue;
        const double d = abstand(positionM, schwerpunkt(inMeter(r.polygon)));
        if (!naechster || d < besterAbstand) {
            naechster = &r;
            besterAbstand = d;
        }
    }
    return naechster;
}

} // namespace kabel
