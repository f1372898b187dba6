#include "models/elemente/HydraulischerStrang.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<VentilTyp> &namensTabelle(VentilTyp)
{
    static const NamensTabelle<VentilTyp> t {
        {VentilTyp::danfossRaN, u"danfossRaN"_s},
        {VentilTyp::heimeierVExaktII, u"heimeierVExaktII"_s},
        {VentilTyp::danfossRavl, u"danfossRavl"_s},
        {VentilTyp::generisch, u"generisch"_s},
    };
    return t;
}

const json::Schema<HydraulischerStrang> &jsonSchema(const HydraulischerStrang *)
{
    static const json::Schema<HydraulischerStrang> s = [] {
        using H = HydraulischerStrang;
        json::Schema<H> s;
        s.feld("id", &H::id).standardAus(elemente::neueId<H>);
        s.feld("raumId", &H::raumId).nurWennVorhanden();
        s.feld("heizflaecheId", &H::heizflaecheId).nurWennVorhanden();
        s.feld("bezeichnung", &H::bezeichnung);
        s.feld("abschnitte", &H::abschnitte);
        s.feld("ventilTyp", &H::ventilTyp).unbekannt(VentilTyp::danfossRaN);
        s.feld("bedarfW", &H::bedarfW);
        s.extras(&H::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(VentilTyp typ)
{
    switch (typ) {
    case VentilTyp::danfossRaN:
        return u"Danfoss RA-N"_s;
    case VentilTyp::heimeierVExaktII:
        return u"Heimeier V-Exakt II"_s;
    case VentilTyp::danfossRavl:
        return u"Danfoss RAVL"_s;
    case VentilTyp::generisch:
        return u"Generisch"_s;
    }
    return {};
}

QList<double> kvWerte(VentilTyp typ)
{
    switch (typ) {
    case VentilTyp::danfossRaN:
        return {0.04, 0.07, 0.12, 0.18, 0.26, 0.4, 0.6, 0.9};
    case VentilTyp::heimeierVExaktII:
        return {0.05, 0.09, 0.14, 0.22, 0.32, 0.48, 0.68, 0.95};
    case VentilTyp::danfossRavl:
        return {0.06, 0.1, 0.16, 0.24, 0.35, 0.52, 0.72, 1.0};
    case VentilTyp::generisch:
        return {0.04, 0.08, 0.13, 0.2, 0.3, 0.45, 0.65, 0.9};
    }
    return {};
}

} // namespace elemente
