#include "logik/lichtansicht/LichtAnsicht.h"

#include "kern/geo3d/Mat4.h"
#include "kern/geo3d/Polygon.h"
#include "logik/lichtansicht/LichtHindernisse.h"
#include "logik/lichtansicht/LichtMoebel.h"
#include "logik/lichtansicht/LichtUeberlagerung.h"
#include "logik/lichtansicht/LightmapTexturBauer.h"
#include "logik/lichtansicht/LuxGitterAbtaster.h"
#include "logik/lichtansicht/MeshBvh.h"
#include "logik/lichtansicht/MoebelMesh.h"
#include "logik/lichtansicht/Tonwert.h"
#include "logik/szene/SzeneBauer.h"
#include "logik/szene/SzenenPuffer.h"

#include <QHashFunctions>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace lichtansicht {

namespace {

// engine grids store 0 lx where they have no value; wall grids keep real zeros
constexpr double wandLeerSchwelle = -0.5;
// a wall grid that nowhere reaches 1 lx was not really calculated
constexpr double wandMindestLux = 1;
constexpr double leuchteHalbM = 0.3;
// just under the ceiling, so the panel is not hidden in it
constexpr double leuchteAbstandM = 0.02;
constexpr quint32 leuchteFarbe = 0xFFFFF6D8;

std::optional<LuxSampler> sampler(const std::optional<projekt::Gitter> &gitter,
                                  const std::optional<double> &ou,
                                  const std::optional<double> &ov,
                                  const std::optional<double> &su,
                                  const std::optional<double> &sv,
                                  double leer = 0)
{
    if (!gitter || !ou || !ov || !su || !sv)
        return std::nullopt;
    std::optional<LuxGitterAbtaster> a = LuxGitterAbtaster::aus(*gitter, *ou, *ov, *su, *sv, leer);
    if (!a)
        return std::nullopt;
    return LuxSampler([a = std::move(*a)](double u, double v) { return a(u, v); });
}

// A floor grid (the total or the direct part) on the floor's raster, a ceiling grid on the
// ceiling's.
std::optional<LuxSampler> aufBodenraster(const RaumModel &r,
                                         const std::optional<projekt::Gitter> &gitter)
{
    return sampler(
        gitter, r.bodenLuxOriginXM, r.bodenLuxOriginYM, r.bodenLuxSchrittXM, r.bodenLuxSchrittYM);
}

std::optional<LuxSampler> aufDeckenraster(const RaumModel &r,
                                          const std::optional<projekt::Gitter> &gitter)
{
    return sampler(gitter,
                   r.deckenLuxOriginXM,
                   r.deckenLuxOriginYM,
                   r.deckenLuxSchrittXM,
                   r.deckenLuxSchrittYM);
}

template <typename T> std::optional<T> wert(const std::optional<QMap<int, T>> &karte, int kante)
{
    if (!karte || !karte->contains(kante))
        return std::nullopt;
    return karte->value(kante);
}

// The placement of a piece's model in the frame of its room (z from the room's floor), which
// the shadow hierarchy is built in, so that every storey and every user shares one per piece.
template <typename Stueck>
std::optional<geo3d::Mat4> raumLage(const Stueck &k, const std::shared_ptr<const Mesh3D> &mesh)
{
    const std::optional<MeshInstanz3D> i = meshInstanz(k.id,
                                                       mesh,
                                                       k.positionM,
                                                       k.breiteM,
                                                       k.hoeheM,
                                                       k.tiefeM,
                                                       k.winkelGrad,
                                                       k.bodenabstandM,
                                                       k.rotationXGrad,
                                                       k.rotationYGrad);
    return i ? std::optional(i->transform) : std::nullopt;
}

// an exact test made in room coordinates, asked on a storey `zOffsetM` above the ground
void hebeTest(RasterAabb &h, double zOffsetM)
{
    if (h.feinTest)
        h.feinTest = [t = std::move(h.feinTest),
                      zOffsetM](double ax, double ay, double az, double bx, double by, double bz) {
            return t(ax, ay, az - zOffsetM, bx, by, bz - zOffsetM);
        };
}

// an obstacle of a storey above the ground, moved up with its exact test
void hebe(RasterAabb &h, double zOffsetM)
{
    h.minZ += zOffsetM;
    h.maxZ += zOffsetM;
    hebeTest(h, zOffsetM);
}

// Gives the obstacles of the pieces that carry a model the test against the model; the list
// is on a storey `zOffsetM` up.
template <typename Stueck>
void mitMeshTests(QList<RasterAabb> &liste,
                  const QList<Stueck> &stuecke,
                  const QHash<QString, std::shared_ptr<const Mesh3D>> &meshes,
                  double zOffsetM = 0)
{
    if (meshes.isEmpty())
        return;
    for (const Stueck &k : stuecke) {
        const auto mesh = meshes.constFind(k.id);
        if (mesh == meshes.constEnd() || !*mesh)
            continue;
        const bool drin = std::any_of(
            liste.cbegin(), liste.cend(), [&k](const RasterAabb &h) { return h.id == k.id; });
        if (!drin)
            continue;
        if (const std::optional<geo3d::Mat4> lage = raumLage(k, *mesh))
            if (RasterAabb *h = mitMeshTest(liste, k.id, **mesh, *lage); h && zOffsetM != 0)
                hebeTest(*h, zOffsetM);
    }
}

bool ohneGitter(const std::optional<projekt::Gitter> &g)
{
    return !g || g->isEmpty();
}

template <typename T> bool ohneGitter(const std::optional<QMap<int, T>> &g)
{
    return !g || g->isEmpty();
}

} // namespace

