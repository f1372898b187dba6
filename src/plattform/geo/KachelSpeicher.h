#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class QNetworkAccessManager;
class Uhr;

// One raster tile of a web map.
struct KachelNr
{
    int z = 0;
    int x = 0;
    int y = 0;

    bool operator==(const KachelNr &) const = default;
};

[[nodiscard]] inline size_t qHash(const KachelNr &k, size_t seed = 0)
{
    return qHashMulti(seed, k.z, k.x, k.y);
}

// Which tile server and how much disk the tiles may take.
struct KachelEinstellungen
{
    // address below which "{z}/{x}/{y}.png" lies
    QString serverAdresse;
    QString userAgent;
    QString ordner;
    qint64 maxBytes = 200LL * 1024 * 1024;
};

// Map tiles from a tile server, kept on disk: a tile is fetched once and then read from the
// folder. When the folder outgrows its limit the tiles used longest ago go first. Without a
// network the cached tiles still show; `offline()` tells the page to say so.
class KachelSpeicher : public QObject
{
    Q_OBJECT

public:
    static constexpr int fristMs = 15000;

    // `uhr` stamps each use of a tile, which decides what goes first.
    KachelSpeicher(QNetworkAccessManager &netz,
                   Uhr &uhr,
                   KachelEinstellungen einstellungen,
                   QObject *parent = nullptr);

    // The PNG bytes of the tile when it is on disk.
    [[nodiscard]] std::optional<QByteArray> ausCache(const KachelNr &nr);
    // Fetches the tile unless it is cached or already on its way; `geladen` tells when.
    void anfordern(const KachelNr &nr);
    [[nodiscard]] bool offline() const { return m_offline; }
    [[nodiscard]] qint64 belegteBytes() const { return m_bytes; }
    [[nodiscard]] int anfragenGesendet() const { return m_gesendet; }

signals:
    void geladen(const KachelNr &nr);
    void offlineGeaendert(bool offline);

private:
    [[nodiscard]] QString datei(const KachelNr &nr) const;
    void speichern(const KachelNr &nr, const QByteArray &daten);
    void aufraeumen();
    void setzeOffline(bool offline);

    QNetworkAccessManager &m_netz;
    Uhr &m_uhr;
    KachelEinstellungen m_einstellungen;
    QSet<KachelNr> m_unterwegs;
    qint64 m_bytes = 0;
    int m_gesendet = 0;
    bool m_offline = false;
};
