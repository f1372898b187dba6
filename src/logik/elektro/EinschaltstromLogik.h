#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace elektro {

// A miniature circuit breaker by characteristic and rated current.
struct LssTyp
{
    QString bezeichnung;
    double nennstromA = 0;
    // "B" or "C"
    QString charakteristik;

    bool operator==(const LssTyp &) const = default;
};

struct EinschaltstromErgebnis
{
    LssTyp lss;
    double iPeakA = 0;
    // µs; shown only, it takes no part in the check
    double impulsdauerUs = 0;
    int anzahl = 0;
    double magnetausloesungA = 0;
    int maxLeuchten = 0;
    double einschaltstromGesamtA = 0;
    bool ok = false;

    // share of the trip current, 0…999
    [[nodiscard]] double auslastungProzent() const;

    bool operator==(const EinschaltstromErgebnis &) const = default;
};

// B10…B25, C10…C25
[[nodiscard]] const QList<LssTyp> &lssTypen();
// 5 × In for B, 10 × In for C
[[nodiscard]] double maxEinschaltstromA(const LssTyp &lss);
// Whole luminaires whose peaks fit under the trip current. A peak so small that the quotient
// leaves the int range (or is not finite) counts as "any number", capped at `maxLeuchtenGrenze`.
[[nodiscard]] int maxLeuchtenProSicherung(const LssTyp &lss, double iPeakA);
// None when a value is not above 0 or not finite.
[[nodiscard]] std::optional<EinschaltstromErgebnis>
berechneEinschaltstrom(const LssTyp &lss, double iPeakA, double impulsdauerUs, int anzahl);

inline constexpr int maxLeuchtenGrenze = 1'000'000;
inline constexpr double auslastungGrenzeProzent = 999;

} // namespace elektro
