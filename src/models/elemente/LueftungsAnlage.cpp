#include "models/elemente/LueftungsAnlage.h"

#include "models/elemente/ElementJson.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr double wrgZentral = 0.85;
constexpr double wrgDezentral = 0.7;
} // namespace

const NamensTabelle<LueftungsAnlagenTyp> &namensTabelle(LueftungsAnlagenTyp)
{
    using T = LueftungsAnlagenTyp;
    static const NamensTabelle<T> t {
        {T::fensterlueftung, u"fensterlueftung"_s},
        {T::abluftanlage, u"abluftanlage"_s},
        {T::schachtlueftung, u"schachtlueftung"_s},
        {T::kwlZentral, u"kwlZentral"_s},
        {T::kwlDezentral, u"kwlDezentral"_s},
        {T::zuluftanlage, u"zuluftanlage"_s},
    };
    return t;
}

LueftungsAnlage LueftungsAnlage::neu(LueftungsAnlagenTyp typ)
{
    LueftungsAnlage a;
    a.typ = typ;
    a.wrgWirkungsgrad = elemente::standardWrgWirkungsgrad(typ);
    return a;
}

const json::Schema<LueftungsAnlage> &jsonSchema(const LueftungsAnlage *)
{
    static const json::Schema<LueftungsAnlage> s = [] {
        using A = LueftungsAnlage;
        json::Schema<A> s;
        s.feld("id", &A::id).standardAus(elemente::neueId<A>);
        s.feld("bezeichnung", &A::bezeichnung).nurWennVorhanden();
        s.feld("typ", &A::typ).unbekannt(LueftungsAnlagenTyp::kwlZentral);
        s.feld<std::optional<QPointF>, json::Optional<QPointF, json::PunktXY>>("standortM",
                                                                               &A::standortM)
            .nurWennVorhanden();
        s.feld("volumenstromNennMpH", &A::volumenstromNennMpH);
        s.feld("wrgWirkungsgrad", &A::wrgWirkungsgrad).standardAus([](const A &a) {
            return elemente::standardWrgWirkungsgrad(a.typ);
        });
        s.feld("pSpezWattProMpH", &A::pSpezWattProMpH).nurWennAnders();
        s.feld("versorgteRaumIds", &A::versorgteRaumIds).nurWennAnders();
        s.feld("sommerBypass", &A::sommerBypass).nurWennAnders();
        s.feld("herstellerBezeichnung", &A::herstellerBezeichnung).nurWennVorhanden();
        s.extras(&A::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(LueftungsAnlagenTyp typ)
{
    switch (typ) {
    case LueftungsAnlagenTyp::fensterlueftung:
        return u"Fensterlüftung (frei)"_s;
    case LueftungsAnlagenTyp::abluftanlage:
        return u"Reine Abluftanlage"_s;
    case LueftungsAnlagenTyp::schachtlueftung:
        return u"Schachtlüftung"_s;
    case LueftungsAnlagenTyp::kwlZentral:
        return u"KWL zentral"_s;
    case LueftungsAnlagenTyp::kwlDezentral:
        return u"KWL dezentral"_s;
    case LueftungsAnlagenTyp::zuluftanlage:
        return u"Zuluftanlage"_s;
    }
    return {};
}

bool hatWaermerueckgewinnung(LueftungsAnlagenTyp typ)
{
    return typ == LueftungsAnlagenTyp::kwlZentral || typ == LueftungsAnlagenTyp::kwlDezentral;
}

double standardWrgWirkungsgrad(LueftungsAnlagenTyp typ)
{
    switch (typ) {
    case LueftungsAnlagenTyp::kwlZentral:
        return wrgZentral;
    case LueftungsAnlagenTyp::kwlDezentral:
        return wrgDezentral;
    default:
        return 0;
    }
}

QString wrgBeschreibung(const LueftungsAnlage &anlage)
{
    if (!hatWaermerueckgewinnung(anlage.typ))
        return u"keine WRG"_s;
    return u"WRG η="_s + QString::number(std::llround(anlage.wrgWirkungsgrad * 100)) + u" %"_s;
}

} // namespace elemente
