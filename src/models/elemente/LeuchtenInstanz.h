#pragma once

#include "kern/json/JsonFwd.h"
#include "kern/json/Rest.h"
#include "models/elemente/LeuchtenEnums.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace json {
template <typename R> class Schema;
struct LeseKontext;
} // namespace json

// One luminaire placed in a room or on a site: general lighting, an emergency luminaire or an
// exit sign, told apart by `kontext`. LED strips are rows of such placements marked as support
// points. The placement never makes its own id: whoever creates one supplies it.
struct LeuchtenInstanz
{
    QString id;
    QString leuchtenId;
    // metres in plan coordinates, y growing downwards
    QPointF position;
    double montagehoeheM = 0;
    double rotationZ = 0;
    double neigungTilt = 0;
    double eigendrehungGrad = 0;
    // 1 = full output; 0 or below leaves the placement out of the calculations
    double dimmlevel = 1;
    bool querAusgerichtet = false;
    std::optional<QString> gruppenId;
    std::optional<QString> lichtbandGruppenId;
    std::optional<LichtbandMontageArt> lichtbandMontageArt;
    bool istStripeStuetzstelle = false;
    LeuchtenKontext kontext = LeuchtenKontext::allgemein;
    std::optional<QString> rettungswegId;
    std::optional<RettungszeichenPiktogramm> piktogramm;
    double erkennungsweiteM = 20;
    std::optional<RzlBetriebsdauer> betriebsdauer;
    // overrides the mounting kind of the luminaire type (recessed or surface exit signs)
    std::optional<MontageArt> montageArtInstanz;
    json::Rest extras;

    // Height of an exit sign's pictogram panel in metres.
    [[nodiscard]] double hoeheM() const;

    // Readers of the older floor layout, where exit signs sat in the floor's own list and
    // emergency luminaires inside its escape routes. The next save writes the current form.
    [[nodiscard]] static LeuchtenInstanz ausRettungszeichenMap(const json::Json &j);
    [[nodiscard]] static LeuchtenInstanz ausNotleuchteMap(const json::Json &j,
                                                          const QString &rettungswegId);
    // The same with the JSON path of the entry, for errors.
    [[nodiscard]] static LeuchtenInstanz ausRettungszeichenMap(const json::Json &j,
                                                               const json::LeseKontext &k);
    [[nodiscard]] static LeuchtenInstanz
    ausNotleuchteMap(const json::Json &j, const QString &rettungswegId, const json::LeseKontext &k);

    bool operator==(const LeuchtenInstanz &) const = default;
};

const json::Schema<LeuchtenInstanz> &jsonSchema(const LeuchtenInstanz *);
