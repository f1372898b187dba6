#pragma once

#include "kern/NamensTabelle.h"
#include "kern/json/Json.h"
#include "kern/json/Rest.h"
#include "models/elemente/GebaeudeEnums.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/PlanungsEnums.h"

#include <QList>
#include <QString>

#include <optional>

enum class GebaeudeNutzungstyp { efh, mfhWohnung, buero, gewerbe, industrie, sonderbau };

[[nodiscard]] const NamensTabelle<GebaeudeNutzungstyp> &namensTabelle(GebaeudeNutzungstyp);
[[nodiscard]] QString gebaeudeNutzungstypBezeichnung(GebaeudeNutzungstyp typ);

// A building on a site: its floors and outline and the settings its planning tools share (use,
// DALI topology, KNX hardware, house connection, meter cabinet, roof, fire protection). Records
// of other areas are held as their stored JSON.
struct GebaeudeModel
{
    QString id;
    QString parentId;
    QString bezeichnung;
    std::optional<GebaeudeNutzungstyp> nutzungstyp;
    std::optional<int> baujahr;
    QString beschreibung;
    QList<EtageModel> etagen;
    // drawing units
    json::Json gebaeudePolygone = json::Json::array();
    double gelaendeversatzM = 0;
    std::optional<DaliTopologie> daliTopologie;
    std::optional<QString> knxDaliGatewayId;
    // an "other" gateway brings its own DALI bus supply
    bool sonstigesGatewayHatPsu = false;
    std::optional<QString> knxSchaltaktorId;
    std::optional<QString> knxJalousieaktorId;
    std::optional<QString> knxPsuId;
    std::optional<QString> knxWetterstationId;
    bool knxWetterstation = false;
    std::optional<json::Json> hakKonfiguration;
    json::Json zaehlerKastBesteckung = json::Json::array();
    std::optional<json::Json> dach;
    bool hatBrennbareKonstruktion = false;
    bool istBarrierefrei = false;
    std::optional<GebaeudeSonderbauTyp> sonderbauTyp;
    std::optional<json::Json> dachfensterGlastyp;
    json::Json stuetzen = json::Json::array();
    json::Rest extras;

    bool operator==(const GebaeudeModel &) const = default;
};

const json::Schema<GebaeudeModel> &jsonSchema(const GebaeudeModel *);

namespace projekt {
// Earlier versions kept site and building outlines on the floors: the first non-empty list
// under `schluessel` among the given stored floors, or none.
[[nodiscard]] std::optional<json::Json> polygoneAusEtagen(const json::Json &etagen,
                                                          const char *schluessel);
} // namespace projekt
