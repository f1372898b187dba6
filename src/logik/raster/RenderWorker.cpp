#include "logik/raster/RenderWorker.h"

#include "kern/Log.h"
#include "logik/raster/Bild.h"
#include "logik/raster/RasterBeleuchtung.h"

#include <QElapsedTimer>
#include <QPromise>
#include <QString>
#include <QThread>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <variant>

namespace raster {

namespace {

struct SzenenNachricht
{
    Szene3D szene;
    LichtParameter licht;
};

struct BildNachricht
{
    RenderAuftrag auftrag;
    std::shared_ptr<QPromise<QImage>> antwort;
    std::optional<Vorschau> vorschau;
};

using Nachricht = std::variant<SzenenNachricht, BildNachricht>;

// Mesh textures as raster textures, by the image's cache key; an unreadable image becomes the
// grey texel so the frame is still drawn.
TexturTabelle dekodiereTexturen(const Szene3D &szene)
{
    TexturTabelle tabelle;
    for (const MeshInstanz3D &instanz : szene.meshes) {
        if (!instanz.mesh || instanz.mesh->textur.isNull())
            continue;
        const QImage &bild = instanz.mesh->textur;
        if (tabelle.contains(bild.cacheKey()))
            continue;
        // straight alpha, as the rasterizer blends it; premultiplied texels would darken edges
        const QImage rgba = bild.convertToFormat(QImage::Format_RGBA8888);
        if (rgba.isNull() || rgba.width() <= 0 || rgba.height() <= 0) {
            tabelle.insert(bild.cacheKey(), fallbackTextur());
            continue;
        }
        std::vector<std::uint32_t> pixel(static_cast<std::size_t>(rgba.width()) * rgba.height());
        for (int y = 0; y < rgba.height(); ++y)
            std::memcpy(pixel.data() + static_cast<std::size_t>(y) * rgba.width(),
                        rgba.constScanLine(y),
                        static_cast<std::size_t>(rgba.width()) * 4);
        tabelle.insert(bild.cacheKey(), texturAus(rgba.width(), rgba.height(), std::move(pixel)));
    }
    return tabelle;
}

// The scene's triangles with one object's faces and meshes at the end, so that a drag preview
// moves only that tail; built once per object and scene, into the memory of the last one.
struct VorschauDreiecke
{
    // the object; none: nothing built for this scene yet
    std::optional<QString> id;
    pipeline::Projektionsliste liste;
    // where the object's own triangles begin, and their corners where they stood
    std::size_t anfang = 0;
    std::vector<std::array<geo3d::Vec3, 3>> original;
};

void baueVorschau(VorschauDreiecke &v,
                  const RasterBeleuchtung &licht,
                  const Szene3D &szene,
                  const TexturTabelle &texturen,
                  const QString &id)
{
    v.id.reset();
    v.liste.leeren(dreieckeHoechstens(szene));
    baueDazu(licht, szene, texturen, v.liste, {id, false});
    v.anfang = v.liste.dreiecke.size();
    baueDazu(licht, szene, texturen, v.liste, {id, true});
    v.original.clear();
    for (std::size_t i = v.anfang; i < v.liste.dreiecke.size(); ++i) {
        const pipeline::ProjektionsDreieck &d = v.liste.dreiecke[i];
        v.original.push_back({d.p0, d.p1, d.p2});
    }
    v.id = id;
}

} // namespace

struct RenderWorker::Zustand
{
    std::mutex sperre;
    std::condition_variable wecker;
    std::deque<Nachricht> schlange;
    bool ende = false;
    int bauten = 0;
    // the last build threw: the next frame sends its scene again
    bool bauFehlgeschlagen = false;
    std::unique_ptr<QThread> faden;

