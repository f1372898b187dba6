#pragma once

#include "provider/zeichnen/CanvasCommand.h"

#include <memory>
#include <vector>

// Several commands as one undo step: carried out in order, taken back in reverse.
class SammelCommand final : public CanvasCommand
{
public:
    SammelCommand(QString name, std::vector<std::unique_ptr<CanvasCommand>> teile);

    void ausfuehren(ZeichenZustandNotifier &notifier) override;
    void zuruecknehmen(ZeichenZustandNotifier &notifier) override;
    QString name() const override { return m_name; }
    [[nodiscard]] std::size_t anzahl() const { return m_teile.size(); }

private:
    QString m_name;
    std::vector<std::unique_ptr<CanvasCommand>> m_teile;
};
