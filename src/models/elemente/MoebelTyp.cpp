#include "models/elemente/MoebelTyp.h"

#include "kern/EnumTabelle.h"

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<MoebelKategorie> &tabelle(MoebelKategorie)
{
    using T = MoebelKategorie;
    static const EnumTabelle<T> t {
        {enumWert<T::schlafen>, u"Schlafen"_s},
        {enumWert<T::wohnen>, u"Wohnen"_s},
        {enumWert<T::essen>, u"Essen"_s},
        {enumWert<T::kueche>, u"Küche"_s},
        {enumWert<T::bad>, u"Bad"_s},
        {enumWert<T::buero>, u"Büro"_s},
        {enumWert<T::garderobe>, u"Garderobe"_s},
        {enumWert<T::kinder>, u"Kinder"_s},
        {enumWert<T::aussen>, u"Außen"_s},
        {enumWert<T::sonstige>, u"Sonstige"_s},
    };
    return t;
}

} // namespace

namespace {

struct MoebelTypDaten
{
    MoebelKategorie kategorie = MoebelKategorie::sonstige;
};

const EnumTabelle<MoebelTyp, MoebelTypDaten> &tabelle(MoebelTyp)
{
    using T = MoebelTyp;
    using K = MoebelKategorie;
    static const EnumTabelle<T, MoebelTypDaten> t {
        {enumWert<T::bettEinzel>, u"Einzelbett"_s, {K::schlafen}},
        {enumWert<T::bettDoppel>, u"Doppelbett"_s, {K::schlafen}},
        {enumWert<T::bettKinder>, u"Kinderbett"_s, {K::schlafen}},
        {enumWert<T::nachttisch>, u"Nachttisch"_s, {K::schlafen}},
        {enumWert<T::kleiderschrank>, u"Kleiderschrank"_s, {K::schlafen}},
        {enumWert<T::kommode>, u"Kommode"_s, {K::schlafen}},
        {enumWert<T::sofa2sitzer>, u"Sofa 2-Sitzer"_s, {K::wohnen}},
        {enumWert<T::sofa3sitzer>, u"Sofa 3-Sitzer"_s, {K::wohnen}},
        {enumWert<T::ecksofa>, u"Ecksofa"_s, {K::wohnen}},
        {enumWert<T::sessel>, u"Sessel"_s, {K::wohnen}},
        {enumWert<T::couchtisch>, u"Couchtisch"_s, {K::wohnen}},
        {enumWert<T::tvmoebel>, u"TV-Möbel"_s, {K::wohnen}},
        {enumWert<T::buecherregal>, u"Bücherregal"_s, {K::wohnen}},
        {enumWert<T::esstisch4>, u"Esstisch 4P"_s, {K::essen}},
        {enumWert<T::esstisch6>, u"Esstisch 6P"_s, {K::essen}},
        {enumWert<T::esstisch8>, u"Esstisch 8P"_s, {K::essen}},
        {enumWert<T::esszimmerstuhl>, u"Stuhl"_s, {K::essen}},
        {enumWert<T::sideboard>, u"Sideboard"_s, {K::essen}},
        {enumWert<T::kuechenzeile>, u"Küchenzeile"_s, {K::kueche}},
        {enumWert<T::kuecheninsel>, u"Kücheninsel"_s, {K::kueche}},
        {enumWert<T::spuele>, u"Spüle"_s, {K::kueche}},
        {enumWert<T::herd>, u"Herd/Kochfeld"_s, {K::kueche}},
        {enumWert<T::kuehlschrank>, u"Kühlschrank"_s, {K::kueche}},
        {enumWert<T::gefrierschrank>, u"Gefrierschrank"_s, {K::kueche}},
        {enumWert<T::geschirrspueler>, u"Geschirrspüler"_s, {K::kueche}},
        {enumWert<T::dunstabzug>, u"Dunstabzug"_s, {K::kueche}},
        {enumWert<T::schreibtisch>, u"Schreibtisch"_s, {K::buero}},
        {enumWert<T::buerostuhl>, u"Bürostuhl"_s, {K::buero}},
        {enumWert<T::aktenschrank>, u"Aktenschrank"_s, {K::buero}},
        {enumWert<T::garderobenschrank>, u"Garderobenschrank"_s, {K::garderobe}},
        {enumWert<T::schuhschrank>, u"Schuhschrank"_s, {K::garderobe}},
        {enumWert<T::spiegel>, u"Spiegel"_s, {K::garderobe}},
        {enumWert<T::wickelkommode>, u"Wickelkommode"_s, {K::kinder}},
        {enumWert<T::spieltisch>, u"Spieltisch"_s, {K::kinder}},
        {enumWert<T::gartenmoebel>, u"Gartenmöbel"_s, {K::aussen}},
        {enumWert<T::sonnenliege>, u"Sonnenliege"_s, {K::aussen}},
        {enumWert<T::grill>, u"Grill"_s, {K::aussen}},
        {enumWert<T::heizkoerper>, u"Heizkörper"_s, {K::sonstige}},
        {enumWert<T::klimageraet>, u"Klimagerät"_s, {K::sonstige}},
        {enumWert<T::waschmaschine>, u"Waschmaschine"_s, {K::sonstige}},
        {enumWert<T::trockner>, u"Trockner"_s, {K::sonstige}},
        {enumWert<T::kamin>, u"Kamin"_s, {K::sonstige}},
        {enumWert<T::staubsaugerroboter>, u"Saugroboter"_s, {K::sonstige}},
        {enumWert<T::custom>, u"Custom"_s, {K::sonstige}},
    };
    return t;
}

const MoebelTypDaten &daten(MoebelTyp typ)
{
    return tabelle(typ).daten(typ);
}

} // namespace

const NamensTabelle<MoebelTyp> &namensTabelle(MoebelTyp wert)
{
    return tabelle(wert).namen();
}

const NamensTabelle<MoebelKategorie> &namensTabelle(MoebelKategorie wert)
{
    return tabelle(wert).namen();
}

namespace elemente {

QString anzeige(MoebelTyp typ)
{
    return tabelle(typ).bezeichnung(typ);
}

MoebelKategorie kategorie(MoebelTyp typ)
{
    return daten(typ).kategorie;
}

QString anzeige(MoebelKategorie kategorie)
{
    return tabelle(kategorie).bezeichnung(kategorie);
}

} // namespace elemente
