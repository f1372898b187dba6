#pragma once

#include "logik/beleuchtung/BerechnungsErgebnis.h"
#include "logik/beleuchtung/Eingaben.h"
#include "logik/beleuchtung/RadiosityTypen.h"
#include "logik/beleuchtung/RaumWerte.h"

#include <QHash>

namespace beleuchtung {

using Katalog = QHash<QString, LeuchteModel>;

// What a caller chooses for any calculation of a room: method, diagnostics and threads.
struct RechenOptionen
{
    // The quick estimate is calculated as radiosity.
    BerechnungsMethode methode = BerechnungsMethode::radiosity;
    bool debugPatchExport = false;
    bool debugSchattenwurf = false;
    // 0: all cores
    int threads = 0;
    // The room's inter-reflected cylindrical illuminance from the room's own light exchange,
    // in `BerechnungsErgebnis::zylinderIndirekt`, where both count the same placements (see
    // Beleuchtung2021::zylindrisch).
    bool mitZylindrisch = false;
};

// What the room brings on top: openings, outline, reflectances, obstacles and furniture.
struct MethodenOptionen : RechenOptionen
{
    QList<WandOeffnung> oeffnungen;
    std::optional<QList<QPointF>> raumPolygonM;
    std::optional<QMap<int, double>> reflexionsgradJeKante;
    QList<RadiosityHindernis> hindernisse;
    QList<RadiosityMoebel> moebelReflektoren;
};

// The entry into the indoor lighting calculation: rooms, zones, escape routes and anti-panic
// areas. Pure functions of their arguments; several calls may run at once.
class BeleuchtungsEngine
{
public:
    // The storey's furniture and sanitary objects become obstacles and reflectors.
    [[nodiscard]] static BerechnungsErgebnis
    berechneRaum(const Katalog &katalog,
                 const RaumEingabe &raum,
                 const RechenOptionen &rechnen = {},
                 const std::optional<EtageEingabe> &etage = std::nullopt);

    [[nodiscard]] static BerechnungsErgebnis berechneMethode(const QList<Leuchtenpaar> &paare,
                                                             const RadiosityParameter &parameter,
                                                             const QList<QPointF> &umrissM,
                                                             const MethodenOptionen &optionen);

    // `massstab` is the caller's drawing units per metre.
    [[nodiscard]] static BerechnungsErgebnis
    berechneZone(const QList<LeuchtenInstanz> &raumLeuchten,
                 const QList<LeuchtenInstanz> &zonenLeuchten,
                 const Katalog &katalog,
                 const ZonenParameter &parameter,
                 std::optional<double> raumFlaecheM2,
                 const std::optional<QList<QPointF>> &raumUmriss,
                 double massstab,
                 const QString &zonenName,
                 const QList<QPointF> &zonenUmriss,
                 int threads = 0);

    // Branches in drawing units of 50 per metre.
    [[nodiscard]] static BerechnungsErgebnis
    berechneRettungsweg(const QList<QList<QPointF>> &aeste,
                        const Katalog &katalog,
                        const QList<LeuchtenInstanz> &leuchten,
                        double breiteM);

    [[nodiscard]] static BerechnungsErgebnis
    berechneAntipanik(const Katalog &katalog,
                      const QList<LeuchtenInstanz> &leuchten,
                      const QList<QPointF> &umriss);

    // The evaluation points in metres: along the central band of an escape route, and on a
    // 1 m grid kept 0.5 m from the edges of an anti-panic area (outline in drawing units).
    [[nodiscard]] static QList<QPointF> rettungswegPunkte(const QList<QList<QPointF>> &aeste,
                                                          double breiteM);
    [[nodiscard]] static QList<QPointF> antipanikPunkte(const QList<QPointF> &umriss);

    // Where the luminous centre of a placement lies against the room: the outline in metres
    // from the floor up to `hoeheM`. A luminaire within a millimetre of a surface sits on it;
    // it counts as lighting into it when more than 1 % of its flux leaves towards that side.
    [[nodiscard]] static LeuchtenLage
    lageImRaum(const Leuchtenpaar &paar, const QList<QPointF> &umrissM, double hoeheM);
    // A luminaire on the ceiling or the floor whose light also leaves towards that surface, as
    // placed by a tap, hangs with its body in the room (light centre at half the type's body
    // height off the surface); without a body height it stays where it is.
    static void aufFlaecheMontieren(Leuchtenpaar &paar, double hoeheM);
    // The notice for the user on left-out placements; empty when there are none.
    [[nodiscard]] static QString hinweisAusgelassen(const QList<AusgelasseneLeuchte> &leuchten);

    // Horizontal illuminance at floor level (z = 0) at (x, y) metres.
    [[nodiscard]] static double direkterBeitrag(const LeuchtenInstanz &instanz,
                                                const LeuchteModel &leuchte,
                                                double x,
                                                double y);

    [[nodiscard]] static double
    abstandPunktSegment(const QPointF &punkt, const QPointF &start, const QPointF &ende);

    // Tabular UGR from the types' UGR tables at the room size, corrected for reflectances.
    // `raum.hoeheM` is the room height.
    [[nodiscard]] static std::optional<double> berechneUgr(const QList<Leuchtenpaar> &paare,
                                                           const RaumMasse &raum,
                                                           const Reflexionsgrade &rho);
    // Point UGR at observers near the walls, four viewing directions each.
    [[nodiscard]] static std::optional<double>
    berechneUgrDynamisch(const QList<Leuchtenpaar> &paare,
                         const QList<QPointF> &umrissM,
                         double em,
                         double raumhoehe,
                         const Reflexionsgrade &rho);

    [[nodiscard]] static RadiosityHindernis hindernisAusKoerper(const QPointF &zentrum,
                                                                double unterkante,
                                                                double breite,
                                                                double hoehe,
                                                                double tiefe,
                                                                double winkelGrad);
    [[nodiscard]] static QList<RadiosityHindernis>
    baueRaumHindernisse(const QList<QPointF> &umrissM, const std::optional<EtageEingabe> &etage);
    [[nodiscard]] static QList<RadiosityMoebel>
    baueRaumMoebelReflektoren(const QList<QPointF> &umrissM,
                              const std::optional<EtageEingabe> &etage);
    [[nodiscard]] static double rhoAusMaterialId(const std::optional<QString> &materialId,
                                                 const MaterialReflexion &katalog,
                                                 double standardRho = 0.4);
};

} // namespace beleuchtung
