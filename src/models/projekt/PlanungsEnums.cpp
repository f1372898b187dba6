#include "models/projekt/PlanungsEnums.h"

#include "kern/EnumTabelle.h"

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<DaliTopologie> &tabelle(DaliTopologie)
{
    using T = DaliTopologie;
    static const EnumTabelle<T> t {
        {enumWert<T::zentral>},
        {enumWert<T::unterputzEinzelraum>},
        {enumWert<T::daliMitKnxGateway>},
    };
    return t;
}

const EnumTabelle<DaliControllerTyp> &tabelle(DaliControllerTyp)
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
    return t;
}

const EnumTabelle<DaliVersorgungsart> &tabelle(DaliVersorgungsart)
{
    using T = DaliVersorgungsart;
    static const EnumTabelle<T> t {
        {enumWert<T::einzelraumBroadcast>},
        {enumWert<T::zentral>},
    };
    return t;
}

const EnumTabelle<SteuerungsTyp> &tabelle(SteuerungsTyp)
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
    return t;
}

const EnumTabelle<Din277Kategorie> &tabelle(Din277Kategorie)
{
    using T = Din277Kategorie;
    static const EnumTabelle<T> t {
        {enumWert<T::nutzungsflaeche>},
        {enumWert<T::technikflaeche>},
        {enumWert<T::verkehrsflaeche>},
        {enumWert<T::konstruktionsGrundflaeche>},
    };
    return t;
}

} // namespace

const NamensTabelle<DaliTopologie> &namensTabelle(DaliTopologie wert)
{
    return tabelle(wert).namen();
}

const NamensTabelle<DaliControllerTyp> &namensTabelle(DaliControllerTyp wert)
{
    return tabelle(wert).namen();
}

const NamensTabelle<DaliVersorgungsart> &namensTabelle(DaliVersorgungsart wert)
{
    return tabelle(wert).namen();
}

const NamensTabelle<SteuerungsTyp> &namensTabelle(SteuerungsTyp wert)
{
    return tabelle(wert).namen();
}

const NamensTabelle<Din277Kategorie> &namensTabelle(Din277Kategorie wert)
{
    return tabelle(wert).namen();
}
