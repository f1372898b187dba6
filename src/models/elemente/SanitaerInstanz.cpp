#include "models/elemente/SanitaerInstanz.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

namespace {

using T = SanitaerTyp;

struct TypDaten
{
    QString anzeige;
    double frischwasserHoeheM;
    int abflussDnMm;
};

TypDaten daten(T typ)
{
    switch (typ) {
    case T::wc:
        return {u"WC Stand"_s, 0.18, 100};
    case T::wcHaengend:
        return {u"WC wandhängend"_s, 0.18, 100};
    case T::urinal:
        return {u"Urinal"_s, 1.1, 50};
    case T::bidet:
        return {u"Bidet"_s, 0.3, 40};
    case T::waschtisch:
        return {u"Waschtisch"_s, 0.55, 40};
    case T::doppelWaschtisch:
        return {u"Doppel-Waschtisch"_s, 0.55, 50};
    case T::duschtasse:
        return {u"Duschtasse"_s, 1.1, 50};
    case T::begehbareDusche:
        return {u"Begehbare Dusche"_s, 1.1, 50};
    case T::badewanne:
        return {u"Badewanne"_s, 0.7, 50};
    case T::whirlpool:
        return {u"Whirlpool"_s, 0.7, 50};
    case T::ausgussbecken:
        return {u"Ausgussbecken"_s, 1.1, 70};
    case T::pissoirRinne:
        return {u"Pissoir-Rinne"_s, 1.1, 70};
    }
    return {{}, 0, 0};
}

} // namespace

const NamensTabelle<SanitaerTyp> &namensTabelle(SanitaerTyp)
{
    static const NamensTabelle<T> t {
        {T::wc, u"wc"_s},
        {T::wcHaengend, u"wcHaengend"_s},
        {T::urinal, u"urinal"_s},
        {T::bidet, u"bidet"_s},
        {T::waschtisch, u"waschtisch"_s},
        {T::doppelWaschtisch, u"doppelWaschtisch"_s},
        {T::duschtasse, u"duschtasse"_s},
        {T::begehbareDusche, u"begehbareDusche"_s},
        {T::badewanne, u"badewanne"_s},
        {T::whirlpool, u"whirlpool"_s},
        {T::ausgussbecken, u"ausgussbecken"_s},
        {T::pissoirRinne, u"pissoirRinne"_s},
    };
    return t;
}

double SanitaerInstanz::frischwasserHoeheM() const
{
    return frischwasserHoeheMOverride.value_or(daten(typ).frischwasserHoeheM);
}

const json::Schema<SanitaerInstanz> &jsonSchema(const SanitaerInstanz *)
{
    static const json::Schema<SanitaerInstanz> s = [] {
        using S = SanitaerInstanz;
        json::Schema<S> s;
        s.feld("id", &S::id).standardAus(elemente::neueId<S>);
        s.feld("bezeichnung", &S::bezeichnung).nurWennVorhanden();
        s.feld<QPointF, json::PunktXY>("positionM", &S::positionM).pflicht();
        s.feld("typ", &S::typ).unbekannt(T::wc);
        elemente::koerperFelder(s);
        s.feld("herstellerBezeichnung", &S::herstellerBezeichnung).nurWennVorhanden();
        s.feld("frischwasserHoeheMOverride", &S::frischwasserHoeheMOverride).nurWennVorhanden();
        s.extras(&S::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(SanitaerTyp typ)
{
    return daten(typ).anzeige;
}

double frischwasserHoeheM(SanitaerTyp typ)
{
    return daten(typ).frischwasserHoeheM;
}

int abflussDnMm(SanitaerTyp typ)
{
    return daten(typ).abflussDnMm;
}

} // namespace elemente
