#pragma once

#include "plattform/Uhr.h"

class CloudUhr;

// The clock change times are stamped by: the machine's own, but never later than the cloud's
// time as last measured. The cloud refuses a change time far ahead of its own, and a record
// stamped ahead would win every later conflict; a machine whose clock runs ahead thus stamps
// the cloud's time instead. Timers and durations are the machine's.
class CloudGebundeneUhr final : public Uhr
{
public:
    CloudGebundeneUhr(Uhr &lokal, const CloudUhr &cloud);

    [[nodiscard]] QDateTime jetzt() const override;
    [[nodiscard]] qint64 monotonMs() const override;
    [[nodiscard]] std::unique_ptr<Wecker> einmal(int ms, std::function<void()> aufruf) override;
    [[nodiscard]] std::unique_ptr<Wecker> periodisch(int ms, std::function<void()> aufruf) override;

private:
    Uhr &m_lokal;
    const CloudUhr &m_cloud;
};
