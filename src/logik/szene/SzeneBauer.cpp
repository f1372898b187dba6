#include "logik/szene/SzeneBauer.h"

#include "kern/geo3d/Polygon.h"
#include "logik/szene/PolygonKacheln.h"
#include "logik/szene/PolygonRegion.h"
#include "logik/szene/SzeneBauerRaumInnenschale.h"
#include "logik/szene/SzeneBauerVisualisierung.h"
#include "logik/szene/SzeneBauerWandRegion.h"
#include "logik/szene/SzenenPuffer.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

double mittlererLux(const std::optional<projekt::Gitter> &gitter)
{
    if (!gitter)
        return 0;
    double summe = 0;
    int anzahl = 0;
    for (const auto &zeile : *gitter)
        for (const double wert : zeile)
            if (wert > 0) {
                summe += wert;
                ++anzahl;
            }
    return anzahl > 0 ? summe / anzahl : 0;
}

// The elements of `liste` that `wo` keeps, in their order.
template <typename T, typename Wo> QList<T> nurWo(const QList<T> &liste, Wo wo)
{
    QList<T> r;
    for (const T &x : liste)
        if (wo(x))
            r.append(x);
    return r;
}

// Corner brightness of a floor or ceiling face: the total grid S, or, where the direct part D
// can be recomputed with obstacles, the indirect rest S − D plus that recomputed direct light.
// Heights passed on are relative to the room's own floor.
std::optional<QList<double>> helligkeitAn(const QList<Vec3> &punkte,
                                          const std::optional<LuxSampler> &gesamt,
                                          const std::optional<LuxSampler> &direkt,
                                          const Vec3 &normale,
                                          double zRelativ,
                                          const RaumModel &raum,
                                          const LichtDienste &licht,
                                          double weisspunkt)
{
    if (!gesamt)
        return std::nullopt;
    QList<double> r;
    for (const auto &p : punkte) {
        double lux = (*gesamt)(p.x, p.y);
        if (direkt && licht.rechnetDirektLicht())
            lux = std::max(0.0, lux - (*direkt)(p.x, p.y))
                + licht.direktLuxAuf(raum, normale, {p.x, p.y, zRelativ});
        r.append(licht.shadingFaktor(lux, weisspunkt));
    }
    return r;
}

// A room's floor or ceiling and what the light services give it; each part is asked for only
// where it is used.
struct Deckseite
{
    const LichtDienste &licht;
    const RaumModel &raum;
    bool boden;

    [[nodiscard]] Vec3 normale() const { return {0, 0, boden ? 1.0 : -1.0}; }
    [[nodiscard]] Flaechentyp typ() const
    {
        return boden ? Flaechentyp::boden : Flaechentyp::decke;
    }
    [[nodiscard]] quint32 farbe(const RaumFarben &farben) const
    {
        return (boden ? farben.boden : farben.decke).value_or(szene::standardGrau);
    }
    [[nodiscard]] std::optional<LuxSampler> gesamt() const
    {
        return boden ? licht.bodenSampler(raum) : licht.deckenSampler(raum);
    }
    [[nodiscard]] std::shared_ptr<const SchattenLightmap> lightmap(double weisspunkt) const
    {
        return boden ? licht.bodenLightmap(raum, weisspunkt)
                     : licht.deckenLightmap(raum, weisspunkt);
    }
    // The corner brightness at `punkte` from the grid `gesamt` (see helligkeitAn).
    [[nodiscard]] std::optional<QList<double>> helligkeit(const QList<Vec3> &punkte,
                                                          const std::optional<LuxSampler> &gesamt,
                                                          double weisspunkt) const
    {
        return helligkeitAn(punkte,
                            gesamt,
                            boden ? licht.direktBodenSampler(raum)
                                  : licht.direktDeckenSampler(raum),
                            normale(),
                            boden ? 0 : raum.deckenhoehe,
                            raum,
                            licht,
                            weisspunkt);
    }
};

