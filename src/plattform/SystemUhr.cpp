#include "plattform/SystemUhr.h"

#include "kern/Ortszeit.h"

#include <QFileInfo>
#include <QTimer>

#include <ctime>

namespace {

class QtWecker final : public Wecker
{
public:
    QtWecker(int ms, bool wiederholen, std::function<void()> aufruf)
    {
        m_timer.setSingleShot(!wiederholen);
        m_timer.setTimerType(Qt::CoarseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(aufruf));
        m_timer.start(ms);
    }

private:
    QTimer m_timer;
};

} // namespace

SystemUhr::SystemUhr()
{
    m_start.start();
}

QDateTime SystemUhr::jetzt() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemUhr::monotonMs() const
{
    return m_start.elapsed();
}

std::unique_ptr<Wecker> SystemUhr::einmal(int ms, std::function<void()> aufruf)
{
    return std::make_unique<QtWecker>(ms, false, std::move(aufruf));
}

std::unique_ptr<Wecker> SystemUhr::periodisch(int ms, std::function<void()> aufruf)
{
    return std::make_unique<QtWecker>(ms, true, std::move(aufruf));
}

void lokaleZeitzoneFesthalten()
{
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QStringLiteral("/etc/localtime")))
        return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
    ortszeit::zoneNeuLesen();
}
