#pragma once

#include <QString>

class ZeichenZustandNotifier;

// One undoable edit of the canvas. It keeps, from its creation, every value both directions
// need and never changes afterwards. Writes to the project it starts go through the notifier,
// which drops the step again when such a write is refused or fails.
class CanvasCommand
{
public:
    virtual ~CanvasCommand() = default;

    virtual void ausfuehren(ZeichenZustandNotifier &notifier) = 0;
    virtual void zuruecknehmen(ZeichenZustandNotifier &notifier) = 0;
    // For the log and tests ("LeuchteSetzenCommand").
    [[nodiscard]] virtual QString name() const = 0;
};
