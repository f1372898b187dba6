#pragma once

#include "models/leuchte/LeuchteEnums.h"

#include <QList>
#include <QString>

#include <optional>

struct LeuchteModel;

// The search and chips of the luminaire page. Each group holds at most one value; an entry is
// listed when it passes every group that is set.
enum class FarbtemperaturFilter { warm, neutral, tageslicht, tunableWhite };
enum class UgrFilter { unter16, unter19, unter22, ab22 };

struct LeuchtenFilter
{
    // as typed: a trailing blank only finds texts that contain it
    QString suche;
    bool nurDimmbar = false;
    std::optional<FarbtemperaturFilter> farbtemperatur;
    std::optional<UgrFilter> ugr;
    std::optional<LeuchteForm> form;
    std::optional<MontageArt> montage;
    std::optional<Bauart> bauart;

    // A chip is set (the search text does not count): "Filter löschen" is offered.
    [[nodiscard]] bool chipGesetzt() const;
    // Clears the chips and keeps the search text.
    void chipsZuruecksetzen();

    bool operator==(const LeuchtenFilter &) const = default;
};

namespace leuchtenfilter {

// Colour temperatures below this are warm; from it to `neutralBisK` neutral; from
// `tageslichtAbK` daylight. The gap between neutral and daylight passes neither chip.
inline constexpr int warmUnterK = 3500;
inline constexpr int neutralBisK = 4500;
inline constexpr int tageslichtAbK = 5000;

[[nodiscard]] bool passtUgr(UgrFilter filter, std::optional<double> ugr);
// A tunable-white luminaire passes every colour-temperature chip.
[[nodiscard]] bool
passtFarbtemperatur(FarbtemperaturFilter filter, bool tunableWhite, std::optional<int> cctK);
// A luminaire passes when its maker, model or article number contains the search text,
// compared in lower case.
[[nodiscard]] bool passt(const LeuchtenFilter &filter, const LeuchteModel &leuchte);
// The passing luminaires in the list's order.
[[nodiscard]] QList<LeuchteModel> gefiltert(const LeuchtenFilter &filter,
                                            const QList<LeuchteModel> &liste);

} // namespace leuchtenfilter
