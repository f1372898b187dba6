#include "models/elemente/GebaeudeEnums.h"

using namespace Qt::StringLiterals;

const NamensTabelle<TuerTyp> &namensTabelle(TuerTyp)
{
    static const NamensTabelle<TuerTyp> t {
        {TuerTyp::innentuer, u"innentuer"_s},
        {TuerTyp::haustuer, u"haustuer"_s},
        {TuerTyp::wohnungstuer, u"wohnungstuer"_s},
        {TuerTyp::notausgang, u"notausgang"_s},
        {TuerTyp::schiebetuer, u"schiebetuer"_s},
        {TuerTyp::pendelTuer, u"pendelTuer"_s},
        {TuerTyp::zarge, u"zarge"_s},
    };
    return t;
}

QString bezeichnung(TuerTyp typ)
{
    switch (typ) {
    case TuerTyp::innentuer:
        return u"Innentür"_s;
    case TuerTyp::haustuer:
        return u"Haustür"_s;
    case TuerTyp::wohnungstuer:
        return u"Wohnungstür"_s;
    case TuerTyp::notausgang:
        return u"Notausgang"_s;
    case TuerTyp::schiebetuer:
        return u"Schiebetür"_s;
    case TuerTyp::pendelTuer:
        return u"Pendeltür"_s;
    case TuerTyp::zarge:
        return u"Zarge (Durchgang)"_s;
    }
    return {};
}

const NamensTabelle<FluegelTyp> &namensTabelle(FluegelTyp)
{
    static const NamensTabelle<FluegelTyp> t {
        {FluegelTyp::einfluegelig, u"einfluegelig"_s},
        {FluegelTyp::zweifluegelig, u"zweifluegelig"_s},
        {FluegelTyp::dreh, u"dreh"_s},
        {FluegelTyp::drehKipp, u"drehKipp"_s},
        {FluegelTyp::kipp, u"kipp"_s},
        {FluegelTyp::festVerglasung, u"festVerglasung"_s},
        {FluegelTyp::schiebe, u"schiebe"_s},
        {FluegelTyp::hebeSchiebe, u"hebeSchiebe"_s},
        {FluegelTyp::faltLaden, u"faltLaden"_s},
    };
    return t;
}

QString bezeichnung(FluegelTyp typ)
{
    switch (typ) {
    case FluegelTyp::einfluegelig:
        return u"Einflügelig"_s;
    case FluegelTyp::zweifluegelig:
        return u"Zweiflügelig"_s;
    case FluegelTyp::dreh:
        return u"Dreh"_s;
    case FluegelTyp::drehKipp:
        return u"Dreh-Kipp"_s;
    case FluegelTyp::kipp:
        return u"Kipp"_s;
    case FluegelTyp::festVerglasung:
        return u"Festverglasung"_s;
    case FluegelTyp::schiebe:
        return u"Schiebe"_s;
    case FluegelTyp::hebeSchiebe:
        return u"Hebe-Schiebe"_s;
    case FluegelTyp::faltLaden:
        return u"Faltladen"_s;
    }
    return {};
}

const NamensTabelle<AnschlagSeite> &namensTabelle(AnschlagSeite)
{
    static const NamensTabelle<AnschlagSeite> t {
        {AnschlagSeite::links, u"links"_s},
        {AnschlagSeite::rechts, u"rechts"_s},
    };
    return t;
}

QString bezeichnung(AnschlagSeite seite)
{
    switch (seite) {
    case AnschlagSeite::links:
        return u"Bänder links"_s;
    case AnschlagSeite::rechts:
        return u"Bänder rechts"_s;
    }
    return {};
}

const NamensTabelle<VerschattungsTyp> &namensTabelle(VerschattungsTyp)
{
    static const NamensTabelle<VerschattungsTyp> t {
        {VerschattungsTyp::keine, u"keine"_s},
        {VerschattungsTyp::aussenRollo, u"aussenRollo"_s},
        {VerschattungsTyp::innenRollo, u"innenRollo"_s},
        {VerschattungsTyp::raffstore, u"raffstore"_s},
        {VerschattungsTyp::vorhang, u"vorhang"_s},
        {VerschattungsTyp::markise, u"markise"_s},
    };
    return t;
}

QString bezeichnung(VerschattungsTyp typ)
{
    switch (typ) {
    case VerschattungsTyp::keine:
        return u"— keine —"_s;
    case VerschattungsTyp::aussenRollo:
        return u"Außenrollo"_s;
    case VerschattungsTyp::innenRollo:
        return u"Innenrollo"_s;
    case VerschattungsTyp::raffstore:
        return u"Raffstore"_s;
    case VerschattungsTyp::vorhang:
        return u"Vorhang"_s;
    case VerschattungsTyp::markise:
        return u"Markise"_s;
    }
    return {};
}

