#pragma once

#include <QList>
#include <QString>

// The heating balance of one room; calculated, never stored.
struct HeizungsRaumErgebnis
{
    double waermebedarfW = 0;
    // sum of the outputs of the room's heating surfaces
    double heizleistungW = 0;
    // installed output below 95 % of the demand
    bool unterdeckt = false;
    QList<QString> hinweise;

    // Installed output against demand in percent, 0 without a positive demand.
    [[nodiscard]] double deckungProzent() const;

    bool operator==(const HeizungsRaumErgebnis &) const = default;
};
