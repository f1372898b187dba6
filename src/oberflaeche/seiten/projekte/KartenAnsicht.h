#pragma once

#include "plattform/geo/GeoPosition.h"
#include "plattform/geo/KachelSpeicher.h"

#include <QCache>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

// A marker of the map.
struct KartenMarker
{
    QString id;
    GeoPosition position;

    bool operator==(const KartenMarker &) const = default;
};

// Our own slippy map: Web-Mercator tiles of the configured server, fetched once and then read
// from the disk cache; markers on top; drag to pan, wheel and double-click to zoom. Levels
// beyond the server's deepest scale its tiles up. Without a network the cached tiles stay and a
// plain notice says so.
class KartenAnsicht final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int minZoom = 2;
    static constexpr int maxZoom = 21;

    explicit KartenAnsicht(KachelSpeicher &kacheln, QWidget *parent = nullptr);

    void setzeMarker(const QList<KartenMarker> &marker);
    void setzeAuswahl(const QString &id);
    void setzeEigenePosition(const std::optional<GeoPosition> &position);
    // Moves the camera.
    void zeige(const GeoPosition &mitte, int zoom);
    [[nodiscard]] const GeoPosition &mitte() const { return m_mitte; }
    [[nodiscard]] int zoom() const { return m_zoom; }
    // The widget position of a coordinate in the current view.
    [[nodiscard]] QPointF aufBildschirm(const GeoPosition &position) const;

signals:
    void markerGetippt(const QString &id);
    void karteGetippt();

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent *ereignis) override;
    void wheelEvent(QWheelEvent *ereignis) override;

private:
    [[nodiscard]] QPointF mittePixel() const;
    void zoomeUm(int schritte, const QPointF &fest);
    [[nodiscard]] const QImage *kachel(const KachelNr &nr);
    [[nodiscard]] std::optional<QString> markerBei(const QPointF &punkt) const;
    void offlineZeigen(bool offline);

    QPointer<KachelSpeicher> m_kacheln;
    QCache<KachelNr, QImage> m_bilder;
    GeoPosition m_mitte;
    int m_zoom = 11;
    QList<KartenMarker> m_marker;
    QString m_auswahl;
    std::optional<GeoPosition> m_eigene;
    std::optional<QPointF> m_zugStart;
    GeoPosition m_zugMitte;
    bool m_gezogen = false;
    class QLabel *m_offline;
};
