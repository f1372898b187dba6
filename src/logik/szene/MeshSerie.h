#pragma once

#include <QtGlobal>

#include <atomic>

// Names one state of a mesh's content for the caches keyed by it. A new mesh and every copy
// draw a fresh serial (a copy may be changed apart from its original), a move hands it on and
// leaves the emptied source a fresh one, and `erneuern` marks a change made in place. Serials
// are never reused within a process, unlike addresses.
class MeshSerie
{
public:
    MeshSerie()
        : m_wert(naechste())
    {}
    MeshSerie(const MeshSerie &)
        : m_wert(naechste())
    {}
    MeshSerie(MeshSerie &&andere) noexcept
        : m_wert(andere.m_wert)
    {
        andere.m_wert = naechste();
    }
    MeshSerie &operator=(const MeshSerie &)
    {
        m_wert = naechste();
        return *this;
    }
    MeshSerie &operator=(MeshSerie &&andere) noexcept
    {
        m_wert = andere.m_wert;
        andere.m_wert = naechste();
        return *this;
    }
    ~MeshSerie() = default;

    void erneuern() { m_wert = naechste(); }
    [[nodiscard]] quint64 wert() const { return m_wert; }

private:
    static quint64 naechste()
    {
        static std::atomic<quint64> zaehler {0};
        return zaehler.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    quint64 m_wert;
};
