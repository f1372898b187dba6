#pragma once

#include "models/elemente/WandauslassFeldTyp.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QMap>
#include <QString>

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

struct Stueckliste
{
    // sorted by title in the order of character codes
    QList<StuecklistenZeile> leuchten;
    QList<StuecklistenZeile> notleuchten;
    QList<StuecklistenZeile> rettungszeichen;
    // in the order first met
    QList<StuecklistenZeile> sonderverbraucher;
    QList<StuecklistenZeile> wandauslaesse;
    int sensoren = 0;

    [[nodiscard]] int leuchtenGesamt() const;
    [[nodiscard]] bool leer() const;
};

// Placements of light bands, rail systems and strips are no single luminaires and are left out.
[[nodiscard]] Stueckliste stueckliste(const ProjektModel &projekt,
                                      const QList<LeuchteModel> &katalog);

} // namespace projektseiten
