#pragma once

#include "kern/NamensTabelle.h"

#include <QString>

#include <optional>

// Enumerations of the building model: doors and windows, special-use buildings, room use and
// living-area categories. Each is stored by its value name, compared exactly, case included.

enum class TuerTyp {
    innentuer,
    haustuer,
    wohnungstuer,
    notausgang,
    schiebetuer,
    pendelTuer,
    zarge
};

enum class FluegelTyp {
    einfluegelig,
    zweifluegelig,
    dreh,
    drehKipp,
    kipp,
    festVerglasung,
    schiebe,
    hebeSchiebe,
    faltLaden,
};

enum class AnschlagSeite { links, rechts };

enum class VerschattungsTyp { keine, aussenRollo, innenRollo, raffstore, vorhang, markise };

enum class GebaeudeSonderbauTyp {
    pflegeheim,
    krankenhaus,
    kita,
    hotel,
    internat,
    schule,
    museum,
    versammlungsstaette,
    sonstigerSonderbau,
};

enum class RaumNutzungsTyp {
    wohnzimmer,
    schlafzimmer,
    kinderzimmer,
    arbeitszimmer,
    kueche,
    badMitFenster,
    badInnenliegend,
    wcInnenliegend,
    flur,
    abstellraum,
    hwr,
    einzelbuero,
    grossraumbuero,
    besprechung,
    klassenzimmer,
    hoersaal,
    laborMittel,
    werkstattMittel,
    verkaufsraum,
    restaurant,
    hotelzimmer,
    krankenzimmer,
    warteraum,
    treppenhaus,
    archiv,
    serverraum,
    benutzerdefiniert,
};

enum class WoFlVRaumTyp {
    wohnraum,
    balkonLoggia,
    wintergartenKalt,
    wintergartenWarm,
    schwimmbad,
    kellerAbseits,
    garage,
    treppenhaus,
    sonstigeNutzflaeche,
};

// Rules of the target reverberation time: 0.32 × lg V plus an offset, within limits.
enum class NachhallRegel { keiner, wohnen, nebenraum, buero, unterricht };

// What a type of use brings into a new room profile; the defaults are those of a room of no
// particular use.
struct RaumNutzungsVorgabe
{
    int personen = 0;
    double stundenProTag = 8;
    int tageProJahr = 250;
    double heizungC = 20;
    double luftProPerson = 25;
    double luftProQm = 0.7;
    std::optional<double> wohnbauLueftung;
    int feuchteklasse = 2;
    NachhallRegel nachhall = NachhallRegel::keiner;
};

[[nodiscard]] const NamensTabelle<TuerTyp> &namensTabelle(TuerTyp);
[[nodiscard]] const NamensTabelle<FluegelTyp> &namensTabelle(FluegelTyp);
[[nodiscard]] const NamensTabelle<AnschlagSeite> &namensTabelle(AnschlagSeite);
[[nodiscard]] const NamensTabelle<VerschattungsTyp> &namensTabelle(VerschattungsTyp);
[[nodiscard]] const NamensTabelle<GebaeudeSonderbauTyp> &namensTabelle(GebaeudeSonderbauTyp);
[[nodiscard]] const NamensTabelle<RaumNutzungsTyp> &namensTabelle(RaumNutzungsTyp);
[[nodiscard]] const NamensTabelle<WoFlVRaumTyp> &namensTabelle(WoFlVRaumTyp);

// The labels the user interface shows.
[[nodiscard]] QString bezeichnung(TuerTyp typ);
[[nodiscard]] QString bezeichnung(FluegelTyp typ);
[[nodiscard]] QString bezeichnung(AnschlagSeite seite);
[[nodiscard]] QString bezeichnung(VerschattungsTyp typ);
[[nodiscard]] QString bezeichnung(GebaeudeSonderbauTyp typ);
[[nodiscard]] QString bezeichnung(RaumNutzungsTyp typ);
[[nodiscard]] const RaumNutzungsVorgabe &vorgabe(RaumNutzungsTyp typ);
[[nodiscard]] QString bezeichnung(WoFlVRaumTyp typ);

// A stored shading name: the two names of earlier versions ("jalousie", "klappLaden") map to
// their successors; an empty or unknown name, also one in other letter case, gives `keine`.
[[nodiscard]] VerschattungsTyp verschattungsTypAus(const QString &name);
