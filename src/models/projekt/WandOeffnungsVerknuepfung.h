#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Which wall holds which openings, both ways round.
struct WandOeffnungsVerknuepfung
{
    // wall id to the openings in it, in the order of the references
    QHash<QString, QStringList> oeffnungenIdsJeWand;
    QHash<QString, QString> wandIdJeOeffnung;

    bool operator==(const WandOeffnungsVerknuepfung &) const = default;
};
