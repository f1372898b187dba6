#include "models/elemente/TreppeInstanz.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<TreppenTyp> &namensTabelle(TreppenTyp)
{
    static const NamensTabelle<TreppenTyp> t {
        {TreppenTyp::geradLaeufig, u"geradLaeufig"_s},
        {TreppenTyp::podest, u"podest"_s},
        {TreppenTyp::halbgewendelt, u"halbgewendelt"_s},
        {TreppenTyp::vollgewendelt, u"vollgewendelt"_s},
        {TreppenTyp::spindel, u"spindel"_s},
        {TreppenTyp::aussentreppe, u"aussentreppe"_s},
    };
    return t;
}

const NamensTabelle<TreppenRichtung> &namensTabelle(TreppenRichtung)
{
    static const NamensTabelle<TreppenRichtung> t {
        {TreppenRichtung::aufwaerts, u"aufwaerts"_s},
        {TreppenRichtung::abwaerts, u"abwaerts"_s},
        {TreppenRichtung::zweiseitig, u"zweiseitig"_s},
    };
    return t;
}

const json::Schema<TreppeInstanz> &jsonSchema(const TreppeInstanz *)
{
    static const json::Schema<TreppeInstanz> s = [] {
        using T = TreppeInstanz;
        json::Schema<T> s;
        s.feld("id", &T::id).standardAus(elemente::neueId<T>);
        s.feld("bezeichnung", &T::bezeichnung).nurWennVorhanden();
        s.feld<QPointF, json::PunktXY>("antrittM", &T::antrittM).pflicht();
        s.feld<QPointF, json::PunktXY>("austrittM", &T::austrittM).pflicht();
        s.feld<QList<QPointF>, json::Liste<json::PunktXY>>("zwischenpunkteM", &T::zwischenpunkteM)
            .nurWennAnders();
        s.feld("typ", &T::typ).unbekannt(TreppenTyp::geradLaeufig).nurWennAnders();
        s.feld("richtung", &T::richtung).unbekannt(TreppenRichtung::aufwaerts).nurWennAnders();
        s.feld("anzahlSteigungen", &T::anzahlSteigungen).nurGanzzahl();
        s.feld("laufbreiteM", &T::laufbreiteM);
        s.feld("auftrittM", &T::auftrittM);
        s.feld("steigungM", &T::steigungM);
        s.feld("materialId", &T::materialId).nurWennVorhanden();
        s.feld("gelaenderHoeheM", &T::gelaenderHoeheM).nurWennAnders();
        s.extras(&T::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(TreppenTyp typ)
{
    switch (typ) {
    case TreppenTyp::geradLaeufig:
        return u"Gerade Treppe"_s;
    case TreppenTyp::podest:
        return u"Podesttreppe"_s;
    case TreppenTyp::halbgewendelt:
        return u"Halbgewendelt"_s;
    case TreppenTyp::vollgewendelt:
        return u"Vollgewendelt"_s;
    case TreppenTyp::spindel:
        return u"Spindeltreppe"_s;
    case TreppenTyp::aussentreppe:
        return u"Außentreppe"_s;
    }
    return {};
}

QString anzeige(TreppenRichtung richtung)
{
    switch (richtung) {
    case TreppenRichtung::aufwaerts:
        return u"Aufwärts"_s;
    case TreppenRichtung::abwaerts:
        return u"Abwärts"_s;
    case TreppenRichtung::zweiseitig:
        return u"Zweiseitig"_s;
    }
    return {};
}

} // namespace elemente