// A lit floor or ceiling without a lightmap texture as tiles that are fine where its light
// changes fast and coarse where it is even, each cut to the outline and shaded at its corners.
void gekachelt(SzenenPuffer &puffer,
               const Flaeche3D &vorlage,
               const QList<Vec2> &umriss,
               double z,
               const LuxSampler &gesamt,
               const std::function<std::optional<QList<double>>(const QList<Vec3> &)> &helligkeit)
{
    const bool aufwaerts = vorlage.normale && vorlage.normale->z > 0;
    for (const szene::Kachel &k : szene::kachelePolygonAdaptiv(gesamt, umriss)) {
        const QList<Vec2> rechteck {
            {k.xMinM, k.yMinM}, {k.xMaxM, k.yMinM}, {k.xMaxM, k.yMaxM}, {k.xMinM, k.yMaxM}};
        for (const PolygonRegion &r : szene::polygonSchnitt(umriss, rechteck)) {
            // regions come clockwise (seen from above): right for a ceiling, turned for a floor
            QList<Vec2> ring = r.aussen;
            if (aufwaerts)
                std::reverse(ring.begin(), ring.end());
            Flaeche3D f = vorlage;
            f.punkte = szene::aufHoehe(ring, z);
            for (QList<Vec2> loch : r.loecher) {
                if (aufwaerts)
                    std::reverse(loch.begin(), loch.end());
                f.loecher.append(szene::aufHoehe(loch, z));
            }
            f.eckenHelligkeit = helligkeit(f.punkte);
            puffer.zweiseitig(f);
        }
    }
}

} // namespace

double SzeneBauer::polygonFlaecheGauss(const QList<Vec2> &punkte)
{
    const qsizetype n = punkte.size();
    if (n < 3)
        return 0;
    double summe = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const Vec2 &a = punkte.at(k);
        const Vec2 &b = punkte.at((k + 1) % n);
        summe += (b.x - a.x) * (b.y + a.y);
    }
    return summe;
}

std::optional<Vec3> SzeneBauer::fokusPunkt(const QList<RaumModel> &raeume,
                                           std::optional<double> hoeheM)
{
    Vec2 summe;
    int anzahl = 0;
    for (const auto &r : raeume)
        for (const auto &p : r.polygon) {
            summe += szene::planMeter(p);
            ++anzahl;
        }
    if (anzahl == 0)
        return std::nullopt;
    return Vec3 {summe.x / anzahl, summe.y / anzahl, hoeheM.value_or(2.5) / 2};
}

std::optional<double> SzeneBauer::szeneWeisspunktAusRaeumen(const QList<RaumModel> &raeume)
{
    double groesster = 0;
    for (const auto &r : raeume)
        groesster = std::max(groesster, mittlererLux(r.luxGitterDaten));
    if (!(groesster > 0))
        return std::nullopt;
    return 1.5 * groesster;
}

double SzeneBauer::weisspunktLux(std::optional<double> ausRaeumen)
{
    if (!ausRaeumen || !(*ausRaeumen > 0))
        return 500;
    return std::clamp(*ausRaeumen, 90.0, 900.0);
}

void SzeneBauer::baueRaumFlaechen(QList<Flaeche3D> &flaechen,
                                  const RaumModel &raum,
                                  const QHash<QString, RaumFarben> &raumFarben,
                                  const LichtDienste &licht,
                                  double weisspunkt,
                                  double zOffsetM)
{
    if (raum.polygon.size() < 3)
        return;
    const QList<Vec2> p = szene::planMeter(raum.polygon);
    // up-facing order: counter-clockwise in scene x and y, whichever way the room was drawn
    QList<Vec2> oben = p;
    if (polygonFlaecheGauss(p) >= 0)
        std::reverse(oben.begin(), oben.end());
    const QList<Vec2> unten(oben.rbegin(), oben.rend());
    const RaumFarben farben = raumFarben.value(raum.id);
    const double z1 = zOffsetM + raum.deckenhoehe;
    SzenenPuffer puffer(flaechen);

    // Floor and ceiling alike: lit by the lightmap the light services keep, else tiled and lit
    // corner by corner from the room's grid, else plain.
    const auto deckflaeche = [&](const QList<Vec2> &ring, double z, bool boden) {
        const Deckseite seite {licht, raum, boden};
        Flaeche3D f;
        f.punkte = szene::aufHoehe(ring, z);
        f.farbe = seite.farbe(farben);
        f.typ = seite.typ();
        f.id = raum.id;
        f.normale = seite.normale();
        const std::optional<LuxSampler> gesamt = seite.gesamt();
        if (auto lm = seite.lightmap(weisspunkt)) {
            f.lightmap = std::move(lm);
            puffer.zweiseitig(f);
        } else if (gesamt) {
            gekachelt(puffer, f, ring, z, *gesamt, [&](const QList<Vec3> &punkte) {
                return seite.helligkeit(punkte, gesamt, weisspunkt);
            });
        } else {
            puffer.zweiseitig(f);
        }
    };
    deckflaeche(oben, zOffsetM, true);
    deckflaeche(unten, z1, false);
}

