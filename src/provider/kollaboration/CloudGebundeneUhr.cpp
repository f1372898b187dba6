#include "provider/kollaboration/CloudGebundeneUhr.h"

#include "provider/kollaboration/CloudUhr.h"

CloudGebundeneUhr::CloudGebundeneUhr(Uhr &lokal, const CloudUhr &cloud)
    : m_lokal(lokal)
    , m_cloud(cloud)
{}

QDateTime CloudGebundeneUhr::jetzt() const
{
    const QDateTime lokal = m_lokal.jetzt();
    if (!m_cloud.versatzMs() || *m_cloud.versatzMs() >= 0)
        return lokal;
    // Ahead of the cloud: its time, in the zone the machine's clock gives.
    return lokal.addMSecs(*m_cloud.versatzMs());
}

qint64 CloudGebundeneUhr::monotonMs() const
{
    return m_lokal.monotonMs();
}

std::unique_ptr<Wecker> CloudGebundeneUhr::einmal(int ms, std::function<void()> aufruf)
{
    return m_lokal.einmal(ms, std::move(aufruf));
}

std::unique_ptr<Wecker> CloudGebundeneUhr::periodisch(int ms, std::function<void()> aufruf)
{
    return m_lokal.periodisch(ms, std::move(aufruf));
}
