#pragma once

#include <QString>

class ZeichenZustandNotifier;

// Removing a room from the canvas and the project as one undo step; undo brings back both the
// drawing and the stored room with the cable branches its removal took.
class EntfernenOperationen
{
public:
    explicit EntfernenOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // Nothing happens for a room without outline on the canvas.
    void raumEntfernen(const QString &raumId);

private:
    ZeichenZustandNotifier &m_n;
};
