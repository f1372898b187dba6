#pragma once

#include "models/projekt/PlanungsEnums.h"

#include <QList>
#include <QString>

#include <optional>

// The stand-alone DALI controllers a DALI room without KNX can get: display name, price hint and
// how many luminaires one unit serves.
namespace knx {

[[nodiscard]] QString controllerName(DaliControllerTyp typ);
[[nodiscard]] QString controllerPreis(DaliControllerTyp typ);
// none where the maker states no limit
[[nodiscard]] std::optional<int> controllerMaxLeuchten(DaliControllerTyp typ);
// the twelve offered with details on, in their order; never `keiner`
[[nodiscard]] const QList<DaliControllerTyp> &controllerAuswahl();
inline constexpr DaliControllerTyp empfohlenerController = DaliControllerTyp::ledvanceDaliPcu;
// The type of a stored name; `sonst` for none or a name no type has.
[[nodiscard]] DaliControllerTyp controllerVonName(const std::optional<QString> &name,
                                                  DaliControllerTyp sonst);

struct KapazitaetsHinweis
{
    // empty when nothing needs saying
    QString text;
    bool warnung = false;

    bool operator==(const KapazitaetsHinweis &) const = default;
};
// What the chosen controller means for n general luminaires.
[[nodiscard]] KapazitaetsHinweis kapazitaet(DaliControllerTyp typ, int leuchten);

} // namespace knx
