#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>

// The last 50 commands on one target, oldest first, and those taken back since the last new
// one, which can be carried out again until a new command comes. `Befehl` has
// `ausfuehren(Ziel &)` and `zuruecknehmen(Ziel &)`; the canvas and the board editor share it.
template <typename Befehl, typename Ziel> class BefehlsStapel
{
public:
    static constexpr std::size_t kapazitaet = 50;

    // Carries the command out and keeps it; the oldest goes beyond the capacity. A command whose
    // `ausfuehren` throws is not kept.
    void ausfuehren(std::shared_ptr<Befehl> befehl, Ziel &ziel)
    {
        befehl->ausfuehren(ziel);
        // a new step ends what could be carried out again
        m_redoListe.clear();
        m_undoListe.push_back(std::move(befehl));
        while (m_undoListe.size() > kapazitaet)
            m_undoListe.pop_front();
    }
    // Takes the last command back; false when there is none.
    bool undo(Ziel &ziel)
    {
        if (m_undoListe.empty())
            return false;
        const std::shared_ptr<Befehl> befehl = std::move(m_undoListe.back());
        m_undoListe.pop_back();
        befehl->zuruecknehmen(ziel);
        m_redoListe.push_back(befehl);
        while (m_redoListe.size() > kapazitaet)
            m_redoListe.pop_front();
        return true;
    }
    // Carries the command last taken back out again and keeps it; none when there is none. A
    // command whose `ausfuehren` throws is dropped.
    std::shared_ptr<Befehl> redo(Ziel &ziel)
    {
        if (m_redoListe.empty())
            return nullptr;
        std::shared_ptr<Befehl> befehl = std::move(m_redoListe.back());
        m_redoListe.pop_back();
        befehl->ausfuehren(ziel);
        m_undoListe.push_back(befehl);
        while (m_undoListe.size() > kapazitaet)
            m_undoListe.pop_front();
        return befehl;
    }
    // How many were dropped.
    std::size_t leeren()
    {
        const std::size_t n = m_undoListe.size();
        m_undoListe.clear();
        m_redoListe.clear();
        return n;
    }
    // Drops one command without taking it back (its edit never reached the project).
    bool entfernen(const Befehl *befehl)
    {
        for (auto *liste : {&m_undoListe, &m_redoListe}) {
            const auto it =
                std::ranges::find_if(*liste, [befehl](const auto &b) { return b.get() == befehl; });
            if (it != liste->end()) {
                liste->erase(it);
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] std::size_t groesse() const { return m_undoListe.size(); }
    [[nodiscard]] bool leer() const { return m_undoListe.empty(); }
    [[nodiscard]] bool kannRedo() const { return !m_redoListe.empty(); }
    [[nodiscard]] const Befehl *letzter() const
    {
        return m_undoListe.empty() ? nullptr : m_undoListe.back().get();
    }

private:
    std::deque<std::shared_ptr<Befehl>> m_undoListe;
    std::deque<std::shared_ptr<Befehl>> m_redoListe;
};
