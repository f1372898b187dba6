#include "models/leuchte/LeuchteEnums.h"

using namespace Qt::StringLiterals;

const NamensTabelle<LeuchteTyp> &namensTabelle(LeuchteTyp)
{
    static const NamensTabelle<LeuchteTyp> t {
        {LeuchteTyp::normal, u"normal"_s},
        {LeuchteTyp::notleuchte, u"notleuchte"_s},
        {LeuchteTyp::rettungszeichenleuchte, u"rettungszeichenleuchte"_s},
    };
    return t;
}

const NamensTabelle<LeuchteForm> &namensTabelle(LeuchteForm)
{
    static const NamensTabelle<LeuchteForm> t {
        {LeuchteForm::rechteckig, u"rechteckig"_s},
        {LeuchteForm::rund, u"rund"_s},
    };
    return t;
}

const NamensTabelle<DimmTyp> &namensTabelle(DimmTyp)
{
    static const NamensTabelle<DimmTyp> t {
        {DimmTyp::dali, u"dali"_s},
        {DimmTyp::einsZehnV, u"einsZehnV"_s},
        {DimmTyp::phasenanschnitt, u"phasenanschnitt"_s},
        {DimmTyp::phasenabschnitt, u"phasenabschnitt"_s},
        {DimmTyp::nein, u"nein"_s},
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

const NamensTabelle<Bauart> &namensTabelle(Bauart)
{
    static const NamensTabelle<Bauart> t {
        {Bauart::lichtbandeinsatz, u"lichtbandeinsatz"_s},
        {Bauart::lichtband, u"lichtband"_s},
        {Bauart::ledStripe, u"ledStripe"_s},
        {Bauart::ledPanel, u"ledPanel"_s},
        {Bauart::downlight, u"downlight"_s},
        {Bauart::einbaustrahler, u"einbaustrahler"_s},
        {Bauart::hallentiefstrahler, u"hallentiefstrahler"_s},
        {Bauart::lowbay, u"lowbay"_s},
        {Bauart::ringleuchte, u"ringleuchte"_s},
        {Bauart::feuchtraumleuchte, u"feuchtraumleuchte"_s},
        {Bauart::strassenleuchte, u"strassenleuchte"_s},
        {Bauart::strahler, u"strahler"_s},
        {Bauart::fluter, u"fluter"_s},
        {Bauart::pollerleuchte, u"pollerleuchte"_s},
        {Bauart::bodeneinbauleuchte, u"bodeneinbauleuchte"_s},
        {Bauart::lichtstele, u"lichtstele"_s},
        {Bauart::mastaufsatzleuchte, u"mastaufsatzleuchte"_s},
        {Bauart::stufenleuchte, u"stufenleuchte"_s},
        {Bauart::unterwasserleuchte, u"unterwasserleuchte"_s},
        {Bauart::bodenaufbauStrahler, u"bodenaufbauStrahler"_s},
        {Bauart::unknown, u"unknown"_s},
    };
    return t;
}

const NamensTabelle<LichtKanalTyp> &namensTabelle(LichtKanalTyp)
{
    static const NamensTabelle<LichtKanalTyp> t {
        {LichtKanalTyp::singleChannel, u"singleChannel"_s},
        {LichtKanalTyp::twWarmweiss, u"twWarmweiss"_s},
        {LichtKanalTyp::twKaltweiss, u"twKaltweiss"_s},
        {LichtKanalTyp::dipFest, u"dipFest"_s},
        {LichtKanalTyp::tunableWhite, u"tunableWhite"_s},
    };
    return t;
}

const NamensTabelle<LeuchtenBereich> &namensTabelle(LeuchtenBereich)
{
    static const NamensTabelle<LeuchtenBereich> t {
        {LeuchtenBereich::innen, u"innen"_s},
        {LeuchtenBereich::aussen, u"aussen"_s},
    };
    return t;
}

const NamensTabelle<Schienensystem> &namensTabelle(Schienensystem)
{
    static const NamensTabelle<Schienensystem> t {
        {Schienensystem::ridiLineaEvo, u"ridiLineaEvo"_s},
        {Schienensystem::regioluxSdt, u"regioluxSdt"_s},
        {Schienensystem::regioluxSrt, u"regioluxSrt"_s},
        {Schienensystem::zumtobelTecton, u"zumtobelTecton"_s},
        {Schienensystem::zumtobelTecton2, u"zumtobelTecton2"_s},
        {Schienensystem::triluxELineNext, u"triluxELineNext"_s},
    };
    return t;
}

const NamensTabelle<LeuchtenWartungsTyp> &namensTabelle(LeuchtenWartungsTyp)
{
    static const NamensTabelle<LeuchtenWartungsTyp> t {
        {LeuchtenWartungsTyp::direktOffen, u"direktOffen"_s},
        {LeuchtenWartungsTyp::direktGeschlossen, u"direktGeschlossen"_s},
        {LeuchtenWartungsTyp::dichtIP6x, u"dichtIP6x"_s},
        {LeuchtenWartungsTyp::indirekt, u"indirekt"_s},
    };
    return t;
}

const NamensTabelle<LeuchtenKontext> &namensTabelle(LeuchtenKontext)
{
    static const NamensTabelle<LeuchtenKontext> t {
        {LeuchtenKontext::allgemein, u"allgemein"_s},
        {LeuchtenKontext::notbeleuchtung, u"notbeleuchtung"_s},
        {LeuchtenKontext::rettungszeichen, u"rettungszeichen"_s},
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

const NamensTabelle<LichtbandMontageArt> &namensTabelle(LichtbandMontageArt)
{
    static const NamensTabelle<LichtbandMontageArt> t {
        {LichtbandMontageArt::decke, u"decke"_s},
        {LichtbandMontageArt::kettenabhaengung, u"kettenabhaengung"_s},
        {LichtbandMontageArt::seilabhaengung, u"seilabhaengung"_s},
    };
    return t;
}

const NamensTabelle<RettungszeichenPiktogramm> &namensTabelle(RettungszeichenPiktogramm)
{
    static const NamensTabelle<RettungszeichenPiktogramm> t {
        {RettungszeichenPiktogramm::fluchtLinks, u"fluchtLinks"_s},
        {RettungszeichenPiktogramm::fluchtRechts, u"fluchtRechts"_s},
        {RettungszeichenPiktogramm::fluchtGeradeaus, u"fluchtGeradeaus"_s},
        {RettungszeichenPiktogramm::fluchtLinksTrappe, u"fluchtLinksTrappe"_s},
        {RettungszeichenPiktogramm::fluchtRechtsTrappe, u"fluchtRechtsTrappe"_s},
        {RettungszeichenPiktogramm::fluchtRunterLinks, u"fluchtRunterLinks"_s},
        {RettungszeichenPiktogramm::fluchtRunterRechts, u"fluchtRunterRechts"_s},
        {RettungszeichenPiktogramm::notausgang, u"notausgang"_s},
        {RettungszeichenPiktogramm::sammelstelle, u"sammelstelle"_s},
        {RettungszeichenPiktogramm::rettungsweg, u"rettungsweg"_s},
        {RettungszeichenPiktogramm::feuerschutz, u"feuerschutz"_s},
        {RettungszeichenPiktogramm::feuerschutzLoescher, u"feuerschutzLoescher"_s},
        {RettungszeichenPiktogramm::feuerschutzSchlauch, u"feuerschutzSchlauch"_s},
        {RettungszeichenPiktogramm::brandmelder, u"brandmelder"_s},
        {RettungszeichenPiktogramm::brandmelderAutomatisch, u"brandmelderAutomatisch"_s},
        {RettungszeichenPiktogramm::ersteHilfe, u"ersteHilfe"_s},
        {RettungszeichenPiktogramm::ersteHilfeAed, u"ersteHilfeAed"_s},
        {RettungszeichenPiktogramm::notruf, u"notruf"_s},
        {RettungszeichenPiktogramm::augenspuelstation, u"augenspuelstation"_s},
        {RettungszeichenPiktogramm::notdusche, u"notdusche"_s},
    };
    return t;
}

const NamensTabelle<NormSystem> &namensTabelle(NormSystem)
{
    static const NamensTabelle<NormSystem> t {
        {NormSystem::din, u"din"_s},
        {NormSystem::asr, u"asr"_s},
        {NormSystem::empfehlung, u"empfehlung"_s},
    };
    return t;
}

const NamensTabelle<RauchKlasse> &namensTabelle(RauchKlasse)
{
    static const NamensTabelle<RauchKlasse> t {
        {RauchKlasse::s1, u"s1"_s},
        {RauchKlasse::s2, u"s2"_s},
        {RauchKlasse::s3, u"s3"_s},
    };
    return t;
}

const NamensTabelle<BrennAbtropfKlasse> &namensTabelle(BrennAbtropfKlasse)
{
    static const NamensTabelle<BrennAbtropfKlasse> t {
        {BrennAbtropfKlasse::d0, u"d0"_s},
        {BrennAbtropfKlasse::d1, u"d1"_s},
        {BrennAbtropfKlasse::d2, u"d2"_s},
    };
    return t;
}

const NamensTabelle<Einsatzort> &namensTabelle(Einsatzort)
{
    static const NamensTabelle<Einsatzort> t {
        {Einsatzort::boden, u"boden"_s},
        {Einsatzort::wand, u"wand"_s},
        {Einsatzort::decke, u"decke"_s},
        {Einsatzort::fassade, u"fassade"_s},
    };
    return t;
}
