#pragma once

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Where the artwork comes from: the program's own resources, or a stand-in in tests. Read on a
// worker thread, so an implementation must not touch widgets or the UI thread's objects.
class AssetQuelle
{
public:
    virtual ~AssetQuelle() = default;
    // The file's bytes, or none when it is missing or unreadable.
    [[nodiscard]] virtual std::optional<QByteArray> lies(const QString &pfad) const = 0;
};

// The files under ":/" that the program carries.
class RessourcenQuelle final : public AssetQuelle
{
public:
    [[nodiscard]] std::optional<QByteArray> lies(const QString &pfad) const override;
};

// One set of pictures: the files in loading order and how one file becomes a picture (called on
// a worker; none for a file that does not decode).
struct AssetBildSatz
{
    QStringList pfade;
    std::function<std::optional<QImage>(const QByteArray &)> dekodiere;
};

// Pictures of the program's artwork, decoded once on a worker so painters never decode while
// painting. Idle until the first `preload`, then loading, then loaded for the rest of its life;
// pictures are never replaced. A file that is missing or does not decode is left out, and its
// painters keep drawing their vector figure.
class AssetBildCache : public QObject
{
    Q_OBJECT

public:
    AssetBildCache(AssetBildSatz satz,
                   std::unique_ptr<AssetQuelle> quelle,
                   QObject *parent = nullptr);
    ~AssetBildCache() override;

    // Ends when the loading pass has ended. Callers before the end share the one pass; a call
    // after it gets a finished future. Failures of single files never reach the caller.
    QFuture<void> preload();
    [[nodiscard]] bool geladen() const { return m_geladen; }
    // Whether the loading pass was asked for (running or ended), for tests and diagnostics.
    [[nodiscard]] bool angefordert() const { return m_geladen || m_laden.has_value(); }
    // The picture of an asset path; null when the path is empty or not (yet) loaded.
    [[nodiscard]] const QImage *bild(const QString &assetPfad) const;
    [[nodiscard]] qsizetype anzahl() const { return m_bilder.size(); }

signals:
    // Once, when the loading pass has ended.
    void wurdeGeladen();

private:
    std::shared_ptr<const AssetBildSatz> m_satz;
    std::shared_ptr<const AssetQuelle> m_quelle;
    QHash<QString, QImage> m_bilder;
    std::optional<QFuture<void>> m_laden;
    bool m_geladen = false;
};
