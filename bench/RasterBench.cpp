// The 3D view's frame: world triangles through culling, clipping, screen mapping and the
// rasterizer, as the render worker draws them, on one core and in row bands. Goals: a
// 1600 × 900 frame of 200,000 triangles (80,000 transparent) ≤ 40 ms on one core, ≤ 15 ms in
// row bands.
//
// The earliest steps (per-pixel edge tests to spans, tiles, packed blending, spans shaded four
// pixels at a time and stepped in one vector, rows' ends from the edges' crossings, glass before
// everything without the depth test) are summed up in docs/ARCHITECTURE.md's benchmark section.
// Kept after them, in order, each measured old against new alternately on one pinned CPU:
// - Each part of the triangle list sorts its triangles into the strips they touch while bounding
//   them; strips are cleared by the thread drawing them and go to whichever thread is free; the
//   projection's parts split and sort their own glass, merged in one pass of the pool (1.8 →
//   0.5-0.8 ms at 15 bands); spans shaded and blended eight pixels at a time; a triangle's three
//   corners projected in the lanes of one vector. Callgrind 612 → 589 M instructions a frame.
// - Screen triangles and their bounds, kept from frame to frame, on huge pages (a strip reaches
//   its triangles all over 57 MB: a page-table walk for nearly each): 66-70 → 64-68 ms.
// - A span's pixels from its start plus distance times step, the brightness's numerator and
//   denominator in single precision, depth only where tested or written, texture coordinates
//   apart (272 → 184 bytes), opaque and glass lists sorted as projected, the frame drawn as the
//   render worker draws it: 69.6 → 58.3 ms (medians). A channel may differ by one step at rare
//   pixels from the per-pixel path; the coverage is the same.
// - A triangle's rows four at a time, one row in each lane (53.9 → 48.1 ms), and a frame's colour
//   memory reused by the next frame (no 1,400 pages faulted in and cleared a frame).
// - Bounds inline where triangles are sorted into strips (48.0 → 45.6 ms), the hidden test and
//   sorting inline in the projection, channels times 255 from a table, the edge and area
//   reciprocals from one division of four lanes.
// - A compact copy of the world triangles (192 instead of 376 bytes), glass with one reciprocal
//   for its three channels, a strip's facts of a triangle in 32 bytes by value in its list, rows'
//   ends and spans noted without a branch per lane, strips of 24 rows: 42.7-44.6 → 39.3-40.1 ms;
//   strips of 16, 20, 24, 28, 32, 64 rows: 41.4, 40.2, 39.5, 39.7, 40.1-40.7, 42.3 ms.
// - Strips found by a constant division, sorting and a strip's drawing in functions of their own,
//   glass blended in integers up to its quotients, smallest and largest corner by two comparisons:
//   39.6-40.2 → 37.9-38.8 ms.
// Where one core's time went then (parts left out in turn): projection and glass merge 3.9 ms,
// sorting into strips with clearing 6 ms, glass spans 11 ms, rows 15 ms, set-up 8 ms.
// Tried and not kept at those stages, none measurable on one core or in bands: one reciprocal a
// group or none over alpha 255 for a blend's quotients; texture coordinates written only for
// textured triangles; strips' bounds by value in their lists (before the 32-byte entries); world
// triangles fetched ahead in the projection; the glass merged level by level; the frame buffer on
// huge pages (cleared and compacted on first touch: slower); rows noted without a branch on being
// empty (3-4 ms slower); bounds worked out in the projection (the same time, later 3 % slower);
// a span's pixels fetched when its row is found; an AVX-512 build beside the AVX2 one (≤ 1 ms);
// triangles fetched 4, 12, 16 or 64 ahead instead of 8; the frame drawn triangle by triangle over
// all strips (52 M fewer instructions, 60-90 % slower: each triangle's rows reach another page);
// span groups aligned to eight pixels (7 % slower: more groups); a triangle's spans drawn after
// the next one's set-up; screen triangles written past the caches in whole lines or aligned to
// cache lines; a batch's per-lane constants made once (2 % fewer instructions); the blend's
// reciprocal from a table; a span drawn as separate pieces of its groups (9 % slower); the new
// functions built for AVX2 too (1 % slower); the projection's four divisions as one reciprocal;
// passing over a triangle found hidden when fetched ahead.
//
// BVH of 200,000 triangles, CI build: 94–103 ms with the object median (a selection per
// level), 62–66 ms split at the middle of the centroids' extent (one partition pass per level).
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "logik/lichtansicht/MeshBvh.h"
#include "logik/raster/Bild.h"
#include "logik/raster/GlbLeser.h"
#include "logik/raster/Kamera3D.h"
#include "logik/raster/RasterPipeline.h"
#include "logik/raster/RenderWorker.h"
#include "logik/raster/SoftwareRasterizer.h"

#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>
// EGL without the X11 types, whose macros would reach the files after this one in its batch
#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace bench_raster {
QV_BENCH_DATEI(bench_raster)

