/*
 * Builds one fixed room together with the lights, camera and frame data to draw it, so that tests
 * share the same input. A test passes szene() and licht() to the renderer, fits kamera() to its
 * image size and turns that into kameraDaten(). The room's measures are written out again in the
 * camera's corners, the room centre and the light positions, so a change to one must be carried to
 * the others.
 */
#pragma once

#include "logik/raster/Kamera3D.h"
#include "logik/raster/RenderWorker.h"
#include "logik/szene/Szene3D.h"

#include <memory>

// The reference office of the renderer's tests: a 5 × 4 × 2.8 m room with a window in its south
// wall, a glass pane, a desk and two ceiling luminaires.
namespace referenzbuero {

// Bits 0, 1 and 2 of a corner's index choose its x, y and z, so corner 5 (binary 101) is (b, 0,
// h). Each side is split along its first and third corner into two triangles of the same winding,
// 12 in all.
inline std::shared_ptr<const Mesh3D> quader(double b, double t, double h, quint32 farbe)
{
    auto m = std::make_shared<Mesh3D>();
    const double x[2] = {0, b}, y[2] = {0, t}, z[2] = {0, h};
    for (int i = 0; i < 8; ++i)
        m->vertices.append(Vertex3D {{x[i & 1], y[(i >> 1) & 1], z[(i >> 2) & 1]}, {0, 0, 0}, {}});
    // outward winding per side
    const int seiten[6][4] = {
        {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto &s : seiten) {
        m->dreiecke.append({s[0], s[1], s[2], 0});
        m->dreiecke.append({s[0], s[2], s[3], 0});
    }
    m->farbe = farbe;
    return m;
}

inline Flaeche3D flaeche(Flaechentyp typ, QList<geo3d::Vec3> punkte, quint32 farbe, const char *id)
{
    Flaeche3D f;
    f.typ = typ;
    f.punkte = std::move(punkte);
    f.farbe = farbe;
    f.id = QString::fromLatin1(id);
    return f;
}

inline Szene3D szene()
{
    using geo3d::Vec3;
    const double b = 5, t = 4, h = 2.8;
    Szene3D s;
    s.flaechen.append(flaeche(
        Flaechentyp::boden, {{0, 0, 0}, {b, 0, 0}, {b, t, 0}, {0, t, 0}}, 0xFF9C8A74, "boden"));
    Flaeche3D decke = flaeche(
        Flaechentyp::decke, {{0, 0, h}, {0, t, h}, {b, t, h}, {b, 0, h}}, 0xFFF2F2F2, "decke");
    // Points up out of the room, while the ceiling's corner order winds towards the inside.
    decke.ausblendNormale = Vec3 {0, 0, 1};
    s.flaechen.append(decke);
    Flaeche3D sued = flaeche(
        Flaechentyp::wand, {{0, 0, 0}, {b, 0, 0}, {b, 0, h}, {0, 0, h}}, 0xFFE8E4DC, "wand-s");
    // The glass pane below repeats these four corners and must move with the hole.
    sued.loecher = {{{1.5, 0, 0.9}, {3.5, 0, 0.9}, {3.5, 0, 2.2}, {1.5, 0, 2.2}}};
    s.flaechen.append(sued);
    s.flaechen.append(flaeche(
        Flaechentyp::wand, {{b, 0, 0}, {b, t, 0}, {b, t, h}, {b, 0, h}}, 0xFFD9E2EC, "wand-o"));
    s.flaechen.append(flaeche(
        Flaechentyp::wand, {{b, t, 0}, {0, t, 0}, {0, t, h}, {b, t, h}}, 0xFFE8E4DC, "wand-n"));
    s.flaechen.append(flaeche(
        Flaechentyp::wand, {{0, t, 0}, {0, 0, 0}, {0, 0, h}, {0, t, h}}, 0xFFD9E2EC, "wand-w"));
    Flaeche3D glas = flaeche(Flaechentyp::fenster,
                             {{1.5, 0, 0.9}, {3.5, 0, 0.9}, {3.5, 0, 2.2}, {1.5, 0, 2.2}},
                             0xFF8EC5E8,
                             "fenster");
    glas.deckkraft = 0.35;
    s.flaechen.append(glas);
    // Panels 0.6 m square hang 0.01 below the ceiling, so they do not share its plane.
    for (double x : {1.6, 3.4}) {
        s.flaechen.append(flaeche(Flaechentyp::leuchte,
                                  {{x - 0.3, 1.7, h - 0.01},
                                   {x + 0.3, 1.7, h - 0.01},
                                   {x + 0.3, 2.3, h - 0.01},
                                   {x - 0.3, 2.3, h - 0.01}},
                                  0xFFFFF8E0,
                                  x < 2 ? "leuchte-1" : "leuchte-2"));
    }
    MeshInstanz3D tisch;
    tisch.mesh = quader(1.6, 0.8, 0.75, 0xFF7A5A3A);
    tisch.transform = geo3d::Mat4::verschiebung({1.7, 1.6, 0});
    tisch.id = QStringLiteral("tisch");
    s.meshes.append(tisch);
    // The obstacle box repeats the desk's extent by hand: 1.7 + 1.6 = 3.3 and 1.6 + 0.8 = 2.4,
    // under the same id as the mesh.
    RasterAabb box;
    box.minX = 1.7;
    box.minY = 1.6;
    box.maxX = 3.3;
    box.maxY = 2.4;
    box.maxZ = 0.75;
    box.id = QStringLiteral("tisch");
    s.hindernisse.append(box);
    return s;
}

inline raster::LichtParameter licht()
{
    raster::LichtParameter l;
    // One light under the middle of each luminaire, 0.04 below its panel at 2.79.
    l.punktLichter = {{1.6, 2, 2.75}, {3.4, 2, 2.75}};
    return l;
}

inline raster::Kamera3D kamera(const QSizeF &groesse)
{
    raster::Kamera3D k;
    k.azimutGrad = -60;
    k.elevationGrad = 35;
    // All eight corners of the room go into the fit, so the frame follows the room's size and not
    // its contents.
    QList<geo3d::Vec3> ecken;
    for (double x : {0.0, 5.0})
        for (double y : {0.0, 4.0})
            for (double z : {0.0, 2.8})
                ecken.append({x, y, z});
    k.autoFit(ecken, groesse);
    return k;
}

inline raster::KameraDaten kameraDaten(const raster::Kamera3D &k, int breite, int hoehe)
{
    raster::KameraDaten d;
    // The cast keeps the fraction: 320 / 200 is 1.6, where integer division would give 1.
    d.viewProjektion = k.viewProjektion(double(breite) / hoehe);
    d.kameraPosition = k.kameraPosition();
    d.breite = breite;
    d.hoehe = hoehe;
    // Half of 5 × 4 × 2.8, the reference point for cutting away walls that stand before the room.
    d.raumZentrum = geo3d::Vec3 {2.5, 2, 1.4};
    d.einzelraum = true;
    return d;
}

} // namespace referenzbuero
