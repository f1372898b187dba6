#pragma once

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
