#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace kabel {

// Metres per designation in the order the designations first arrived: the pages show them in
// that order and the bill of materials lists them so.
struct Kabelmengen
{
    QList<std::pair<QString, double>> eintraege;

    // Only lengths above 0 enter; 0, negatives and NaN leave the map as it was.
    void add(const QString &bezeichnung, double meter);
    [[nodiscard]] double wert(const QString &bezeichnung) const;
    [[nodiscard]] bool leer() const { return eintraege.isEmpty(); }

    bool operator==(const Kabelmengen &) const = default;
};

struct RaumKabelmengen
{
    QString raumName;
    Kabelmengen laengen;

    bool operator==(const RaumKabelmengen &) const = default;
};

struct EtageKabelmengen
{
    Kabelmengen gesamt;
    QList<RaumKabelmengen> raeume;

    bool operator==(const EtageKabelmengen &) const = default;
};

} // namespace kabel
