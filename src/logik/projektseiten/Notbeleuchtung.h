#pragma once

#include "logik/planung/ErgebnisStatus.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/RettungswegModel.h"

#include <QList>
#include <QString>

#include <optional>

// A room's emergency lighting as its row shows it: the emergency luminaires by the escape route
// they serve (and the anti-panic area), each against its DIN EN 1838 target, and the exit signs
// grouped by pictogram and type.
namespace projektseiten {

struct NotGruppe
{
    // the route's name, "Rettungsweg" for a route not on the floor or without name, or
    // "Antipanik-Bereich"
    QString titel;
    bool antipanik = false;
    QList<LeuchtenInstanz> leuchten;
    std::optional<double> em;
    std::optional<double> emin;
    std::optional<double> emax;
    // "≥ 1 lx" on escape routes, "≥ 0,5 lx" in the anti-panic area
    QString soll;
    // the values as shown beside it: one short of the target never reads as the target
    QString emText;
    QString eminText;
    ergebnisstatus::NotlichtUrteil urteil;
    // the verdict as a whole is met
    bool erfuellt = false;

    bool operator==(const NotGruppe &) const = default;
};

// What the anti-panic calculation of a room found, in lux; nothing before one ran.
struct AntipanikWerte
{
    std::optional<double> em;
    std::optional<double> emin;
    std::optional<double> emax;

    bool operator==(const AntipanikWerte &) const = default;
};

struct RettungszeichenGruppe
{
    int anzahl = 0;
    std::optional<RzlBetriebsdauer> betriebsdauer;
    // the last sign of the group decides
    double erkennungsweiteM = 0;
    std::optional<LeuchteModel> leuchte;
    std::optional<RettungszeichenPiktogramm> piktogramm;
};

struct NotbeleuchtungAbschnitt
{
    QList<NotGruppe> gruppen;
    // in the order first met
    QList<RettungszeichenGruppe> rettungszeichen;
    int rettungszeichenAnzahl = 0;

    [[nodiscard]] bool leer() const { return gruppen.isEmpty() && rettungszeichen.isEmpty(); }
};

// Emergency luminaires without route go to the anti-panic area when the room has one, else to
// the group "_ohne". Every group is judged by `ergebnisstatus::urteileNotlicht`, the one
// DIN EN 1838 verdict the canvas shares.
[[nodiscard]] NotbeleuchtungAbschnitt notbeleuchtung(const RaumModel &raum,
                                                     const QList<RettungswegModel> &wege,
                                                     const AntipanikWerte &antipanik,
                                                     const QList<LeuchteModel> &katalog);

// "ZB" for a central battery, "1 h" … "8 h", empty without a duration.
[[nodiscard]] QString betriebsdauerKurz(std::optional<RzlBetriebsdauer> dauer);

} // namespace projektseiten
