#include "kern/Id.h"

#include <QUuid>

#include <atomic>
#include <chrono>

namespace ids {

QString uuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString zeitId(const QString &praefix)
{
    static std::atomic<qint64> letzte {0};
    const qint64 jetzt = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    qint64 vorher = letzte.load();
    qint64 neu = 0;
    do {
        neu = jetzt > vorher ? jetzt : vorher + 1;
    } while (!letzte.compare_exchange_weak(vorher, neu));
    return zeitId(praefix, neu);
}

QString zeitId(const QString &praefix, qint64 mikrosekunden)
{
    return praefix + QString::number(mikrosekunden);
}

} // namespace ids
