#include "models/elemente/LeuchtenEnums.h"

using namespace Qt::StringLiterals;

const NamensTabelle<LeuchtenKontext> &namensTabelle(LeuchtenKontext)
{
    static const NamensTabelle<LeuchtenKontext> t {
        {LeuchtenKontext::allgemein, u"allgemein"_s},
        {LeuchtenKontext::notbeleuchtung, u"notbeleuchtung"_s},
        {LeuchtenKontext::rettungszeichen, u"rettungszeichen"_s},
    };
    return t;
}

const NamensTabelle<LichtbandMontageArt> &namensTabelle(LichtbandMontageArt)
{
    static const NamensTabelle<LichtbandMontageArt> t {
        {LichtbandMontageArt::decke, u"decke"_s},
        {LichtbandMontageArt::kettenabhaengung, u"kettenabhaengung"_s},
        {LichtbandMontageArt::seilabhaengung, u"seilabhaengung"_s},
    };
    return t;
}

const NamensTabelle<RzlBetriebsdauer> &namensTabelle(RzlBetriebsdauer)
{
    static const NamensTabelle<RzlBetriebsdauer> t {
        {RzlBetriebsdauer::h1, u"h1"_s},
        {RzlBetriebsdauer::h3, u"h3"_s},
        {RzlBetriebsdauer::h8, u"h8"_s},
        {RzlBetriebsdauer::zentralbatterie, u"zentralbatterie"_s},
    };
    return t;
}

const NamensTabelle<MontageArt> &namensTabelle(MontageArt)
{
    static const NamensTabelle<MontageArt> t {
        {MontageArt::anbau, u"anbau"_s},
        {MontageArt::einbau, u"einbau"_s},
        {MontageArt::pendel, u"pendel"_s},
        {MontageArt::wand, u"wand"_s},
        {MontageArt::mastaufsatz, u"mastaufsatz"_s},
    };
    return t;
}

const NamensTabelle<RettungszeichenPiktogramm> &namensTabelle(RettungszeichenPiktogramm)
{
    using P = RettungszeichenPiktogramm;
    static const NamensTabelle<P> t {
        {P::fluchtLinks, u"fluchtLinks"_s},
        {P::fluchtRechts, u"fluchtRechts"_s},
        {P::fluchtGeradeaus, u"fluchtGeradeaus"_s},
        {P::fluchtLinksTrappe, u"fluchtLinksTrappe"_s},
        {P::fluchtRechtsTrappe, u"fluchtRechtsTrappe"_s},
        {P::fluchtRunterLinks, u"fluchtRunterLinks"_s},
        {P::fluchtRunterRechts, u"fluchtRunterRechts"_s},
        {P::notausgang, u"notausgang"_s},
        {P::sammelstelle, u"sammelstelle"_s},
        {P::rettungsweg, u"rettungsweg"_s},
        {P::feuerschutz, u"feuerschutz"_s},
        {P::feuerschutzLoescher, u"feuerschutzLoescher"_s},
        {P::feuerschutzSchlauch, u"feuerschutzSchlauch"_s},
        {P::brandmelder, u"brandmelder"_s},
        {P::brandmelderAutomatisch, u"brandmelderAutomatisch"_s},
        {P::ersteHilfe, u"ersteHilfe"_s},
        {P::ersteHilfeAed, u"ersteHilfeAed"_s},
        {P::notruf, u"notruf"_s},
        {P::augenspuelstation, u"augenspuelstation"_s},
        {P::notdusche, u"notdusche"_s},
    };
    return t;
}

namespace elemente {

QString anzeige(MontageArt art)
{
    switch (art) {
    case MontageArt::anbau:
        return u"Anbau"_s;
    case MontageArt::einbau:
        return u"Einbau"_s;
    case MontageArt::pendel:
        return u"Pendel"_s;
    case MontageArt::wand:
        return u"Wand"_s;
    case MontageArt::mastaufsatz:
        return u"Mastaufsatz"_s;
    }
    return {};
}

} // namespace elemente
