#pragma once

#include "logik/projektseiten/KabelSchaetzung.h"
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
// light bands, LED strips, special consumers, wall-outlet inserts, ceiling sensors and cable,
// counted over every room and floor of the tree. Computed, never stored.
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

// One kind of LED strip: strips of the same variant, colour temperature, switching and length
// counted together.
struct StripeZeile
{
    int anzahlStripes = 0;
    int cctK = 0;
    double laengeJeStripeM = 0;
    bool rgbw = false;
    bool tunableWhite = false;
    std::optional<LeuchteModel> variante;
};

// Metres of one cable or laying material over all floors.
struct KabelZeile
{
    QString name;
    double meter = 0;

    bool operator==(const KabelZeile &) const = default;
};

// The label a cable quantity is shown with: its purpose and the cable, for the cables the
// estimate names; any other material as it is named.
[[nodiscard]] QString kabelBezeichnung(const QString &name);

struct Stueckliste
{
    // sorted by title in the order of character codes
    QList<StuecklistenZeile> leuchten;
    QList<StuecklistenZeile> notleuchten;
    QList<StuecklistenZeile> rettungszeichen;
    QList<LichtbandZeile> lichtbaender;
    // in the order first met
    QList<StripeZeile> stripes;
    // in the order first met
    QList<StuecklistenZeile> sonderverbraucher;
    QList<StuecklistenZeile> wandauslaesse;
    int sensoren = 0;
    // names in the order first met over the floors
    QList<KabelZeile> kabel;

    [[nodiscard]] int leuchtenGesamt() const;
    [[nodiscard]] bool leer() const;
};

// Placements of light bands and rail systems are counted as bands, strip supports not at all
// (their strip is). The cable metres are the floors' estimate of `kabel` summed by name.
[[nodiscard]] Stueckliste stueckliste(const ProjektModel &projekt,
                                      const QList<LeuchteModel> &katalog,
                                      const KabelSchaetzung &kabel);

} // namespace projektseiten