struct LichtAnsicht::Bau
{
    QMutex sperre;
    QHash<QString, QList<RasterAabb>> hindernisse;
    BlockDiagnose diagnose;
};

LichtAnsicht::LichtAnsicht()
    : m_bau(std::make_shared<Bau>())
{}

LichtAnsicht::LichtAnsicht(Eingaben eingaben)
    : m_e(std::move(eingaben))
    , m_bau(std::make_shared<Bau>())
{}

QList<RasterAabb> LichtAnsicht::hindernisseFuer(const RaumModel &raum) const
{
    {
        const QMutexLocker sperre(&m_bau->sperre);
        const auto i = m_bau->hindernisse.constFind(raum.id);
        if (i != m_bau->hindernisse.constEnd())
            return *i;
    }
    const auto eigene = m_e.etagenMoebel.constFind(raum.id);
    const bool etagenweise = eigene != m_e.etagenMoebel.constEnd();
    const QList<MoebelInstanz> &moebel = etagenweise ? eigene->moebel : m_e.moebel;
    const QList<SanitaerInstanz> &sanitaer = etagenweise ? eigene->sanitaer : m_e.sanitaer;
    QList<RasterAabb> liste =
        raumLichtHindernisse(moebel, raum, szene::planMeter(raum.polygon), sanitaer);
    mitMeshTests(liste, moebel, m_e.moebelMeshes);
    mitMeshTests(liste, sanitaer, m_e.moebelMeshes);
    const QMutexLocker sperre(&m_bau->sperre);
    m_bau->hindernisse.insert(raum.id, liste);
    return liste;
}