namespace {

// Layers of small quads facing the camera, each layer filling the view: `transparent` glass
// triangles in front of `opak` opaque ones, the nearest opaque layer first.
std::vector<raster::WeltDreieck> ebenen(int opak, int transparent)
{
    std::vector<raster::WeltDreieck> d;
    std::mt19937 zufall(3);
    std::uniform_real_distribution<double> hell(0.5, 1.2);
    const auto schicht = [&](int anzahl, double x, double opazitaet) {
        // a quad grid of anzahl / 2 cells over 16 × 9 m at depth x
        const int nx = int(std::sqrt(anzahl / 2.0 * 16 / 9));
        const int ny = std::max(1, anzahl / 2 / nx);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                const double y0 = -8 + 16.0 * i / nx, y1 = -8 + 16.0 * (i + 1) / nx;
                const double z0 = -4.5 + 9.0 * j / ny, z1 = -4.5 + 9.0 * (j + 1) / ny;
                raster::WeltDreieck a;
                a.p0 = {x, y0, z0};
                a.p1 = {x, y1, z0};
                a.p2 = {x, y1, z1};
                a.hell0 = hell(zufall);
                a.hell1 = hell(zufall);
                a.hell2 = hell(zufall);
                a.farbe = 0xFF000000u | (zufall() & 0xFFFFFF);
                a.opazitaet = opazitaet;
                a.alpha0 = a.alpha1 = a.alpha2 = std::min(opazitaet, 1.0);
                raster::WeltDreieck b = a;
                b.p1 = {x, y1, z1};
                b.p2 = {x, y0, z1};
                d.push_back(a);
                d.push_back(b);
            }
    };
    for (int k = 0; k < 4; ++k)
        schicht(transparent / 4, 6 + k, 0.4);
    for (int k = 0; k < 5; ++k)
        schicht(opak / 5, 12 + 2 * k, 1);
    return d;
}

raster::KameraDaten kamera(int breite, int hoehe)
{
    raster::Kamera3D k;
    k.ziel = {10, 0, 0};
    k.azimutGrad = 180;
    k.elevationGrad = 0;
    k.distanz = 10;
    raster::KameraDaten d;
    d.viewProjektion = k.viewProjektion(double(breite) / hoehe);
    d.kameraPosition = k.kameraPosition();
    d.breite = breite;
    d.hoehe = hoehe;
    return d;
}

void bild(benchmark::State &state, int breite, int hoehe)
{
    static const std::vector<raster::WeltDreieck> welt = ebenen(120000, 80000);
    // built once, as the render worker builds it for its scene
    static const raster::pipeline::Projektionsliste dreiecke =
        raster::pipeline::projektionslisteVon(welt);
    const int baender = int(state.range(0));
    const raster::KameraDaten k = kamera(breite, hoehe);
    // as the render worker draws: its buffer keeps the depth from frame to frame, and each
    // frame's colour leaves as the image handed to the canvas, which lets go of the one before
    raster::Bildpuffer p;
    QImage bild;
    for (auto _ : state) {
        raster::rastereIn(p, dreiecke, k, baender);
        bild = raster::alsBild(std::move(p));
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["dreiecke"] = double(welt.size());
    // every colour and depth of the last frame: a change of the picture shows as another value
    std::uint32_t h = 2166136261u;
    const auto mische = [&h](const void *daten, std::size_t bytes) {
        for (std::size_t i = 0; i < bytes; ++i)
            h = (h ^ static_cast<const unsigned char *>(daten)[i]) * 16777619u;
    };
    mische(bild.constBits(), std::size_t(bild.sizeInBytes()));
    mische(p.tiefe.data(), p.tiefe.size() * sizeof(float));
    state.counters["bild_hash"] = double(h);
}

void BM_Bild1600x900(benchmark::State &state)
{
    bild(state, 1600, 900);
}
// the size while a gesture moves the camera
void BM_BildGeste1100(benchmark::State &state)
{
    bild(state, 1100, 619);
}

const int kerne = std::max(1, int(std::thread::hardware_concurrency()));

} // namespace

