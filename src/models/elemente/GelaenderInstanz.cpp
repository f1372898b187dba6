#include "models/elemente/GelaenderInstanz.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<GelaenderTyp> &namensTabelle(GelaenderTyp)
{
    static const NamensTabelle<GelaenderTyp> t {
        {GelaenderTyp::bruestung, u"bruestung"_s},
        {GelaenderTyp::stabwerk, u"stabwerk"_s},
        {GelaenderTyp::glasgelaender, u"glasgelaender"_s},
        {GelaenderTyp::seilgelaender, u"seilgelaender"_s},
        {GelaenderTyp::handlauf, u"handlauf"_s},
    };
    return t;
}

const json::Schema<GelaenderInstanz> &jsonSchema(const GelaenderInstanz *)
{
    static const json::Schema<GelaenderInstanz> s = [] {
        using G = GelaenderInstanz;
        json::Schema<G> s;
        s.feld("id", &G::id).standardAus(elemente::neueId<G>);
        s.feld("bezeichnung", &G::bezeichnung).nurWennVorhanden();
        s.feld<QList<QPointF>, json::Liste<json::PunktXY>>("punkteM", &G::punkteM);
        s.feld("typ", &G::typ).unbekannt(GelaenderTyp::stabwerk).nurWennAnders();
        s.feld("hoeheM", &G::hoeheM);
        s.feld("materialId", &G::materialId).nurWennVorhanden();
        s.feld("stababstandM", &G::stababstandM).nurWennAnders();
        s.extras(&G::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(GelaenderTyp typ)
{
    switch (typ) {
    case GelaenderTyp::bruestung:
        return u"Brüstung"_s;
    case GelaenderTyp::stabwerk:
        return u"Stabwerk"_s;
    case GelaenderTyp::glasgelaender:
        return u"Glasgeländer"_s;
    case GelaenderTyp::seilgelaender:
        return u"Seilgeländer"_s;
    case GelaenderTyp::handlauf:
        return u"Handlauf"_s;
    }
    return {};
}

} // namespace elemente
