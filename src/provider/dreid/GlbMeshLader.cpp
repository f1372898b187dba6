#include "provider/dreid/GlbMeshLader.h"

#include "logik/raster/GlbLeser.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Hintergrund.h"
#include "plattform/Uhr.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QSaveFile>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Gelesen
{
    GlbMeshLader::Mesh mesh;
};

GlbMeshLader::Mesh alsMesh(std::optional<Mesh3D> m)
{
    if (!m)
        return {};
    return std::make_shared<const Mesh3D>(std::move(*m));
}

QByteArray lies(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void schreibe(const QString &datei, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(datei).path());
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(bytes);
    // a failed write leaves the old file or none, never half of one
    (void)f.commit();
}

} // namespace

struct GlbMeshLader::Lauf
{
    QString adresse;
    QString datei;
    QPromise<Mesh> versprechen;
    bool fertig = false;
    std::unique_ptr<Wecker> zeitlimit;
};

GlbMeshLader::GlbMeshLader(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_d(std::move(dienste))
{}

GlbMeshLader::~GlbMeshLader()
{
    for (const auto &lauf : std::as_const(m_laeufe))
        if (!lauf->fertig) {
            lauf->fertig = true;
            lauf->versprechen.addResult(Mesh {});
            lauf->versprechen.finish();
        }
}

QString GlbMeshLader::cacheDatei(const QString &adresse)
{
    return QString::fromLatin1(
               QCryptographicHash::hash(adresse.trimmed().toUtf8(), QCryptographicHash::Sha256)
                   .toHex())
        + u".glb"_s;
}

QFuture<GlbMeshLader::Mesh> GlbMeshLader::lade(const QString &roh)
{
    const QString adresse = roh.trimmed();
    if (adresse.isEmpty() || m_d.cacheOrdner.isEmpty())
        return QtFuture::makeReadyFuture(Mesh {});
    if (const auto m = m_speicher.constFind(adresse); m != m_speicher.constEnd())
        return QtFuture::makeReadyFuture(*m);
    if (const auto l = m_laeufe.constFind(adresse); l != m_laeufe.constEnd())
        return (*l)->versprechen.future();

    auto lauf = std::make_shared<Lauf>();
    lauf->adresse = adresse;
    lauf->datei = QDir(m_d.cacheOrdner).filePath(cacheDatei(adresse));
    lauf->versprechen.start();
    m_laeufe.insert(adresse, lauf);
    QFuture<Mesh> ergebnis = lauf->versprechen.future();
    // the cached file is read and parsed off the interface thread
    const QString datei = lauf->datei;
    (void)fortsetzung::wennFertig(
        hintergrund::lauf([datei] {
            const QByteArray bytes = lies(datei);
            return Gelesen {bytes.isEmpty() ? Mesh {} : alsMesh(raster::leseGlb(bytes))};
        }),
        this,
        [this, lauf](const QFuture<Gelesen> &f) {
            Mesh mesh;
            try {
                mesh = QFuture<Gelesen>(f).result().mesh;
            } catch (...) {}
            if (mesh)
                ende(lauf, std::move(mesh));
            else
                herunter(lauf);
        });
    return ergebnis;
}

void GlbMeshLader::herunter(const std::shared_ptr<Lauf> &lauf)
{
    if (!m_d.herunterladen) {
        ende(lauf, {});
        return;
    }
    ++m_downloads;
    QFuture<QByteArray> download;
    try {
        download = m_d.herunterladen(lauf->adresse);
    } catch (...) {
        ende(lauf, {});
        return;
    }
    std::weak_ptr<Lauf> schwach = lauf;
    if (m_d.uhr)
        lauf->zeitlimit = m_d.uhr->einmal(m_d.zeitlimitMs, [this, schwach] {
            if (const auto l = schwach.lock())
                ende(l, {});
        });
    (void)fortsetzung::wennFertig(download, this, [this, lauf](const QFuture<QByteArray> &f) {
        lauf->zeitlimit.reset();
        if (lauf->fertig)
            return;
        QByteArray bytes;
        try {
            bytes = QFuture<QByteArray>(f).result();
        } catch (...) {}
        if (bytes.isEmpty()) {
            ende(lauf, {});
            return;
        }
        const QString datei = lauf->datei;
        (void)fortsetzung::wennFertig(hintergrund::lauf([bytes, datei] {
                                          Gelesen g {alsMesh(raster::leseGlb(bytes))};
                                          if (g.mesh)
                                              schreibe(datei, bytes);
                                          return g;
                                      }),
                                      this,
                                      [this, lauf](const QFuture<Gelesen> &g) {
                                          Mesh mesh;
                                          try {
                                              mesh = QFuture<Gelesen>(g).result().mesh;
                                          } catch (...) {}
                                          ende(lauf, std::move(mesh));
                                      });
    });
}

void GlbMeshLader::ende(const std::shared_ptr<Lauf> &lauf, Mesh mesh)
{
    if (lauf->fertig)
        return;
    lauf->fertig = true;
    lauf->zeitlimit.reset();
    m_laeufe.remove(lauf->adresse);
    if (mesh)
        m_speicher.insert(lauf->adresse, mesh);
    lauf->versprechen.addResult(std::move(mesh));
    lauf->versprechen.finish();
}