void SzeneBauer::baueDurchbruchFlecken(QList<Flaeche3D> &flaechen,
                                       const RaumModel &raum,
                                       const QList<WandOeffnung> &oeffnungen,
                                       const QList<WandModel> &waende,
                                       const QHash<QString, RaumFarben> &raumFarben,
                                       double zOffsetM)
{
    if (raum.polygon.size() < 3)
        return;
    const QList<Vec2> p = szene::planMeter(raum.polygon);
    const qsizetype n = p.size();
    const double s = polygonFlaecheGauss(p) >= 0 ? 1 : -1;
    const double h = raum.deckenhoehe;
    const RaumFarben farben = raumFarben.value(raum.id);
    SzenenPuffer puffer(flaechen);
    for (const auto &oe : oeffnungen) {
        if (oe.typ != WandOeffnungsTyp::durchbruch || !(oe.breiteM >= 0.05) || oe.kanteIndex < 0
            || oe.kanteIndex >= n)
            continue;
        double tiefe = 0.2;
        for (const auto &w : waende)
            if (oe.wandId && w.id == *oe.wandId) {
                if (w.dickeM > 0.005)
                    tiefe = w.dickeM;
                break;
            }
        const Vec2 a = p.at(oe.kanteIndex);
        const Vec2 b = p.at((oe.kanteIndex + 1) % n);
        const double l = (b - a).laenge();
        if (l < 0.000001)
            continue;
        const Vec2 u = (b - a) / l;
        const Vec2 v = Vec2 {-u.y, u.x} * s;
        const double c = oe.breiteM / 2;
        const double t = oe.breiteM < l ? std::clamp(oe.positionEntlangM, c, l - c) : l / 2;
        const Vec2 q1 = a + u * (t - c);
        const Vec2 q2 = a + u * (t + c);
        const Vec2 q3 = q2 + v * tiefe;
        const Vec2 q4 = q1 + v * tiefe;
        const bool aufwaerts = (q2 - q1).kreuz(q3 - q1) >= 0;
        const QList<Vec2> bodenRing =
            aufwaerts ? QList<Vec2> {q1, q2, q3, q4} : QList<Vec2> {q1, q4, q3, q2};
        const QList<Vec2> deckenRing =
            aufwaerts ? QList<Vec2> {q1, q4, q3, q2} : QList<Vec2> {q1, q2, q3, q4};
        puffer.flaeche(szene::aufHoehe(bodenRing, zOffsetM),
                       farben.boden.value_or(szene::standardGrau),
                       Flaechentyp::boden,
                       raum.id + u":durchbruchboden:"_s + oe.id,
                       Vec3 {0, 0, 1});
        puffer.flaeche(szene::aufHoehe(deckenRing, zOffsetM + h),
                       farben.decke.value_or(szene::standardGrau),
                       Flaechentyp::decke,
                       raum.id + u":durchbruchdecke:"_s + oe.id,
                       Vec3 {0, 0, -1});
    }
}

