#pragma once

#include "kern/json/Json.h"
#include "kern/json/Rest.h"
#include "models/projekt/HintergrundBildModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/RettungswegModel.h"
#include "models/projekt/WandModel.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// One storey of a building: rooms, walls derived from them, escape routes, a background plan
// and the elements that belong to no single room (held as their stored JSON lists). Room, hull
// and zone outlines are in drawing units (`pixelProMeter` per metre); walls and elements in
// metres. Reading a floor regenerates its walls and opening links from the rooms.
struct EtageModel
{
    QString id;
    QString parentId;
    QString bezeichnung;
    double deckenhoehe = 0;
    int etageNummer = 0;
    QString beschreibung;
    QList<RaumModel> raeume;
    QList<RettungswegModel> rettungswege;
    double pixelProMeter = 50;
    double nordwinkelGrad = 0;
    json::Json unterverteilungen = json::Json::array();
    json::Json heizkreisverteiler = json::Json::array();
    json::Json kabelstraenge = json::Json::array();
    json::Json bemassungen = json::Json::array();
    json::Json aussenHuelle = json::Json::array();
    QList<WandModel> waende;
    std::optional<HintergrundBildModel> hintergrundBild;
    json::Json treppen = json::Json::array();
    json::Json aufzuege = json::Json::array();
    json::Json gelaender = json::Json::array();
    json::Json stuetzen = json::Json::array();
    json::Json schornsteine = json::Json::array();
    json::Json schaechte = json::Json::array();
    json::Json moebel = json::Json::array();
    json::Json sanitaer = json::Json::array();
    json::Json lueftungsAnlagen = json::Json::array();
    json::Json brandwaende = json::Json::array();
    json::Json brandschutzSymbole = json::Json::array();
    json::Json textAnnotationen = json::Json::array();
    json::Json pfeilLinien = json::Json::array();
    // "wandaussen:<hull id>:<edge>" or "wandinnen:<room id>:<edge>" to a material id
    QMap<QString, QString> wandKantenMaterial;
    std::optional<QString> aussenwandBauteilId;
    std::optional<QString> dachBauteilId;
    std::optional<QString> bodenBauteilId;
    std::optional<json::Json> fensterGlastyp;
    json::Rest extras;

    bool operator==(const EtageModel &) const = default;
};

const json::Schema<EtageModel> &jsonSchema(const EtageModel *);

// The floor's own hull, or the fallback (the building's outline) when it has none.
[[nodiscard]] json::Json effektiveAussenHuelle(const EtageModel &etage, const json::Json &fallback);
