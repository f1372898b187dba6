#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "provider/start/StartDaten.h"

#include <functional>

class KachelRaster;
class QLabel;

// The frame of every hub page: title, a summary of the hub's areas and the grid of its tiles,
// optionally below a head block and divided into titled sections.
class HubGeruest : public SeitenRahmen
{
public:
    struct Sektion
    {
        QString titel;
        QList<Kachel> kacheln;
    };

    HubGeruest(const QString &titel,
               std::function<void()> zurueck,
               std::function<void(const QString &ziel)> oeffnen,
               QWidget *parent = nullptr);

    void setzeUntertitel(const QString &untertitel);
    void setzeKacheln(const QList<Kachel> &kacheln);
    // Sections replace the plain tiles entirely.
    void setzeSektionen(const QList<Sektion> &sektionen);
    // A block shown above the tiles.
    void setzeKopf(QWidget *kopf);

    [[nodiscard]] KachelRaster *raster() const { return m_raster; }

private:
    std::function<void(const QString &)> m_oeffnen;
    QLabel *m_untertitel;
    QWidget *m_kopfPlatz;
    KachelRaster *m_raster;
    QWidget *m_sektionen = nullptr;
};
