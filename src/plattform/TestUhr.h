#pragma once

#include "plattform/Uhr.h"

#include <map>
#include <memory>

// A clock that stands still until told to move, for tests of timed rules.
class TestUhr final : public Uhr
{
public:
    explicit TestUhr(QDateTime start = QDateTime(QDate(2026, 1, 15), QTime(9, 0)));
    ~TestUhr() override;

    [[nodiscard]] QDateTime jetzt() const override;
    [[nodiscard]] qint64 monotonMs() const override;
    [[nodiscard]] std::unique_ptr<Wecker> einmal(int ms, std::function<void()> aufruf) override;
    [[nodiscard]] std::unique_ptr<Wecker> periodisch(int ms, std::function<void()> aufruf) override;

    // Moves time forward, firing every timer that falls due on the way, in time order.
    void vorspulen(qint64 ms);
    [[nodiscard]] int aktiveWecker() const;

private:
    struct Eintrag;
    class TestWecker;
    struct Zustand;
    std::shared_ptr<Zustand> m_zustand;
};
