#include "models/elemente/Brandwand.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<BrandwandKlasse> &namensTabelle(BrandwandKlasse)
{
    static const NamensTabelle<BrandwandKlasse> t {
        {BrandwandKlasse::rei90, u"rei90"_s},
        {BrandwandKlasse::reim90, u"reim90"_s},
        {BrandwandKlasse::rei120, u"rei120"_s},
    };
    return t;
}

const NamensTabelle<EuroBrandklasse> &namensTabelle(EuroBrandklasse)
{
    using E = EuroBrandklasse;
    static const NamensTabelle<E> t {
        {E::a1, u"a1"_s},
        {E::a2, u"a2"_s},
        {E::b, u"b"_s},
        {E::c, u"c"_s},
        {E::d, u"d"_s},
        {E::e, u"e"_s},
        {E::f, u"f"_s},
    };
    return t;
}

double Brandwand::laengeM() const
{
    return elemente::polylinienLaenge(punkteM);
}

const json::Schema<Brandwand> &jsonSchema(const Brandwand *)
{
    static const json::Schema<Brandwand> s = [] {
        using W = Brandwand;
        json::Schema<W> s;
        s.feld("id", &W::id).standardAus(elemente::neueId<W>);
        s.feld("bezeichnung", &W::bezeichnung).nurWennVorhanden();
        s.feld<QList<QPointF>, json::Liste<json::PunktXY>>("punkteM", &W::punkteM);
        s.feld("klasse", &W::klasse).unbekannt(BrandwandKlasse::rei90).nurWennAnders();
        s.feld("hatOeffnungen", &W::hatOeffnungen).nurWennAnders();
        s.feld("notiz", &W::notiz).nurWennVorhanden();
        s.extras(&W::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(BrandwandKlasse klasse)
{
    switch (klasse) {
    case BrandwandKlasse::rei90:
        return u"REI 90"_s;
    case BrandwandKlasse::reim90:
        return u"REI-M 90"_s;
    case BrandwandKlasse::rei120:
        return u"REI 120"_s;
    }
    return {};
}

} // namespace elemente