Szene3D SzeneBauer::baueEtage(const EtagenSzenenEingabe &e,
                              const LichtDienste &licht,
                              const PiktogrammQuelle &piktogramme)
{
    Szene3D szene;
    QList<Flaeche3D> &flaechen = szene.flaechen;
    double hoehe = e.hoehe;
    RaumPolygone polygone;
    for (const auto &raum : e.raeume) {
        if (raum.polygon.size() < 3)
            continue;
        hoehe = std::max(hoehe, raum.deckenhoehe);
        polygone.insert(raum.id, raum.polygon);
        const double eigenerWeisspunkt = weisspunktLux(szeneWeisspunktAusRaeumen({raum}));
        baueRaumFlaechen(flaechen, raum, e.raumFarben, licht, eigenerWeisspunkt);
        SzeneBauerRaumInnenschale::baueRaumInnenschaleWaende(
            flaechen,
            e.oeffnungFarben,
            e.oeffnungen.value(raum.id),
            raum,
            raum.deckenhoehe,
            raum.id,
            szene::aufHoehe(szene::planMeter(raum.polygon), 0),
            e.wandFarbenProKante,
            licht,
            eigenerWeisspunkt);
    }
    for (const auto &raum : e.raeume)
        baueDurchbruchFlecken(flaechen, raum, e.oeffnungen.value(raum.id), e.waende, e.raumFarben);

    const auto regionen = SzeneBauerWandRegion::wandRegionenAusEtage(e.aussenHuelle, e.raeume);
    if (!regionen.isEmpty())
        SzeneBauerWandRegion::baueWaendePerRegion(e.aussenHuelle,
                                                  flaechen,
                                                  u"etage"_s,
                                                  e.oeffnungFarben,
                                                  e.oeffnungen,
                                                  polygone,
                                                  hoehe,
                                                  regionen,
                                                  e.wandFarbenProKante);
    else
        SzeneBauerWand::baueWaende(
            flaechen, e.oeffnungFarben, e.oeffnungen, polygone, e.waende, e.wandFarben, hoehe);

    HindernisKarte hindernisse;
    licht.baueMoebelUndSanitaer(flaechen,
                                szene.meshes,
                                e.moebel,
                                e.sanitaer,
                                e.moebelFarben,
                                e.raeume,
                                0,
                                e.lichteffekteAktiv ? &hindernisse : nullptr);
    QList<LeuchtenInstanz> leuchten;
    for (const auto &raum : e.raeume)
        leuchten += raum.leuchten;
    licht.baueLeuchten(flaechen, szene.meshes, leuchten, 0);
    if (e.lichteffekteAktiv) {
        // the overlays share the floor's white point, like everything built after the rooms
        const double etagenWeisspunkt = weisspunktLux(szeneWeisspunktAusRaeumen(e.raeume));
        for (const auto &raum : e.raeume)
            if (raum.polygon.size() >= 3)
                licht.baueLichtUeberlagerung(flaechen,
                                             raum,
                                             e.oeffnungen.value(raum.id),
                                             hindernisse.value(raum.id),
                                             0,
                                             etagenWeisspunkt);
    }

    SzeneBauerArchitektur::baueArchitektur(flaechen, e.architektur, e.architekturFarben, hoehe);
    SzeneBauerBrandschutz::baueBrandschutzSymbole(
        flaechen, szene.meshes, e.brandschutzSymbole, piktogramme);
    QList<SensorInstanz> sensoren;
    for (const auto &raum : e.raeume)
        sensoren += raum.sensoren;
    SzeneBauerBrandschutz::baueSensoren(flaechen, sensoren);

    if (!e.gelaendePolygone.isEmpty()) {
        const auto fussabdruck =
            SzeneBauerVisualisierung::footprintPixel(e.aussenHuelle, e.raeume, e.waende);
        SzeneBauerVisualisierung::baueGelaende(fussabdruck, flaechen, e.gelaendePolygone);
    }
    for (const auto &[raumId, liste] : hindernisse)
        szene.hindernisse += liste;
    return szene;
}