void LichtAnsicht::baueMoebelUndSanitaer(QList<Flaeche3D> &flaechen,
                                         QList<MeshInstanz3D> &meshes,
                                         const QList<MoebelInstanz> &moebel,
                                         const QList<SanitaerInstanz> &sanitaer,
                                         const QHash<QString, quint32> &moebelFarben,
                                         const QList<RaumModel> &raeume,
                                         double zOffsetM,
                                         HindernisKarte *hindernisse) const
{
    // Pieces that carry a model are placed as the model. The others, in a room whose luminaires
    // light it, are tiled and lit corner by corner (not at the quickest quality); the rest, and
    // pieces without a size, stay plain boxes.
    const bool gekachelt = hindernisse && m_e.qualitaet != DreiDQualitaet::schnell;
    const double weisspunkt =
        SzeneBauer::weisspunktLux(SzeneBauer::szeneWeisspunktAusRaeumen(raeume));
    struct Licht
    {
        QList<RasterAabb> hindernisse;
        QList<LambertQuelle> quellen;
        QList<geo3d::Vec2> umriss;
        const RaumModel *raum = nullptr;
        bool leuchtet = false;
        // the models among the room's obstacles: one that arrives or changes shades its
        // neighbours anew, though its box stays the same
        size_t modelle = 0;
    };
    // the records are pointed to while the pieces are built
    std::vector<Licht> lichter;
    if (hindernisse) {
        lichter.reserve(std::size_t(raeume.size()));
        for (const RaumModel &raum : raeume) {
            if (raum.polygon.size() < 3)
                continue;
            Licht l;
            l.umriss = szene::planMeter(raum.polygon);
            l.raum = &raum;
            // the scene's boxes are in world coordinates, on the floor's level
            l.hindernisse = raumLichtHindernisse(moebel, raum, l.umriss, sanitaer);
            for (RasterAabb &h : l.hindernisse) {
                if (zOffsetM != 0)
                    hebe(h, zOffsetM);
                if (const auto mesh = m_e.moebelMeshes.constFind(h.id);
                    mesh != m_e.moebelMeshes.constEnd() && *mesh)
                    l.modelle = qHashMulti(l.modelle, h.id, (*mesh)->serie.wert());
            }
            // every piece is shaded by the models of the others, whatever their order
            mitMeshTests(l.hindernisse, moebel, m_e.moebelMeshes, zOffsetM);
            mitMeshTests(l.hindernisse, sanitaer, m_e.moebelMeshes, zOffsetM);
            if (gekachelt) {
                l.quellen = lichtQuellen(raum.leuchten, m_e.typen);
                // a room whose luminaires give no light keeps plain boxes, not black ones
                l.leuchtet =
                    std::any_of(l.quellen.cbegin(), l.quellen.cend(), [](const LambertQuelle &q) {
                        return q.modell->lichtstromLm > 0;
                    });
            }
            lichter.push_back(std::move(l));
        }
    }
    const auto raumVon = [&](const QPointF &p) -> Licht * {
        for (Licht &l : lichter)
            if (geo3d::punktInPolygon(geo3d::Vec2 {p.x(), p.y()}, l.umriss))
                return &l;
        return nullptr;
    };
    const auto moebelLicht = [&](const Licht &l) {
        MoebelLicht ml;
        ml.hindernisse = &l.hindernisse;
        ml.quellen = &l.quellen;
        ml.zOffsetM = zOffsetM;
        ml.boden = bodenSampler(*l.raum);
        ml.moebel = moebelLuxSampler(*l.raum);
        ml.reflexionsgradBoden = l.raum->reflexionsgradBoden;
        ml.weisspunktLux = weisspunkt;
        ml.diagnose = &m_bau->diagnose;
        return ml;
    };
    // true when the piece carries a model, also when the model gives no instance and the piece
    // is left out
    const auto alsMesh = [&](const auto &k) {
        const auto mesh = m_e.moebelMeshes.constFind(k.id);
        if (mesh == m_e.moebelMeshes.constEnd() || !*mesh)
            return false;
        std::optional<MeshInstanz3D> instanz = meshInstanz(k.id,
                                                           *mesh,
                                                           k.positionM,
                                                           k.breiteM,
                                                           k.hoeheM,
                                                           k.tiefeM,
                                                           k.winkelGrad,
                                                           zOffsetM + k.bodenabstandM,
                                                           k.rotationXGrad,
                                                           k.rotationYGrad);
        if (!instanz)
            return true;
        instanz->gruppenOverrides = m_e.teilFarben.value(k.id);
        if (const Licht *l = raumVon(k.positionM); l && l->leuchtet)
            if (const auto hell =
                    meshVertexHelligkeit(k.id,
                                         **mesh,
                                         instanz->transform,
                                         moebelLicht(*l),
                                         m_e.qualitaet,
                                         qHashMulti(l->modelle, raumLichtSignatur(*l->raum, k.id))))
                instanz->vertexHelligkeit = *hell;
        meshes.append(std::move(*instanz));
        return true;
    };
    const auto kacheln = [&](const auto &k, quint32 farbe) {
        const Licht *l = gekachelt ? raumVon(k.positionM) : nullptr;
        if (!l || !l->leuchtet || !(k.breiteM > 0 && k.tiefeM > 0 && k.hoeheM > 0))
            return false;
        baueQuaderKacheliert(flaechen,
                             moebelFarben.value(k.id, farbe),
                             k.id,
                             k.bodenabstandM,
                             k.breiteM,
                             k.hoeheM,
                             k.tiefeM,
                             k.winkelGrad,
                             {k.positionM.x(), k.positionM.y()},
                             moebelLicht(*l));
        return true;
    };
    QList<MoebelInstanz> einfacheMoebel;
    QList<SanitaerInstanz> einfacheSanitaer;
    for (const MoebelInstanz &m : moebel)
        if (!alsMesh(m) && !kacheln(m, moebelGrundfarbe))
            einfacheMoebel.append(m);
    for (const SanitaerInstanz &s : sanitaer)
        if (!alsMesh(s) && !kacheln(s, sanitaerGrundfarbe))
            einfacheSanitaer.append(s);
    LichtDienste::baueMoebelUndSanitaer(flaechen,
                                        meshes,
                                        einfacheMoebel,
                                        einfacheSanitaer,
                                        moebelFarben,
                                        raeume,
                                        zOffsetM,
                                        nullptr);
    if (hindernisse)
        for (Licht &l : lichter)
            hindernisse->insert(l.raum->id, std::move(l.hindernisse));
}

