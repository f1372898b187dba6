#include "models/elemente/StuetzeInstanz.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<StuetzenQuerschnitt> &namensTabelle(StuetzenQuerschnitt)
{
    using Q = StuetzenQuerschnitt;
    static const NamensTabelle<Q> t {
        {Q::rechteckig, u"rechteckig"_s},
        {Q::rund, u"rund"_s},
        {Q::hProfil, u"hProfil"_s},
        {Q::iProfil, u"iProfil"_s},
        {Q::lProfil, u"lProfil"_s},
        {Q::rohr, u"rohr"_s},
    };
    return t;
}

const json::Schema<StuetzeInstanz> &jsonSchema(const StuetzeInstanz *)
{
    static const json::Schema<StuetzeInstanz> s = [] {
        using S = StuetzeInstanz;
        json::Schema<S> s;
        s.feld("id", &S::id).standardAus(elemente::neueId<S>);
        s.feld("bezeichnung", &S::bezeichnung).nurWennVorhanden();
        s.feld<QPointF, json::PunktXY>("positionM", &S::positionM).pflicht();
        s.feld("querschnitt", &S::querschnitt)
            .unbekannt(StuetzenQuerschnitt::rechteckig)
            .nurWennAnders();
        s.feld("abmessungXM", &S::abmessungXM);
        s.feld("abmessungYM", &S::abmessungYM);
        s.feld("winkelGrad", &S::winkelGrad).nurWennAnders();
        s.feld("rotationXGrad", &S::rotationXGrad).nurWennAnders();
        s.feld("rotationYGrad", &S::rotationYGrad).nurWennAnders();
        s.feld("materialId", &S::materialId).nurWennVorhanden();
        s.feld("hoeheM", &S::hoeheM).nurWennVorhanden();
        s.extras(&S::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(StuetzenQuerschnitt querschnitt)
{
    switch (querschnitt) {
    case StuetzenQuerschnitt::rechteckig:
        return u"Rechteckig"_s;
    case StuetzenQuerschnitt::rund:
        return u"Rund"_s;
    case StuetzenQuerschnitt::hProfil:
        return u"H-Profil"_s;
    case StuetzenQuerschnitt::iProfil:
        return u"I-Profil"_s;
    case StuetzenQuerschnitt::lProfil:
        return u"L-Profil"_s;
    case StuetzenQuerschnitt::rohr:
        return u"Rohr"_s;
    }
    return {};
}

} // namespace elemente