namespace {

// Mesa's software OpenGL (llvmpipe) drawing the same frame, as the peer of the one-core frame in
// the same run: the triangles with their brightness and alpha per corner uploaded once, the
// opaque ones with the depth test, then the glass blended over them without writing depth, sorted
// far to near once before (the sort is not timed for the peer, it is for ours), and the frame read
// back into memory as ours ends in an image. One core: llvmpipe without rasterizer threads
// (LP_NUM_THREADS=0), our frame in one band. Through EGL without a window (Mesa's surfaceless
// platform) into a frame buffer of its own.
class Llvmpipe
{
public:
    Llvmpipe(const std::vector<raster::WeltDreieck> &welt, const raster::KameraDaten &k)
        : m_breite(k.breite)
        , m_hoehe(k.hoehe)
    {
        // read by Mesa when the display is opened
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
        qputenv("GALLIUM_DRIVER", "llvmpipe");
        qputenv("LP_NUM_THREADS", "0");
        m_anzeige =
            eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (m_anzeige == EGL_NO_DISPLAY || !eglInitialize(m_anzeige, nullptr, nullptr)) {
            m_fehler = "EGL ohne Anzeige";
            return;
        }
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint wahl[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
        EGLConfig konfiguration = nullptr;
        EGLint anzahl = 0;
        if (!eglChooseConfig(m_anzeige, wahl, &konfiguration, 1, &anzahl) || anzahl < 1) {
            m_fehler = "keine EGL-Konfiguration";
            return;
        }
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        m_kontext = eglCreateContext(m_anzeige, konfiguration, EGL_NO_CONTEXT, version);
        if (m_kontext == EGL_NO_CONTEXT
            || !eglMakeCurrent(m_anzeige, EGL_NO_SURFACE, EGL_NO_SURFACE, m_kontext)) {
            m_fehler = "kein GL-Kontext";
            return;
        }
        m_renderer = reinterpret_cast<const char *>(glGetString(GL_RENDERER));
        glGenFramebuffers(1, &m_fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
        glGenRenderbuffers(2, m_puffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_puffer[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, m_breite, m_hoehe);
        glFramebufferRenderbuffer(
            GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_puffer[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, m_puffer[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24_OES, m_breite, m_hoehe);
        glFramebufferRenderbuffer(
            GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_puffer[1]);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            m_fehler = "Framebuffer unvollständig";
            return;
        }
        m_programm = programm();
        if (m_programm == 0) {
            m_fehler = "Shader nicht übersetzt";
            return;
        }
        // corners: position, then colour times brightness and alpha
        std::vector<const raster::WeltDreieck *> glas;
        std::vector<float> ecken;
        ecken.reserve(welt.size() * 21);
        const auto ablegen = [&ecken](const raster::WeltDreieck &d) {
            const geo3d::Vec3 *p[] = {&d.p0, &d.p1, &d.p2};
            const double hell[] = {d.hell0, d.hell1, d.hell2};
            const double alpha[] = {d.alpha0, d.alpha1, d.alpha2};
            for (int e = 0; e < 3; ++e) {
                ecken.insert(ecken.end(), {float(p[e]->x), float(p[e]->y), float(p[e]->z)});
                for (const int verschiebung : {16, 8, 0})
                    ecken.push_back(float(
                        std::min(1.0, double((d.farbe >> verschiebung) & 0xFF) / 255 * hell[e])));
                ecken.push_back(float(alpha[e]));
            }
        };
        for (const raster::WeltDreieck &d : welt) {
            if (d.opazitaet >= 1)
                ablegen(d);
            else
                glas.push_back(&d);
        }
        m_opak = GLsizei(ecken.size() / 7);
        const auto abstand2 = [&k](const raster::WeltDreieck &d) {
            const double x = (d.p0.x + d.p1.x + d.p2.x) / 3 - k.kameraPosition.x;
            const double y = (d.p0.y + d.p1.y + d.p2.y) / 3 - k.kameraPosition.y;
            const double z = (d.p0.z + d.p1.z + d.p2.z) / 3 - k.kameraPosition.z;
            return x * x + y * y + z * z;
        };
        std::stable_sort(glas.begin(), glas.end(), [&](const auto *a, const auto *b) {
            return abstand2(*a) > abstand2(*b);
        });
        for (const raster::WeltDreieck *d : glas)
            ablegen(*d);
        m_alle = GLsizei(ecken.size() / 7);
        glGenBuffers(1, &m_ecken);
        glBindBuffer(GL_ARRAY_BUFFER, m_ecken);
        glBufferData(GL_ARRAY_BUFFER,
                     GLsizeiptr(ecken.size() * sizeof(float)),
                     ecken.data(),
                     GL_STATIC_DRAW);
        glUseProgram(m_programm);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
        glVertexAttribPointer(1,
                              4,
                              GL_FLOAT,
                              GL_FALSE,
                              7 * sizeof(float),
                              reinterpret_cast<const void *>(3 * sizeof(float)));
        float matrix[16];
        for (int i = 0; i < 16; ++i)
            matrix[i] = float(k.viewProjektion.m[std::size_t(i)]);
        glUniformMatrix4fv(glGetUniformLocation(m_programm, "vp"), 1, GL_FALSE, matrix);
        glViewport(0, 0, m_breite, m_hoehe);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        m_pixel.resize(std::size_t(m_breite) * std::size_t(m_hoehe) * 4);
    }
    ~Llvmpipe()
    {
        if (m_kontext != EGL_NO_CONTEXT) {
            eglMakeCurrent(m_anzeige, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(m_anzeige, m_kontext);
        }
        if (m_anzeige != EGL_NO_DISPLAY)
            eglTerminate(m_anzeige);
    }
    Llvmpipe(const Llvmpipe &) = delete;
    Llvmpipe &operator=(const Llvmpipe &) = delete;

    [[nodiscard]] const char *fehler() const { return m_fehler; }
    [[nodiscard]] const std::string &renderer() const { return m_renderer; }

    void bild()
    {
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, 0, m_opak);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, m_opak, m_alle - m_opak);
        glReadPixels(0, 0, m_breite, m_hoehe, GL_RGBA, GL_UNSIGNED_BYTE, m_pixel.data());
    }

private:
    static GLuint shader(GLenum art, const char *text)
    {
        const GLuint s = glCreateShader(art);
        glShaderSource(s, 1, &text, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        return ok ? s : 0;
    }
    static GLuint programm()
    {
        const GLuint ecke = shader(GL_VERTEX_SHADER,
                                   "uniform mat4 vp; attribute vec3 ort; attribute vec4 farbe;"
                                   "varying vec4 f; void main() { f = farbe;"
                                   " gl_Position = vp * vec4(ort, 1.0); }");
        const GLuint punkt = shader(GL_FRAGMENT_SHADER,
                                    "precision mediump float; varying vec4 f;"
                                    " void main() { gl_FragColor = f; }");
        if (ecke == 0 || punkt == 0)
            return 0;
        const GLuint p = glCreateProgram();
        glAttachShader(p, ecke);
        glAttachShader(p, punkt);
        glBindAttribLocation(p, 0, "ort");
        glBindAttribLocation(p, 1, "farbe");
        glLinkProgram(p);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        return ok ? p : 0;
    }

    int m_breite;
    int m_hoehe;
    EGLDisplay m_anzeige = EGL_NO_DISPLAY;
    EGLContext m_kontext = EGL_NO_CONTEXT;
    const char *m_fehler = nullptr;
    std::string m_renderer;
    GLuint m_fbo = 0;
    GLuint m_puffer[2] = {0, 0};
    GLuint m_programm = 0;
    GLuint m_ecken = 0;
    GLsizei m_opak = 0;
    GLsizei m_alle = 0;
    std::vector<unsigned char> m_pixel;
};

// Our frame on one core and llvmpipe's of the same triangles, one after the other in every
// round. Goal: ours at most 0.3 of llvmpipe's in every round ("verhaeltnis_max"); the medians of
// both beside it, and the CPU time of the process for each. The frame as the render worker draws
// it, without the hand-over to the canvas and its painting (szeneImWorkerOhneBau in DreiDBench
// times the worker), as llvmpipe's ends with its pixels read back.
// The rounds on the first machine (with AVX-512) and the first ones on the AVX2 machine are in
// docs/ARCHITECTURE.md's benchmark section.
// Counted in this frame on one core: of the opaque triangles' 157,680 places in strips 124,100
// are passed over whole as hidden (the four layers behind the nearest), 33,549 drawn with the
// depth test, 31 without; all 82,850 of the glass go without it: the glass lies in front of every
// opaque surface and at alpha 0.4 covers no other, so no glass triangle, row or pixel is hidden
// and a finer hidden test for glass has nothing to pass over here. The four hidden layers (96,000
// triangles, projected and sorted into strips before any depth is known) cost 5.5-6 ms: without
// them (the same picture) 41.3-43.0 ms against 47.5-48.2 ms, medians of five at load 1.3-1.5.
// Glass groups of four pixels of two rows: 984,669 for 5.73 million pixels (73 % of the lanes),
// 116,170 of 439,246 pairs with one row empty. Tried and not kept (same frame bit for bit): a
// triangle's rows with a span paired across its batches (924,809 groups, 77.5 % of the lanes;
// callgrind's model 882,000 → 791,000 mispredictions in the triangle loop), medians of seven in
// six rounds alternately at load 0.8-1.4 47.9-51.9 ms against 50.0-51.1 ms; the tiles' test of a
// triangle within two tiles without a loop (34,000 fewer mispredictions, no faster); a half past
// its span reading a place nothing writes instead of the one it wrote last (no change); glibc's
// huge pages for every allocation (no change). Against llvmpipe, three rounds each alternately at
// load 1.7-1.8: ours 48.2-51.2 ms, llvmpipe 129-143 ms, ratio's median 0.360-0.376, largest
// 0.374-0.402. The goal is not met on this machine.
// Glass over an opaque pixel now leaves it opaque (the old alpha's share correctly rounded, so
// a + q is 255 over alpha 255; checked for every pair of alphas): another frame hash, the same
// time (old and new alternately, three rounds at load 4.2-6.1: ours 46.0-46.2 ms against
// 46.4-46.9 ms). Not kept: a group whose pixels behind are all opaque blended to alpha 255 with
// x / 255 in integers, without the reciprocal (medians of five, four rounds each at load 3.8-4.9:
// 41.4-42.2 ms against 41.3-41.7 ms).
// The opaque triangles wait in runs of up to 128 consecutive ones with the box of their corners,
// built with the scene. A frame bounds each run's rows, columns and nearest depth from the box; a
// strip reaching a run tests these against its tiles as it tests a triangle, and a run that may
// show is projected once (by whichever strip or thread comes first) and sorted into its strips.
// The glass is projected as before, stepping over the runs without reading them. With runs of 64,
// 375 of 1,871 were projected in this frame: the four hidden layers not at all. Same frame bit for
// bit ("bild_hash", 1600 × 900 and 1100 × 620, 1 and 15 bands). Runs of 64, 128 and 256: 42.7,
// 41.9 and 41.6 ms on one core, 22.5-23.0, 22.9-23.1 and 22.8 ms in 15 bands on two cores (fewer,
// longer runs: threads wait for each other's projections). Old and new alternately, four rounds
// each at load 3.9-4.6: the frame alone 44.6-45.1 ms → 42.3-42.9 ms, 15 bands on two cores
// 24.9-27.2 ms → 22.9-25.5 ms; against llvmpipe ours 45.2-45.7 ms → 42.0-42.5 ms, llvmpipe
// 112-115 ms, ratio's median 0.399-0.405 → 0.368-0.377, largest 0.406-0.413 → 0.372-0.387. The
// goal is not met on this machine. Where the 42 ms go (perf, one core): the triangle loop 69 %,
// projection 6 %, the strips' own loops 5 %, sorting the glass into strips 3 %: the glass's rows
// and pixels are what is left.
// Split further (perf's clock samples, one core, the glass's calls counted apart): glass set-up
// 5 %, rows 17 %, spans and blending 31 %; opaque set-up 2 %, rows 6 %, spans 7 %; the strips'
// own loop 5 %, projection 5 %, sorting the glass into strips 3 %, measuring tiles' depths 3 %,
// sorting the runs into strips 2 %, clearing 2 %; the image leaves without a copy. A strip just
// cleared now knows its depths without measuring them, one hidden test serves all of a strip's
// lists, a batch's first places come from one product (AVX2 has no 64-bit multiplication), and
// a tile's depths are measured only as far as the first rows that show one beyond the triangle
// asked about (the nearest layer had measured nearly every tile it touched whole). Same frame bit
// for bit ("bild_hash", 1600 × 900 and 1100 × 620, 1 and 15 bands). The frame alone, old and new
// alternately, medians of three at load 3-7: 42.6-42.7 → 41.9-42.0 ms (depths known), 41.5-41.7
// → 40.6-41.4 ms (one product), 40.5-40.9 → 40.0-40.3 ms (tiles measured in part). Against
// llvmpipe, three rounds each alternately at load 6-12: ours 41.8-42.6 ms → 40.0-40.6 ms, llvmpipe
// 111-118 ms, ratio's median 0.360-0.376 → 0.350-0.360, largest 0.379-0.396 → 0.354-0.363 (one
// disturbed round 0.459). The goal is not met on this machine. Tried and not kept (same frame bit
// for bit): glass groups of four aligned to fours of their row, so that a neighbour's loads find
// whole stores (44.5-45.0 ms against 41.5-42.2: more groups); each edge's kind in the rows' search
// taken by choices instead of branches (44-45 ms against 42: more work a row); a batch kept without
// asking whether any of its rows has a span (no change).
// A frame's glass no longer blends into the colour bytes layer by layer: a strip's pixels go into
// planes of red, green and blue times alpha and alpha in single precision (GlasPuffer) before its
// first glass, each layer is a multiplication and an addition per plane, and the colours are
// rounded once when the planes go back (no bytes taken apart and packed, no reciprocal per
// blend); glass facing the camera takes its brightness with one division a span. Another frame
// hash: every channel lies within one step of the exact picture (GlasPufferTest, glass of several
// alphas over opaque and empty pixels, behind a wall and with 1 / w twentyfold across a triangle;
// 0.87 at most there), the layered glass before rounded down at every layer; 1, 3, 8 and 15
// bands alike. Old and new alternately, four rounds each at load 5.2-7.6: the frame alone
// 44.7-46.6 ms → 34.3-34.7 ms, 15 bands 27.4-28.5 → 22.1-22.6 ms; against llvmpipe ours
// 45.2-45.4 → 34.8-35.5 ms, llvmpipe 112-116 ms, ratio's median 0.399-0.404 → 0.308-0.314,
// largest 0.406-0.446 → 0.318-0.331; gesture size 33.5 → 25.8 ms, in 15 bands 20.8 → 17.3 ms.
// The goal is not met on this machine. Tried and not kept: the planes as 16-bit integers (the
// compiler widened and packed them half by half: no faster than before), planes of half a strip
// (they stay in L2, but each triangle is set up once more: 36.3 against 35.2 ms), the alpha plane
// left alone where every pixel behind is opaque (no strip of this frame is: no change), four
// pixels of each of two rows in one group (38 against 35 ms), the groups' distances and masks
// stepped instead of made from j (no change). Planes aliased onto two rows (wrong frames, for
// the share of the cache) took 1.3-1.6 ms off: the groups' arithmetic, not memory, bounds them.
// Where one frame's 34-36 ms go now (perf's clock samples, one core pinned, 40,000 samples):
// the triangle loop 63 % (glass spans and blending 27 %, rows of both kinds 31 %, set-up 18 % of
// it), the strips' own loop 8 % (half of it waiting for a triangle's corners and its list), the
// projection 7 %, sorting into strips 3.5 %, writing the planes back 2.8 % and filling them 2.3 %,
// the runs' projection 2.4 %, clearing 2.5 %. The planes are now filled and written back in
// straight vector loops (their channel loops had stayed loops, each channel through memory): the
// same frame bit for bit, 0.5-1 ms less. Main and new alternately, three rounds each at load 4-12:
// the frame alone 44.6-45.5 → 33.5-34.6 ms, 15 bands 27.0-29.7 → 21.6-22.7 ms; against llvmpipe
// ours 44.9-45.7 → 34.1-35.0 ms, llvmpipe 111.7-116.3 ms, ratio's median 0.392-0.404 →
// 0.303-0.305, largest 0.398-0.411 → 0.307-0.313. The goal is not met on this machine. Tried and
// not kept: the planes' lines of a batch's spans prefetched before it is laid (1-2 ms slower), the
// strip's glass in column blocks of 400 or 800 whose planes stay in L2 (1-1.4 ms slower asking each
// triangle whether it reaches the block, no faster with each block's triangles noted first), glass
// corners fetched 16 instead of 8 ahead (no change).
// The triangle loop's AVX2 build is now x86-64-v3 (chosen where the processor has FMA as well),
// and a glass layer over each plane is one fused multiply-add there (AVX-512 too): one rounding
// fewer a plane, the rest of the frame without contraction as before. Another frame hash, 1, 3,
// 8 and 15 bands alike, every channel still within one step of the exact picture. Main, before
// and new alternately, five rounds each at load 4-13: the frame alone 44.7-45.9 / 34.5-35.7 →
// 33.6-34.7 ms, 15 bands 24.7-27.9 / 19.9-28.1 → 19.9-23.0 ms; against llvmpipe ours 45.1-45.7 /
// 35.0-35.9 → 34.3-34.6 ms, llvmpipe 111.9-117.0 ms, ratio's median 0.393-0.403 / 0.306-0.313 →
// 0.299-0.303, largest 0.402-0.416 / 0.312-0.319 (one disturbed round 0.372) → 0.304-0.317. The
// goal is not met on this machine. Tried and not kept (same frame bit for bit, no change in
// three rounds each): a span's whole groups laid without choosing lanes, the tail alone with
// its mask; the affine glass's four spans' reciprocals from one division.
// Tried and not kept, each against the build before alternately on one pinned CPU at load 3-4,
// two or three rounds (same frame bit for bit): the projection's corners in fours of triangles,
// twelve corners in three vectors per coordinate with no idle lane (33.3-34.2 ms against
// 33.9 ms; the projection waits on memory, not on its divisions); the planes under the glass
// triangle two ahead fetched into the caches, every line of its rows (38.0 against 33.7 ms) or
// only each row's first (35.9 against 33.5 ms); a group's four planes all read before any is
// written (41.5 against 34.7 ms: the four vectors went through memory). Main and before
// alternately, three rounds each at load 4.4-8.0: the frame alone 44.9-45.3 / 33.7-34.0 ms, 15
// bands 24.8-25.1 / 18.9-19.3 ms; against llvmpipe ours 45.2-45.3 / 34.0-34.1 ms, llvmpipe
// 110.2-113.4 ms, ratio's median 0.399-0.412 / 0.301-0.306, largest 0.410-0.415 / 0.306-0.313.
// In a clock profile the triangle loop's hottest instructions are the glass group's fused
// loads: a stall on a neighbouring span's store is unlikely there (between a quad's two
// triangles lie the first one's further rows and the second one's set-up, by the code's length
// some thousand instructions), and planes kept in L2 (column blocks, above) were no faster either.
// The opaque spans' depth test (einfarbigeSpanne) takes its mask of eight 32-bit lanes from the
// two comparisons of four doubles in three shuffles (the low half of each 64-bit lane; taking each
// half down to four lanes and joining them had been a dozen), tests for any lane left on the two
// halves folded, and steps its lanes' distances in single precision by whole groups; the same
// frame bit for bit ("bild_hash" 765745361, 1 and 15 bands). Main and new alternately, medians of
// five repetitions in three rounds at load 1.3-1.8: the frame alone 33.8-34.4 → 33.3-34.0 ms;
// against llvmpipe six rounds each at load 1.3-4.4: ours 34.1-34.6 → 33.7-34.5 ms (four rounds
// 0.4-0.9 ms less, one alike, one 0.1 ms more), llvmpipe 113.0-116.5 ms, ratio's median
// 0.296-0.306 → 0.296-0.300, largest 0.299-0.319 → 0.300-0.305; 15 bands on two cores 22.1 →
// 22.0 ms. The goal is not met on this machine. Tried and not kept: the doubles' distances
// stepped as well, as one vector of eight (GCC then compared lane by lane in scalars: 36.7
// against 34.7 ms) or as two of four (no change). Not tried: a per-tile nearest depth to draw
// the nearest layer without the test; its quads' neighbours lie in the same plane and share its
// tiles, so none of them would lie in front.
// Glass keeps an opaque pixel opaque, so a strip's planes leave alpha alone over the longest run
// of columns opaque in every one of its rows (29 of this frame's 38 strips, columns 157-1442: the
// nearest opaque layer covers all but the view's edges): a glass group wholly in the run lays
// three planes, not four, and the run goes back with alpha 255 (its plane had rounded to that
// there); a span's first group takes its distances and lanes as constants. The same frame bit
// for bit ("bild_hash" 765745361, 1 and 15 bands). Main and new alternately, cores 13-14 at load
// 1.3-4.3: the frame alone, medians of 15 in three rounds, 33.5-34.3 → 33.2-33.6 ms; 15 bands
// 21.8 → 21.1 ms; against llvmpipe (five rounds) ours 34.2-34.4 → 33.5-34.4 ms, llvmpipe
// 113.9-116.9 ms, ratio's median 0.296-0.301 → 0.293-0.297, largest 0.299-0.305 → 0.298-0.306.
// The goal is not met on this machine. Tried and not kept (no change beyond the noise, two or
// three rounds each): the alpha plane not filled inside the run (found by a pass over the
// strip's colours first), the glass triangles fetched ahead with the non-temporal hint so they
// pass the L2 cache by. Without alpha over the run the planes still hold some 490 KB a strip,
// near the L2 cache's size. This machine's perf counts no cycles or cache events (no hardware
// counters in its VM).
// Glass whose 1 / w is one value at its three corners to within 1e-7 (all of this frame's) is
// flat: its brightness is affine over the triangle, the corners' brightness over the area times
// the edge values. The rows hand over each span's first brightness and the step, with no
// perspective weights, no denominator and (in front of everything) no depth; a glass group is one
// multiply-add for its brightness, with no division a span. Another frame hash (1 and 15 bands
// alike), every channel within one step of the exact picture (GlasPufferTest). Main and new
// alternately, nine rounds each at load 2-5: against llvmpipe ours 33.7-34.7 → 33.1-34.0 ms
// (faster in eight rounds), llvmpipe 112.5-116.4 / 112.9-117.6 ms, ratio's median 0.298-0.306 →
// 0.290-0.298, largest 0.300-0.319 → 0.295-0.305 (one disturbed round 0.390); the frame alone
// 34.3 → 33.2 ms, 15 bands on two cores 21.5 → 21.1 ms. The goal is not met in every round. Tried
// and not kept, against it alternately (same frame bit for bit): the rows' tests whether any lane
// is set from the joined halves' signs (movmskpd; 33.25-33.45 against 33.19-33.65 ms in three
// rounds); the triangle loop built once more for glass alone, without the other triangles' ways
// (33.0-33.5 against 33.2-33.9 ms in nine rounds, no round apart from the noise).
// A fifth of the strips' own loop waited on an opaque run's triangles, projected by an earlier
// strip and gone from the caches: a run goes down a column of the grid and gives a strip some
// four triangles, too few to fetch its own ahead. A strip now fetches, for the runs after the one
// it draws that are already projected, their place in its list three runs ahead, that list two
// ahead and its first four triangles one ahead; a glass list's columns are noted as it is sorted
// (a pass of its own over the list had fetched it from memory). Same frame bit for bit
// ("bild_hash" 765745361, 1 and 15 bands); the strips' own loop 7.5 → 5.9 % of the samples.
// Main and new alternately, three rounds each at load 1.3-2.0: ours 34.3-34.4 → 33.5-33.7 ms,
// llvmpipe 115.0-115.7 ms, ratio's median 0.297-0.299 → 0.291-0.293, largest 0.300-0.305 →
// 0.296-0.297 (at load 4-5: 34.0-34.6 → 33.4-33.7 ms); 15 bands on two cores, one run each,
// 21.5 → 21.0 ms.
// Tried and not kept, against it alternately, three rounds each: the stages six, four and two
// runs ahead (0.2 ms slower in every round), the glass list fetched 32 places ahead, the next
// run's first eight triangles instead of four (no change either), a run's rows kept apart from
// its Vorab entries while it is sorted into strips (a pair of both took a whole line: 0.2-0.4 ms
// slower all the same).
// Tried and not kept for small glass (bild_hash 349581657 unchanged, 1 and 15 bands): a piece of
// flat glass of at most 16 × 16 pixels walked over its box in groups of eight columns, every
// pixel's three edge values as the per-pixel rule has them and the row's span start from the
// mask, laid straight into the planes: the frame alone 32.1-32.8 → 41.3-42.8 ms; with each edge
// one comparison against s · r (or the double below it for a top or left edge) 38.9 ms, with all
// rows' masks found before their pixels 37.3 ms (against 32.3): a row's edges in eight lanes
// cost more than four rows' crossings in the batch. The four rows of a batch of flat glass laid
// at once instead of gathered: 32.2-32.8 → 33.6-34.0 ms against llvmpipe (two rounds each, load
// 3.3-4.5).
// The raster kernels at -O3 (tried before at other stages: 3 % faster once, slower once): the
// same frame bit for bit (bild_hash 349581657, 1 and 15 bands; -O3 reorders no floating-point
// arithmetic either), 1 band 32.5 → 31.0 ms, 15 bands on two cores 20.7 → 19.8 ms, gesture size
// 24.2 → 23.1 ms (one core) and 16.9 → 16.0 ms (15 bands). With the four steps above and this,
// main and new alternately, three rounds each at load 1.0-1.1: ours 33.7-34.7 → 31.1-31.2 ms,
// llvmpipe 113.4-117.2 ms, ratio's median 0.296-0.298 → 0.270-0.273, largest 0.300-0.309 →
// 0.274-0.278. The goal (at most 0.3 in every round) is met with margin on this machine.
void BM_Bild1600x900OhneAnzeigeGegenLlvmpipe(benchmark::State &state)
{
    static const std::vector<raster::WeltDreieck> welt = ebenen(120000, 80000);
    static const raster::pipeline::Projektionsliste dreiecke =
        raster::pipeline::projektionslisteVon(welt);
    const raster::KameraDaten k = kamera(1600, 900);
    Llvmpipe peer(welt, k);
    if (peer.fehler()) {
        state.SkipWithError(peer.fehler());
        return;
    }
    raster::Bildpuffer p;
    QImage bild;
    // the first frame of each sets up its buffers
    raster::rastereIn(p, dreiecke, k, 1);
    bild = raster::alsBild(std::move(p));
    peer.bild();
    std::vector<double> unsere, ihre, verhaeltnisse;
    double unsereCpu = 0, ihreCpu = 0;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        qint64 cpu = benchmessung::cpuNs();
        raster::rastereIn(p, dreiecke, k, 1);
        bild = raster::alsBild(std::move(p));
        benchmark::DoNotOptimize(bild.constBits());
        const double unser = double(uhr.nsecsElapsed()) / 1e6;
        unsereCpu += double(benchmessung::cpuNs() - cpu) / 1e6;
        uhr.restart();
        cpu = benchmessung::cpuNs();
        peer.bild();
        const double ihr = double(uhr.nsecsElapsed()) / 1e6;
        ihreCpu += double(benchmessung::cpuNs() - cpu) / 1e6;
        unsere.push_back(unser);
        ihre.push_back(ihr);
        verhaeltnisse.push_back(unser / ihr);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double n = double(std::max<std::size_t>(1, unsere.size()));
    state.counters["unser_ms"] = median(unsere);
    state.counters["llvmpipe_ms"] = median(ihre);
    state.counters["unser_cpu_ms"] = unsereCpu / n;
    state.counters["llvmpipe_cpu_ms"] = ihreCpu / n;
    state.counters["verhaeltnis"] = median(verhaeltnisse);
    state.counters["verhaeltnis_max"] =
        verhaeltnisse.empty() ? 0.0 : *std::max_element(verhaeltnisse.begin(), verhaeltnisse.end());
    state.counters["spitze_mb"] = benchmessung::speicherMb("VmHWM");
    state.SetLabel(peer.renderer());
}

} // namespace

BENCHMARK(BM_Bild1600x900)->Arg(1)->Arg(kerne)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Bild1600x900OhneAnzeigeGegenLlvmpipe)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);
BENCHMARK(BM_BildGeste1100)->Arg(1)->Arg(kerne)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {

// The rasterizer alone on the frame's screen triangles, rows as spans (0) beside the edges tested
// at every pixel (1), in the same run so the load of the machine weighs on both alike.
void BM_Raster1600x900Deckung(benchmark::State &state)
{
    static const std::vector<raster::WeltDreieck> welt = ebenen(120000, 80000);
    const raster::KameraDaten k = kamera(1600, 900);
    const raster::pipeline::Projektion projektion = raster::pipeline::projiziere(welt, k);
    const std::vector<raster::RasterDreieck> &bildschirm = projektion.dreiecke;
    const auto zeichne = state.range(0) == 0 ? &raster::rasterizer::dreiecksRaster
                                             : &raster::rasterizer::dreiecksRasterJePixel;
    for (auto _ : state) {
        raster::Bildpuffer p(k.breite, k.hoehe);
        p.leeren();
        // opaque layers with depth, then the glass over them, as a frame draws them
        for (const raster::RasterDreieck &d : bildschirm)
            if (d.opazitaet >= 1)
                zeichne(p, d, raster::TiefeSchreiben::ja, 0, k.hoehe);
        for (const raster::RasterDreieck &d : bildschirm)
            if (d.opazitaet < 1)
                zeichne(p, d, raster::TiefeSchreiben::nein, 0, k.hoehe);
        benchmark::DoNotOptimize(p.farbe.data());
    }
}

} // namespace

BENCHMARK(BM_Raster1600x900Deckung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
namespace {

void anhaengen32(QByteArray &a, quint32 w)
{
    a.append(reinterpret_cast<const char *>(&w), 4);
}

// A 100,000-vertex model: a 316 × 316 grid with positions, normals, uv and 32-bit indices.
QByteArray grosserGlb()
{
    const int n = 316;
    QByteArray bin;
    const auto f = [&](float w) { bin.append(reinterpret_cast<const char *>(&w), 4); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            f(float(i) / n);
            f(0.01f * float((i * j) % 7));
            f(float(j) / n);
        }
    const qsizetype normalenAb = bin.size();
    for (int k = 0; k < n * n; ++k) {
        f(0);
        f(1);
        f(0);
    }
    const qsizetype uvAb = bin.size();
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            f(float(i) / n);
            f(float(j) / n);
        }
    const qsizetype indexAb = bin.size();
    int indizes = 0;
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const quint32 a = j * n + i;
            for (quint32 v : {a, a + 1, a + n, a + 1, a + n + 1, a + n}) {
                anhaengen32(bin, v);
                ++indizes;
            }
        }
    const QByteArray json = QStringLiteral(R"({"asset":{"version":"2.0"},"nodes":[{"mesh":0}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0,"NORMAL":1,"TEXCOORD_0":2},"indices":3}]}],
"buffers":[{"byteLength":%1}],
"bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":%2},{"buffer":0,"byteOffset":%2,"byteLength":%2},
{"buffer":0,"byteOffset":%3,"byteLength":%4},{"buffer":0,"byteOffset":%5,"byteLength":%6}],
"accessors":[{"bufferView":0,"componentType":5126,"count":%7,"type":"VEC3"},
{"bufferView":1,"componentType":5126,"count":%7,"type":"VEC3"},
{"bufferView":2,"componentType":5126,"count":%7,"type":"VEC2"},
{"bufferView":3,"componentType":5125,"count":%8,"type":"SCALAR"}]})")
                                .arg(bin.size())
                                .arg(normalenAb)
                                .arg(uvAb)
                                .arg(indexAb - uvAb)
                                .arg(indexAb)
                                .arg(bin.size() - indexAb)
                                .arg(n * n)
                                .arg(indizes)
                                .toUtf8();
    QByteArray j = json;
    while (j.size() % 4)
        j.append(' ');
    QByteArray a;
    anhaengen32(a, 0x46546C67);
    anhaengen32(a, 2);
    anhaengen32(a, quint32(12 + 8 + j.size() + 8 + bin.size()));
    anhaengen32(a, quint32(j.size()));
    anhaengen32(a, 0x4E4F534A);
    a.append(j);
    anhaengen32(a, quint32(bin.size()));
    anhaengen32(a, 0x004E4942);
    a.append(bin);
    return a;
}