Szene3D SzeneBauer::baueRaum(const RaumModel &raum,
                             const EtagenSzenenEingabe &e,
                             const LichtDienste &licht,
                             const PiktogrammQuelle &piktogramme)
{
    Szene3D szene;
    QList<Flaeche3D> &flaechen = szene.flaechen;
    const double weisspunkt = weisspunktLux(szeneWeisspunktAusRaeumen({raum}));
    const QList<Vec2> p = szene::planMeter(raum.polygon);
    if (p.size() >= 3) {
        SzenenPuffer puffer(flaechen);
        // floor and ceiling lit at their corners, or by the lightmap where there is one
        const RaumFarben farben = e.raumFarben.value(raum.id);
        const QList<Vec3> unten = szene::aufHoehe(p, 0);
        for (const bool boden : {true, false}) {
            const Deckseite seite {licht, raum, boden};
            const QList<Vec3> ring = boden ? unten : szene::aufHoehe(p, raum.deckenhoehe);
            Flaeche3D &f =
                puffer.flaeche(ring, seite.farbe(farben), seite.typ(), raum.id, seite.normale());
            f.eckenHelligkeit = seite.helligkeit(ring, seite.gesamt(), weisspunkt);
            if (auto lm = seite.lightmap(weisspunkt)) {
                f.lightmap = std::move(lm);
                f.eckenHelligkeit.reset();
            }
        }
        SzeneBauerRaumInnenschale::baueRaumInnenschaleWaende(flaechen,
                                                             e.oeffnungFarben,
                                                             raum.oeffnungen,
                                                             raum,
                                                             raum.deckenhoehe,
                                                             raum.id,
                                                             unten,
                                                             e.wandFarbenProKante,
                                                             licht,
                                                             weisspunkt);
    }

    // what stands in the room, judged by one point of each element
    auto drin = [&p](const QPointF &punkt) {
        return geo3d::punktInPolygon(Vec2 {punkt.x(), punkt.y()}, p);
    };
    auto zentroidDrin = [&drin](const QList<QPointF> &polygon) {
        if (polygon.size() < 3)
            return false;
        QPointF summe;
        for (const auto &q : polygon)
            summe += q;
        return drin(summe / double(polygon.size()) / szene::einheitenProMeter);
    };
    const auto anPosition = [&](const auto &x) { return drin(x.positionM); };
    const QList<MoebelInstanz> moebel = nurWo(e.moebel, anPosition);
    const QList<SanitaerInstanz> sanitaer = nurWo(e.sanitaer, anPosition);
    SzeneBauerArchitektur::Elemente architektur;
    architektur.treppen =
        nurWo(e.architektur.treppen, [&](const auto &t) { return drin(t.antrittM); });
    architektur.aufzuege = nurWo(e.architektur.aufzuege,
                                 [&](const auto &a) { return zentroidDrin(a.schachtPolygon); });
    architektur.gelaender = nurWo(e.architektur.gelaender, [&](const auto &g) {
        return !g.punkteM.isEmpty() && drin(g.punkteM.first());
    });
    architektur.stuetzen = nurWo(e.architektur.stuetzen, anPosition);
    architektur.schornsteine = nurWo(e.architektur.schornsteine, anPosition);
    architektur.schaechte =
        nurWo(e.architektur.schaechte, [&](const auto &x) { return zentroidDrin(x.polygon); });
    const QList<BrandschutzSymbolInstanz> symbole = nurWo(e.brandschutzSymbole, anPosition);

    HindernisKarte hindernisse;
    licht.baueMoebelUndSanitaer(flaechen,
                                szene.meshes,
                                moebel,
                                sanitaer,
                                e.moebelFarben,
                                {raum},
                                0,
                                e.lichteffekteAktiv ? &hindernisse : nullptr);
    licht.baueLeuchten(flaechen, szene.meshes, raum.leuchten, 0);
    if (e.lichteffekteAktiv && p.size() >= 3)
        licht.baueLichtUeberlagerung(
            flaechen, raum, raum.oeffnungen, hindernisse.value(raum.id), 0, weisspunkt);
    SzeneBauerArchitektur::baueArchitektur(
        flaechen, architektur, e.architekturFarben, raum.deckenhoehe);
    SzeneBauerBrandschutz::baueBrandschutzSymbole(flaechen, szene.meshes, symbole, piktogramme);
    SzeneBauerBrandschutz::baueSensoren(flaechen, raum.sensoren);
    for (const auto &[raumId, liste] : hindernisse)
        szene.hindernisse += liste;
    return szene;
}
