#pragma once

#include "kern/json/JsonFwd.h"

#include <memory>

namespace json {

template <typename R> class Schema;

// The keys of a stored record that this build does not know, kept as read and written back
// after the known ones, so an older build never strips a newer build's fields. Opaque, so a
// record header needs no JSON library; copies share the value.
class Rest
{
public:
    Rest() = default;
    // An empty object or null keeps nothing.
    explicit Rest(Json wert);

    [[nodiscard]] bool leer() const { return !m_wert; }
    // The kept keys as an object; null when nothing is kept.
    [[nodiscard]] const Json &wert() const;

    bool operator==(const Rest &anderer) const;

private:
    std::shared_ptr<const Json> m_wert;
};

} // namespace json
