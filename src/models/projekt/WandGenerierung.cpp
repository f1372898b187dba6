#include "models/projekt/WandGenerierung.h"

#include "models/projekt/PolygonGeometrie.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace projekt {

namespace {

// End points closer than 5 cm name the same place (compared squared, as stored walls were).
constexpr double endpunktToleranzQuadrat = 0.05 * 0.05;
constexpr double dickeErsteFassung = 0.24;
constexpr double reflexionsgradNeu = 0.5;
constexpr double aussenwandVersatzM = 0.25;
constexpr double aussenwandDickeM = 0.5;
constexpr double kuerzesteKanteM = 0.001;
constexpr double groessteFugeM = 0.6;
constexpr double kuerzesteGemeinsameStreckeM = 0.1;
// Faces closer than this are one thin partition, not a wall of that thickness.
constexpr double duennsteFugeM = 0.005;
constexpr double ersatzDickeDuennM = 0.1;
constexpr double kleinsteUebernommeneDickeM = 0.005;
constexpr double verschmelzAchsabstandM = 0.005;
constexpr double verschmelzDickenDifferenzM = 0.001;
constexpr double verschmelzLueckeM = 0.001;
constexpr double verschmelzKuerzesteWandM = 1e-6;
// An opening belongs to a wall when it lies within half the wall's thickness plus this.
constexpr double oeffnungsToleranzM = 0.05;

double abstandQuadrat(QPointF a, QPointF b)
{
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

bool nahe(QPointF a, QPointF b)
{
    return abstandQuadrat(a, b) < endpunktToleranzQuadrat;
}

double wandVektorLaenge(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

struct KantenEintrag
{
    QString raumId;
    QPointF a;
    QPointF b;
    int index = 0;
};

// A generated wall's id follows from where it stands, so reading the same floor twice gives the
// same walls: with a random id every read of a project would differ from the last, and the sync
// would take a project read back unchanged for one changed since it was last in step.
QString erzeugteWandId(
    const QString &etageId, QPointF start, QPointF ende, WandTyp typ, const QStringList &raumIds)
{
    // A namespace of our own for name-based ids of generated walls.
    static const QUuid wandNamensraum(u"6f1d3c2e-8a4b-5c7d-9e0f-1a2b3c4d5e6f"_s);
    // Built in one buffer: a floor read makes a few hundred of these, and the chain of
    // temporaries cost more than the hash.
    QString schluessel;
    schluessel.reserve(etageId.size() + 64 + raumIds.size() * 40);
    const auto mm = [&schluessel](double m, QChar danach) {
        schluessel.append(QString::number(std::llround(m * 10000))).append(danach);
    };
    schluessel.append(etageId).append(u'|');
    mm(start.x(), u',');
    mm(start.y(), u'|');
    mm(ende.x(), u',');
    mm(ende.y(), u'|');
    schluessel.append(QString::number(int(typ))).append(u'|');
    for (qsizetype i = 0; i < raumIds.size(); ++i) {
        if (i > 0)
            schluessel.append(u',');
        schluessel.append(raumIds[i]);
    }
    return QUuid::createUuidV5(wandNamensraum, schluessel).toString(QUuid::WithoutBraces);
}

// Two generated walls with the same place keep apart by the order they were made in.
QList<WandModel> mitEindeutigenIds(QList<WandModel> waende)
{
    QHash<QString, int> gesehen;
    for (WandModel &w : waende) {
        const int n = gesehen[w.id]++;
        if (n > 0)
            w.id =
                QUuid::createUuidV5(QUuid(w.id), QString::number(n)).toString(QUuid::WithoutBraces);
    }
    return waende;
}

WandModel neueWand(const QString &etageId,
                   QPointF start,
                   QPointF ende,
                   double dickeM,
                   WandTyp typ,
                   QStringList raumIds)
{
    WandModel w;
    w.id = erzeugteWandId(etageId, start, ende, typ, raumIds);
    w.parentId = etageId;
    w.start = start;
    w.end = ende;
    w.dickeM = dickeM;
    w.typ = typ;
    w.material = WandMaterial::ziegel;
    w.reflexionsgrad = reflexionsgradNeu;
    w.raumIds = std::move(raumIds);
    return w;
}

WandModel uebernehmen(WandModel neu, const QList<WandModel> &alteWaende)
{
    // returned on its own, the new wall is moved out, not copied as the conditional did
    if (alteWaende.isEmpty())
        return neu;
    return uebernehmePropertiesFallsMatch(neu, alteWaende);
}

QList<WandModel> verschmolzen(QList<WandModel> liste);

template <typename T> void anhaengenOhneDoppelte(QList<T> &ziel, const QList<T> &dazu)
{
    for (const T &e : dazu)
        if (!ziel.contains(e))
            ziel.append(e);
}

} // namespace

WandModel uebernehmePropertiesFallsMatch(const WandModel &neu, const QList<WandModel> &alteWaende)
{
    for (const WandModel &alt : alteWaende) {
        const bool gleich = nahe(alt.start, neu.start) && nahe(alt.end, neu.end);
        const bool umgekehrt = nahe(alt.start, neu.end) && nahe(alt.end, neu.start);
        if (!gleich && !umgekehrt)
            continue;
        WandModel w = neu;
        w.id = alt.id;
        w.bezeichnung = alt.bezeichnung;
        w.hoeheM = alt.hoeheM;
        w.sockelhoeheM = alt.sockelhoeheM;
        w.material = alt.material;
        w.reflexionsgrad = alt.reflexionsgrad;
        w.materialId = alt.materialId;
        w.materialIdSeite2 = alt.materialIdSeite2;
        w.oeffnungenIds = alt.oeffnungenIds;
        w.ifcGuid = alt.ifcGuid;
        // keys of a newer build stay with the wall they were written for
        w.extras = alt.extras;
        if (alt.dickeM > kleinsteUebernommeneDickeM)
            w.dickeM = alt.dickeM;
        if (alt.typ == WandTyp::trennwand || alt.typ == WandTyp::bruestung)
            w.typ = alt.typ;
        return w;
    }
    return neu;
}

QList<WandModel> generiereWaendeAusPolygonen(const QString &etageId,
                                             const RaumPolygone &polygone,
                                             const QList<WandModel> &alteWaende)
{
    QList<KantenEintrag> eintraege;
    for (const auto &[raumId, punkte] : polygone) {
        const qsizetype n = punkte.size();
        if (n < 3)
            continue;
        for (qsizetype i = 0; i < n; ++i)
            eintraege.append({raumId, punkte[i], punkte[(i + 1) % n], static_cast<int>(i)});
    }
    QList<bool> benutzt(eintraege.size(), false);
    QList<WandModel> waende;
    for (qsizetype e = 0; e < eintraege.size(); ++e) {
        if (benutzt[e])
            continue;
        benutzt[e] = true;
        const KantenEintrag &E = eintraege[e];
        qsizetype partner = -1;
        for (qsizetype f = e + 1; f < eintraege.size(); ++f) {
            const KantenEintrag &F = eintraege[f];
            if (!benutzt[f] && F.raumId != E.raumId && nahe(F.a, E.b) && nahe(F.b, E.a)) {
                partner = f;
                break;
            }
        }
        WandModel w;
        if (partner >= 0) {
            benutzt[partner] = true;
            w = neueWand(etageId,
                         E.a,
                         E.b,
                         dickeErsteFassung,
                         WandTyp::innen,
                         {E.raumId, eintraege[partner].raumId});
        } else {
            w = neueWand(etageId, E.a, E.b, dickeErsteFassung, WandTyp::aussen, {E.raumId});
        }
        waende.append(uebernehmen(std::move(w), alteWaende));
    }
    return mitEindeutigenIds(std::move(waende));
}

QList<WandModel> generiereWaendeAusInnenkantenPolygonen(const QString &etageId,
                                                        const RaumPolygone &polygone,
                                                        const QList<WandModel> &alteWaende)
{
    struct RaumVersatz
    {
        QString raumId;
        qsizetype punkte = 0;
        QList<PolygonVersatzSegment> segmente;
    };
    QList<RaumVersatz> versaetze;
    QList<KantenEintrag> eintraege;
    // Per edge, for the pairing below that compares every edge with every later one: its
    // room as a number, its direction and its length, each found once.
    struct KantenMass
    {
        qsizetype raum = 0;
        QPointF richtung;
        double laenge = 0;
    };
    std::vector<KantenMass> masse;
    QHash<QString, qsizetype> raumNummer;
    // sized once: a floor's hundreds of edges grew these lists a step at a time
    qsizetype kanten = 0;
    for (const auto &raum : polygone)
        kanten += raum.second.size();
    versaetze.reserve(qsizetype(polygone.size()));
    eintraege.reserve(kanten);
    masse.reserve(std::size_t(kanten));
    raumNummer.reserve(qsizetype(polygone.size()));
    for (const auto &[raumId, punkte] : polygone) {
        const qsizetype n = punkte.size();
        if (n < 3)
            continue;
        // The outside follows the winding, so either winding gets its walls outside the room.
        versaetze.append(
            {raumId,
             n,
             polygonAussenversatzMitBevel(punkte, aussenwandVersatzM, aussenseite(punkte))});
        auto nummer = raumNummer.constFind(raumId);
        if (nummer == raumNummer.constEnd())
            nummer = raumNummer.insert(raumId, raumNummer.size());
        const qsizetype raum = *nummer;
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF a = punkte[i];
            const QPointF b = punkte[(i + 1) % n];
            if (wandVektorLaenge(b - a) >= kuerzesteKanteM) {
                eintraege.append({raumId, a, b, static_cast<int>(i)});
                masse.push_back({raum, b - a, wandVektorLaenge(b - a)});
            }
        }
    }

    QHash<QString, QSet<int>> aussenKanten;
    std::vector<char> benutzt(masse.size(), 0);
    QList<WandModel> waende;
    // a wall per pair of edges and one or two per edge outside, about as many as edges
    waende.reserve(kanten);
    for (qsizetype e = 0; e < eintraege.size(); ++e) {
        if (benutzt[std::size_t(e)])
            continue;
        benutzt[std::size_t(e)] = 1;
        const KantenEintrag &E = std::as_const(eintraege)[e];
        const KantenMass &mE = masse[std::size_t(e)];
        const double laengeE = mE.laenge;
        qsizetype bester = -1;
        double besteFuge = std::numeric_limits<double>::infinity();
        double besterLo = 0;
        double besterHi = 0;
        for (qsizetype f = e + 1; f < eintraege.size(); ++f) {
            const KantenMass &mF = masse[std::size_t(f)];
            if (benutzt[std::size_t(f)] || mF.raum == mE.raum)
                continue;
            if (!sindRichtungenParallel(mE.richtung, mE.laenge, mF.richtung, mF.laenge))
                continue;
            const KantenEintrag &F = std::as_const(eintraege)[f];
            const double fuge = lotAbstandPunktZuLinie(F.a, E.a, mE.richtung, mE.laenge);
            if (fuge > groessteFugeM)
                continue;
            const double tc = projektionsparameter(F.a, E.a, E.b);
            const double td = projektionsparameter(F.b, E.a, E.b);
            const double lo = std::max(std::min(tc, td), 0.0);
            const double hi = std::min(std::max(tc, td), 1.0);
            if (!(lo < hi) || (hi - lo) * laengeE < kuerzesteGemeinsameStreckeM)
                continue;
            if (fuge < besteFuge) {
                bester = f;
                besteFuge = fuge;
                besterLo = lo;
                besterHi = hi;
            }
        }
        if (bester < 0) {
            aussenKanten[E.raumId].insert(E.index);
            for (const RaumVersatz &v : std::as_const(versaetze)) {
                if (v.raumId != E.raumId)
                    continue;
                for (const PolygonVersatzSegment &s : v.segmente)
                    if (s.kantenIndex == E.index)
                        waende.append(uebernehmen(neueWand(etageId,
                                                           s.start,
                                                           s.ende,
                                                           aussenwandDickeM,
                                                           WandTyp::aussen,
                                                           {E.raumId}),
                                                  alteWaende));
                break;
            }
            continue;
        }
        benutzt[std::size_t(bester)] = 1;
        const KantenEintrag &F = std::as_const(eintraege)[bester];
        const QPointF f = E.a + (E.b - E.a) * besterLo;
        const QPointF h = E.a + (E.b - E.a) * besterHi;
        const double l = std::clamp(projektionsparameter(f, F.a, F.b), 0.0, 1.0);
        const double o = std::clamp(projektionsparameter(h, F.a, F.b), 0.0, 1.0);
        const QPointF start = (f + (F.a + (F.b - F.a) * l)) / 2;
        const QPointF ende = (h + (F.a + (F.b - F.a) * o)) / 2;
        const double dicke = besteFuge < duennsteFugeM ? ersatzDickeDuennM : besteFuge;
        waende.append(
            uebernehmen(neueWand(etageId, start, ende, dicke, WandTyp::innen, {E.raumId, F.raumId}),
                        alteWaende));
    }

    for (const RaumVersatz &v : std::as_const(versaetze)) {
        const QSet<int> aussen = aussenKanten.value(v.raumId);
        const int n = static_cast<int>(v.punkte);
        for (const PolygonVersatzSegment &s : v.segmente) {
            if (!s.eckIndex)
                continue;
            const int ecke = *s.eckIndex;
            if (!aussen.contains((ecke - 1 + n) % n) || !aussen.contains(ecke))
                continue;
            if (wandVektorLaenge(s.ende - s.start) < kuerzesteKanteM)
                continue;
            waende.append(uebernehmen(
                neueWand(etageId, s.start, s.ende, aussenwandDickeM, WandTyp::aussen, {v.raumId}),
                alteWaende));
        }
    }

    QList<WandModel> zusammen = verschmolzen(std::move(waende));
    // A stored exterior wall is a merged one: the generated pieces never match it, the merged
    // wall does. Without this second pass a façade wall would lose its id and settings on
    // every load.
    if (!alteWaende.isEmpty())
        for (WandModel &w : zusammen)
            w = uebernehmePropertiesFallsMatch(w, alteWaende);
    return mitEindeutigenIds(std::move(zusammen));
}

namespace {

// The list is taken whole: handed over, the first merge does not copy every wall of the floor.
QList<WandModel> verschmolzen(QList<WandModel> liste)
{
    static const double cosDreiGrad = std::cos(std::numbers::pi / 60);
    bool gefunden = true;
    while (gefunden) {
        gefunden = false;
        for (qsizetype i = 0; i < liste.size() && !gefunden; ++i) {
            const WandModel &A = liste[i];
            if (A.typ != WandTyp::aussen)
                continue;
            const double laengeA = wandVektorLaenge(A.end - A.start);
            if (!(laengeA >= verschmelzKuerzesteWandM))
                continue;
            const QPointF u = (A.end - A.start) / laengeA;
            for (qsizetype j = 0; j < liste.size(); ++j) {
                if (j == i)
                    continue;
                const WandModel &B = liste[j];
                if (B.typ != WandTyp::aussen
                    || !(std::abs(B.dickeM - A.dickeM) <= verschmelzDickenDifferenzM))
                    continue;
                // two walls a building model holds apart stay apart: merged, one would lose its
                // IFC identity, and the next exchange would know it no more
                if (A.ifcGuid && B.ifcGuid && *A.ifcGuid != *B.ifcGuid)
                    continue;
                const double laengeB = wandVektorLaenge(B.end - B.start);
                if (!(laengeB >= verschmelzKuerzesteWandM))
                    continue;
                const QPointF uB = (B.end - B.start) / laengeB;
                if (!(u.x() * uB.x() + u.y() * uB.y() >= cosDreiGrad))
                    continue;
                if (!(lotAbstandPunktZuLinie(B.start, A.start, A.end) <= verschmelzAchsabstandM)
                    || !(lotAbstandPunktZuLinie(B.end, A.start, A.end) <= verschmelzAchsabstandM))
                    continue;
                const auto entlang = [&](QPointF p) {
                    const QPointF d = p - A.start;
                    return d.x() * u.x() + d.y() * u.y();
                };
                const double lo = std::min(entlang(B.start), entlang(B.end));
                const double hi = std::max(entlang(B.start), entlang(B.end));
                if (!(hi >= -verschmelzLueckeM && lo <= laengeA + verschmelzLueckeM))
                    continue;

                WandModel m = A;
                m.start = A.start + u * std::min(0.0, lo);
                m.end = A.start + u * std::max(laengeA, hi);
                m.typ = WandTyp::aussen;
                if (m.bezeichnung.isEmpty())
                    m.bezeichnung = B.bezeichnung;
                if (!m.hoeheM)
                    m.hoeheM = B.hoeheM;
                if (!m.materialId)
                    m.materialId = B.materialId;
                if (!m.materialIdSeite2)
                    m.materialIdSeite2 = B.materialIdSeite2;
                if (!m.ifcGuid)
                    m.ifcGuid = B.ifcGuid;
                if (m.extras.leer())
                    m.extras = B.extras;
                anhaengenOhneDoppelte(m.raumIds, B.raumIds);
                anhaengenOhneDoppelte(m.oeffnungenIds, B.oeffnungenIds);
                liste.removeAt(std::max(i, j));
                liste.removeAt(std::min(i, j));
                liste.append(std::move(m));
                gefunden = true;
                break;
            }
        }
    }
    // Appends (or the copy of a shared list) grew its block past its size; the floor keeps it.
    liste.squeeze();
    return liste;
}

} // namespace

QList<WandModel> verschmelzeKollineareAussenwaende(const QList<WandModel> &waende)
{
    return verschmolzen(waende);
}

WandOeffnungsVerknuepfung verknuepfeWaendeMitOeffnungen(const QList<OeffnungsRef> &referenzen,
                                                        const QList<WandModel> &waende)
{
    WandOeffnungsVerknuepfung v;
    for (const OeffnungsRef &ref : referenzen) {
        const WandModel *beste = nullptr;
        double besterAbstand = std::numeric_limits<double>::infinity();
        for (const WandModel &w : waende) {
            if (!w.raumIds.contains(ref.raumId))
                continue;
            const double d = distanzPunktStrecke(ref.punktM, w.start, w.end);
            if (d < besterAbstand && d <= w.dickeM / 2 + oeffnungsToleranzM) {
                beste = &w;
                besterAbstand = d;
            }
        }
        if (!beste)
            continue;
        v.wandIdJeOeffnung.insert(ref.oeffnungId, beste->id);
        v.oeffnungenIdsJeWand[beste->id].append(ref.oeffnungId);
    }
    return v;
}

} // namespace projekt
