#pragma once

#include <QString>

#include <optional>

// What the quick check of emergency lighting finds for one route and one anti-panic area.
struct NotbeleuchtungErgebnis
{
    // the point-source estimate under a luminaire at the route's edge, lx (shown for reference)
    double rettungswegLux = 0;
    // the least and the most illuminance on the route's centre line with the route luminaires
    // spaced evenly along it, lx
    double rettungswegMinLux = 0;
    double rettungswegMaxLux = 0;
    double antipanikLux = 0;
    // the least and the most on the area's floor, the 0.5 m border left out, lx
    double antipanikMinLux = 0;
    double antipanikMaxLux = 0;
    int rettungswegLeuchten = 1;
    int antipanikLeuchten = 1;

    // EN 1838: at least 1 lx everywhere on the centre line and no more than 40:1 max to min
    [[nodiscard]] bool rettungswegOk() const;
    // EN 1838: at least 0.5 lx everywhere on the area's floor and no more than 40:1
    [[nodiscard]] bool antipanikOk() const;
    [[nodiscard]] bool erfuellt() const { return rettungswegOk() && antipanikOk(); }
};

struct NotbeleuchtungEingaben
{
    double lichtstromLm = 0;
    double montagehoeheM = 0;
    double wegBreiteM = 0;
    double wegLaengeM = 0;
    double flaecheM2 = 0;
};

// A quick point-source check of emergency lighting without reflections.
namespace NotbeleuchtungCheckLogik {

inline constexpr double rettungswegMinLux = 1.0;
inline constexpr double antipanikMinLux = 0.5;
inline constexpr double hoechstesVerhaeltnis = 40;

[[nodiscard]] int rettungswegAnzahl(double montagehoeheM, double laengeM);
[[nodiscard]] int antipanikAnzahl(double montagehoeheM, double flaecheM2);
[[nodiscard]] double antipanikLux(double lichtstromLm, double montagehoeheM, double flaecheM2);
// Horizontal illuminance at a floor point `horizontalM` away from a luminaire at `hoeheM`.
[[nodiscard]] double punktLux(double lichtstromLm, double hoeheM, double horizontalM);
// The texts as typed: nothing unless every one is a number greater than 0.
[[nodiscard]] std::optional<NotbeleuchtungEingaben> eingabenAus(const QString &lichtstrom,
                                                                const QString &hoehe,
                                                                const QString &breite,
                                                                const QString &laenge,
                                                                const QString &flaeche);
[[nodiscard]] NotbeleuchtungErgebnis berechne(const NotbeleuchtungEingaben &e);

} // namespace NotbeleuchtungCheckLogik
