#include "models/elemente/GebaeudeEnums.h"

#include "kern/EnumTabelle.h"

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<TuerTyp> &tabelle(TuerTyp)
{
    using T = TuerTyp;
    static const EnumTabelle<T> t {
        {enumWert<T::innentuer>, u"Innentür"_s},
        {enumWert<T::haustuer>, u"Haustür"_s},
        {enumWert<T::wohnungstuer>, u"Wohnungstür"_s},
        {enumWert<T::notausgang>, u"Notausgang"_s},
        {enumWert<T::schiebetuer>, u"Schiebetür"_s},
        {enumWert<T::pendelTuer>, u"Pendeltür"_s},
        {enumWert<T::zarge>, u"Zarge (Durchgang)"_s},
    };
    return t;
}

const EnumTabelle<FluegelTyp> &tabelle(FluegelTyp)
{
    using T = FluegelTyp;
    static const EnumTabelle<T> t {
        {enumWert<T::einfluegelig>, u"Einflügelig"_s},
        {enumWert<T::zweifluegelig>, u"Zweiflügelig"_s},
        {enumWert<T::dreh>, u"Dreh"_s},
        {enumWert<T::drehKipp>, u"Dreh-Kipp"_s},
        {enumWert<T::kipp>, u"Kipp"_s},
        {enumWert<T::festVerglasung>, u"Festverglasung"_s},
        {enumWert<T::schiebe>, u"Schiebe"_s},
        {enumWert<T::hebeSchiebe>, u"Hebe-Schiebe"_s},
        {enumWert<T::faltLaden>, u"Faltladen"_s},
    };
    return t;
}

const EnumTabelle<AnschlagSeite> &tabelle(AnschlagSeite)
{
    using T = AnschlagSeite;
    static const EnumTabelle<T> t {
        {enumWert<T::links>, u"Bänder links"_s},
        {enumWert<T::rechts>, u"Bänder rechts"_s},
    };
    return t;
}

const EnumTabelle<VerschattungsTyp> &tabelle(VerschattungsTyp)
{
    using T = VerschattungsTyp;
    static const EnumTabelle<T> t {
        {enumWert<T::keine>, u"— keine —"_s},
        {enumWert<T::aussenRollo>, u"Außenrollo"_s},
        {enumWert<T::innenRollo>, u"Innenrollo"_s},
        {enumWert<T::raffstore>, u"Raffstore"_s},
        {enumWert<T::vorhang>, u"Vorhang"_s},
        {enumWert<T::markise>, u"Markise"_s},
    };
    return t;
}

const EnumTabelle<GebaeudeSonderbauTyp> &tabelle(GebaeudeSonderbauTyp)
{
    using T = GebaeudeSonderbauTyp;
    static const EnumTabelle<T> t {
        {enumWert<T::pflegeheim>, u"Alten-/Pflegeheim"_s},
        {enumWert<T::krankenhaus>, u"Krankenhaus / Klinik"_s},
        {enumWert<T::kita>, u"Kindergarten / Kita / Hort"_s},
        {enumWert<T::hotel>, u"Hotel / Hostel / Pension"_s},
        {enumWert<T::internat>, u"Internat / Wohnheim"_s},
        {enumWert<T::schule>, u"Schule (ohne Internat)"_s},
        {enumWert<T::museum>, u"Museum / Bibliothek / Archiv"_s},
        {enumWert<T::versammlungsstaette>, u"Versammlungsstätte"_s},
        {enumWert<T::sonstigerSonderbau>, u"Sonstiger Sonderbau"_s},
    };
    return t;
}