const NamensTabelle<GebaeudeSonderbauTyp> &namensTabelle(GebaeudeSonderbauTyp)
{
    static const NamensTabelle<GebaeudeSonderbauTyp> t {
        {GebaeudeSonderbauTyp::pflegeheim, u"pflegeheim"_s},
        {GebaeudeSonderbauTyp::krankenhaus, u"krankenhaus"_s},
        {GebaeudeSonderbauTyp::kita, u"kita"_s},
        {GebaeudeSonderbauTyp::hotel, u"hotel"_s},
        {GebaeudeSonderbauTyp::internat, u"internat"_s},
        {GebaeudeSonderbauTyp::schule, u"schule"_s},
        {GebaeudeSonderbauTyp::museum, u"museum"_s},
        {GebaeudeSonderbauTyp::versammlungsstaette, u"versammlungsstaette"_s},
        {GebaeudeSonderbauTyp::sonstigerSonderbau, u"sonstigerSonderbau"_s},
    };
    return t;
}

QString bezeichnung(GebaeudeSonderbauTyp typ)
{
    switch (typ) {
    case GebaeudeSonderbauTyp::pflegeheim:
        return u"Alten-/Pflegeheim"_s;
    case GebaeudeSonderbauTyp::krankenhaus:
        return u"Krankenhaus / Klinik"_s;
    case GebaeudeSonderbauTyp::kita:
        return u"Kindergarten / Kita / Hort"_s;
    case GebaeudeSonderbauTyp::hotel:
        return u"Hotel / Hostel / Pension"_s;
    case GebaeudeSonderbauTyp::internat:
        return u"Internat / Wohnheim"_s;
    case GebaeudeSonderbauTyp::schule:
        return u"Schule (ohne Internat)"_s;
    case GebaeudeSonderbauTyp::museum:
        return u"Museum / Bibliothek / Archiv"_s;
    case GebaeudeSonderbauTyp::versammlungsstaette:
        return u"Versammlungsstätte"_s;
    case GebaeudeSonderbauTyp::sonstigerSonderbau:
        return u"Sonstiger Sonderbau"_s;
    }
    return {};
}

const NamensTabelle<RaumNutzungsTyp> &namensTabelle(RaumNutzungsTyp)
{
    static const NamensTabelle<RaumNutzungsTyp> t {
        {RaumNutzungsTyp::wohnzimmer, u"wohnzimmer"_s},
        {RaumNutzungsTyp::schlafzimmer, u"schlafzimmer"_s},
        {RaumNutzungsTyp::kinderzimmer, u"kinderzimmer"_s},
        {RaumNutzungsTyp::arbeitszimmer, u"arbeitszimmer"_s},
        {RaumNutzungsTyp::kueche, u"kueche"_s},
        {RaumNutzungsTyp::badMitFenster, u"badMitFenster"_s},
        {RaumNutzungsTyp::badInnenliegend, u"badInnenliegend"_s},
        {RaumNutzungsTyp::wcInnenliegend, u"wcInnenliegend"_s},
        {RaumNutzungsTyp::flur, u"flur"_s},
        {RaumNutzungsTyp::abstellraum, u"abstellraum"_s},
        {RaumNutzungsTyp::hwr, u"hwr"_s},
        {RaumNutzungsTyp::einzelbuero, u"einzelbuero"_s},
        {RaumNutzungsTyp::grossraumbuero, u"grossraumbuero"_s},
        {RaumNutzungsTyp::besprechung, u"besprechung"_s},
        {RaumNutzungsTyp::klassenzimmer, u"klassenzimmer"_s},
        {RaumNutzungsTyp::hoersaal, u"hoersaal"_s},
        {RaumNutzungsTyp::laborMittel, u"laborMittel"_s},
        {RaumNutzungsTyp::werkstattMittel, u"werkstattMittel"_s},
        {RaumNutzungsTyp::verkaufsraum, u"verkaufsraum"_s},
        {RaumNutzungsTyp::restaurant, u"restaurant"_s},
        {RaumNutzungsTyp::hotelzimmer, u"hotelzimmer"_s},
        {RaumNutzungsTyp::krankenzimmer, u"krankenzimmer"_s},
        {RaumNutzungsTyp::warteraum, u"warteraum"_s},
        {RaumNutzungsTyp::treppenhaus, u"treppenhaus"_s},
        {RaumNutzungsTyp::archiv, u"archiv"_s},
        {RaumNutzungsTyp::serverraum, u"serverraum"_s},
        {RaumNutzungsTyp::benutzerdefiniert, u"benutzerdefiniert"_s},
    };
    return t;
}

