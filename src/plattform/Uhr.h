#pragma once

#include <QDateTime>

#include <functional>
#include <memory>

// A timer handed out by an Uhr; destroying it stops it.
class Wecker
{
public:
    virtual ~Wecker() = default;
};

// Time and timers, injected everywhere a rule counts seconds, so that tests can run a
// 900-second rule without waiting.
class Uhr
{
public:
    virtual ~Uhr() = default;

    [[nodiscard]] virtual QDateTime jetzt() const = 0;
    // Milliseconds of a clock that never jumps back, for durations.
    [[nodiscard]] virtual qint64 monotonMs() const = 0;

    // Calls `aufruf` once after `ms` on the thread that asked; nothing when the Wecker is gone.
    [[nodiscard]] virtual std::unique_ptr<Wecker> einmal(int ms, std::function<void()> aufruf) = 0;
    // Calls `aufruf` every `ms` until the Wecker is gone.
    [[nodiscard]] virtual std::unique_ptr<Wecker> periodisch(int ms,
                                                             std::function<void()> aufruf) = 0;
};
