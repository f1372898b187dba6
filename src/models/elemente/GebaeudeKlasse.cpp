#include "models/elemente/GebaeudeKlasse.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int rettungswegRegelfallM = 35;
constexpr int rettungswegSonderbauM = 25;
constexpr int brandabschnittM2 = 1600;
} // namespace

const NamensTabelle<GebaeudeKlasse> &namensTabelle(GebaeudeKlasse)
{
    static const NamensTabelle<GebaeudeKlasse> t {
        {GebaeudeKlasse::gk1, u"gk1"_s},
        {GebaeudeKlasse::gk2, u"gk2"_s},
        {GebaeudeKlasse::gk3, u"gk3"_s},
        {GebaeudeKlasse::gk4, u"gk4"_s},
        {GebaeudeKlasse::gk5, u"gk5"_s},
        {GebaeudeKlasse::sonderbau, u"sonderbau"_s},
    };
    return t;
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
    switch (klasse) {
    case GebaeudeKlasse::gk1:
    case GebaeudeKlasse::gk2:
        return u"feuerhemmend (F30/REI 30)"_s;
    case GebaeudeKlasse::gk3:
        return u"feuerhemmend + nichtbrennbar (F30-A)"_s;
    case GebaeudeKlasse::gk4:
        return u"hochfeuerhemmend + nichtbrennbar (F60-A / REI 60)"_s;
    case GebaeudeKlasse::gk5:
    case GebaeudeKlasse::sonderbau:
        return u"feuerbeständig + nichtbrennbar (F90-A / REI 90)"_s;
    }
    return {};
}

} // namespace elemente
