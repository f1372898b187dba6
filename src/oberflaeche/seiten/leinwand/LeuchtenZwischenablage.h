#pragma once

#include "models/elemente/LeuchtenInstanz.h"

#include <QList>
#include <QString>

#include <optional>

struct ZeichenZustand;

// The luminaires copied with Ctrl+C, kept for the whole session so a canvas opened again can
// paste them. It remembers where they came from: copies go back into that room of that project
// and nowhere else, because a room the open drawing does not hold has no list to add them to.
class LeuchtenZwischenablage
{
public:
    struct Inhalt
    {
        QString projektId;
        QString raumId;
        QList<LeuchtenInstanz> leuchten;
    };

    // The one clipboard of the running program.
    static LeuchtenZwischenablage &global();

    // The selected luminaire, else the selected group, else the multi-selection; the room is
    // that of the first. False when nothing is selected or found; the clipboard stays then.
    bool kopieren(const QString &projektId, const ZeichenZustand &z);
    [[nodiscard]] const std::optional<Inhalt> &inhalt() const { return m_inhalt; }

    // Fresh records 0.5 m right and down of the originals. Band and escape-route links are not
    // carried over: a copy joined to the original's band would bend its body and vanish with it.
    [[nodiscard]] static QList<LeuchtenInstanz> kopien(const QList<LeuchtenInstanz> &quelle,
                                                       qint64 jetztUs);

private:
    std::optional<Inhalt> m_inhalt;
};
