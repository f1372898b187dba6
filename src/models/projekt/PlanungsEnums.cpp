#include "models/projekt/PlanungsEnums.h"

#include "kern/EnumTabelle.h"

using namespace Qt::StringLiterals;

const NamensTabelle<DaliTopologie> &namensTabelle(DaliTopologie)
{
    using T = DaliTopologie;
    static const EnumTabelle<T> t {
        {enumWert<T::zentral>},
        {enumWert<T::unterputzEinzelraum>},
        {enumWert<T::daliMitKnxGateway>},
    };
    return t.namen();
}

const NamensTabelle<DaliControllerTyp> &namensTabelle(DaliControllerTyp)
{
    using T = DaliControllerTyp;
    static const EnumTabelle<T> t {
        {enumWert<T::keiner>},
        {enumWert<T::ledvanceDaliPcu>},
        {enumWert<T::ledvanceDaliPcuG2Tw>},
        {enumWert<T::giraDaliPower3000>},
        {enumWert<T::giraDaliDrehdimmer>},
        {enumWert<T::jung1713Dste>},
        {enumWert<T::lunatone>},
        {enumWert<T::casambi>},
        {enumWert<T::steinelLivelink>},
        {enumWert<T::helvar920>},
        {enumWert<T::osramDaliPro2>},
        {enumWert<T::tridonicScenecom>},
        {enumWert<T::generisch>},
    };
    return t.namen();
}

const NamensTabelle<DaliVersorgungsart> &namensTabelle(DaliVersorgungsart)
{
    using T = DaliVersorgungsart;
    static const EnumTabelle<T> t {
        {enumWert<T::einzelraumBroadcast>},
        {enumWert<T::zentral>},
    };
    return t.namen();
}

const NamensTabelle<SteuerungsTyp> &namensTabelle(SteuerungsTyp)
{
    using T = SteuerungsTyp;
    static const EnumTabelle<T> t {
        {enumWert<T::wippschalter>},
        {enumWert<T::serienschalter>},
        {enumWert<T::phasendimmer>},
        {enumWert<T::einZehnV>},
        {enumWert<T::dali>},
        {enumWert<T::daliMitKnxGateway>},
        {enumWert<T::knx>},
    };
    return t.namen();
}

const NamensTabelle<Din277Kategorie> &namensTabelle(Din277Kategorie)
{
    using T = Din277Kategorie;
    static const EnumTabelle<T> t {
        {enumWert<T::nutzungsflaeche>},
        {enumWert<T::technikflaeche>},
        {enumWert<T::verkehrsflaeche>},
        {enumWert<T::konstruktionsGrundflaeche>},
    };
    return t.namen();
}
