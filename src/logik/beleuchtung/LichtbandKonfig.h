#pragma once

#include "models/leuchte/LeuchteEnums.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

struct LeuchteModel;
struct LeuchtenInstanz;

// The choices of the light-band dialog apart from its widgets: where it starts, how its
// steppers move, and the texts of its accessory and DALI rows.
namespace lichtband {

struct Einstellungen
{
    LichtbandMontageArt montageArt = LichtbandMontageArt::decke;
    bool laengs = true;
    // none: the calculation chooses the number of rows
    std::optional<int> zuege;
    QList<int> muster {1};
    double abhaengeHoeheM = 0;

    bool operator==(const Einstellungen &) const = default;
};

// What the caller hands in: a band being reconfigured brings its own values.
struct Start
{
    std::optional<int> zuege;
    std::optional<bool> laengs;
    QList<int> muster {1};
};

// A band laid out before, read back into the dialog's terms so that it opens on the band as it
// stands: along x unless its luminaires are turned across, the rows by their coordinate to 5 cm,
// and the shortest period of the first row's modules. The modules lie centred on the room's
// extent (`umrissM` in metres); a luminaire counts for the module its centre lies in, one
// outside every module for none. `modulLaengeM` not above 0 means 1.5 m modules.
[[nodiscard]] Start bandLesen(const QList<LeuchtenInstanz> &mitglieder,
                              const QList<QPointF> &umrissM,
                              double modulLaengeM);

inline constexpr double hoeheMin = 1.5;
inline constexpr double hoeheMax = 12.0;
inline constexpr double abhaengeMin = 1.0;
inline constexpr int zuegeMax = 50;

// The settings last confirmed for a luminaire type win over the caller's; nothing is stored
// beyond the running application.
[[nodiscard]] Einstellungen startEinstellungen(double deckenhoeheM,
                                               const std::optional<Einstellungen> &erinnert,
                                               const Start &start);
// On the ceiling: the ceiling height within 1.5..12 m; suspended: the suspension height.
[[nodiscard]] double montagehoehe(const Einstellungen &e, double deckenhoeheM);
// One 0.1 m step of the suspension height, kept between 1.0 m and 0.1 m under the ceiling;
// under a ceiling lower than 1.1 m it stays at 1.0 m.
[[nodiscard]] double abhaengeSchritt(double hoeheM, int schritt, double deckenhoeheM);
// One step of the number of rows from the chosen or else the calculated number, 1..50.
[[nodiscard]] int zuegeSchritt(std::optional<int> gewaehlt, int berechnet, int schritt);

// The length of a module: the luminaire's length, else its width, within 0.1..99 m.
[[nodiscard]] double segmentLaengeM(const LeuchteModel &leuchte);
// From 1 m: metres with up to three decimals ("4.5 m", "3.07 m"); shorter: whole millimetres.
[[nodiscard]] QString schienenLaenge(double laengeM);
[[nodiscard]] QString systemName(Schienensystem system);
// Suspension points of one row, at most 1.5 m apart, both ends included.
[[nodiscard]] int abhaengepunkteJeZug(double zuglaengeM);

struct DaliHinweis
{
    enum class Art { warnung, passt, info };
    QString text;
    Art art = Art::warnung;
};
// Only DALI luminaires get a note on the rail's conductors.
[[nodiscard]] std::optional<DaliHinweis> daliHinweis(DimmTyp dimm,
                                                     std::optional<Schienensystem> system);

// The settings last confirmed per luminaire type while the application runs.
[[nodiscard]] QHash<QString, Einstellungen> &erinnerung();

} // namespace lichtband
