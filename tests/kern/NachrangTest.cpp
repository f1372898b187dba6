#include "kern/Nachrang.h"

#include "kern/Verteilen.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <gtest/gtest.h>

// Work the user does not wait for stands behind the UI thread, also where it spreads over the
// pool; the global pool's threads, which read what the user waits for, keep their priority.
TEST(Nachrang, ArbeitStehtHintenUndBleibtDort)
{
    const int vorne = nachrang::jetzt();
    struct Gesehen
    {
        QMutex mutex;
        QSet<int> niceness;
        bool imNachrang = true;
    };
    Gesehen gesehen;
    QSemaphore fertig;
    nachrang::pool()->start([&] {
        nachrang::eintreten();
        // jobs that wait on each other so that the helpers take part
        verteile(64, [&](qsizetype) {
            const QMutexLocker sperre(&gesehen.mutex);
            gesehen.niceness.insert(nachrang::jetzt());
            gesehen.imNachrang = gesehen.imNachrang && nachrang::hier();
        });
        fertig.release();
    });
    fertig.acquire();
#ifdef __linux__
    EXPECT_EQ(gesehen.niceness, QSet<int> {std::max(vorne, nachrang::niceness)});
#endif
    EXPECT_TRUE(gesehen.imNachrang);

    // the global pool and the calling thread as they were
    int global = -100;
    QThreadPool::globalInstance()->start([&] {
        global = nachrang::jetzt();
        fertig.release();
    });
    fertig.acquire();
    EXPECT_EQ(global, vorne);
    EXPECT_EQ(nachrang::jetzt(), vorne);
    EXPECT_FALSE(nachrang::hier());
}
