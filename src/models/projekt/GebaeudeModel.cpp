#include "models/projekt/GebaeudeModel.h"

#include "kern/EnumTabelle.h"
#include "kern/json/Punkte.h"
#include "models/projekt/JsonArten.h"

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<GebaeudeNutzungstyp> &tabelle(GebaeudeNutzungstyp)
{
    using T = GebaeudeNutzungstyp;
    static const EnumTabelle<T> t {
        {enumWert<T::efh>, u"Einfamilienhaus (EFH)"_s},
        {enumWert<T::mfhWohnung>, u"Mehrfamilienhaus / Wohnung"_s},
        {enumWert<T::buero>, u"Büro"_s},
        {enumWert<T::gewerbe>, u"Gewerbe / Einzelhandel"_s},
        {enumWert<T::industrie>, u"Industrie / Produktion"_s},
        {enumWert<T::sonderbau>, u"Sonderbau"_s},
    };
    return t;
}

} // namespace

const NamensTabelle<GebaeudeNutzungstyp> &namensTabelle(GebaeudeNutzungstyp wert)
{
    return tabelle(wert).namen();
}

QString gebaeudeNutzungstypBezeichnung(GebaeudeNutzungstyp typ)
{
    return tabelle(typ).bezeichnung(typ);
}

namespace projekt {

std::optional<json::Json> polygoneAusEtagen(const json::Json &etagen, const char *schluessel)
{
    if (!etagen.is_array())
        return std::nullopt;
    for (const json::Json &etage : etagen) {
        if (!etage.is_object())
            continue;
        const auto it = etage.find(schluessel);
        if (it != etage.end() && it->is_array() && !it->empty())
            return *it;
    }
    return std::nullopt;
}

} // namespace projekt

namespace {

using G = GebaeudeModel;

template <typename T>
void optionalesObjekt(json::Schema<G> &s, const char *schluessel, std::optional<T> G::*member)
{
    s.feld<std::optional<json::Json>, json::Optional<json::Json, json::Objekt>>(schluessel, member)
        .nurWennVorhanden();
}

void gebaeudePolygone(json::Schema<G> &s)
{
    s.eigen(
        {"gebaeudePolygone"},
        [](G &g, const json::Json &o, const json::LeseKontext &k) {
            const auto it = o.find("gebaeudePolygone");
            if (it != o.end()) {
                g.gebaeudePolygone = projekt::RohListe::lese(*it, k.feld("gebaeudePolygone"));
                return;
            }
            const auto etagen = o.find("etagen");
            if (etagen == o.end())
                return;
            if (auto alt = projekt::polygoneAusEtagen(*etagen, "gebaeudePolygone"))
                g.gebaeudePolygone = std::move(*alt);
        },
        [](const G &g, json::Json &o) {
            o["gebaeudePolygone"] = projekt::RohListe::schreibe(g.gebaeudePolygone);
        });
}

} // namespace

const json::Schema<GebaeudeModel> &jsonSchema(const GebaeudeModel *)
{
    static const json::Schema<G> s = [] {
        json::Schema<G> s;
        s.feld("id", &G::id).pflicht();
        s.feld("parentId", &G::parentId).pflicht();
        s.feld("bezeichnung", &G::bezeichnung).pflicht();
        s.feld<std::optional<GebaeudeNutzungstyp>, json::NameOderNichts<GebaeudeNutzungstyp>>(
             "nutzungstyp", &G::nutzungstyp)
            .nurWennVorhanden();
        s.feld("baujahr", &G::baujahr).nurGanzzahl();
        s.feld("beschreibung", &G::beschreibung);
        s.feld("etagen", &G::etagen).pflicht();
        gebaeudePolygone(s);
        s.feld("gelaendeversatzM", &G::gelaendeversatzM).nullIstNaN().nurWennAnders();
        s.feld<std::optional<DaliTopologie>, json::NameOderNichts<DaliTopologie>>("daliTopologie",
                                                                                  &G::daliTopologie)
            .nurWennVorhanden();
        s.feld("knxDaliGatewayId", &G::knxDaliGatewayId).nurWennVorhanden();
        s.feld("sonstigesGatewayHatPsu", &G::sonstigesGatewayHatPsu);
        s.feld("knxSchaltaktorId", &G::knxSchaltaktorId).nurWennVorhanden();
        s.feld("knxJalousieaktorId", &G::knxJalousieaktorId).nurWennVorhanden();
        s.feld("knxPsuId", &G::knxPsuId).nurWennVorhanden();
        s.feld("knxWetterstationId", &G::knxWetterstationId).nurWennVorhanden();
        s.feld("knxWetterstation", &G::knxWetterstation).nurWennWahr();
        optionalesObjekt(s, "hakKonfiguration", &G::hakKonfiguration);
        s.feld<json::Json, projekt::RohListe>("zaehlerKastBesteckung", &G::zaehlerKastBesteckung)
            .nurWennAnders();
        optionalesObjekt(s, "dach", &G::dach);
        s.feld("hatBrennbareKonstruktion", &G::hatBrennbareKonstruktion).nurWennWahr();
        s.feld("istBarrierefrei", &G::istBarrierefrei).nurWennWahr();
        s.feld<std::optional<GebaeudeSonderbauTyp>, json::NameOderNichts<GebaeudeSonderbauTyp>>(
             "sonderbauTyp", &G::sonderbauTyp)
            .nurWennVorhanden();
        optionalesObjekt(s, "dachfensterGlastyp", &G::dachfensterGlastyp);
        s.feld<json::Json, projekt::RohListe>("stuetzen", &G::stuetzen).nurWennAnders();
        s.extras(&G::extras);
        return s;
    }();
    return s;
}
