#pragma once

#include "models/elemente/SchaltgruppeModel.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/RaumModel.h"

#include <QList>
#include <QString>

// Sizing of the KNX twisted-pair installation: bus lines per floor with their supplies, the
// project's supply and the actuators its switch groups need.
namespace knx {

// A line carries at most 64 devices; behind a coupler the coupler takes one of them.
inline constexpr int teilnehmerLinie1 = 64;
inline constexpr int teilnehmerFolgelinie = 63;

struct KnxLinie
{
    int nummer = 1;
    int aktoren = 0;
    int sensoren = 0;

    bool operator==(const KnxLinie &) const = default;

    // actuators 10 mA, sensors 5 mA, the coupler of a later line 10 mA
    [[nodiscard]] int bedarfMa() const;
    // the smallest of 160, 320 and 640 mA that covers the need
    [[nodiscard]] int empfohlenesNetzteilMa() const;
    [[nodiscard]] bool limitUeberschritten() const;
};

struct KnxBusErgebnis
{
    // in number order, never empty
    QList<KnxLinie> linien;

    bool operator==(const KnxBusErgebnis &) const = default;

    [[nodiscard]] int anzahlLinienkoppler() const;
    [[nodiscard]] int gesamtAktoren() const;
    [[nodiscard]] int gesamtSensoren() const;
    [[nodiscard]] bool hatUeberschreitung() const;
    [[nodiscard]] double gesamtNetzteilstromMa() const;
};

struct KnxNetzteilEmpfehlung
{
    int teilnehmer = 0;
    // with the 20 % reserve
    double gesamtStromMa = 0;
    // 0, 160, 320 or 640
    int netzteilMa = 0;
    int anzahlNetzteile = 0;
    QString hinweis;

    bool operator==(const KnxNetzteilEmpfehlung &) const = default;
};

struct KnxAktorBedarf
{
    int knxSchaltKanaele = 0;
    int knxDimmKanaele = 0;
    int daliGruppen = 0;
    int schaltaktoren8fach = 0;
    int schaltaktoren4fach = 0;
    int dimmaktoren4fach = 0;

    bool operator==(const KnxAktorBedarf &) const = default;
};

// Devices of the floor's KNX rooms, actuators first, split into lines.
[[nodiscard]] KnxBusErgebnis busFuerEtage(const EtageModel &etage);
// The bus supply of any set of rooms (callers pass every room of the project).
[[nodiscard]] KnxNetzteilEmpfehlung netzteilFuer(const QList<const RaumModel *> &raeume);
// The recommendation for n devices drawing x mA (reserve included).
[[nodiscard]] KnxNetzteilEmpfehlung netzteilEmpfehlung(int n, double x);
[[nodiscard]] KnxAktorBedarf aktorBedarf(const QList<SchaltgruppeModel> &gruppen);

} // namespace knx
