#pragma once

#include "models/elemente/LeuchtenInstanz.h"

#include <QList>
#include <QString>

#include <optional>

struct ZeichenZustand;

// The luminaires copied with Ctrl+C, kept for the whole session so a canvas opened again, or one
// of another floor, can paste them. Copies always go back into the room they were copied from,
// whichever floor is open by then; the project's stored room adds them to what it holds.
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

    // The room the copies go into: the copied luminaires' own room, as long as it was copied in
    // `projektId`. None before a copy and for another project's clipboard, whose room this
    // project cannot hold.
    [[nodiscard]] std::optional<QString> zielraum(const QString &projektId) const;

    // Fresh records 0.5 m right and down of the originals, with new ids and, from two on, a new
    // group of their own. Band and escape-route links are not carried over: a copy joined to the
    // original's band would bend its body and vanish with it.
    [[nodiscard]] static QList<LeuchtenInstanz> kopien(const QList<LeuchtenInstanz> &quelle,
                                                       qint64 jetztUs);

private:
    std::optional<Inhalt> m_inhalt;
};
