#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class ProjektListeNotifier;
class QEvent;
class QWidget;

// Tells once when the window has first painted the project list: the user's wait at a start,
// in the running application as in a benchmark. The list counts as painted by the first repaint
// of the window that begins after the list reached the pages and the pages' own coalesced
// redraw ran, once that repaint has been handed to the window system. From the window's first
// frame on, a 5-ms tick measures the UI thread's longest gap; before it the window is not on
// screen, and its showing and first painting, which take the UI thread 50-100 ms on two cores,
// are its first frame's time, not a pause the user meets.
class ListeGezeichnet final : public QObject
{
public:
    struct Messung
    {
        // from this object's construction
        qint64 gezeichnetMs = 0;
        qint64 erstesBildMs = 0;
        // after the first frame
        qint64 laengstePauseMs = 0;
        qsizetype projekte = 0;
    };

    ListeGezeichnet(const ProjektListeNotifier &liste,
                    QWidget &fenster,
                    std::function<void(const Messung &)> gezeichnet);

    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void pruefe();
    void ticken();

    const ProjektListeNotifier &m_liste;
    QWidget &m_fenster;
    std::function<void(const Messung &)> m_gezeichnet;
    QElapsedTimer m_uhr;
    QTimer m_takt;
    qint64 m_letzterTakt = 0;
    qint64 m_laengstePause = 0;
    std::optional<qint64> m_erstesBild;
    bool m_bildGesehen = false;
    bool m_scharf = false;
    bool m_gemeldet = false;
};
