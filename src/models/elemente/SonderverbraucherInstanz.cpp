#include "models/elemente/SonderverbraucherInstanz.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

namespace {

using T = SonderverbraucherTyp;

struct TypDaten
{
    QString bezeichnung;
    int standardA;
    int minimumA;
    bool drehstrom;
    bool rcd;
};

TypDaten daten(T typ)
{
    switch (typ) {
    case T::waschmaschine:
        return {u"Waschmaschine"_s, 16, 16, false, true};
    case T::trockner:
        return {u"Trockner"_s, 16, 16, false, true};
    case T::geschirrspueler:
        return {u"Geschirrspüler"_s, 16, 16, false, true};
    case T::kochfeld:
        return {u"Kochfeld (Drehstrom)"_s, 16, 16, true, true};
    case T::herdMitBackofen:
        return {u"Herd mit Backofen (Drehstrom)"_s, 25, 16, true, true};
    case T::backofen:
        return {u"Backofen (einzeln)"_s, 16, 6, false, true};
    case T::durchlauferhitzer:
        return {u"Durchlauferhitzer"_s, 32, 16, true, true};
    case T::warmwasserspeicher:
        return {u"Warmwasserspeicher"_s, 25, 16, false, true};
    case T::wallbox:
        return {u"Wallbox / E-Auto"_s, 32, 16, true, true};
    case T::klimaanlage:
        return {u"Klimaanlage"_s, 16, 10, false, false};
    case T::sauna:
        return {u"Sauna"_s, 16, 16, true, false};
    case T::waermepumpe:
        return {u"Wärmepumpe"_s, 16, 16, true, false};
    case T::benutzerdefiniert:
        return {u"Eigener Verbraucher"_s, 16, 6, false, false};
    }
    return {{}, 16, 6, false, false};
}

} // namespace

const NamensTabelle<SonderverbraucherTyp> &namensTabelle(SonderverbraucherTyp)
{
    static const NamensTabelle<T> t {
        {T::waschmaschine, u"waschmaschine"_s},
        {T::trockner, u"trockner"_s},
        {T::geschirrspueler, u"geschirrspueler"_s},
        {T::kochfeld, u"kochfeld"_s},
        {T::herdMitBackofen, u"herdMitBackofen"_s},
        {T::backofen, u"backofen"_s},
        {T::durchlauferhitzer, u"durchlauferhitzer"_s},
        {T::warmwasserspeicher, u"warmwasserspeicher"_s},
        {T::wallbox, u"wallbox"_s},
        {T::klimaanlage, u"klimaanlage"_s},
        {T::sauna, u"sauna"_s},
        {T::waermepumpe, u"waermepumpe"_s},
        {T::benutzerdefiniert, u"benutzerdefiniert"_s},
        {T::herdMitBackofen, u"herd"_s},
        {T::benutzerdefiniert, u"kuehlung"_s},
        {T::benutzerdefiniert, u"backofenSchuko"_s},
        {T::benutzerdefiniert, u"kuehlschrank"_s},
        {T::benutzerdefiniert, u"gefrierschrank"_s},
        {T::benutzerdefiniert, u"dunstabzug"_s},
        {T::benutzerdefiniert, u"mikrowelle"_s},
    };
    return t;
}

SonderverbraucherInstanz SonderverbraucherInstanz::neu(const QString &raumId,
                                                       SonderverbraucherTyp typ)
{
    const TypDaten d = daten(typ);
    SonderverbraucherInstanz v;
    v.raumId = raumId;
    v.typ = typ;
    v.bezeichnung = d.bezeichnung;
    v.absicherungA = d.standardA;
    v.drehstrom = d.drehstrom;
    v.rcdPflicht = d.rcd;
    return v;
}

const json::Schema<SonderverbraucherInstanz> &jsonSchema(const SonderverbraucherInstanz *)
{
    static const json::Schema<SonderverbraucherInstanz> s = [] {
        using V = SonderverbraucherInstanz;
        json::Schema<V> s;
        s.feld("id", &V::id).standardAus(elemente::neueId<V>);
        s.feld("raumId", &V::raumId);
        s.feld("typ", &V::typ).unbekannt(T::benutzerdefiniert);
        // A stored value wins over the kind's.
        s.feld("bezeichnung", &V::bezeichnung).standardAus([](const V &v) {
            return daten(v.typ).bezeichnung;
        });
        s.feld("absicherungA", &V::absicherungA).nurGanzzahl().standardAus([](const V &v) {
            return daten(v.typ).standardA;
        });
        s.feld("drehstrom", &V::drehstrom).standardAus([](const V &v) {
            return daten(v.typ).drehstrom;
        });
        s.feld("rcdPflicht", &V::rcdPflicht).standardAus([](const V &v) {
            return daten(v.typ).rcd;
        });
        s.feld("anzahl", &V::anzahl).nurGanzzahl();
        s.feld("zuweisungId", &V::zuweisungId).nurWennVorhanden();
        s.extras(&V::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(SonderverbraucherTyp typ)
{
    return daten(typ).bezeichnung;
}

int sonderverbraucherStandardAbsicherung(SonderverbraucherTyp typ)
{
    return daten(typ).standardA;
}

int sonderverbraucherMinAbsicherung(SonderverbraucherTyp typ)
{
    return daten(typ).minimumA;
}

bool sonderverbraucherIstDrehstrom(SonderverbraucherTyp typ)
{
    return daten(typ).drehstrom;
}

bool sonderverbraucherRcdPflicht(SonderverbraucherTyp typ)
{
    return daten(typ).rcd;
}

} // namespace elemente
