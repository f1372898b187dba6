#include "models/projekt/WandModel.h"

#include "kern/json/Punkte.h"
#include "models/projekt/JsonArten.h"

#include <QLineF>

using namespace Qt::StringLiterals;

const NamensTabelle<WandTyp> &namensTabelle(WandTyp)
{
    static const NamensTabelle<WandTyp> t {
        {WandTyp::aussen, u"aussen"_s},
        {WandTyp::innen, u"innen"_s},
        {WandTyp::trennwand, u"trennwand"_s},
        {WandTyp::bruestung, u"bruestung"_s},
    };
    return t;
}

const NamensTabelle<WandMaterial> &namensTabelle(WandMaterial)
{
    static const NamensTabelle<WandMaterial> t {
        {WandMaterial::ziegel, u"ziegel"_s},
        {WandMaterial::beton, u"beton"_s},
        {WandMaterial::kalksandstein, u"kalksandstein"_s},
        {WandMaterial::porenbeton, u"porenbeton"_s},
        {WandMaterial::holzstaender, u"holzstaender"_s},
        {WandMaterial::leichtbau, u"leichtbau"_s},
        {WandMaterial::andere, u"andere"_s},
    };
    return t;
}

double standardDickeM(WandMaterial material)
{
    switch (material) {
    case WandMaterial::ziegel:
    case WandMaterial::porenbeton:
        return 0.24;
    case WandMaterial::beton:
    case WandMaterial::andere:
        return 0.2;
    case WandMaterial::kalksandstein:
        return 0.175;
    case WandMaterial::holzstaender:
        return 0.14;
    case WandMaterial::leichtbau:
        return 0.1;
    }
    return 0.24;
}

double standardReflexionsgrad(WandMaterial material)
{
    switch (material) {
    case WandMaterial::ziegel:
    case WandMaterial::andere:
        return 0.5;
    case WandMaterial::beton:
        return 0.3;
    case WandMaterial::kalksandstein:
    case WandMaterial::holzstaender:
        return 0.55;
    case WandMaterial::porenbeton:
        return 0.65;
    case WandMaterial::leichtbau:
        return 0.7;
    }
    return 0.5;
}

namespace {

// The stored material, read ahead of its key: thickness and reflectance come first in the key
// order but fall back to the material's values.
WandMaterial materialVorab(const json::Json &objekt, const json::LeseKontext &k)
{
    const auto it = objekt.find("material");
    if (it == objekt.end() || it->is_null())
        return WandMaterial::ziegel;
    return namensTabelle(WandMaterial {})
        .aus(json::detail::leseName(*it, k.feld("material")), WandMaterial::ziegel);
}

// A real whose missing value follows the material.
void materialZahl(json::Schema<WandModel> &s,
                  const char *schluessel,
                  double WandModel::*member,
                  double (*standard)(WandMaterial))
{
    const std::string name = schluessel;
    s.eigen(
        {name},
        [name, member, standard](WandModel &w, const json::Json &o, const json::LeseKontext &k) {
            const auto it = o.find(name);
            w.*member = it == o.end() ? standard(materialVorab(o, k))
                                      : json::Art<double>::lese(*it, k.feld(name));
        },
        [name, member](const WandModel &w, json::Json &o) {
            o[name] = json::Art<double>::schreibe(w.*member);
        });
}

void punkt(json::Schema<WandModel> &s, const char *x, const char *y, QPointF WandModel::*member)
{
    const std::string sx = x;
    const std::string sy = y;
    s.eigen(
        {sx, sy},
        [sx, sy, member](WandModel &w, const json::Json &o, const json::LeseKontext &k) {
            const auto zahl = [&](const std::string &name) {
                const auto it = o.find(name);
                if (it == o.end())
                    k.feld(name).fehler(u"Pflichtfeld fehlt"_s);
                return json::Art<double>::lese(*it, k.feld(name));
            };
            w.*member = QPointF(zahl(sx), zahl(sy));
        },
        [sx, sy, member](const WandModel &w, json::Json &o) {
            o[sx] = json::Art<double>::schreibe((w.*member).x());
            o[sy] = json::Art<double>::schreibe((w.*member).y());
        });
}

} // namespace

const json::Schema<WandModel> &jsonSchema(const WandModel *)
{
    static const json::Schema<WandModel> s = [] {
        json::Schema<WandModel> s;
        s.feld("id", &WandModel::id).pflicht();
        s.feld("parentId", &WandModel::parentId).pflicht();
        s.feld("bezeichnung", &WandModel::bezeichnung).nurWennAnders();
        punkt(s, "startX", "startY", &WandModel::start);
        punkt(s, "endX", "endY", &WandModel::end);
        materialZahl(s, "dickeM", &WandModel::dickeM, standardDickeM);
        s.feld<std::optional<double>, json::Optional<double>>("hoeheM", &WandModel::hoeheM)
            .nurWennVorhanden();
        s.feld("sockelhoeheM", &WandModel::sockelhoeheM).nullIstNaN().nurWennAnders();
        s.feld("typ", &WandModel::typ).unbekannt(WandTyp::aussen);
        s.feld("material", &WandModel::material).unbekannt(WandMaterial::ziegel);
        materialZahl(s, "reflexionsgrad", &WandModel::reflexionsgrad, standardReflexionsgrad);
        s.feld("materialId", &WandModel::materialId).nurWennVorhanden();
        s.feld("materialIdSeite2", &WandModel::materialIdSeite2).nurWennVorhanden();
        s.feld("raumIds", &WandModel::raumIds);
        s.feld("oeffnungenIds", &WandModel::oeffnungenIds).nurWennAnders();
        s.feld("ifcGuid", &WandModel::ifcGuid).nurWennVorhanden();
        s.extras(&WandModel::extras);
        return s;
    }();
    return s;
}

double laengeM(const WandModel &wand)
{
    return QLineF(wand.start, wand.end).length();
}

bool istAussenwand(const WandModel &wand)
{
    return wand.typ == WandTyp::aussen || (wand.raumIds.size() < 2 && wand.typ != WandTyp::innen);
}

bool istInnenwand(const WandModel &wand)
{
    return wand.typ == WandTyp::innen || wand.typ == WandTyp::trennwand
        || wand.typ == WandTyp::bruestung
        || (wand.raumIds.size() >= 2 && wand.typ != WandTyp::aussen);
}
