#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <initializer_list>

namespace verteiler {

// First-hit keyword test of the room rules: the caller lower-cases, nothing is trimmed.
[[nodiscard]] inline bool enthaeltEines(const QString &text,
                                        std::initializer_list<QStringView> woerter)
{
    return std::ranges::any_of(woerter, [&](QStringView w) { return text.contains(w); });
}

} // namespace verteiler
