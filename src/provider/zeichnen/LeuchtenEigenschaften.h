#pragma once

#include "models/leuchte/LeuchteEnums.h"

#include <QString>

#include <functional>
#include <optional>

class ZeichenZustandNotifier;
struct LeuchtenInstanz;

// Properties of one placement from the luminaire panels: height, angles, cross orientation,
// mounting kind. They are not undo steps; each reaches the project as a change of the placement.
class LeuchtenEigenschaften
{
public:
    explicit LeuchtenEigenschaften(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    void leuchteMontagehoeheSetzen(const QString &raumId, const QString &leuchteId, double hoeheM);
    // An angle not given stays; angles are kept as given.
    void leuchtenInstanzDrehungSetzen(const QString &leuchteId,
                                      std::optional<double> rotationZ,
                                      std::optional<double> neigungTilt,
                                      std::optional<double> eigendrehungGrad);
    void leuchteQuerAusrichtenToggle(const QString &raumId, const QString &leuchteId);
    // Limited to 0 … 5 m.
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
