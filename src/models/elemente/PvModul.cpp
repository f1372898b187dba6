#include "models/elemente/PvModul.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<PvModulTyp> &namensTabelle(PvModulTyp)
{
    static const NamensTabelle<PvModulTyp> t {
        {PvModulTyp::monokristallin, u"monokristallin"_s},
        {PvModulTyp::polykristallin, u"polykristallin"_s},
        {PvModulTyp::duennschicht, u"duennschicht"_s},
        {PvModulTyp::halbzellen, u"halbzellen"_s},
        {PvModulTyp::bifazial, u"bifazial"_s},
    };
    return t;
}

QString PvModul::anzeige() const
{
    return hersteller + u' ' + modellbezeichnung + u" ("_s + QString::number(pNennWp) + u" Wp)"_s;
}

const json::Schema<PvModul> &jsonSchema(const PvModul *)
{
    static const json::Schema<PvModul> s = [] {
        using M = PvModul;
        json::Schema<M> s;
        s.feld("id", &M::id).standardAus(elemente::neueId<M>);
        s.feld("hersteller", &M::hersteller).pflicht();
        s.feld("modellbezeichnung", &M::modellbezeichnung).pflicht();
        s.feld("typ", &M::typ).unbekannt(PvModulTyp::monokristallin);
        s.feld("pNennWp", &M::pNennWp).pflicht().nurGanzzahl();
        s.feld("breiteMm", &M::breiteMm).pflicht().nurGanzzahl();
        s.feld("hoeheMm", &M::hoeheMm).pflicht().nurGanzzahl();
        s.feld("wirkungsgrad", &M::wirkungsgrad);
        s.feld("tempKoeff", &M::temperaturKoeffizientProzentProK);
        s.feld("uOcV", &M::uOcV);
        s.feld("iScA", &M::iScA);
        s.extras(&M::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(PvModulTyp typ)
{
    switch (typ) {
    case PvModulTyp::monokristallin:
        return u"Monokristallin"_s;
    case PvModulTyp::polykristallin:
        return u"Polykristallin"_s;
    case PvModulTyp::duennschicht:
        return u"Dünnschicht"_s;
    case PvModulTyp::halbzellen:
        return u"Halbzellen"_s;
    case PvModulTyp::bifazial:
        return u"Bifazial"_s;
    }
    return {};
}

} // namespace elemente
