#pragma once

#include "plattform/Uhr.h"

#include <memory>

// A machine's clock that runs `versatzMs` ahead of (or behind) a shared one; its timers are the
// shared clock's, so moving that clock on moves every machine.
class VersetzteUhr final : public Uhr
{
public:
    VersetzteUhr(std::shared_ptr<Uhr> basis, qint64 versatzMs)
        : m_basis(std::move(basis))
        , m_versatzMs(versatzMs)
    {}

    [[nodiscard]] QDateTime jetzt() const override
    {
        return m_basis->jetzt().addMSecs(m_versatzMs);
    }
    [[nodiscard]] qint64 monotonMs() const override { return m_basis->monotonMs(); }
    [[nodiscard]] std::unique_ptr<Wecker> einmal(int ms, std::function<void()> aufruf) override
    {
        return m_basis->einmal(ms, std::move(aufruf));
    }
    [[nodiscard]] std::unique_ptr<Wecker> periodisch(int ms, std::function<void()> aufruf) override
    {
        return m_basis->periodisch(ms, std::move(aufruf));
    }

private:
    std::shared_ptr<Uhr> m_basis;
    qint64 m_versatzMs;
};
