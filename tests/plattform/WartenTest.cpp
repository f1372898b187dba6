// Waiting on this thread's event loop: the condition is asked once everything pending is worked
// off, work finished on another thread ends the wait without an event, and the limit holds.
#include "plattform/Warten.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSemaphore>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <gtest/gtest.h>

// A step that ends the condition and posts more in the same pass (a notice, a deferred delete):
// callers read the state those leave, so the wait returns only after them.
TEST(Warten, FragtErstNachAllemWasAnsteht)
{
    bool fertig = false;
    int nachgereicht = 0;
    QPointer<QObject> karte = new QObject;
    QTimer::singleShot(0, qApp, [&] {
        fertig = true;
        karte->deleteLater();
        QMetaObject::invokeMethod(
            qApp, [&] { ++nachgereicht; }, Qt::QueuedConnection);
    });
    EXPECT_TRUE(warten::bis([&] { return fertig; }, 60'000));
    EXPECT_EQ(nachgereicht, 1);
    EXPECT_TRUE(karte.isNull());
}

// A condition another thread makes true posts nothing here: the wait still sees it.
TEST(Warten, SiehtWasEinAndererFadenFertigMacht)
{
    QSemaphore los;
    std::atomic_bool fertig = false;
    auto arbeit = QtConcurrent::run([&] {
        los.acquire();
        fertig = true;
    });
    int gefragt = 0;
    EXPECT_TRUE(warten::bis(
        [&] {
            // the worker may go only once the wait has begun to sleep between passes
            if (++gefragt == 2)
                los.release();
            return fertig.load();
        },
        60'000));
    arbeit.waitForFinished();
}

// What already holds is not waited for, and nothing pending runs first; a spent limit ends it.
TEST(Warten, SofortUndFrist)
{
    bool lief = false;
    QTimer::singleShot(0, qApp, [&] { lief = true; });
    EXPECT_TRUE(warten::bis([] { return true; }, 0));
    EXPECT_FALSE(lief);
    EXPECT_FALSE(warten::bis([] { return false; }, 0));
    QCoreApplication::processEvents();
    EXPECT_TRUE(lief);
}
