#include "logik/raster/Anteil.h"
#include "logik/raster/RasterBeleuchtung.h"
#include "logik/raster/RasterPipeline.h"
#include "logik/raster/Triangulierung.h"
#include "logik/raster/WeltDreieck.h"
#include "logik/szene/Szene3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace raster {

using geo3d::Vec3;

namespace {

// Dark walls would vanish against the background; they never drop below this. Walls are lifted
// as a whole, by what the darkest of them lacks: cut off at the floor instead, all walls in the
// shade came out as one grey and a box's sides could not be told apart.
constexpr double wandMindestHell = 0.6;
// a roof part steeper than this (|n.z| / |n|) reads as a wall
constexpr double dachSteilGrenze = 0.1;

struct Flags
{
    bool ausblendbar = false;
    bool nurEinzelraum = false;
    bool wandartig = false;
};

Flags flagsFuer(Flaechentyp typ, const Vec3 &n)
{
    switch (typ) {
    case Flaechentyp::boden:
        return {true, false, false};
    case Flaechentyp::decke:
        return {true, true, false};
    case Flaechentyp::wand:
        return {true, false, true};
    case Flaechentyp::dach: {
        const double l = n.laenge();
        const double verhaeltnis = l > 1e-9 ? std::abs(n.z) / l : 1.0;
        return {true, true, verhaeltnis < dachSteilGrenze};
    }
    case Flaechentyp::fenster:
    case Flaechentyp::tuer:
        return {true, true, true};
    case Flaechentyp::durchbruch:
        return {false, false, true};
    case Flaechentyp::gelaende:
    case Flaechentyp::leuchte:
    case Flaechentyp::lightmap:
    case Flaechentyp::moebel:
    case Flaechentyp::schatten:
        break;
    }
    return {};
}

// Whether a build takes the face or mesh of object `id`.
bool weltGenommen(const Auswahl &auswahl, const QString *id)
{
    if (!auswahl.objekt)
        return true;
    return (id && *id == *auswahl.objekt) == auswahl.nurObjekt;
}

// Hands each triangle to `ausgabe` as it is made, so a caller that keeps them in another form
// never holds the whole list of world triangles.
template <typename Ausgabe>
void verarbeiteFlaechen(const QList<Flaeche3D> &flaechen,
                        const Ausgabe &ausgabe,
                        const RasterBeleuchtung &beleuchtung,
                        const Auswahl &auswahl)
{
    const double wandHub = std::max(0.0, wandMindestHell - beleuchtung.dunkelsteWand());
    // what a floor under the open sky gets, the brightest a face can be without the luminaires
    const double oben = std::max(beleuchtung.ohneLampen({0, 0, 1}), wandMindestHell);
    // the brightest face, lifted walls included: the luminaires keep every face below it apart
    const double hellste =
        std::max(beleuchtung.hellsteFlaeche(), beleuchtung.hellsteWand() + wandHub);
    for (const Flaeche3D &f : flaechen) {
        if (!weltGenommen(auswahl, f.id ? &*f.id : nullptr))
            continue;
        const qsizetype n = f.punkte.size();
        if (n < 3)
            continue;
        Vec3 zentrum;
        for (const Vec3 &p : f.punkte)
            zentrum += p;
        zentrum = zentrum / double(n);
        const Vec3 ebene = (f.punkte[1] - f.punkte[0]).kreuz(f.punkte[2] - f.punkte[0]);
        const Vec3 schattierung = f.normale.value_or(ebene);
        const bool unbeleuchtet = f.typ == Flaechentyp::lightmap || f.typ == Flaechentyp::schatten
            || f.typ == Flaechentyp::leuchte;
        const Flags flags = flagsFuer(f.typ, schattierung);
        // a wall is lifted before the luminaires' light, which keeps the lifted shades apart
        double basis = unbeleuchtet
            ? 1.0
            : RasterBeleuchtung::aufgehellt(beleuchtung.ohneLampen(schattierung)
                                                + (flags.wandartig ? wandHub : 0),
                                            beleuchtung.lampen(schattierung, zentrum),
                                            hellste);
        // A triangle is its own triangulation: most faces of a lit scene are the light
        // overlay's triangles, which then build no lists.
        Triangulierung t;
        std::array<int, 3> folge {};
        const bool dreieck = n == 3 && f.loecher.isEmpty();
        if (dreieck) {
            const std::optional<std::array<int, 3>> d =
                triangulierung::dreieckFolge(f.punkte, ebene);
            if (!d)
                continue;
            folge = *d;
        } else {
            t = triangulierung::trianguliere(f.punkte, f.loecher, ebene);
        }
        const QList<Vec3> &tPunkte = dreieck ? f.punkte : t.punkte;
        const std::span<const int> tIndizes =
            dreieck ? std::span<const int>(folge) : std::span<const int>(t.indizes);

        const double opazitaet = klemme01(f.deckkraft);
        const bool eckenAlpha =
            n == 3 && f.loecher.isEmpty() && f.eckenDeckkraft && f.eckenDeckkraft->size() == 3;
        const bool eckenHell = f.eckenHelligkeit && f.eckenHelligkeit->size() == n;
        if (!flags.wandartig && eckenHell && basis < wandMindestHell)
            basis = wandMindestHell;
        // A lightmap carries the luminaires' light; a wall under one keeps the shade of its
        // orientation, or every wall and the floor of a lit room came out one flat grey.
        if (f.lightmap)
            basis = flags.wandartig
                ? std::min(1.0, (beleuchtung.ohneLampen(schattierung) + wandHub) / oben)
                : 1.0;
        const auto hellBei = [&](int i) {
            return eckenHell && i < f.eckenHelligkeit->size() ? basis * (*f.eckenHelligkeit)[i]
                                                              : basis;
        };
        const auto alphaBei = [&](int i) {
            return eckenAlpha ? klemme01((*f.eckenDeckkraft)[i]) : opazitaet;
        };
        const auto lmUv = [&](const Vec3 &p) -> Uv {
            if (f.uvMapper) {
                const geo3d::Vec2 uv = f.uvMapper(p);
                return {uv.x, uv.y};
            }
            return {(p.x - f.lightmap->ursprungU) / f.lightmap->spanneU,
                    (p.y - f.lightmap->ursprungV) / f.lightmap->spanneV};
        };
        const qsizetype m = tPunkte.size();
        for (std::size_t k = 0; k + 2 < tIndizes.size(); k += 3) {
            const int a = tIndizes[k], b = tIndizes[k + 1], c = tIndizes[k + 2];
            if (a < 0 || b < 0 || c < 0 || a >= m || b >= m || c >= m)
                continue;
            WeltDreieck w;
            w.p0 = tPunkte[a];
            w.p1 = tPunkte[b];
            w.p2 = tPunkte[c];
            w.hell0 = hellBei(a);
            w.hell1 = hellBei(b);
            w.hell2 = hellBei(c);
            w.farbe = f.farbe;
            w.opazitaet = opazitaet;
            w.alpha0 = alphaBei(a);
            w.alpha1 = alphaBei(b);
            w.alpha2 = alphaBei(c);
            w.ausblendbar = flags.ausblendbar;
            w.cutawayNurEinzelraum = flags.nurEinzelraum;
            w.normale = f.normale;
            // a light overlay belongs to the inside of its wall, floor or ceiling: from behind,
            // where that surface is not drawn either, it must not hang in the air
            w.einseitig = f.typ == Flaechentyp::lightmap;
            w.aussenNormale = f.ausblendNormale;
            if (f.lightmap) {
                w.lightmapTextur = f.lightmap->textur;
                w.lmUv0 = lmUv(w.p0);
                w.lmUv1 = lmUv(w.p1);
                w.lmUv2 = lmUv(w.p2);
            }
            ausgabe(std::move(w));
        }
    }
}

template <typename Ausgabe>
void verarbeiteMeshes(const QList<MeshInstanz3D> &instanzen,
                      const Ausgabe &ausgabe,
                      const RasterBeleuchtung &beleuchtung,
                      const TexturTabelle &texturen,
                      const Auswahl &auswahl)
{
    for (const MeshInstanz3D &instanz : instanzen) {
        if (!weltGenommen(auswahl, &instanz.id))
            continue;
        if (!instanz.mesh || instanz.mesh->vertices.isEmpty() || instanz.mesh->dreiecke.isEmpty())
            continue;
        const Mesh3D &mesh = *instanz.mesh;
        const qsizetype n = mesh.vertices.size();
        std::vector<Vec3> welt(n);
        for (qsizetype i = 0; i < n; ++i)
            welt[i] = instanz.transform.punkt(mesh.vertices[i].position);
        std::optional<RasterTextur> textur;
        if (!mesh.textur.isNull()) {
            const auto it = texturen.constFind(mesh.textur.cacheKey());
            if (it != texturen.constEnd())
                textur = *it;
        }
        const bool vertexHell = instanz.vertexHelligkeit && instanz.vertexHelligkeit->size() == n;
        const std::optional<QString> eigeneId = instanz.id;
        for (const Dreieck3D &d : mesh.dreiecke) {
            if (d.a < 0 || d.b < 0 || d.c < 0 || d.a >= n || d.b >= n || d.c >= n)
                continue;
            WeltDreieck w;
            const auto ueberschrieben = instanz.gruppenOverrides.constFind(d.gruppe);
            if (ueberschrieben != instanz.gruppenOverrides.constEnd()) {
                w.farbe = *ueberschrieben;
            } else {
                w.farbe = d.gruppe >= 0 && d.gruppe < mesh.gruppenFarben.size()
                    ? mesh.gruppenFarben[d.gruppe]
                    : mesh.farbe;
                w.textur = textur;
            }
            w.p0 = welt[d.a];
            w.p1 = welt[d.b];
            w.p2 = welt[d.c];
            const Vec3 ebene = (w.p1 - w.p0).kreuz(w.p2 - w.p0);
            const Vec3 zentrum = (w.p0 + w.p1 + w.p2) / 3.0;
            const auto hell = [&](int index) {
                const Vec3 &vn = mesh.vertices[index].normale;
                Vec3 normale = ebene;
                if (vn.laengeQuadrat() >= 1e-9) {
                    const Vec3 gedreht = instanz.transform.richtung(vn);
                    if (gedreht.laengeQuadrat() >= 1e-9)
                        normale = gedreht;
                }
                const double f = beleuchtung.faktor(normale, zentrum, Sichtbarkeit::mit, eigeneId);
                return vertexHell ? f * (*instanz.vertexHelligkeit)[index] : f;
            };
            w.hell0 = hell(d.a);
            w.hell1 = hell(d.b);
            w.hell2 = hell(d.c);
            const geo3d::Vec2 &uvA = mesh.vertices[d.a].uv;
            const geo3d::Vec2 &uvB = mesh.vertices[d.b].uv;
            const geo3d::Vec2 &uvC = mesh.vertices[d.c].uv;
            w.uv0 = {uvA.x, uvA.y};
            w.uv1 = {uvB.x, uvB.y};
            w.uv2 = {uvC.x, uvC.y};
            ausgabe(std::move(w));
        }
    }
}

} // namespace

