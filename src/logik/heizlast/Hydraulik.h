#pragma once

#include "kern/json/Json.h"
#include "models/elemente/HydraulischerStrang.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The circulation pump's design point.
struct Pumpe
{
    double foerderhoeheM = 0;
    double volumenstromGesamtM3H = 0;
    double leistungW = 0;
    std::optional<QString> empfehlung;

    // the recommendation only when there is one
    [[nodiscard]] json::Json toJson() const;
    bool operator==(const Pumpe &) const = default;
};

struct StrangErgebnis
{
    QString bezeichnung;
    double volumenstromLh = 0;
    double druckverlustPa = 0;
    double drosselDruckPa = 0;
    int voreinstellung = 8;
    double kvWert = 0;
    bool istKritisch = false;
};

struct HydraulischerAbgleichErgebnis
{
    QList<StrangErgebnis> strangErgebnisse;
    double maxDruckverlustPa = 0;
    Pumpe pumpe;
    bool verfahrenB = true;
    // errors begin with "FEHLER"
    QStringList hinweise;

    // No error, and water flows in at least one circuit: a run in which every circuit was
    // skipped for want of demand balanced nothing.
    [[nodiscard]] bool ausgeglichen() const;
};

// One room's load for the simplified procedure. Rooms of the same name stay apart.
struct RaumLast
{
    QString bezeichnung;
    double lastW = 0;
};

// Hydraulic balancing of a two-pipe hot-water heating: per circuit the flow, the pipe pressure
// drop (Darcy–Weisbach with fittings), the pressure its valve throttles and the presetting step,
// the index circuit and the pump's design point.
namespace hydraulik {

// Water at the heating's temperatures.
inline constexpr double dichte = 988;
inline constexpr double waermekapazitaet = 4180;
inline constexpr double viskositaet = 5.53e-7;
inline constexpr double erdbeschleunigung = 9.81;
inline constexpr double pumpenWirkungsgrad = 0.4;
// the spread reckoned with when the generator gives none that is positive
inline constexpr double ersatzSpreizungK = 7;

// l/h of a heat load at the spread; 0 when either is not positive.
[[nodiscard]] double volumenstromLh(double lastW, double spreizungK);

// Detailed procedure on circuits described section by section.
[[nodiscard]] HydraulischerAbgleichErgebnis verfahrenB(const QList<HydraulischerStrang> &straenge,
                                                       double spreizungK);
// Simplified procedure: each room with a load becomes a standard circuit of 10 m.
[[nodiscard]] HydraulischerAbgleichErgebnis verfahrenA(const QList<RaumLast> &raumLasten,
                                                       double spreizungK);

// The friction gradient R of a straight pipe, Pa per metre (Darcy–Weisbach); 0 without flow.
// The fluid defaults to the heating water above.
[[nodiscard]] double rohrreibungPaProM(double innendurchmesserM,
                                       double rauheitM,
                                       double volumenstromLh,
                                       double dichteKgM3 = dichte,
                                       double viskositaetM2S = viskositaet);
// Friction and fittings of all sections at the circuit's flow, Pa.
[[nodiscard]] double strangDruckverlustPa(const HydraulischerStrang &strang, double volumenstromLh);
// Darcy friction factor: laminar 64/Re up to 2300, Swamee–Jain above 5000, blended between.
[[nodiscard]] double
reibungsbeiwert(double innendurchmesserM, double rauheitM, double reynoldszahl);
[[nodiscard]] double swameeJain(double reynoldszahl, double rauheitM, double innendurchmesserM);
[[nodiscard]] Pumpe pumpeAuslegen(double volumenstromGesamtLh, double maxDruckverlustPa);

// kv in m³/h that lets the flow pass at the throttle pressure (kv is the flow at 1 bar).
[[nodiscard]] double erforderlicherKv(double volumenstromLh, double drosselDruckPa);
// The presetting step (1 to 8) and its kv: the first whose kv reaches the required one.
[[nodiscard]] std::pair<int, double> ventilVoreinstellung(const QList<double> &kvWerte,
                                                          double kvErforderlich);
[[nodiscard]] std::pair<int, double> ventilVoreinstellung(VentilTyp typ, double kvErforderlich);

// A standard circuit for a room: there and back along the axes from the reference point plus
// 15 %, at least 4 m; points in metres.
[[nodiscard]] HydraulischerStrang autoStrangErzeugen(const QString &raumId,
                                                     const QString &bezeichnung,
                                                     const QPointF &raumPunkt,
                                                     const QPointF &bezugsPunkt,
                                                     double bedarfW,
                                                     double spreizungK);

} // namespace hydraulik