// Parsing runs on the render worker or a pool thread, never on the interface thread.
void BM_Glb100000Vertices(benchmark::State &state)
{
    static const QByteArray glb = grosserGlb();
    std::size_t vertices = 0;
    for (auto _ : state) {
        const std::optional<Mesh3D> m = raster::leseGlb(glb);
        vertices = m ? std::size_t(m->vertices.size()) : 0;
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = double(vertices);
}

const Mesh3D &grossesMesh()
{
    static const Mesh3D mesh = *raster::leseGlb(grosserGlb());
    return mesh;
}

void BM_MeshBvh100000Vertices(benchmark::State &state)
{
    const Mesh3D &mesh = grossesMesh();
    for (auto _ : state) {
        const lichtansicht::MeshBvh bvh =
            lichtansicht::MeshBvh::ausMesh(mesh, geo3d::Mat4::verschiebung({2, 1, 0}));
        benchmark::DoNotOptimize(bvh.knoten().data());
    }
}

// A hit compares the mesh's serial and placement, without a pass over its vertices.
void BM_MeshBvhCacheTreffer(benchmark::State &state)
{
    const Mesh3D &mesh = grossesMesh();
    const geo3d::Mat4 lage = geo3d::Mat4::verschiebung({2, 1, 0});
    auto erste = lichtansicht::holeOderBaueMeshBvh(QStringLiteral("bank"), mesh, lage);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            lichtansicht::holeOderBaueMeshBvh(QStringLiteral("bank"), mesh, lage).get());
}

} // namespace

BENCHMARK(BM_Glb100000Vertices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshBvh100000Vertices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshBvhCacheTreffer)->Unit(benchmark::kMillisecond);

QV_BENCH_HAUPT(benchprogramm::standardHaupt)

} // namespace bench_raster
