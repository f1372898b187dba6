#include "models/elemente/StrangAbschnitt.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

namespace {

using R = RohrTyp;

struct RohrDaten
{
    QString anzeige;
    double innendurchmesserM;
    double rauheitMm;
};

constexpr double rauheitKupferMm = 0.0015;
constexpr double rauheitKunststoffMm = 0.007;
constexpr double rauheitEdelstahlMm = 0.015;

RohrDaten daten(R typ)
{
    switch (typ) {
    case R::kupfer15:
        return {u"Kupfer 15 mm"_s, 0.013, rauheitKupferMm};
    case R::kupfer18:
        return {u"Kupfer 18 mm"_s, 0.016, rauheitKupferMm};
    case R::kupfer22:
        return {u"Kupfer 22 mm"_s, 0.02, rauheitKupferMm};
    case R::kupfer28:
        return {u"Kupfer 28 mm"_s, 0.026, rauheitKupferMm};
    case R::mehrschicht16:
        return {u"Mehrschicht 16 mm"_s, 0.012, rauheitKunststoffMm};
    case R::mehrschicht20:
        return {u"Mehrschicht 20 mm"_s, 0.016, rauheitKunststoffMm};
    case R::mehrschicht26:
        return {u"Mehrschicht 26 mm"_s, 0.022, rauheitKunststoffMm};
    case R::pex16:
        return {u"PEX 16 mm"_s, 0.012, rauheitKunststoffMm};
    case R::pex20:
        return {u"PEX 20 mm"_s, 0.016, rauheitKunststoffMm};
    case R::edelstahl22:
        return {u"Edelstahl 22 mm"_s, 0.02, rauheitEdelstahlMm};
    case R::edelstahl28:
        return {u"Edelstahl 28 mm"_s, 0.026, rauheitEdelstahlMm};
    }
    return {{}, 0, 0};
}

} // namespace

const NamensTabelle<RohrTyp> &namensTabelle(RohrTyp)
{
    static const NamensTabelle<R> t {
        {R::kupfer15, u"kupfer15"_s},
        {R::kupfer18, u"kupfer18"_s},
        {R::kupfer22, u"kupfer22"_s},
        {R::kupfer28, u"kupfer28"_s},
        {R::mehrschicht16, u"mehrschicht16"_s},
        {R::mehrschicht20, u"mehrschicht20"_s},
        {R::mehrschicht26, u"mehrschicht26"_s},
        {R::pex16, u"pex16"_s},
        {R::pex20, u"pex20"_s},
        {R::edelstahl22, u"edelstahl22"_s},
        {R::edelstahl28, u"edelstahl28"_s},
    };
    return t;
}

const json::Schema<StrangAbschnitt> &jsonSchema(const StrangAbschnitt *)
{
    static const json::Schema<StrangAbschnitt> s = [] {
        using A = StrangAbschnitt;
        json::Schema<A> s;
        s.feld("id", &A::id).standardAus(elemente::neueId<A>);
        s.feld("bezeichnung", &A::bezeichnung).nurWennVorhanden();
        s.feld("rohrTyp", &A::rohrTyp).unbekannt(R::mehrschicht16);
        s.feld("laengeM", &A::laengeM).pflicht();
        s.feld("anzahlBoegen90", &A::anzahlBoegen90).nurGanzzahl().nurWennAnders();
        s.feld("anzahlBoegen45", &A::anzahlBoegen45).nurGanzzahl().nurWennAnders();
        s.feld("anzahlTStueckeTrennung", &A::anzahlTStueckeTrennung).nurGanzzahl().nurWennAnders();
        s.feld("anzahlTStueckeDurchgang", &A::anzahlTStueckeDurchgang)
            .nurGanzzahl()
            .nurWennAnders();
        s.feld("weitereZetaSumme", &A::weitereZetaSumme).nurWennAnders();
        s.extras(&A::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(RohrTyp typ)
{
    return daten(typ).anzeige;
}

double innendurchmesserM(RohrTyp typ)
{
    return daten(typ).innendurchmesserM;
}

double rauheitMm(RohrTyp typ)
{
    return daten(typ).rauheitMm;
}

} // namespace elemente
