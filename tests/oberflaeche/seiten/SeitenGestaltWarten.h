#pragma once

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QList>
#include <QRect>
#include <QWidget>

namespace seitengestalt {

// A page is judged once it has settled: a round of events that found nothing to do and moved
// no widget of the page. A resized window takes a few rounds, as nested scroll areas lay out
// again on each other's answer. A timer that keeps the loop busy (a spinner) does not hold it
// up: places unchanged over a few rounds then suffice. Whether it settled at all.
inline bool bisRuhig(const QWidget *seite)
{
    const auto stand = [seite] {
        QList<QRect> orte;
        for (const QWidget *w : seite->findChildren<QWidget *>())
            orte << w->geometry();
        return orte;
    };
    QList<QRect> vorher = stand();
    int unveraendert = 0;
    for (int runde = 0; runde < 200; ++runde) {
        const bool arbeit =
            QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
        QList<QRect> jetzt = stand();
        unveraendert = jetzt == vorher ? unveraendert + 1 : 0;
        vorher = std::move(jetzt);
        if (unveraendert > 0 && (!arbeit || unveraendert >= 5))
            return true;
    }
    return false;
}

} // namespace seitengestalt
