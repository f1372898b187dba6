#include "logik/plan/PoolFaden.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace plan {

void aufPoolFaden(const std::function<void()> &arbeit)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        arbeit();
        return;
    }
    QSemaphore fertig;
    const bool gestartet = pool->tryStart([&arbeit, &fertig] {
        struct Melder
        {
            QSemaphore &s;
            ~Melder() { s.release(); }
        } melder {fertig};
        arbeit();
    });
    if (gestartet)
        fertig.acquire();
    else
        arbeit();
}

} // namespace plan
