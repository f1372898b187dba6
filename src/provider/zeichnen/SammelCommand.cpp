#include "provider/zeichnen/SammelCommand.h"

#include <ranges>

SammelCommand::SammelCommand(QString name, std::vector<std::unique_ptr<CanvasCommand>> teile)
    : m_name(std::move(name))
    , m_teile(std::move(teile))
{}

void SammelCommand::ausfuehren(ZeichenZustandNotifier &notifier)
{
    for (const auto &teil : m_teile)
        teil->ausfuehren(notifier);
}

void SammelCommand::zuruecknehmen(ZeichenZustandNotifier &notifier)
{
    for (const auto &teil : m_teile | std::views::reverse)
        teil->zuruecknehmen(notifier);
}
