#include "models/projekt/PlanungsEnums.h"

using namespace Qt::StringLiterals;

const NamensTabelle<DaliTopologie> &namensTabelle(DaliTopologie)
{
    static const NamensTabelle<DaliTopologie> t {
        {DaliTopologie::zentral, u"zentral"_s},
        {DaliTopologie::unterputzEinzelraum, u"unterputzEinzelraum"_s},
        {DaliTopologie::daliMitKnxGateway, u"daliMitKnxGateway"_s},
    };
    return t;
}

const NamensTabelle<DaliControllerTyp> &namensTabelle(DaliControllerTyp)
{
    static const NamensTabelle<DaliControllerTyp> t {
        {DaliControllerTyp::keiner, u"keiner"_s},
        {DaliControllerTyp::ledvanceDaliPcu, u"ledvanceDaliPcu"_s},
        {DaliControllerTyp::ledvanceDaliPcuG2Tw, u"ledvanceDaliPcuG2Tw"_s},
        {DaliControllerTyp::giraDaliPower3000, u"giraDaliPower3000"_s},
        {DaliControllerTyp::giraDaliDrehdimmer, u"giraDaliDrehdimmer"_s},
        {DaliControllerTyp::jung1713Dste, u"jung1713Dste"_s},
        {DaliControllerTyp::lunatone, u"lunatone"_s},
        {DaliControllerTyp::casambi, u"casambi"_s},
        {DaliControllerTyp::steinelLivelink, u"steinelLivelink"_s},
        {DaliControllerTyp::helvar920, u"helvar920"_s},
        {DaliControllerTyp::osramDaliPro2, u"osramDaliPro2"_s},
        {DaliControllerTyp::tridonicScenecom, u"tridonicScenecom"_s},
        {DaliControllerTyp::generisch, u"generisch"_s},
    };
    return t;
}

const NamensTabelle<DaliVersorgungsart> &namensTabelle(DaliVersorgungsart)
{
    static const NamensTabelle<DaliVersorgungsart> t {
        {DaliVersorgungsart::einzelraumBroadcast, u"einzelraumBroadcast"_s},
        {DaliVersorgungsart::zentral, u"zentral"_s},
    };
    return t;
}

const NamensTabelle<SteuerungsTyp> &namensTabelle(SteuerungsTyp)
{
    static const NamensTabelle<SteuerungsTyp> t {
        {SteuerungsTyp::wippschalter, u"wippschalter"_s},
        {SteuerungsTyp::serienschalter, u"serienschalter"_s},
        {SteuerungsTyp::phasendimmer, u"phasendimmer"_s},
        {SteuerungsTyp::einZehnV, u"einZehnV"_s},
        {SteuerungsTyp::dali, u"dali"_s},
        {SteuerungsTyp::daliMitKnxGateway, u"daliMitKnxGateway"_s},
        {SteuerungsTyp::knx, u"knx"_s},
    };
    return t;
}

const NamensTabelle<Din277Kategorie> &namensTabelle(Din277Kategorie)
{
    static const NamensTabelle<Din277Kategorie> t {
        {Din277Kategorie::nutzungsflaeche, u"nutzungsflaeche"_s},
        {Din277Kategorie::technikflaeche, u"technikflaeche"_s},
        {Din277Kategorie::verkehrsflaeche, u"verkehrsflaeche"_s},
        {Din277Kategorie::konstruktionsGrundflaeche, u"konstruktionsGrundflaeche"_s},
    };
    return t;
}
