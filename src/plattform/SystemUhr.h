#pragma once

#include "plattform/Uhr.h"

#include <QElapsedTimer>

// The real clock, with QTimer-based timers on the calling thread's event loop.
class SystemUhr final : public Uhr
{
public:
    SystemUhr();

    [[nodiscard]] QDateTime jetzt() const override;
    [[nodiscard]] qint64 monotonMs() const override;
    [[nodiscard]] std::unique_ptr<Wecker> einmal(int ms, std::function<void()> aufruf) override;
    [[nodiscard]] std::unique_ptr<Wecker> periodisch(int ms, std::function<void()> aufruf) override;

private:
    QElapsedTimer m_start;
};

// Without TZ the C library re-reads the zone file's status on every local-time conversion,
// which made reading 50,000 stamped records spend most of its time in system calls. Naming
// the system zone explicitly (the same zone) lets it keep what it read. Call before the first
// conversion, at program start.
void lokaleZeitzoneFesthalten();