    void lauf()
    {
        // what each frame reads of the scene, filled again for the next scene in its memory
        pipeline::Projektionsliste liste;
        std::exception_ptr baufehler;
        // what a drag preview is built from (the scene and its decoded textures), and the
        // preview of the current drag
        std::optional<SzenenNachricht> gebaut;
        TexturTabelle texturen;
        VorschauDreiecke vorschau;
        // the colour leaves with every frame, the depth buffer stays for the next one
        Bildpuffer puffer;
        for (;;) {
            Nachricht n;
            {
                std::unique_lock lock(sperre);
                wecker.wait(lock, [this] { return ende || !schlange.empty(); });
                if (schlange.empty())
                    return;
                n = std::move(schlange.front());
                schlange.pop_front();
            }
            if (auto *szene = std::get_if<SzenenNachricht>(&n)) {
                try {
                    QElapsedTimer uhr;
                    uhr.start();
                    const RasterBeleuchtung licht(szene->licht.lichtRichtung,
                                                  szene->licht.punktLichter,
                                                  szene->szene.hindernisse,
                                                  szene->licht.umgebungsLicht,
                                                  szene->licht.direktLicht);
                    texturen = dekodiereTexturen(szene->szene);
                    vorschau.id.reset();
                    liste.leeren(dreieckeHoechstens(szene->szene));
                    baueDazu(licht, szene->szene, texturen, liste);
                    baufehler = nullptr;
                    gebaut = std::move(*szene);
                    logbuch::zeile(
                        QStringLiteral(
                            "[PERF3D-BUILD]  szene=%1ms | tri=%2 | texturen=%3 | meshes=%4")
                            .arg(uhr.elapsed())
                            .arg(liste.dreiecke.size())
                            .arg(texturen.size())
                            .arg(gebaut->szene.meshes.size()));
                } catch (...) {
                    liste = {};
                    gebaut.reset();
                    texturen.clear();
                    vorschau = {};
                    baufehler = std::current_exception();
                }
                std::lock_guard lock(sperre);
                ++bauten;
                bauFehlgeschlagen = baufehler != nullptr;
                continue;
            }
            BildNachricht &bild = std::get<BildNachricht>(n);
            bild.antwort->start();
            try {
                if (baufehler)
                    std::rethrow_exception(baufehler);
                const std::optional<Vorschau> &v = bild.vorschau;
                if (v && gebaut) {
                    if (vorschau.id != v->id) {
                        const SzenenNachricht &g = *gebaut;
                        const RasterBeleuchtung licht(g.licht.lichtRichtung,
                                                      g.licht.punktLichter,
                                                      g.szene.hindernisse,
                                                      g.licht.umgebungsLicht,
                                                      g.licht.direktLicht);
                        baueVorschau(vorschau, licht, g.szene, texturen, v->id);
                    }
                    pipeline::eckenVerschieben(
                        vorschau.liste, vorschau.anfang, vorschau.original, v->versatz);
                    rastereIn(puffer, vorschau.liste, bild.auftrag.kamera, bild.auftrag.baender);
                } else {
                    rastereIn(puffer, liste, bild.auftrag.kamera, bild.auftrag.baender);
                }
                bild.antwort->addResult(alsBild(std::move(puffer)));
            } catch (...) {
                bild.antwort->setException(std::current_exception());
            }
            bild.antwort->finish();
        }
    }

    // Frames still queued at the end are answered, cancelled, so nobody waits for ever.
    void beenden()
    {
        std::deque<Nachricht> rest;
        {
            std::lock_guard lock(sperre);
            ende = true;
            rest.swap(schlange);
        }
        wecker.notify_all();
        if (faden) {
            faden->wait();
        }
        for (Nachricht &n : rest) {
            if (auto *bild = std::get_if<BildNachricht>(&n)) {
                bild->antwort->start();
                bild->antwort->future().cancel();
                bild->antwort->finish();
            }
        }
    }
};

RenderWorker::RenderWorker()
    : m_z(std::make_shared<Zustand>())
{
    Zustand *z = m_z.get();
    m_z->faden.reset(QThread::create([z] { z->lauf(); }));
    m_z->faden->setObjectName(QStringLiteral("RenderWorker"));
    m_z->faden->start();
}

RenderWorker::~RenderWorker()
{
    m_z->beenden();
}

QFuture<QImage> RenderWorker::rendere(quint64 szeneVersion,
                                      const Szene3D &szene,
                                      const LichtParameter &licht,
                                      const RenderAuftrag &auftrag,
                                      const std::optional<Vorschau> &vorschau)
{
    auto antwort = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> zukunft = antwort->future();
    RenderAuftrag a = auftrag;
    a.kamera.breite = std::max(a.kamera.breite, 1);
    a.kamera.hoehe = std::max(a.kamera.hoehe, 1);
    {
        std::lock_guard lock(m_z->sperre);
        if (m_z->ende || !m_z->faden || m_z->faden->isFinished()) {
            antwort->start();
            antwort->setException(
                std::make_exception_ptr(std::runtime_error("render thread not running")));
            antwort->finish();
            return zukunft;
        }
        if (m_letzteVersion != szeneVersion || m_z->bauFehlgeschlagen) {
            m_z->bauFehlgeschlagen = false;
            m_z->schlange.emplace_back(SzenenNachricht {szene, licht});
            m_letzteVersion = szeneVersion;
        }
        m_z->schlange.emplace_back(BildNachricht {a, antwort, vorschau});
    }
    m_z->wecker.notify_one();
    return zukunft;
}

int RenderWorker::bauten() const
{
    std::lock_guard lock(m_z->sperre);
    return m_z->bauten;
}

QImage alsBild(Bildpuffer &&puffer)
{
    auto farbe = std::make_unique<std::vector<std::uint32_t>>(std::move(puffer.farbe));
    uchar *daten = reinterpret_cast<uchar *>(farbe->data());
    const int b = puffer.breite;
    const int h = puffer.hoehe;
    // the image owns the buffer from here on and gives it back for a later frame with its last
    // copy
    auto *besitz = farbe.release();
    return QImage(
        daten,
        b,
        h,
        b * 4,
        QImage::Format_RGBA8888,
        [](void *p) {
            std::unique_ptr<std::vector<std::uint32_t>> v(
                static_cast<std::vector<std::uint32_t> *>(p));
            Bildpuffer::farbeZurueck(std::move(*v));
        },
        besitz);
}

} // namespace raster
