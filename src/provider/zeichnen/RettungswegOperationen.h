#pragma once

#include "models/projekt/RettungswegAst.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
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

    // A tap on the room switches its anti-panic area (the room inset by 0.5 m) on or off; the
    // room's flag in the project follows.
    void antipanikBereichSetzenOderEntfernen(const QString &raumId,
                                             const QList<QPointF> &raumPolygon);
    void antipanikBereichEntfernen(const QString &raumId);
    void antipanikBereichAuswaehlen(const std::optional<QString> &raumId);
    void antipanikBereichSetzenIntern(const QString &raumId,
                                      const std::optional<QList<QPointF>> &bereich);

    // A branch that cannot be read becomes a notice; nothing changes.
    std::optional<RettungswegAst> astLesen(const QByteArray &json);

private:
    ZeichenZustandNotifier &m_n;
};