const EnumTabelle<RaumNutzungsTyp, RaumNutzungsVorgabe> &tabelle(RaumNutzungsTyp)
{
    using T = RaumNutzungsTyp;
    using N = NachhallRegel;
    static const EnumTabelle<T, RaumNutzungsVorgabe> t {
        {enumWert<T::wohnzimmer>, u"Wohnzimmer"_s, {2, 14, 365, 20, 25, 1.0, {}, 2, N::wohnen}},
        {enumWert<T::schlafzimmer>, u"Schlafzimmer"_s, {2, 8, 365, 20, 25, 1.0, {}, 2, N::wohnen}},
        {enumWert<T::kinderzimmer>, u"Kinderzimmer"_s, {2, 14, 365, 20, 25, 1.0, {}, 2, N::wohnen}},
        {enumWert<T::arbeitszimmer>,
         u"Arbeitszimmer (Wohnen)"_s,
         {2, 14, 365, 20, 25, 1.0, {}, 2, N::wohnen}},
        {enumWert<T::kueche>, u"Küche"_s, {2, 6, 365, 20, 0, 0, 45, 3, N::nebenraum}},
        {enumWert<T::badMitFenster>,
         u"Bad / Dusche (mit Fenster)"_s,
         {1, 1, 250, 24, 25, 0.7, 40, 3, N::nebenraum}},
        {enumWert<T::badInnenliegend>,
         u"Bad / Dusche (innenliegend)"_s,
         {1, 1, 250, 24, 25, 0.7, 40, 3, N::nebenraum}},
        {enumWert<T::wcInnenliegend>,
         u"WC (innenliegend)"_s,
         {1, 1, 250, 20, 25, 0.7, 25, 2, N::keiner}},
        {enumWert<T::flur>, u"Flur / Diele"_s, {0, 4, 250, 18, 25, 0.5, {}, 1, N::nebenraum}},
        {enumWert<T::abstellraum>, u"Abstellraum"_s, {0, 1, 250, 16, 25, 0, {}, 1, N::keiner}},
        {enumWert<T::hwr>, u"Hauswirtschaftsraum"_s, {0, 2, 250, 15, 25, 1.0, {}, 3, N::keiner}},
        {enumWert<T::einzelbuero>,
         u"Büro (Einzelplatz)"_s,
         {1, 9, 250, 20, 36, 1.4, {}, 2, N::buero}},
        {enumWert<T::grossraumbuero>, u"Großraumbüro"_s, {8, 9, 250, 20, 36, 1.4, {}, 2, N::buero}},
        {enumWert<T::besprechung>,
         u"Besprechungsraum"_s,
         {8, 4, 250, 20, 36, 1.4, {}, 2, N::buero}},
        {enumWert<T::klassenzimmer>,
         u"Klassenzimmer"_s,
         {25, 6, 200, 20, 25.2, 1.4, {}, 2, N::unterricht}},
        {enumWert<T::hoersaal>, u"Hörsaal"_s, {100, 6, 180, 20, 25.2, 1.4, {}, 2, N::unterricht}},
        {enumWert<T::laborMittel>,
         u"Labor (mittlere Belastung)"_s,
         {4, 8, 230, 20, 36, 2.5, {}, 2, N::keiner}},
        {enumWert<T::werkstattMittel>,
         u"Werkstatt (mittlere Belastung)"_s,
         {4, 8, 230, 20, 36, 2.5, {}, 2, N::keiner}},
        {enumWert<T::verkaufsraum>,
         u"Verkaufsraum"_s,
         {10, 10, 300, 20, 25.2, 1.4, {}, 2, N::keiner}},
        {enumWert<T::restaurant>,
         u"Restaurant / Gastraum"_s,
         {30, 8, 320, 20, 36, 2.5, {}, 2, N::keiner}},
        {enumWert<T::hotelzimmer>, u"Hotelzimmer"_s, {2, 12, 365, 22, 25.2, 1.4, {}, 2, N::keiner}},
        {enumWert<T::krankenzimmer>,
         u"Krankenzimmer"_s,
         {2, 24, 365, 22, 36, 1.4, {}, 2, N::keiner}},
        {enumWert<T::warteraum>, u"Warteraum"_s, {8, 8, 250, 20, 25.2, 1.4, {}, 2, N::keiner}},
        {enumWert<T::treppenhaus>, u"Treppenhaus"_s, {0, 0, 250, 15, 25, 0.5, {}, 1, N::keiner}},
        {enumWert<T::archiv>, u"Archiv / Lager"_s, {0, 1, 250, 16, 25, 0.5, {}, 1, N::keiner}},
        {enumWert<T::serverraum>, u"Serverraum"_s, {0, 24, 365, 22, 25, 5.0, {}, 1, N::keiner}},
        {enumWert<T::benutzerdefiniert>, u"Benutzerdefiniert"_s},
    };
    return t;
}

