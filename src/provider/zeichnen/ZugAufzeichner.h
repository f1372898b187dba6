#pragma once

#include <optional>
#include <utility>

// The one rule of every drag: the start remembers the value, the moves change the drawing state
// live and record nothing, and the release records one command, only when the value changed
// (exact comparison). To record it, the release first puts the value back to its start, then
// the command's own execution makes the change, so undo returns to where the drag began.
template <typename Wert> class ZugAufzeichner
{
public:
    void starten(Wert start) { m_start = std::move(start); }
    void abbrechen() { m_start.reset(); }
    [[nodiscard]] const std::optional<Wert> &start() const { return m_start; }

    // `zurueck(start)` puts the value back; `aufzeichnen(start, ende)` runs the command. True
    // when one was recorded. The drag is over either way.
    template <typename Zurueck, typename Aufzeichnen>
    bool beenden(const std::optional<Wert> &ende, Zurueck zurueck, Aufzeichnen aufzeichnen)
    {
        const std::optional<Wert> start = std::exchange(m_start, std::nullopt);
        if (!start || !ende || *start == *ende)
            return false;
        zurueck(*start);
        aufzeichnen(*start, *ende);
        return true;
    }

private:
    std::optional<Wert> m_start;
};
