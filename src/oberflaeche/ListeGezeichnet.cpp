#include "oberflaeche/ListeGezeichnet.h"

#include "provider/projekte/ProjektListeNotifier.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

ListeGezeichnet::ListeGezeichnet(const ProjektListeNotifier &liste,
                                 QWidget &fenster,
                                 std::function<void(const Messung &)> gezeichnet)
    : m_liste(liste)
    , m_fenster(fenster)
    , m_gezeichnet(std::move(gezeichnet))
{
    m_uhr.start();
    m_takt.setInterval(5);
    connect(&m_takt, &QTimer::timeout, this, &ListeGezeichnet::ticken);
    m_takt.start();
    connect(&liste, &ProjektListeNotifier::geaendert, this, &ListeGezeichnet::pruefe);
    fenster.installEventFilter(this);
    pruefe();
}

void ListeGezeichnet::ticken()
{
    if (!m_erstesBild)
        return;
    const qint64 jetzt = m_uhr.elapsed();
    m_laengstePause = std::max(m_laengstePause, jetzt - m_letzterTakt);
    m_letzterTakt = jetzt;
}

void ListeGezeichnet::pruefe()
{
    const ProjektListeZustand &zustand = m_liste.zustand();
    if (m_scharf || m_gemeldet || !zustand.daten || zustand.laedt)
        return;
    // The pages redraw on a zero timer started by the same change; the repaint after it shows
    // the list. A page that shows nothing of it is repainted all the same.
    QTimer::singleShot(0, this, [this] {
        m_scharf = true;
        m_fenster.update();
    });
}

bool ListeGezeichnet::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (!m_bildGesehen && objekt == &m_fenster && ereignis->type() == QEvent::Paint) {
        m_bildGesehen = true;
        // after the first frame has been painted and flushed
        QTimer::singleShot(0, this, [this] {
            m_erstesBild = m_uhr.elapsed();
            m_letzterTakt = *m_erstesBild;
        });
    }
    if (m_scharf && !m_gemeldet && objekt == &m_fenster
        && ereignis->type() == QEvent::UpdateRequest) {
        m_gemeldet = true;
        // Called before the repaint: the next turn of the loop comes after it was flushed.
        QTimer::singleShot(0, this, [this] {
            m_takt.stop();
            ticken();
            m_fenster.removeEventFilter(this);
            const qint64 jetzt = m_uhr.elapsed();
            m_gezeichnet(
                {jetzt, m_erstesBild.value_or(jetzt), m_laengstePause, m_liste.liste().size()});
        });
    }
    return false;
}