const EnumTabelle<WoFlVRaumTyp> &tabelle(WoFlVRaumTyp)
{
    using T = WoFlVRaumTyp;
    static const EnumTabelle<T> t {
        {enumWert<T::wohnraum>, u"Wohnraum (100 %)"_s},
        {enumWert<T::balkonLoggia>, u"Balkon/Loggia (25-50 %)"_s},
        {enumWert<T::wintergartenKalt>, u"Wintergarten unbeheizt (50 %)"_s},
        {enumWert<T::wintergartenWarm>, u"Wintergarten beheizt (100 %)"_s},
        {enumWert<T::schwimmbad>, u"Schwimmbad (50 %)"_s},
        {enumWert<T::kellerAbseits>, u"Keller/Abstellraum (0 %)"_s},
        {enumWert<T::garage>, u"Garage (0 %)"_s},
        {enumWert<T::treppenhaus>, u"Treppenhaus/Flur (0 %)"_s},
        {enumWert<T::sonstigeNutzflaeche>, u"Sonstige Nutzfläche (0 %)"_s},
    };
    return t;
}

} // namespace

const NamensTabelle<TuerTyp> &namensTabelle(TuerTyp wert)
{
    return tabelle(wert).namen();
}

QString bezeichnung(TuerTyp typ)
{
    return tabelle(typ).bezeichnung(typ);
}

const NamensTabelle<FluegelTyp> &namensTabelle(FluegelTyp wert)
{
    return tabelle(wert).namen();
}

QString bezeichnung(FluegelTyp typ)
{
    return tabelle(typ).bezeichnung(typ);
}

const NamensTabelle<AnschlagSeite> &namensTabelle(AnschlagSeite wert)
{
    return tabelle(wert).namen();
}

QString bezeichnung(AnschlagSeite seite)
{
    return tabelle(seite).bezeichnung(seite);
}

const NamensTabelle<VerschattungsTyp> &namensTabelle(VerschattungsTyp wert)
{
    return tabelle(wert).namen();
}

QString bezeichnung(VerschattungsTyp typ)
{
    return tabelle(typ).bezeichnung(typ);
}

const NamensTabelle<GebaeudeSonderbauTyp> &namensTabelle(GebaeudeSonderbauTyp wert)
{
    return tabelle(wert).namen();
}

QString bezeichnung(GebaeudeSonderbauTyp typ)
{
    return tabelle(typ).bezeichnung(typ);
}

const NamensTabelle<RaumNutzungsTyp> &namensTabelle(RaumNutzungsTyp wert)
{
    return tabelle(wert).namen();
}

QString bezeichnung(RaumNutzungsTyp typ)
{
    return tabelle(typ).bezeichnung(typ);
}

const RaumNutzungsVorgabe &vorgabe(RaumNutzungsTyp typ)
{
    return tabelle(typ).daten(typ);
}

const NamensTabelle<WoFlVRaumTyp> &namensTabelle(WoFlVRaumTyp wert)
{
    return tabelle(wert).namen();
}

QString bezeichnung(WoFlVRaumTyp typ)
{
    return tabelle(typ).bezeichnung(typ);
}

VerschattungsTyp verschattungsTypAus(const QString &name)
{
    if (name == u"jalousie"_s)
        return VerschattungsTyp::raffstore;
    if (name == u"klappLaden"_s)
        return VerschattungsTyp::aussenRollo;
    return namensTabelle(VerschattungsTyp {}).aus(name, VerschattungsTyp::keine);
}
