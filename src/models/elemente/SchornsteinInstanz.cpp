#include "models/elemente/SchornsteinInstanz.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<SchornsteinBrennstoff> &namensTabelle(SchornsteinBrennstoff)
{
    static const NamensTabelle<SchornsteinBrennstoff> t {
        {SchornsteinBrennstoff::fest, u"fest"_s},
        {SchornsteinBrennstoff::gas, u"gas"_s},
        {SchornsteinBrennstoff::oel, u"oel"_s},
        {SchornsteinBrennstoff::abluft, u"abluft"_s},
    };
    return t;
}

const json::Schema<SchornsteinInstanz> &jsonSchema(const SchornsteinInstanz *)
{
    static const json::Schema<SchornsteinInstanz> s = [] {
        using S = SchornsteinInstanz;
        json::Schema<S> s;
        s.feld("id", &S::id).standardAus(elemente::neueId<S>);
        s.feld("bezeichnung", &S::bezeichnung).nurWennVorhanden();
        s.feld<QPointF, json::PunktXY>("positionM", &S::positionM).pflicht();
        s.feld("aussenBreiteM", &S::aussenBreiteM);
        s.feld("aussenTiefeM", &S::aussenTiefeM);
        s.feld("lichterQuerschnittMm", &S::lichterQuerschnittMm).nurGanzzahl();
        s.feld("hoeheUeberFirstM", &S::hoeheUeberFirstM);
        s.feld("brennstoff", &S::brennstoff).unbekannt(SchornsteinBrennstoff::fest).nurWennAnders();
        s.feld("anzahlZuege", &S::anzahlZuege).nurGanzzahl().nurWennAnders();
        s.feld("rotationZGrad", &S::rotationZGrad).nurWennAnders();
        s.feld("rotationXGrad", &S::rotationXGrad).nurWennAnders();
        s.feld("rotationYGrad", &S::rotationYGrad).nurWennAnders();
        s.feld("hoeheM", &S::hoeheM).nurWennVorhanden();
        s.extras(&S::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(SchornsteinBrennstoff brennstoff)
{
    switch (brennstoff) {
    case SchornsteinBrennstoff::fest:
        return u"Festbrennstoff"_s;
    case SchornsteinBrennstoff::gas:
        return u"Gas"_s;
    case SchornsteinBrennstoff::oel:
        return u"Öl"_s;
    case SchornsteinBrennstoff::abluft:
        return u"Abluft"_s;
    }
    return {};
}

} // namespace elemente