void LichtAnsicht::baueLichtUeberlagerung(QList<Flaeche3D> &flaechen,
                                          const RaumModel &raum,
                                          const QList<WandOeffnung> &oeffnungen,
                                          const QList<RasterAabb> &hindernisse,
                                          double zOffsetM,
                                          double weisspunktLux) const
{
    if (raum.polygon.size() < 3)
        return;
    UeberlagerungsEingabe e;
    e.raum = &raum;
    e.hindernisse = &hindernisse;
    e.modelle = &m_e.typen;
    e.oeffnungen = oeffnungen;
    e.qualitaet = m_e.qualitaet;
    e.zOffsetM = zOffsetM;
    e.weisspunktLux = weisspunktLux;
    e.diagnose = &m_bau->diagnose;
    // each surface the engine calculated shows its own grid instead
    if (ohneGitter(raum.wandLuxGitter))
        baueLichtWaende(flaechen, e);
    if (ohneGitter(raum.deckenLuxGitter))
        baueLichtDecke(flaechen, e);
    if (ohneGitter(raum.luxGitterDaten) && ohneGitter(raum.bodenLuxGitter))
        baueLichtBoden(flaechen, e);
}

std::optional<LuxSampler> LichtAnsicht::bodenSampler(const RaumModel &r) const
{
    if (auto s = aufBodenraster(r, r.bodenLuxGitter))
        return s;
    return sampler(r.luxGitterDaten,
                   r.luxGitterOriginXM,
                   r.luxGitterOriginYM,
                   r.luxGitterSchrittXM,
                   r.luxGitterSchrittYM);
}

std::optional<LuxSampler> LichtAnsicht::deckenSampler(const RaumModel &r) const
{
    return aufDeckenraster(r, r.deckenLuxGitter);
}

std::optional<LuxSampler> LichtAnsicht::direktBodenSampler(const RaumModel &r) const
{
    return aufBodenraster(r, r.bodenLuxGitterDirekt);
}

std::optional<LuxSampler> LichtAnsicht::direktDeckenSampler(const RaumModel &r) const
{
    return aufDeckenraster(r, r.deckenLuxGitterDirekt);
}

std::optional<LuxSampler> LichtAnsicht::wandSampler(const RaumModel &r, int kante) const
{
    const std::optional<projekt::Gitter> gitter = wert(r.wandLuxGitter, kante);
    if (!gitter)
        return std::nullopt;
    double hoechstes = -INFINITY;
    for (const std::span<const double> zeile : *gitter)
        for (double w : zeile)
            hoechstes = std::max(hoechstes, w);
    if (!(hoechstes >= wandMindestLux))
        return std::nullopt;
    return sampler(gitter,
                   wert(r.wandLuxOriginLaengeM, kante),
                   wert(r.wandLuxOriginHoeheM, kante),
                   wert(r.wandLuxSchrittLaengeM, kante),
                   wert(r.wandLuxSchrittHoeheM, kante),
                   wandLeerSchwelle);
}

double LichtAnsicht::mittlererWandLux(const RaumModel &r, int kante) const
{
    const std::optional<projekt::Gitter> gitter = wert(r.wandLuxGitter, kante);
    return gitter ? mittlererLuxImGitter(*gitter, wandLeerSchwelle) : 0;
}

struct LichtAnsicht::LightmapEingabe : lichtansicht::LightmapEingabe
{
    QList<geo3d::Vec2> umrissM;
};

std::optional<double> LichtAnsicht::texelM() const
{
    switch (m_e.qualitaet) {
    case DreiDQualitaet::hoch:
        return 0.02;
    case DreiDQualitaet::normal:
        return 0.04;
    case DreiDQualitaet::schnell:
        break;
    }
    return std::nullopt;
}

