#pragma once

#include "models/elemente/WandauslassFeldTyp.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QString>

#include <optional>

// The project's bill of materials as the side panel lists it: luminaires by type and context,
// special consumers, wall-outlet inserts and ceiling sensors, counted over every room of the
// tree. Computed, never stored.
namespace projektseiten {

struct StuecklistenZeile
{
    QString titel;
    QString detail;
    int anzahl = 0;

    bool operator==(const StuecklistenZeile &) const = default;
};

// One kind of light band: identical bands (same luminaire, segments and modules) counted
// together, with what one band is made of.
struct LichtbandZeile
{
    int anzahlBaender = 0;
    // module length × segments
    double laengeM = 0;
    std::optional<LeuchteModel> leuchte;
    int leuchtenJeBand = 0;
    int segmenteJeBand = 0;
    // rail length in metres → count per band, longest first
    QList<QPair<double, int>> schienenJeBand;
    int verbinderJeBand = 0;
    int befestigungJeBand = 0;
};

// Segments of a band: the placements' larger extent over the module length, rounded, plus one,
// when that is not fewer than the placements; else one per placement.
[[nodiscard]] int lichtbandSegmente(const QList<QPointF> &positionenM, double modulM);
// The rails for `segmente` × `modulM` metres: the system's lengths from the longest down, each
// as often as it fits; one shortest rail more for a rest above 1 cm.
[[nodiscard]] QList<QPair<double, int>>
lichtbandSchienen(int segmente, std::optional<Schienensystem> system, double modulM);

struct Stueckliste
{
    // sorted by title in the order of character codes
    QList<StuecklistenZeile> leuchten;
    QList<StuecklistenZeile> notleuchten;
    QList<StuecklistenZeile> rettungszeichen;
    QList<LichtbandZeile> lichtbaender;
    // in the order first met
    QList<StuecklistenZeile> sonderverbraucher;
    QList<StuecklistenZeile> wandauslaesse;
    int sensoren = 0;

    [[nodiscard]] int leuchtenGesamt() const;
    [[nodiscard]] bool leer() const;
};

// Placements of light bands and rail systems are counted as bands, strip supports not at all.
[[nodiscard]] Stueckliste stueckliste(const ProjektModel &projekt,
                                      const QList<LeuchteModel> &katalog);

} // namespace projektseiten
