#pragma once

#include "models/elemente/LeuchtenInstanz.h"

#include <QList>
#include <QString>

#include <optional>

struct ZeichenZustand;

// The luminaires copied with Ctrl+C, kept for the whole session so a canvas opened again, or one
// of another floor or project, can paste them. Copies always go into a room of the open floor:
// only its rooms have their stored luminaires in the drawing, so only there are the copies added
// to what the room holds rather than written over it.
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

    // The room of the open floor that takes `kopien`: the one the first copy lands in, else the
    // copied luminaires' own room when the open floor of `projektId` holds it. None: no room.
    [[nodiscard]] std::optional<QString> zielraum(const QString &projektId,
                                                  const ZeichenZustand &z,
                                                  const QList<LeuchtenInstanz> &kopien) const;

    // Fresh records 0.5 m right and down of the originals, with new ids and, from two on, a new
    // group of their own. Band and escape-route links are not carried over: a copy joined to the
    // original's band would bend its body and vanish with it.
    [[nodiscard]] static QList<LeuchtenInstanz> kopien(const QList<LeuchtenInstanz> &quelle,
                                                       qint64 jetztUs);

private:
    std::optional<Inhalt> m_inhalt;
};
