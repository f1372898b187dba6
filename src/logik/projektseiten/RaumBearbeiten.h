#pragma once

#include "models/material/Material.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/RaumModel.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

// What the room edit sheet reads from its controls and writes into a room.
namespace projektseiten {

// The slider's range of the maintenance factor.
constexpr double wartungsfaktorMin = 0.40;
constexpr double wartungsfaktorMax = 1.00;
constexpr int wartungsfaktorSchritte = 12;
// operating hours a year when no task names its usage
constexpr int standardBetriebsstunden = 2750;

// "sehr sauber", "normal", "verschmutzt", "stark verschmutzt", "extrem".
[[nodiscard]] QString verschmutzungsgrad(double wartungsfaktor);
// The cleaning interval the maintenance plan takes for a factor when none is set: the dirtier,
// the more often.
[[nodiscard]] int autoReinigungMonate(double wartungsfaktor);

// The sheet's working values, as the user left them.
struct RaumEingaben
{
    QString name;
    // the task chosen; none keeps the stored one
    std::optional<QString> normText;
    QString hoeheText;
    double reflexionDecke = 0.7;
    double reflexionWand = 0.5;
    double reflexionBoden = 0.2;
    double wartungsfaktor = 0.8;
    QString stundenText;
    QString monateText;
    int heizkreise = 1;
    // the outline's walls (none below three points) and their own values as the room holds them
    int waende = 0;
    QMap<int, double> wandReflexionsgrade;
    QMap<int, QString> wandMaterialIds;
    // the room's material of all walls, shown on the walls without one of their own
    std::optional<QString> materialIdWand;
    // the ceiling's and the floor's material; written only once the user picked or removed one
    std::optional<QString> materialIdDecke;
    std::optional<QString> materialIdBoden;
    bool materialDeckeGeaendert = false;
    bool materialBodenGeaendert = false;
    // what the user changed wall by wall: a wall's own reflectance or material, or the wall back
    // to the room's wall values (its own material and reflectance removed). Only these are
    // written, so a wall painted on the canvas meanwhile keeps its material.
    QMap<int, double> wandReflexionGesetzt;
    QMap<int, QString> wandMaterialGesetzt;
    QSet<int> wandZurueckgesetzt;
};

// "Wand 1" for the wall of index 0.
[[nodiscard]] QString wandName(int index);
// A wall's reflectance as the sheet shows it: its own, else the room's.
[[nodiscard]] double wandReflexion(const RaumEingaben &eingaben, int index);
// The material a wall shows: its own, else the room's wall material; none when neither is set.
[[nodiscard]] std::optional<QString> wandMaterial(const RaumEingaben &eingaben, int index);
// Whether the wall carries a material or reflectance of its own, which a reset would remove.
[[nodiscard]] bool wandHatEigenes(const RaumEingaben &eingaben, int index);
// A material picked for a wall: its id, and its reflectance when it has light data; without,
// the wall keeps the reflectance it shows.
void wandMaterialWaehlen(RaumEingaben &eingaben, int index, const Material &material);
// The wall back to the room's wall values: its own material and reflectance go.
void wandZuruecksetzen(RaumEingaben &eingaben, int index);

// The values a room opens the sheet with.
[[nodiscard]] RaumEingaben eingabenAus(const RaumModel &raum);

// The ceiling height typed: comma or point, the stored height when unreadable, 1 to 20 m.
[[nodiscard]] double raumHoeheAus(const QString &text, double gespeichert);

// The question before the floor is raised to a room's new height; none when the floor is high
// enough.
[[nodiscard]] std::optional<QString> etagenAnhebungsFrage(double raumHoeheM,
                                                          const EtageModel &etage);

// Writes the working values into the room as it stands now, field by field; every other field
// stays. The name must not be blank. A new ceiling height, maintenance factor or reflectance
// outdates a calculated result: the room is marked stale, and the answer is true.
bool eingabenAnwenden(RaumModel &raum, const RaumEingaben &eingaben);

} // namespace projektseiten
