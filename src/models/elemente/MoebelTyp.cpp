#include "models/elemente/MoebelTyp.h"

using namespace Qt::StringLiterals;

namespace {

struct TypDaten
{
    QString anzeige;
    MoebelKategorie kategorie;
};

TypDaten daten(MoebelTyp typ)
{
    using K = MoebelKategorie;
    switch (typ) {
    case MoebelTyp::bettEinzel:
        return {u"Einzelbett"_s, K::schlafen};
    case MoebelTyp::bettDoppel:
        return {u"Doppelbett"_s, K::schlafen};
    case MoebelTyp::bettKinder:
        return {u"Kinderbett"_s, K::schlafen};
    case MoebelTyp::nachttisch:
        return {u"Nachttisch"_s, K::schlafen};
    case MoebelTyp::kleiderschrank:
        return {u"Kleiderschrank"_s, K::schlafen};
    case MoebelTyp::kommode:
        return {u"Kommode"_s, K::schlafen};
    case MoebelTyp::sofa2sitzer:
        return {u"Sofa 2-Sitzer"_s, K::wohnen};
    case MoebelTyp::sofa3sitzer:
        return {u"Sofa 3-Sitzer"_s, K::wohnen};
    case MoebelTyp::ecksofa:
        return {u"Ecksofa"_s, K::wohnen};
    case MoebelTyp::sessel:
        return {u"Sessel"_s, K::wohnen};
    case MoebelTyp::couchtisch:
        return {u"Couchtisch"_s, K::wohnen};
    case MoebelTyp::tvmoebel:
        return {u"TV-Möbel"_s, K::wohnen};
    case MoebelTyp::buecherregal:
        return {u"Bücherregal"_s, K::wohnen};
    case MoebelTyp::esstisch4:
        return {u"Esstisch 4P"_s, K::essen};
    case MoebelTyp::esstisch6:
        return {u"Esstisch 6P"_s, K::essen};
    case MoebelTyp::esstisch8:
        return {u"Esstisch 8P"_s, K::essen};
    case MoebelTyp::esszimmerstuhl:
        return {u"Stuhl"_s, K::essen};
    case MoebelTyp::sideboard:
        return {u"Sideboard"_s, K::essen};
    case MoebelTyp::kuechenzeile:
        return {u"Küchenzeile"_s, K::kueche};
    case MoebelTyp::kuecheninsel:
        return {u"Kücheninsel"_s, K::kueche};
    case MoebelTyp::spuele:
        return {u"Spüle"_s, K::kueche};
    case MoebelTyp::herd:
        return {u"Herd/Kochfeld"_s, K::kueche};
    case MoebelTyp::kuehlschrank:
        return {u"Kühlschrank"_s, K::kueche};
    case MoebelTyp::gefrierschrank:
        return {u"Gefrierschrank"_s, K::kueche};
    case MoebelTyp::geschirrspueler:
        return {u"Geschirrspüler"_s, K::kueche};
    case MoebelTyp::dunstabzug:
        return {u"Dunstabzug"_s, K::kueche};
    case MoebelTyp::schreibtisch:
        return {u"Schreibtisch"_s, K::buero};
    case MoebelTyp::buerostuhl:
        return {u"Bürostuhl"_s, K::buero};
    case MoebelTyp::aktenschrank:
        return {u"Aktenschrank"_s, K::buero};
    case MoebelTyp::garderobenschrank:
        return {u"Garderobenschrank"_s, K::garderobe};
    case MoebelTyp::schuhschrank:
        return {u"Schuhschrank"_s, K::garderobe};
    case MoebelTyp::spiegel:
        return {u"Spiegel"_s, K::garderobe};
    case MoebelTyp::wickelkommode:
        return {u"Wickelkommode"_s, K::kinder};
    case MoebelTyp::spieltisch:
        return {u"Spieltisch"_s, K::kinder};
    case MoebelTyp::gartenmoebel:
        return {u"Gartenmöbel"_s, K::aussen};
    case MoebelTyp::sonnenliege:
        return {u"Sonnenliege"_s, K::aussen};
    case MoebelTyp::grill:
        return {u"Grill"_s, K::aussen};
    case MoebelTyp::heizkoerper:
        return {u"Heizkörper"_s, K::sonstige};
    case MoebelTyp::klimageraet:
        return {u"Klimagerät"_s, K::sonstige};
    case MoebelTyp::waschmaschine:
        return {u"Waschmaschine"_s, K::sonstige};
    case MoebelTyp::trockner:
        return {u"Trockner"_s, K::sonstige};
    case MoebelTyp::kamin:
        return {u"Kamin"_s, K::sonstige};
    case MoebelTyp::staubsaugerroboter:
        return {u"Saugroboter"_s, K::sonstige};
    case MoebelTyp::custom:
        return {u"Custom"_s, K::sonstige};
    }
    return {{}, MoebelKategorie::sonstige};
}

} // namespace

