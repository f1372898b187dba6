#pragma once

#include "kern/NamensTabelle.h"

#include <QList>
#include <QString>

// Human-centric lighting day profile of a tunable-white switch group.
enum class HclProfil { buero, industrie, schule, krankenhaus, individuell };

// One support point of a profile's day curve.
struct HclStuetzpunkt
{
    double stunde = 0;
    int farbtemperaturK = 0;
    int helligkeitProzent = 0;

    bool operator==(const HclStuetzpunkt &) const = default;
};

const NamensTabelle<HclProfil> &namensTabelle(HclProfil);

namespace elemente {
[[nodiscard]] QString anzeige(HclProfil profil);
// Empty for `individuell`; only profiles with a curve are offered for choice.
[[nodiscard]] QList<HclStuetzpunkt> hclKurve(HclProfil profil);
} // namespace elemente
