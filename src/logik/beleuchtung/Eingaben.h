#pragma once

#include "models/leuchte/LeuchteModel.h"
#include "models/leuchte/Wartungsfaktor.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What the lighting engine reads of rooms, placements, openings and furniture: exactly the
// fields its rules use, so callers fill them from their own records.
namespace beleuchtung {

enum class WandOeffnungsTyp { tuer, fenster, durchbruch };

// A door, window or wall opening in one edge of the room outline.
struct WandOeffnung
{
    // edge i runs from outline point i to point i + 1, the last edge back to point 0
    int kanteIndex = 0;
    // from the edge's first point to the centre of the opening
    double positionEntlangM = 0;
    double breiteM = 0;
    WandOeffnungsTyp typ = WandOeffnungsTyp::tuer;
    double bruestungshoeheM = 0;
    double fensterhoeheM = 0;
    double tuerhoeheM = 2.1;
    // absent: the full room height
    std::optional<double> durchbruchHoeheM;

    bool operator==(const WandOeffnung &) const = default;
};

// A placed luminaire.
struct LeuchtenInstanz
{
    QString id;
    QString leuchtenId;
    // metres, in the plan frame of the room outline
    double posX = 0;
    double posY = 0;
    double montagehoeheM = 0;
    double rotationZ = 0;
    double neigungTilt = 0;
    double eigendrehungGrad = 0;
    // factor on the flux; 0 switches the luminaire off
    double dimmlevel = 1;
    LeuchtenKontext kontext = LeuchtenKontext::allgemein;
    // stands for 0.1 m of an LED strip
    bool istStripeStuetzstelle = false;

    bool operator==(const LeuchtenInstanz &) const = default;
};

struct Lichtverteilung;

// A placement with its luminaire type.
struct Leuchtenpaar
{
    LeuchtenInstanz instanz;
    LeuchteModel leuchte;
    // what the type's table lets the intensity look-up skip (mitVerteilung); absent, or made
    // for another table, the look-up takes the full way with the same values
    std::shared_ptr<const Lichtverteilung> verteilung {};
};

// The room as the calculation reads it.
struct RaumEingabe
{
    QString id;
    QString normBereich;
    double laengeM = 0;
    double breiteM = 0;
    // floor area, m²
    double flaeche = 0;
    double deckenhoehe = 0;
    double reflexionsgradDecke = 0.7;
    double reflexionsgradWand = 0.5;
    double reflexionsgradBoden = 0.2;
    QMap<int, double> wandReflexionsgrade;
    double wartungsfaktor = standardWartungsfaktor;
    double nutzebeneM = 0.85;
    QList<LeuchtenInstanz> leuchten;
    // drawing units, 50 per metre
    QList<QPointF> polygon;
    QList<WandOeffnung> oeffnungen;

    bool operator==(const RaumEingabe &) const = default;
};

// A furniture or sanitary object of the floor.
struct KoerperEingabe
{
    QString id;
    // centre, metres
    QPointF positionM;
    double breiteM = 0;
    double tiefeM = 0;
    double hoeheM = 0;
    double bodenabstandM = 0;
    double winkelGrad = 0;
    std::optional<QString> materialId;

    bool operator==(const KoerperEingabe &) const = default;
};

// Reflectance of a material of the standard catalogue by its id, or none when the catalogue
// has no such material (or no light data and no colour for it).
using MaterialReflexion = std::function<std::optional<double>(const QString &materialId)>;

// The floor holding a room: its furniture and sanitary objects.
struct EtageEingabe
{
    QList<KoerperEingabe> moebel;
    QList<KoerperEingabe> sanitaer;
    MaterialReflexion materialReflexion;
};

// Calculation parameters of a zone.
struct ZonenParameter
{
    double hoeheM = 3;
    double nutzebeneM = 0.85;
    double wartungsfaktor = standardWartungsfaktor;
    double reflexionDecke = 0.7;
    double reflexionWaende = 0.5;
    double reflexionBoden = 0.2;
};

enum class BerechnungsMethode { radiosity, ueberschlag, raytracing };

} // namespace beleuchtung
