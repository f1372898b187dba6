#include "provider/zeichnen/CommandStack.h"

#include <algorithm>

void CommandStack::ausfuehren(std::shared_ptr<CanvasCommand> befehl,
                              ZeichenZustandNotifier &notifier)
{
    befehl->ausfuehren(notifier);
    // a new step ends what could be carried out again
    m_redoListe.clear();
    m_undoListe.push_back(std::move(befehl));
    while (m_undoListe.size() > kapazitaet)
        m_undoListe.pop_front();
}

bool CommandStack::undo(ZeichenZustandNotifier &notifier)
{
    if (m_undoListe.empty())
        return false;
    const std::shared_ptr<CanvasCommand> befehl = std::move(m_undoListe.back());
    m_undoListe.pop_back();
    befehl->zuruecknehmen(notifier);
    m_redoListe.push_back(befehl);
    while (m_redoListe.size() > kapazitaet)
        m_redoListe.pop_front();
    return true;
}

std::shared_ptr<CanvasCommand> CommandStack::redo(ZeichenZustandNotifier &notifier)
{
    if (m_redoListe.empty())
        return nullptr;
    std::shared_ptr<CanvasCommand> befehl = std::move(m_redoListe.back());
    m_redoListe.pop_back();
    befehl->ausfuehren(notifier);
    m_undoListe.push_back(befehl);
    while (m_undoListe.size() > kapazitaet)
        m_undoListe.pop_front();
    return befehl;
}

std::size_t CommandStack::leeren()
{
    const std::size_t n = m_undoListe.size();
    m_undoListe.clear();
    m_redoListe.clear();
    return n;
}

bool CommandStack::entfernen(const CanvasCommand *befehl)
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

const CanvasCommand *CommandStack::letzter() const
{
    return m_undoListe.empty() ? nullptr : m_undoListe.back().get();
}
