#pragma once

#include <QThread>
#include <QThreadPool>

namespace bereich {

// The stores' reads and the folds over what they read run on a pool of their own. Qt's raster
// engine fills large areas in parallel on the global pool and waits for those fills, so a read
// whose ranges filled the global pool held each repaint of the UI thread until they were done:
// 270 ms at 100,000 stock bookings on two cores.
inline QThreadPool &lesePool()
{
    // never destroyed: a store may still finish a read while the program ends
    static QThreadPool *const pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(QThread::idealThreadCount());
        return p;
    }();
    return *pool;
}

} // namespace bereich
