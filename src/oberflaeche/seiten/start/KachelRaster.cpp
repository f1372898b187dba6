#include "oberflaeche/seiten/start/KachelRaster.h"

#include "oberflaeche/seiten/start/ToolKachel.h"
#include "provider/start/StartRegeln.h"

#include <cmath>

namespace {

constexpr int kachelLuecke = 12;

struct RasterMass
{
    int spalten;
    int kachelBreite;
    int kachelHoehe;
};

RasterMass rasterMass(int breite, int rand)
{
    const start::Spalten s = start::spaltenRegel(breite);
    const int innen = breite - 2 * rand;
    const int kachelBreite = std::max(1, (innen - (s.anzahl - 1) * kachelLuecke) / s.anzahl);
    return {
        s.anzahl, kachelBreite, static_cast<int>(std::lround(kachelBreite / s.seitenverhaeltnis))};
}

} // namespace

KachelRaster::KachelRaster(std::function<void(const QString &ziel)> oeffnen, QWidget *parent)
    : QWidget(parent)
    , m_oeffnen(std::move(oeffnen))
{
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
}

void KachelRaster::setze(const QList<Kachel> &kacheln)
{
    while (m_kacheln.size() > kacheln.size())
        delete m_kacheln.takeLast();
    for (qsizetype i = 0; i < kacheln.size(); ++i) {
        if (i < m_kacheln.size()) {
            m_kacheln[i]->setze(kacheln[i]);
            continue;
        }
        auto *kachel = new ToolKachel(kacheln[i], this);
        connect(kachel, &ToolKachel::clicked, this, [this, kachel] {
            if (m_oeffnen)
                m_oeffnen(kachel->kachel().ziel);
        });
        kachel->show();
        m_kacheln.append(kachel);
    }
    updateGeometry();
    ordne();
}

int KachelRaster::spalten() const
{
    return start::spaltenRegel(width()).anzahl;
}

void KachelRaster::setzeRand(int rand)
{
    m_rand = rand;
    updateGeometry();
    ordne();
}

int KachelRaster::heightForWidth(int breite) const
{
    if (m_kacheln.isEmpty())
        return 0;
    const RasterMass m = rasterMass(breite, m_rand);
    const qsizetype zeilen = (m_kacheln.size() + m.spalten - 1) / m.spalten;
    return static_cast<int>(zeilen * m.kachelHoehe + (zeilen - 1) * kachelLuecke);
}

QSize KachelRaster::sizeHint() const
{
    return {600, heightForWidth(600)};
}

QSize KachelRaster::minimumSizeHint() const
{
    return {240, 0};
}

void KachelRaster::resizeEvent(QResizeEvent *)
{
    ordne();
}

void KachelRaster::ordne()
{
    const RasterMass m = rasterMass(width(), m_rand);
    for (qsizetype i = 0; i < m_kacheln.size(); ++i) {
        const int spalte = static_cast<int>(i % m.spalten);
        const int zeile = static_cast<int>(i / m.spalten);
        m_kacheln[i]->setGeometry(m_rand + spalte * (m.kachelBreite + kachelLuecke),
                                  zeile * (m.kachelHoehe + kachelLuecke),
                                  m.kachelBreite,
                                  m.kachelHoehe);
    }
}
