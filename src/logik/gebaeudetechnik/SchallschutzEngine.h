#pragma once

#include "models/elemente/SchallschutzErgebnis.h"
#include "models/elemente/TrennbauteilSchallschutz.h"

#include <QList>
#include <QString>

#include <optional>

struct ProjektModel;

// The separating components of a project against the level it has to meet: the minimum of
// DIN 4109-1 or a sound protection level of VDI 4100. Pure; never fails.
class SchallschutzEngine
{
public:
    [[nodiscard]] static SchallschutzErgebnis bewerteProjekt(const ProjektModel &projekt);
    // Four components of a block of flats, each just at the minimum of DIN 4109-1, with new ids.
    [[nodiscard]] static QList<TrennbauteilSchallschutz> defaultBauteileWohnungsbau();
    // The stored name read as a level; none or a name that is no level is the legal minimum.
    [[nodiscard]] static SchallschutzStufe stufeVon(const std::optional<QString> &name);
};