const NamensTabelle<MoebelTyp> &namensTabelle(MoebelTyp)
{
    using T = MoebelTyp;
    static const NamensTabelle<T> t {
        {T::bettEinzel, u"bettEinzel"_s},
        {T::bettDoppel, u"bettDoppel"_s},
        {T::bettKinder, u"bettKinder"_s},
        {T::nachttisch, u"nachttisch"_s},
        {T::kleiderschrank, u"kleiderschrank"_s},
        {T::kommode, u"kommode"_s},
        {T::sofa2sitzer, u"sofa2sitzer"_s},
        {T::sofa3sitzer, u"sofa3sitzer"_s},
        {T::ecksofa, u"ecksofa"_s},
        {T::sessel, u"sessel"_s},
        {T::couchtisch, u"couchtisch"_s},
        {T::tvmoebel, u"tvmoebel"_s},
        {T::buecherregal, u"buecherregal"_s},
        {T::esstisch4, u"esstisch4"_s},
        {T::esstisch6, u"esstisch6"_s},
        {T::esstisch8, u"esstisch8"_s},
        {T::esszimmerstuhl, u"esszimmerstuhl"_s},
        {T::sideboard, u"sideboard"_s},
        {T::kuechenzeile, u"kuechenzeile"_s},
        {T::kuecheninsel, u"kuecheninsel"_s},
        {T::spuele, u"spuele"_s},
        {T::herd, u"herd"_s},
        {T::kuehlschrank, u"kuehlschrank"_s},
        {T::gefrierschrank, u"gefrierschrank"_s},
        {T::geschirrspueler, u"geschirrspueler"_s},
        {T::dunstabzug, u"dunstabzug"_s},
        {T::schreibtisch, u"schreibtisch"_s},
        {T::buerostuhl, u"buerostuhl"_s},
        {T::aktenschrank, u"aktenschrank"_s},
        {T::garderobenschrank, u"garderobenschrank"_s},
        {T::schuhschrank, u"schuhschrank"_s},
        {T::spiegel, u"spiegel"_s},
        {T::wickelkommode, u"wickelkommode"_s},
        {T::spieltisch, u"spieltisch"_s},
        {T::gartenmoebel, u"gartenmoebel"_s},
        {T::sonnenliege, u"sonnenliege"_s},
        {T::grill, u"grill"_s},
        {T::heizkoerper, u"heizkoerper"_s},
        {T::klimageraet, u"klimageraet"_s},
        {T::waschmaschine, u"waschmaschine"_s},
        {T::trockner, u"trockner"_s},
        {T::kamin, u"kamin"_s},
        {T::staubsaugerroboter, u"staubsaugerroboter"_s},
        {T::custom, u"custom"_s},
    };
    return t;
}

const NamensTabelle<MoebelKategorie> &namensTabelle(MoebelKategorie)
{
    using K = MoebelKategorie;
    static const NamensTabelle<K> t {
        {K::schlafen, u"schlafen"_s},
        {K::wohnen, u"wohnen"_s},
        {K::essen, u"essen"_s},
        {K::kueche, u"kueche"_s},
        {K::bad, u"bad"_s},
        {K::buero, u"buero"_s},
        {K::garderobe, u"garderobe"_s},
        {K::kinder, u"kinder"_s},
        {K::aussen, u"aussen"_s},
        {K::sonstige, u"sonstige"_s},
    };
    return t;
}

namespace elemente {

QString anzeige(MoebelTyp typ)
{
    return daten(typ).anzeige;
}

MoebelKategorie kategorie(MoebelTyp typ)
{
    return daten(typ).kategorie;
}

QString anzeige(MoebelKategorie kategorie)
{
    switch (kategorie) {
    case MoebelKategorie::schlafen:
        return u"Schlafen"_s;
    case MoebelKategorie::wohnen:
        return u"Wohnen"_s;
    case MoebelKategorie::essen:
        return u"Essen"_s;
    case MoebelKategorie::kueche:
        return u"Küche"_s;
    case MoebelKategorie::bad:
        return u"Bad"_s;
    case MoebelKategorie::buero:
        return u"Büro"_s;
    case MoebelKategorie::garderobe:
        return u"Garderobe"_s;
    case MoebelKategorie::kinder:
        return u"Kinder"_s;
    case MoebelKategorie::aussen:
        return u"Außen"_s;
    case MoebelKategorie::sonstige:
        return u"Sonstige"_s;
    }
    return {};
}

} // namespace elemente
