#include "models/elemente/GebaeudeKlasse.h"

#include "kern/EnumTabelle.h"

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<GebaeudeKlasse> &tabelle(GebaeudeKlasse)
{
    using T = GebaeudeKlasse;
    static const EnumTabelle<T> t {
        {enumWert<T::gk1>, u"feuerhemmend (F30/REI 30)"_s},
        {enumWert<T::gk2>, u"feuerhemmend (F30/REI 30)"_s},
        {enumWert<T::gk3>, u"feuerhemmend + nichtbrennbar (F30-A)"_s},
        {enumWert<T::gk4>, u"hochfeuerhemmend + nichtbrennbar (F60-A / REI 60)"_s},
        {enumWert<T::gk5>, u"feuerbeständig + nichtbrennbar (F90-A / REI 90)"_s},
        {enumWert<T::sonderbau>, u"feuerbeständig + nichtbrennbar (F90-A / REI 90)"_s},
    };
    return t;
}

} // namespace

namespace {
constexpr int rettungswegRegelfallM = 35;
constexpr int rettungswegSonderbauM = 25;
constexpr int brandabschnittM2 = 1600;
} // namespace

const NamensTabelle<GebaeudeKlasse> &namensTabelle(GebaeudeKlasse wert)
{
    return tabelle(wert).namen();
}

namespace elemente {

int maxRettungswegLaengeM(GebaeudeKlasse klasse)
{
    return klasse == GebaeudeKlasse::sonderbau ? rettungswegSonderbauM : rettungswegRegelfallM;
}

int maxBrandabschnittGroesseM2(GebaeudeKlasse)
{
    return brandabschnittM2;
}

QString tragwerkAnforderung(GebaeudeKlasse klasse)
{
    return tabelle(klasse).bezeichnung(klasse);
}

} // namespace elemente
