#pragma once

#include "models/projekt/RettungswegAst.h"

#include <QByteArray>
#include <QString>

#include <optional>

class ZeichenZustandNotifier;

// Escape routes: removing one with the emergency luminaires that serve it, and reading a drawn
// branch from its stored form.
class RettungswegOperationen
{
public:
    explicit RettungswegOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // One undo step that brings back the route as it was (label, width, forks) and its
    // emergency luminaires, on the canvas and in the project.
    void rettungswegEntfernen(const QString &rettungswegId);

    // A branch that cannot be read becomes a notice; nothing changes.
    std::optional<RettungswegAst> astLesen(const QByteArray &json);

private:
    ZeichenZustandNotifier &m_n;
};
