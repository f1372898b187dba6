#pragma once

#include "models/projekt/Gitter.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/BeleuchtungsEingaben.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QFuture>
#include <QMap>
#include <QString>

#include <optional>

// The values of one room's lighting calculation as the room stores them. A grid that is none
// leaves the room's stored one; glare and wall values that are none remove the stored ones.
struct RaumErgebnisWerte
{
    double emMittelwert = 0;
    double emMinimum = 0;
    double emMaximum = 0;
    double uniformitaet = 0;
    std::optional<double> ugr;
    std::optional<double> ugrBerechnet;
    std::optional<double> wandEmMittel;
    std::optional<double> wandEmMin;
    std::optional<double> wandEmMax;
    std::optional<projekt::Gitter> luxGitterDaten;
    double luxGitterOriginXM = 0;
    double luxGitterOriginYM = 0;
    double luxGitterSchrittXM = 0.5;
    double luxGitterSchrittYM = 0.5;
    std::optional<projekt::Gitter> bodenLuxGitter;
    std::optional<double> bodenLuxOriginXM;
    std::optional<double> bodenLuxOriginYM;
    std::optional<double> bodenLuxSchrittXM;
    std::optional<double> bodenLuxSchrittYM;
    std::optional<projekt::Gitter> deckenLuxGitter;
    std::optional<double> deckenLuxOriginXM;
    std::optional<double> deckenLuxOriginYM;
    std::optional<double> deckenLuxSchrittXM;
    std::optional<double> deckenLuxSchrittYM;
    std::optional<QMap<int, projekt::Gitter>> wandLuxGitter;
    std::optional<QMap<int, double>> wandLuxOriginLaengeM;
    std::optional<QMap<int, double>> wandLuxOriginHoeheM;
    std::optional<QMap<int, double>> wandLuxSchrittLaengeM;
    std::optional<QMap<int, double>> wandLuxSchrittHoeheM;
    std::optional<projekt::MoebelLux> moebelLuxGitter;

    bool operator==(const RaumErgebnisWerte &) const = default;
};

// The outdoor lighting result of a site.
struct GelaendeErgebnis
{
    // none removes the facade values of an earlier run
    std::optional<projekt::Gitter> fassadenPatchLux;
    projekt::Gitter gelaendeLuxGitter;
    double gelaendeLuxOriginXM = 0;
    double gelaendeLuxOriginYM = 0;
    double gelaendeLuxSchrittXM = 0;
    double gelaendeLuxSchrittYM = 0;
};

// Calculated illuminance stored in the tree: one room's result, a site's terrain grid.
class ErgebnisOperationen
{
public:
    explicit ErgebnisOperationen(ProjektOperationen &rahmen)
        : m_rahmen(rahmen)
    {}

    // `pfad` names the room. Refused while the cloud holds a newer version.
    QFuture<Aenderung> raumErgebnisseSpeichern(const projekte::KnotenPfad &pfad,
                                               const RaumErgebnisWerte &werte);
    // The same, only while the room and its floor's furniture are still what the values were
    // calculated from (`stand`): values of a room changed since belong to its old state and are
    // refused with a notice, the room keeping its own.
    QFuture<Aenderung> raumErgebnisseSpeichern(const projekte::KnotenPfad &pfad,
                                               const projekte::RaumRechenEingabe &stand,
                                               const RaumErgebnisWerte &werte);
    // `pfad` names the site.
    QFuture<Aenderung> grundstueckGelaendeLuxSpeichern(const projekte::KnotenPfad &pfad,
                                                       const GelaendeErgebnis &ergebnis);

private:
    ProjektOperationen &m_rahmen;
};

namespace projekte {
// Writes the values into the room, which from then on holds a current result.
void ergebnisUebernehmen(RaumModel &raum, const RaumErgebnisWerte &werte);
} // namespace projekte
