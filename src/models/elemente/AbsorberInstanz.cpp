#include "models/elemente/AbsorberInstanz.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<AbsorberTyp> &namensTabelle(AbsorberTyp)
{
    using T = AbsorberTyp;
    static const NamensTabelle<T> t {
        {T::wandPaneel, u"wandPaneel"_s},
        {T::deckenSegel, u"deckenSegel"_s},
        {T::deckenBaffel, u"deckenBaffel"_s},
        {T::vorhang, u"vorhang"_s},
        {T::moebelPauschal, u"moebelPauschal"_s},
        {T::personen, u"personen"_s},
    };
    return t;
}

const json::Schema<AbsorberInstanz> &jsonSchema(const AbsorberInstanz *)
{
    static const json::Schema<AbsorberInstanz> s = [] {
        using A = AbsorberInstanz;
        json::Schema<A> s;
        s.feld("id", &A::id).standardAus(elemente::neueId<A>);
        s.feld("bezeichnung", &A::bezeichnung).nurWennVorhanden();
        s.feld<QPointF, json::PunktXY>("positionM", &A::positionM).pflicht();
        s.feld("typ", &A::typ).unbekannt(AbsorberTyp::wandPaneel);
        s.feld("flaecheM2", &A::flaecheM2).pflicht();
        s.feld("materialId", &A::materialId).nurWennVorhanden();
        s.feld("alphaOverride", &A::alphaOverride).nurWennVorhanden();
        s.feld("herstellerBezeichnung", &A::herstellerBezeichnung).nurWennVorhanden();
        s.extras(&A::extras);
        return s;
    }();
    return s;
}

namespace elemente {

std::array<double, 6> alphaStandard(AbsorberTyp typ)
{
    switch (typ) {
    case AbsorberTyp::wandPaneel:
        return {0.2, 0.45, 0.85, 0.95, 0.9, 0.8};
    case AbsorberTyp::deckenSegel:
        return {0.3, 0.65, 0.95, 1.0, 0.95, 0.85};
    case AbsorberTyp::deckenBaffel:
        return {0.4, 0.7, 0.95, 1.0, 0.95, 0.9};
    case AbsorberTyp::vorhang:
        return {0.07, 0.31, 0.49, 0.81, 0.66, 0.54};
    case AbsorberTyp::moebelPauschal:
        return {0.1, 0.15, 0.2, 0.25, 0.3, 0.3};
    case AbsorberTyp::personen:
        return {0.25, 0.35, 0.42, 0.46, 0.5, 0.5};
    }
    return {};
}

} // namespace elemente
