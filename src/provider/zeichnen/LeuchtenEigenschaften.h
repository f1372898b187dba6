#pragma once

#include "logik/projektseiten/GebaeudeAnlage.h"
#include "models/leuchte/LeuchteEnums.h"

#include <QString>

#include <functional>
#include <optional>

class ZeichenZustandNotifier;
struct LeuchtenInstanz;
struct ZeichenZustand;

// A mounting height kept inside the room: from the floor up to its ceiling (a room of unknown
// height: up to 5 m). A luminaire above the ceiling would light the room through it.
[[nodiscard]] double montagehoeheImRaum(double hoeheM, double raumHoeheM);
// The ceiling height of a room as the canvas holds it, 0 when it does not know the room.
[[nodiscard]] double raumHoeheImZustand(const ZeichenZustand &z, const QString &raumId);
// The highest mounting height a room takes: its ceiling, or 5 m for a room of unknown height.
[[nodiscard]] double hoechsteMontagehoehe(double raumHoeheM);

// The lowest height the panel takes, for a luminaire and a group alike: lower is a typing slip,
// not a mounting. A project file read in is brought to it as well.
inline constexpr double kleinsteMontagehoeheM = projektseiten::kleinsteMontagehoeheM;

// Properties of one placement from the luminaire panels: height, angles, cross orientation,
// mounting kind. Each reaches the project as a change of the placement; an angle typed in the
// panel is an undo step, as turning by the handle is.
class LeuchtenEigenschaften
{
public:
    explicit LeuchtenEigenschaften(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // Heights are kept inside the room (montagehoeheImRaum).
    void leuchteMontagehoeheSetzen(const QString &raumId, const QString &leuchteId, double hoeheM);
    // An angle not given stays; angles are kept as given.
    void leuchtenInstanzDrehungSetzen(const QString &leuchteId,
                                      std::optional<double> rotationZ,
                                      std::optional<double> neigungTilt,
                                      std::optional<double> eigendrehungGrad);
    // One of the three angles (`feld`: rotationZ, neigungTilt or eigendrehungGrad) as one undo
    // step; nothing when the placement already has that angle or is not in the drawing.
    void
    winkelAlsSchrittSetzen(const QString &leuchteId, double LeuchtenInstanz::*feld, double grad);
    void leuchteQuerAusrichtenToggle(const QString &raumId, const QString &leuchteId);
    // Limited to the floor and ceiling of the placement's room, 0 … 5 m without a room.
    void leuchtenHoeheSetzen(const QString &leuchteId, double hoeheM);
    void montageArtSetzen(const QString &leuchteId, std::optional<MontageArt> art);

    // Every placement of the id, in the room given or in every room, in the state and the
    // project.
    void aendereLeuchte(const std::optional<QString> &raumId,
                        const QString &leuchteId,
                        const std::function<void(LeuchtenInstanz &)> &aenderung);

private:
    ZeichenZustandNotifier &m_n;
};
