#pragma once

#include "kern/json/Json.h"
#include "kern/json/Rest.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/Brandwand.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/KabelstrangModel.h"
#include "models/elemente/LueftungsAnlage.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TextAnnotationInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/projekt/HintergrundBildModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/RettungswegModel.h"
#include "models/projekt/WandModel.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

#include <optional>

namespace projekt {
// Drawing units per metre of a floor that states none.
constexpr double standardPixelProMeter = 50;
} // namespace projekt

// One storey of a building: rooms, walls derived from them, escape routes, a background plan
// and the elements that belong to no single room. Room, hull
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
    double pixelProMeter = projekt::standardPixelProMeter;
    double nordwinkelGrad = 0;
    QList<UnterverteilungInstanz> unterverteilungen;
    QList<HeizkreisverteilerInstanz> heizkreisverteiler;
    QList<KabelstrangModel> kabelstraenge;
    QList<BemassungInstanz> bemassungen;
    QList<CanvasPolygon> aussenHuelle;
    QList<WandModel> waende;
    std::optional<HintergrundBildModel> hintergrundBild;
    QList<TreppeInstanz> treppen;
    QList<AufzugInstanz> aufzuege;
    QList<GelaenderInstanz> gelaender;
    QList<StuetzeInstanz> stuetzen;
    QList<SchornsteinInstanz> schornsteine;
    QList<SchachtInstanz> schaechte;
    QList<MoebelInstanz> moebel;
    QList<SanitaerInstanz> sanitaer;
    QList<LueftungsAnlage> lueftungsAnlagen;
    QList<Brandwand> brandwaende;
    QList<BrandschutzSymbolInstanz> brandschutzSymbole;
    QList<TextAnnotationInstanz> textAnnotationen;
    QList<PfeilLinieInstanz> pfeilLinien;
    // where the floor's escape plan hangs, in metres: its "you are here" mark
    std::optional<QPointF> standortM;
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
[[nodiscard]] QList<CanvasPolygon> effektiveAussenHuelle(const EtageModel &etage,
                                                         const QList<CanvasPolygon> &fallback);
