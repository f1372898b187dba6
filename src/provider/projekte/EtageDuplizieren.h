#pragma once

#include "models/projekt/GebaeudeModel.h"

#include <QString>

// What of a floor its copy takes over, as chosen in the copy dialog.
struct EtageDuplizierOptionen
{
    QString bezeichnung;
    // rooms with their master data, escape routes and dimension lines
    bool raeume = true;
    // in every copied room its luminaires, LED strips, sensors, wall outlets and switch groups;
    // the floor's sub-distribution boards
    bool leuchten = true;
    // in every copied room its doors, windows and breakthroughs
    bool oeffnungen = true;

    bool operator==(const EtageDuplizierOptionen &) const = default;
};

namespace projekte {

// A copy of `quelle` one number higher, with new ids for everything it holds and every
// reference between its parts following them: doors coupled inside the floor, switch groups to
// their luminaires, emergency luminaires to their escape routes, support points to their LED
// strip. Its walls are generated from the copied rooms.
[[nodiscard]] EtageModel dupliziereEtage(const EtageModel &quelle,
                                         const QString &gebaeudeId,
                                         const EtageDuplizierOptionen &optionen);

// Sorts the floors by number, makes the number above the source free and puts `neu` right
// after the source.
void etageEinfuegen(GebaeudeModel &gebaeude, const EtageModel &quelle, const EtageModel &neu);

} // namespace projekte
