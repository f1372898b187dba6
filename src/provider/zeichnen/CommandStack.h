#pragma once

#include "provider/zeichnen/CanvasCommand.h"

#include <deque>
#include <memory>

// The last 50 canvas commands, oldest first, and those taken back since the last new one, which
// can be carried out again until a new command comes.
class CommandStack
{
public:
    static constexpr std::size_t kapazitaet = 50;

    // Carries the command out and keeps it; the oldest goes beyond the capacity. A command whose
    // `ausfuehren` throws is not kept.
    void ausfuehren(std::shared_ptr<CanvasCommand> befehl, ZeichenZustandNotifier &notifier);
    // Takes the last command back; false when there is none.
    bool undo(ZeichenZustandNotifier &notifier);
    // Carries the command last taken back out again and keeps it; none when there is none. A
    // command whose `ausfuehren` throws is dropped.
    std::shared_ptr<CanvasCommand> redo(ZeichenZustandNotifier &notifier);
    // How many were dropped.
    std::size_t leeren();
    // Drops one command without taking it back (its edit never reached the project).
    bool entfernen(const CanvasCommand *befehl);

    [[nodiscard]] std::size_t groesse() const { return m_undoListe.size(); }
    [[nodiscard]] bool leer() const { return m_undoListe.empty(); }
    [[nodiscard]] bool kannRedo() const { return !m_redoListe.empty(); }
    [[nodiscard]] const CanvasCommand *letzter() const;

private:
    std::deque<std::shared_ptr<CanvasCommand>> m_undoListe;
    std::deque<std::shared_ptr<CanvasCommand>> m_redoListe;
};
