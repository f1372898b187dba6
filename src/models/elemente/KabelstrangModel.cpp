#include "models/elemente/KabelstrangModel.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<KabelstrangTyp> &namensTabelle(KabelstrangTyp)
{
    static const NamensTabelle<KabelstrangTyp> t {
        {KabelstrangTyp::putz, u"putz"_s},
        {KabelstrangTyp::kabelkanal, u"kabelkanal"_s},
        {KabelstrangTyp::kabelpritschen, u"kabelpritschen"_s},
        {KabelstrangTyp::leerrohr, u"leerrohr"_s},
    };
    return t;
}

const json::Schema<KabelstrangModel> &jsonSchema(const KabelstrangModel *)
{
    static const json::Schema<KabelstrangModel> s = [] {
        using K = KabelstrangModel;
        json::Schema<K> s;
        s.feld("id", &K::id).pflicht();
        s.feld("parentId", &K::parentId).pflicht();
        s.feld("bezeichnung", &K::bezeichnung).pflicht();
        s.feld("aeste", &K::aeste);
        s.feld("typ", &K::typ).unbekannt(std::nullopt).nurWennVorhanden();
        s.extras(&K::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(KabelstrangTyp typ)
{
    switch (typ) {
    case KabelstrangTyp::putz:
        return u"Unter Putz"_s;
    case KabelstrangTyp::kabelkanal:
        return u"Kabelkanal"_s;
    case KabelstrangTyp::kabelpritschen:
        return u"Kabelpritschen"_s;
    case KabelstrangTyp::leerrohr:
        return u"Leerrohr"_s;
    }
    return {};
}

} // namespace elemente