std::optional<LichtAnsicht::LightmapEingabe>
LichtAnsicht::eingabe(const RaumModel &raum,
                      const std::optional<LuxSampler> &gesamt,
                      const std::optional<LuxSampler> &direkt,
                      double weisspunktLux) const
{
    const std::optional<double> texel = texelM();
    // without the types the direct light cannot be recomputed, and a texture of the indirect
    // rest alone would show the room far too dark
    if (!texel || !direkt || raum.polygon.size() < 3 || m_e.typen.isEmpty())
        return std::nullopt;
    LightmapEingabe e;
    e.umrissM = szene::planMeter(raum.polygon);
    e.texelM = *texel;
    e.weisspunktLux = weisspunktLux;
    e.leuchten = raum.leuchten;
    e.modelle = m_e.typen;
    e.hindernisse = alsRadiosityHindernisse(hindernisseFuer(raum));
    // the engine's indirect light: its total minus its direct part, never below 0
    if (gesamt)
        e.indirekt = [gesamt = *gesamt, direkt = *direkt](double u, double v) {
            return std::max(0.0, gesamt(u, v) - direkt(u, v));
        };
    return e;
}

std::shared_ptr<const SchattenLightmap> LichtAnsicht::bodenLightmap(const RaumModel &raum,
                                                                    double weisspunktLux) const
{
    const auto e = eingabe(raum, bodenSampler(raum), direktBodenSampler(raum), weisspunktLux);
    if (!e)
        return {};
    return std::make_shared<const SchattenLightmap>(lightmap::boden(*e, e->umrissM));
}

std::shared_ptr<const SchattenLightmap> LichtAnsicht::deckenLightmap(const RaumModel &raum,
                                                                     double weisspunktLux) const
{
    const auto e = eingabe(raum, deckenSampler(raum), direktDeckenSampler(raum), weisspunktLux);
    if (!e)
        return {};
    return std::make_shared<const SchattenLightmap>(
        lightmap::decke(*e, e->umrissM, raum.deckenhoehe));
}

std::shared_ptr<const SchattenLightmap>
LichtAnsicht::wandLightmap(const RaumModel &raum,
                           int kante,
                           const geo3d::Vec2 &start,
                           const geo3d::Vec2 &ende,
                           const geo3d::Vec3 &normale,
                           double hoeheM,
                           const QList<WandAussparung> &oeffnungen,
                           double weisspunktLux) const
{
    const auto direkt = sampler(wert(raum.wandLuxGitterDirekt, kante),
                                wert(raum.wandLuxOriginLaengeM, kante),
                                wert(raum.wandLuxOriginHoeheM, kante),
                                wert(raum.wandLuxSchrittLaengeM, kante),
                                wert(raum.wandLuxSchrittHoeheM, kante),
                                wandLeerSchwelle);
    const auto e = eingabe(raum, wandSampler(raum, kante), direkt, weisspunktLux);
    if (!e)
        return {};
    return std::make_shared<const SchattenLightmap>(
        lightmap::wand(*e, start, ende, normale, hoeheM, oeffnungen));
}

double LichtAnsicht::shadingFaktor(double lux, double weisspunktLux) const
{
    return lichtShadingFaktor(lux, weisspunktLux);
}

void LichtAnsicht::baueLeuchten(QList<Flaeche3D> &flaechen,
                                QList<MeshInstanz3D> &meshes,
                                const QList<LeuchtenInstanz> &leuchten,
                                double zOffsetM) const
{
    baueRettungszeichenleuchten(flaechen, meshes, leuchten, m_e.piktogramme, zOffsetM);
    baueAllgemeineLeuchten(
        flaechen, meshes, leuchten, m_e.typen, m_e.leuchtenMeshes, m_e.lvkKoerper, zOffsetM);
    // A placement whose type is not loaded (yet) stays visible and pickable as a plain
    // light-exit panel rather than vanishing from the view.
    for (const LeuchtenInstanz &l : leuchten) {
        if (l.kontext == LeuchtenKontext::rettungszeichen || l.istStripeStuetzstelle
            || m_e.typen.contains(l.leuchtenId))
            continue;
        const double z = zOffsetM + std::max(0.0, l.montagehoeheM - leuchteAbstandM);
        const geo3d::Vec3 m {l.position.x(), l.position.y(), z};
        Flaeche3D f;
        f.typ = Flaechentyp::leuchte;
        f.punkte = {m + geo3d::Vec3 {-leuchteHalbM, -leuchteHalbM, 0},
                    m + geo3d::Vec3 {leuchteHalbM, -leuchteHalbM, 0},
                    m + geo3d::Vec3 {leuchteHalbM, leuchteHalbM, 0},
                    m + geo3d::Vec3 {-leuchteHalbM, leuchteHalbM, 0}};
        f.farbe = leuchteFarbe;
        f.id = l.id;
        flaechen.append(f);
    }
}

} // namespace lichtansicht
