#include "models/elemente/AufzugInstanz.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<AufzugTyp> &namensTabelle(AufzugTyp)
{
    static const NamensTabelle<AufzugTyp> t {
        {AufzugTyp::seilaufzug, u"seilaufzug"_s},
        {AufzugTyp::hydraulik, u"hydraulik"_s},
        {AufzugTyp::mrl, u"mrl"_s},
        {AufzugTyp::plattformlift, u"plattformlift"_s},
        {AufzugTyp::lasten, u"lasten"_s},
    };
    return t;
}

const json::Schema<AufzugInstanz> &jsonSchema(const AufzugInstanz *)
{
    static const json::Schema<AufzugInstanz> s = [] {
        using A = AufzugInstanz;
        json::Schema<A> s;
        s.feld("id", &A::id).standardAus(elemente::neueId<A>);
        s.feld("bezeichnung", &A::bezeichnung).nurWennVorhanden();
        s.feld<QList<QPointF>, json::Liste<json::PunktXY>>("schachtPolygon", &A::schachtPolygon);
        s.feld("typ", &A::typ).unbekannt(AufzugTyp::mrl).nurWennAnders();
        s.feld("anzahlHaltestellen", &A::anzahlHaltestellen).nurGanzzahl();
        s.feld("nutzlastKg", &A::nutzlastKg).nurGanzzahl();
        s.feld("fahrgeschwindigkeitMps", &A::fahrgeschwindigkeitMps);
        s.feld("tuerKanteIndex", &A::tuerKanteIndex).nurGanzzahl().nurWennVorhanden();
        s.feld("barrierefrei", &A::barrierefrei).nurWennAnders();
        s.feld("hoeheM", &A::hoeheM).nurWennVorhanden();
        s.extras(&A::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(AufzugTyp typ)
{
    switch (typ) {
    case AufzugTyp::seilaufzug:
        return u"Seilaufzug"_s;
    case AufzugTyp::hydraulik:
        return u"Hydraulik"_s;
    case AufzugTyp::mrl:
        return u"Maschinenraumlos"_s;
    case AufzugTyp::plattformlift:
        return u"Plattformlift"_s;
    case AufzugTyp::lasten:
        return u"Lastenaufzug"_s;
    }
    return {};
}

} // namespace elemente