std::size_t dreieckeHoechstens(const Szene3D &szene)
{
    std::size_t n = 0;
    for (const Flaeche3D &f : szene.flaechen) {
        if (f.punkte.size() < 3)
            continue;
        if (f.loecher.isEmpty()) {
            // a ring of n corners gives at most n − 2 triangles
            n += std::size_t(f.punkte.size() - 2);
            continue;
        }
        // Cut up in the plane, a face with holes may give more than its corners tell; such
        // faces are few, so theirs are counted by triangulating them once more.
        const Vec3 ebene = (f.punkte[1] - f.punkte[0]).kreuz(f.punkte[2] - f.punkte[0]);
        n += std::size_t(triangulierung::trianguliere(f.punkte, f.loecher, ebene).indizes.size()
                         / 3);
    }
    for (const MeshInstanz3D &m : szene.meshes)
        if (m.mesh)
            n += std::size_t(m.mesh->dreiecke.size());
    return n;
}

std::vector<WeltDreieck> baueWeltDreiecke(const RasterBeleuchtung &beleuchtung,
                                          const Szene3D &szene,
                                          const TexturTabelle &texturen)
{
    std::vector<WeltDreieck> ausgabe;
    const auto dazu = [&ausgabe](WeltDreieck &&w) { ausgabe.push_back(std::move(w)); };
    verarbeiteFlaechen(szene.flaechen, dazu, beleuchtung, {});
    verarbeiteMeshes(szene.meshes, dazu, beleuchtung, texturen, {});
    return ausgabe;
}

void baueDazu(const RasterBeleuchtung &beleuchtung,
              const Szene3D &szene,
              const TexturTabelle &texturen,
              pipeline::Projektionsliste &liste,
              const Auswahl &auswahl)
{
    const auto dazu = [&liste](WeltDreieck &&w) { liste.anhaengen(std::move(w)); };
    verarbeiteFlaechen(szene.flaechen, dazu, beleuchtung, auswahl);
    verarbeiteMeshes(szene.meshes, dazu, beleuchtung, texturen, auswahl);
}

} // namespace raster
