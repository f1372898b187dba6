#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

// An optional value that records hold by the thousand and seldom set: held apart, so that it
// costs one pointer while unset instead of the value's full size. It reads and writes as
// `std::optional<T>` does (and converts to one), and copies its value as that does.
template <typename T> class SeltenerWert
{
public:
    using value_type = T;

    SeltenerWert() = default;
    SeltenerWert(std::nullopt_t) {}
    SeltenerWert(const T &wert)
        : m_wert(std::make_unique<T>(wert))
    {}
    SeltenerWert(T &&wert)
        : m_wert(std::make_unique<T>(std::move(wert)))
    {}
    SeltenerWert(const std::optional<T> &wert)
        : m_wert(wert ? std::make_unique<T>(*wert) : nullptr)
    {}
    SeltenerWert(const SeltenerWert &anderer)
        : m_wert(anderer.m_wert ? std::make_unique<T>(*anderer.m_wert) : nullptr)
    {}
    SeltenerWert(SeltenerWert &&) noexcept = default;
    SeltenerWert &operator=(const SeltenerWert &anderer)
    {
        if (this != &anderer)
            m_wert = anderer.m_wert ? std::make_unique<T>(*anderer.m_wert) : nullptr;
        return *this;
    }
    SeltenerWert &operator=(SeltenerWert &&) noexcept = default;
    SeltenerWert &operator=(std::nullopt_t)
    {
        m_wert.reset();
        return *this;
    }
    ~SeltenerWert() = default;

    [[nodiscard]] bool has_value() const { return m_wert != nullptr; }
    explicit operator bool() const { return has_value(); }
    void reset() { m_wert.reset(); }
    template <typename... A> T &emplace(A &&...argumente)
    {
        m_wert = std::make_unique<T>(std::forward<A>(argumente)...);
        return *m_wert;
    }

    [[nodiscard]] const T &operator*() const { return *m_wert; }
    [[nodiscard]] T &operator*() { return *m_wert; }
    [[nodiscard]] const T *operator->() const { return m_wert.get(); }
    [[nodiscard]] T *operator->() { return m_wert.get(); }
    [[nodiscard]] const T &value() const
    {
        if (!m_wert)
            throw std::bad_optional_access();
        return *m_wert;
    }
    [[nodiscard]] T &value()
    {
        if (!m_wert)
            throw std::bad_optional_access();
        return *m_wert;
    }
    template <typename U> [[nodiscard]] T value_or(U &&sonst) const
    {
        return m_wert ? *m_wert : static_cast<T>(std::forward<U>(sonst));
    }

    operator std::optional<T>() const { return m_wert ? std::optional<T>(*m_wert) : std::nullopt; }

    bool operator==(const SeltenerWert &anderer) const
    {
        if (!m_wert || !anderer.m_wert)
            return !m_wert && !anderer.m_wert;
        return *m_wert == *anderer.m_wert;
    }
    bool operator==(std::nullopt_t) const { return !m_wert; }
    bool operator==(const T &wert) const { return m_wert && *m_wert == wert; }

private:
    std::unique_ptr<T> m_wert;
};

// A seldom set real needs no room apart: unset is one NaN that no calculation makes (a
// signalling one with a payload of its own; arithmetic only ever makes quiet ones), so it costs
// the real's 8 bytes instead of an optional's 16. That NaN given as a value is held as an
// ordinary quiet NaN.
template <> class SeltenerWert<double>
{
public:
    using value_type = double;

    SeltenerWert() = default;
    SeltenerWert(std::nullopt_t) {}
    SeltenerWert(double wert)
        : m_wert(gesetzt(wert))
    {}
    SeltenerWert(const std::optional<double> &wert)
        : m_wert(wert ? gesetzt(*wert) : unbesetzt())
    {}
    SeltenerWert &operator=(std::nullopt_t)
    {
        m_wert = unbesetzt();
        return *this;
    }

    [[nodiscard]] bool has_value() const
    {
        return std::bit_cast<std::uint64_t>(m_wert) != unbesetztBits;
    }
    explicit operator bool() const { return has_value(); }
    void reset() { m_wert = unbesetzt(); }
    double &emplace(double wert)
    {
        m_wert = gesetzt(wert);
        return m_wert;
    }

    [[nodiscard]] const double &operator*() const { return m_wert; }
    [[nodiscard]] double &operator*() { return m_wert; }
    [[nodiscard]] const double *operator->() const { return &m_wert; }
    [[nodiscard]] double *operator->() { return &m_wert; }
    [[nodiscard]] const double &value() const
    {
        if (!has_value())
            throw std::bad_optional_access();
        return m_wert;
    }
    [[nodiscard]] double &value()
    {
        if (!has_value())
            throw std::bad_optional_access();
        return m_wert;
    }
    template <typename U> [[nodiscard]] double value_or(U &&sonst) const
    {
        return has_value() ? m_wert : static_cast<double>(std::forward<U>(sonst));
    }

    operator std::optional<double>() const
    {
        return has_value() ? std::optional<double>(m_wert) : std::nullopt;
    }

    // as std::optional's: both unset, or equal reals (so a NaN equals nothing)
    bool operator==(const SeltenerWert &anderer) const
    {
        if (!has_value() || !anderer.has_value())
            return has_value() == anderer.has_value();
        return m_wert == anderer.m_wert;
    }
    bool operator==(std::nullopt_t) const { return !has_value(); }
    bool operator==(double wert) const { return has_value() && m_wert == wert; }

private:
    static constexpr std::uint64_t unbesetztBits = 0x7ff4'5156'0000'0001;
    static double unbesetzt() { return std::bit_cast<double>(unbesetztBits); }
    static double gesetzt(double wert)
    {
        return std::bit_cast<std::uint64_t>(wert) == unbesetztBits
            ? std::numeric_limits<double>::quiet_NaN()
            : wert;
    }

    double m_wert = unbesetzt();
};
