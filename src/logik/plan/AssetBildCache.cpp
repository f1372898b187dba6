#include "logik/plan/AssetBildCache.h"

#include "plattform/Fortsetzung.h"

#include <QFile>
#include <QtConcurrent>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QHash<QString, QImage> assetLadeAlle(const AssetBildSatz &satz,
                                     const AssetQuelle &quelle,
                                     const QHash<QString, QImage> &schon)
{
    QHash<QString, QImage> bilder;
    for (const QString &pfad : satz.pfade) {
        if (schon.contains(pfad))
            continue;
        try {
            const auto bytes = quelle.lies(pfad);
            if (!bytes)
                continue;
            if (auto bild = satz.dekodiere(*bytes))
                bilder.insert(pfad, std::move(*bild));
        } catch (...) {
            // one broken file leaves its symbols on their vector figure, the others load
        }
    }
    return bilder;
}

} // namespace

std::optional<QByteArray> RessourcenQuelle::lies(const QString &pfad) const
{
    QFile datei(u":/"_s + pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    return datei.readAll();
}

AssetBildCache::AssetBildCache(AssetBildSatz satz,
                               std::unique_ptr<AssetQuelle> quelle,
                               QObject *parent)
    : QObject(parent)
    , m_satz(std::make_shared<const AssetBildSatz>(std::move(satz)))
    , m_quelle(std::move(quelle))
{}

AssetBildCache::~AssetBildCache() = default;

QFuture<void> AssetBildCache::preload()
{
    if (m_geladen)
        return QtFuture::makeReadyFuture();
    if (m_laden)
        return *m_laden;
    QFuture<QHash<QString, QImage>> arbeit =
        QtConcurrent::run([satz = m_satz, quelle = m_quelle, schon = m_bilder] {
            return assetLadeAlle(*satz, *quelle, schon);
        });
    m_laden = fortsetzung::wennFertig(arbeit, this, [this](QFuture<QHash<QString, QImage>> f) {
        const QHash<QString, QImage> neu = fortsetzung::wertOder(f, QHash<QString, QImage>());
        for (auto it = neu.cbegin(); it != neu.cend(); ++it)
            if (!m_bilder.contains(it.key()))
                m_bilder.insert(it.key(), it.value());
        m_geladen = true;
        emit wurdeGeladen();
    });
    return *m_laden;
}

const QImage *AssetBildCache::bild(const QString &assetPfad) const
{
    if (assetPfad.isEmpty())
        return nullptr;
    const auto it = m_bilder.constFind(assetPfad);
    return it == m_bilder.cend() ? nullptr : &*it;
}