QString bezeichnung(RaumNutzungsTyp typ)
{
    switch (typ) {
    case RaumNutzungsTyp::wohnzimmer:
        return u"Wohnzimmer"_s;
    case RaumNutzungsTyp::schlafzimmer:
        return u"Schlafzimmer"_s;
    case RaumNutzungsTyp::kinderzimmer:
        return u"Kinderzimmer"_s;
    case RaumNutzungsTyp::arbeitszimmer:
        return u"Arbeitszimmer (Wohnen)"_s;
    case RaumNutzungsTyp::kueche:
        return u"Küche"_s;
    case RaumNutzungsTyp::badMitFenster:
        return u"Bad / Dusche (mit Fenster)"_s;
    case RaumNutzungsTyp::badInnenliegend:
        return u"Bad / Dusche (innenliegend)"_s;
    case RaumNutzungsTyp::wcInnenliegend:
        return u"WC (innenliegend)"_s;
    case RaumNutzungsTyp::flur:
        return u"Flur / Diele"_s;
    case RaumNutzungsTyp::abstellraum:
        return u"Abstellraum"_s;
    case RaumNutzungsTyp::hwr:
        return u"Hauswirtschaftsraum"_s;
    case RaumNutzungsTyp::einzelbuero:
        return u"Büro (Einzelplatz)"_s;
    case RaumNutzungsTyp::grossraumbuero:
        return u"Großraumbüro"_s;
    case RaumNutzungsTyp::besprechung:
        return u"Besprechungsraum"_s;
    case RaumNutzungsTyp::klassenzimmer:
        return u"Klassenzimmer"_s;
    case RaumNutzungsTyp::hoersaal:
        return u"Hörsaal"_s;
    case RaumNutzungsTyp::laborMittel:
        return u"Labor (mittlere Belastung)"_s;
    case RaumNutzungsTyp::werkstattMittel:
        return u"Werkstatt (mittlere Belastung)"_s;
    case RaumNutzungsTyp::verkaufsraum:
        return u"Verkaufsraum"_s;
    case RaumNutzungsTyp::restaurant:
        return u"Restaurant / Gastraum"_s;
    case RaumNutzungsTyp::hotelzimmer:
        return u"Hotelzimmer"_s;
    case RaumNutzungsTyp::krankenzimmer:
        return u"Krankenzimmer"_s;
    case RaumNutzungsTyp::warteraum:
        return u"Warteraum"_s;
    case RaumNutzungsTyp::treppenhaus:
        return u"Treppenhaus"_s;
    case RaumNutzungsTyp::archiv:
        return u"Archiv / Lager"_s;
    case RaumNutzungsTyp::serverraum:
        return u"Serverraum"_s;
    case RaumNutzungsTyp::benutzerdefiniert:
        return u"Benutzerdefiniert"_s;
    }
    return {};
}

const NamensTabelle<WoFlVRaumTyp> &namensTabelle(WoFlVRaumTyp)
{
    static const NamensTabelle<WoFlVRaumTyp> t {
        {WoFlVRaumTyp::wohnraum, u"wohnraum"_s},
        {WoFlVRaumTyp::balkonLoggia, u"balkonLoggia"_s},
        {WoFlVRaumTyp::wintergartenKalt, u"wintergartenKalt"_s},
        {WoFlVRaumTyp::wintergartenWarm, u"wintergartenWarm"_s},
        {WoFlVRaumTyp::schwimmbad, u"schwimmbad"_s},
        {WoFlVRaumTyp::kellerAbseits, u"kellerAbseits"_s},
        {WoFlVRaumTyp::garage, u"garage"_s},
        {WoFlVRaumTyp::treppenhaus, u"treppenhaus"_s},
        {WoFlVRaumTyp::sonstigeNutzflaeche, u"sonstigeNutzflaeche"_s},
    };
    return t;
}

QString bezeichnung(WoFlVRaumTyp typ)
{
    switch (typ) {
    case WoFlVRaumTyp::wohnraum:
        return u"Wohnraum (100 %)"_s;
    case WoFlVRaumTyp::balkonLoggia:
        return u"Balkon/Loggia (25-50 %)"_s;
    case WoFlVRaumTyp::wintergartenKalt:
        return u"Wintergarten unbeheizt (50 %)"_s;
    case WoFlVRaumTyp::wintergartenWarm:
        return u"Wintergarten beheizt (100 %)"_s;
    case WoFlVRaumTyp::schwimmbad:
        return u"Schwimmbad (0 %)"_s;
    case WoFlVRaumTyp::kellerAbseits:
        return u"Keller/Abstellraum (0 %)"_s;
    case WoFlVRaumTyp::garage:
        return u"Garage (0 %)"_s;
    case WoFlVRaumTyp::treppenhaus:
        return u"Treppenhaus/Flur (0 %)"_s;
    case WoFlVRaumTyp::sonstigeNutzflaeche:
        return u"Sonstige Nutzfläche (0 %)"_s;
    }
    return {};
}

VerschattungsTyp verschattungsTypAus(const QString &name)
{
    if (name == u"jalousie"_s)
        return VerschattungsTyp::raffstore;
    if (name == u"klappLaden"_s)
        return VerschattungsTyp::aussenRollo;
    return namensTabelle(VerschattungsTyp {}).aus(name, VerschattungsTyp::keine);
}
