#include "provider/zeichnen/CommandStack.h"

#include <algorithm>

void CommandStack::ausfuehren(std::shared_ptr<CanvasCommand> befehl,
                              ZeichenZustandNotifier &notifier)
{
    befehl->ausfuehren(notifier);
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
    return true;
}

std::size_t CommandStack::leeren()
{
    const std::size_t n = m_undoListe.size();
    m_undoListe.clear();
    return n;
}

bool CommandStack::entfernen(const CanvasCommand *befehl)
{
    const auto it =
        std::ranges::find_if(m_undoListe, [befehl](const auto &b) { return b.get() == befehl; });
    if (it == m_undoListe.end())
        return false;
    m_undoListe.erase(it);
    return true;
}

const CanvasCommand *CommandStack::letzter() const
{
    return m_undoListe.empty() ? nullptr : m_undoListe.back().get();
}
