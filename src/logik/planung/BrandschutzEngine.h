#pragma once

#include "models/elemente/BrandschutzAbschnittErgebnis.h"
#include "models/elemente/GebaeudeKlasse.h"

#include <QList>
#include <QString>

struct Brandabschnitt;
struct EtageModel;
struct RaumModel;

// Fire protection of a floor against the model building code's limits for the building
// class: compartment area, escape-route length and the duty of a second escape route.
// Pure checks; they never fail, missing geometry gives zero areas and distances.
class BrandschutzEngine
{
public:
    // One compartment "Etage <name>" of all the floor's rooms, without a second escape route.
    [[nodiscard]] static QList<BrandschutzAbschnittErgebnis> pruefeEtage(const EtageModel &etage,
                                                                         GebaeudeKlasse klasse);
    // The same with the project's stored compartments: each that names rooms of this floor is
    // checked on those rooms with its own second escape route, and the floor's rooms no
    // compartment names make up "Etage <name>" as above. A stored second route is thus not
    // reported missing. A compartment naming no rooms belongs to no floor and is left out.
    [[nodiscard]] static QList<BrandschutzAbschnittErgebnis> pruefeEtage(
        const EtageModel &etage, GebaeudeKlasse klasse, const QList<Brandabschnitt> &abschnitte);
    // The compartment's rooms are the floor's rooms it names, or all of them when it names none.
    [[nodiscard]] static BrandschutzAbschnittErgebnis pruefeAbschnitt(
        const Brandabschnitt &abschnitt, const EtageModel &etage, GebaeudeKlasse klasse);
    // The longest straight distance inside the room in metres, taken as its escape-route length:
    // between any two outline points, or length × width's diagonal without an outline.
    [[nodiscard]] static double maxDiagonaleM(const RaumModel &raum);
};

namespace brandschutz {

// "GK 1" … "GK 5", "Sonderbau"
[[nodiscard]] QString klassenText(GebaeudeKlasse klasse);
// what the class covers, as the drop-down lists it
[[nodiscard]] QString beschreibung(GebaeudeKlasse klasse);
[[nodiscard]] bool zweiterRettungswegPflicht(GebaeudeKlasse klasse);
// "Rettungsplan_" + the name with every run of other characters than A–Z, a–z, 0–9, the German
// umlauts and "ß", "_" and "-" made one "_" + ".pdf": "Müller-Bau" stays readable, and no name
// reaches another folder or trips a USB stick's file system.
[[nodiscard]] QString rettungsplanDateiName(const QString &projektName);

} // namespace brandschutz
