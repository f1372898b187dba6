#pragma once

#include "models/elemente/KiPlacementLeuchtenKandidat.h"
#include "models/elemente/KiPlacementRaumKontext.h"

#include <QList>

// A request of the assisted placement: one room and the whole local catalogue.
struct KiPlacementAnfrage
{
    KiPlacementRaumKontext raumKontext;
    QList<KiPlacementLeuchtenKandidat> leuchten;
    // the most luminaires the answer may propose
    int maxLeuchten = 60;

    bool operator==(const KiPlacementAnfrage &) const = default;
};
