#include "kern/Nachrang.h"

#include <QThread>
#include <QThreadPool>

#ifdef __linux__
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace nachrang {

namespace {

thread_local bool eingetreten = false;

} // namespace

QThreadPool *pool()
{
    // Never destroyed: a task still running at exit must find its pool.
    static QThreadPool *const p = [] {
        auto *neu = new QThreadPool;
        neu->setObjectName(QStringLiteral("Nachrang"));
        neu->setMaxThreadCount(QThread::idealThreadCount());
        return neu;
    }();
    return p;
}

void eintreten()
{
    if (eingetreten)
        return;
    eingetreten = true;
#ifdef __linux__
    // On Linux the niceness belongs to the thread, not to the process.
    if (jetzt() < niceness)
        (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceness);
#endif
}

bool hier()
{
    return eingetreten;
}

int jetzt()
{
#ifdef __linux__
    errno = 0;
    const int wert = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    return errno == 0 ? wert : 0;
#else
    return 0;
#endif
}

} // namespace nachrang
