#pragma once

#include "logik/beleuchtung/WartungsfaktorCie97.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/RaumModel.h"

#include <QList>
#include <QString>

// What the maintenance factor of a room after CIE 97 starts from: the light source that ages
// fastest among the room's luminaires.
namespace projektseiten {

struct MassgeblicheLebensdauer
{
    int lebensdauerStunden = 50000;
    int lxx = 80;
    LeuchtenWartungsTyp typ = LeuchtenWartungsTyp::direktGeschlossen;

    bool operator==(const MassgeblicheLebensdauer &) const = default;
};

// How dirt reaches a luminaire of the design; "indirekt" is never derived, only chosen.
[[nodiscard]] LeuchtenWartungsTyp wartungsTypAus(Bauart bauart);

// The placement whose type has the smallest Lx governs (the first of equals); a type missing from
// the catalogue counts as L80, 50000 h, closed. No placement: the defaults.
[[nodiscard]] MassgeblicheLebensdauer massgeblicheLebensdauer(const RaumModel &raum,
                                                              const QList<LeuchteModel> &katalog);

[[nodiscard]] QString verschmutzungsText(beleuchtung::VerschmutzungsKategorie kategorie);
[[nodiscard]] QString wartungsTypText(LeuchtenWartungsTyp typ);

} // namespace projektseiten
