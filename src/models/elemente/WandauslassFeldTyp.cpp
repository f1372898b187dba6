#include "models/elemente/WandauslassFeldTyp.h"

using namespace Qt::StringLiterals;

const NamensTabelle<WandauslassFeldTyp> &namensTabelle(WandauslassFeldTyp)
{
    static const NamensTabelle<WandauslassFeldTyp> t {
        {WandauslassFeldTyp::wippschalter, u"wippschalter"_s},
        {WandauslassFeldTyp::serienschalter, u"serienschalter"_s},
        {WandauslassFeldTyp::wechselschalter, u"wechselschalter"_s},
        {WandauslassFeldTyp::taster, u"taster"_s},
        {WandauslassFeldTyp::tasterMitTreppenhausautomat, u"tasterMitTreppenhausautomat"_s},
        {WandauslassFeldTyp::tastdimmerPhasenanschnitt, u"tastdimmerPhasenanschnitt"_s},
        {WandauslassFeldTyp::tastdimmerPhasenabschnitt, u"tastdimmerPhasenabschnitt"_s},
        {WandauslassFeldTyp::drehdimmerPhasenanschnitt, u"drehdimmerPhasenanschnitt"_s},
        {WandauslassFeldTyp::drehdimmerPhasenabschnitt, u"drehdimmerPhasenabschnitt"_s},
        {WandauslassFeldTyp::drehdimmerDali, u"drehdimmerDali"_s},
        {WandauslassFeldTyp::daliTaster, u"daliTaster"_s},
        {WandauslassFeldTyp::daliTasterMitPille, u"daliTasterMitPille"_s},
        {WandauslassFeldTyp::daliPille, u"daliPille"_s},
        {WandauslassFeldTyp::daliTastsensor, u"daliTastsensor"_s},
        {WandauslassFeldTyp::daliDrehsensor, u"daliDrehsensor"_s},
        {WandauslassFeldTyp::daliPassivSensor, u"daliPassivSensor"_s},
        {WandauslassFeldTyp::knxTaster, u"knxTaster"_s},
        {WandauslassFeldTyp::raumthermostat, u"raumthermostat"_s},
        {WandauslassFeldTyp::knxRaumthermostat, u"knxRaumthermostat"_s},
        {WandauslassFeldTyp::bewegungsmelderWand, u"bewegungsmelderWand"_s},
        {WandauslassFeldTyp::bewegungsmelderDaliWand, u"bewegungsmelderDaliWand"_s},
        {WandauslassFeldTyp::praesenzmelderWand, u"praesenzmelderWand"_s},
        {WandauslassFeldTyp::steckdose230V, u"steckdose230V"_s},
        {WandauslassFeldTyp::steckdoseMitUsb, u"steckdoseMitUsb"_s},
        {WandauslassFeldTyp::induktiveLadestation, u"induktiveLadestation"_s},
        {WandauslassFeldTyp::netzwerkdoseRj45, u"netzwerkdoseRj45"_s},
        {WandauslassFeldTyp::doppelNetzwerkdoseRj45, u"doppelNetzwerkdoseRj45"_s},
        {WandauslassFeldTyp::telefondoseRj11, u"telefondoseRj11"_s},
        {WandauslassFeldTyp::koaxAnschluss, u"koaxAnschluss"_s},
        {WandauslassFeldTyp::hdmiAvDose, u"hdmiAvDose"_s},
        {WandauslassFeldTyp::jalousieMotor, u"jalousieMotor"_s},
        {WandauslassFeldTyp::jalousieMotorKnx, u"jalousieMotorKnx"_s},
        {WandauslassFeldTyp::svKochfeld, u"svKochfeld"_s},
        {WandauslassFeldTyp::svHerdMitBackofen, u"svHerdMitBackofen"_s},
        {WandauslassFeldTyp::svBackofen, u"svBackofen"_s},
        {WandauslassFeldTyp::svGeschirrspueler, u"svGeschirrspueler"_s},
        {WandauslassFeldTyp::svWaschmaschine, u"svWaschmaschine"_s},
        {WandauslassFeldTyp::svTrockner, u"svTrockner"_s},
        {WandauslassFeldTyp::svDurchlauferhitzer, u"svDurchlauferhitzer"_s},
        {WandauslassFeldTyp::svWarmwasserspeicher, u"svWarmwasserspeicher"_s},
        {WandauslassFeldTyp::svWallbox, u"svWallbox"_s},
        {WandauslassFeldTyp::svKlimaanlage, u"svKlimaanlage"_s},
        {WandauslassFeldTyp::svSauna, u"svSauna"_s},
        {WandauslassFeldTyp::svWaermepumpe, u"svWaermepumpe"_s},
        {WandauslassFeldTyp::svBenutzerdefiniert, u"svBenutzerdefiniert"_s},
        {WandauslassFeldTyp::leer, u"leer"_s},
    };
    return t;
}

const NamensTabelle<TelefonVersorgungsart> &namensTabelle(TelefonVersorgungsart)
{
    static const NamensTabelle<TelefonVersorgungsart> t {
        {TelefonVersorgungsart::voip, u"voip"_s},
        {TelefonVersorgungsart::analog, u"analog"_s},
    };
    return t;
}

QString wandauslassBezeichnung(WandauslassFeldTyp typ)
{
    switch (typ) {
    case WandauslassFeldTyp::wippschalter:
        return u"Wippschalter"_s;
    case WandauslassFeldTyp::serienschalter:
        return u"Serienschalter"_s;
    case WandauslassFeldTyp::wechselschalter:
        return u"Wechselschalter"_s;
    case WandauslassFeldTyp::taster:
        return u"Taster"_s;
    case WandauslassFeldTyp::tasterMitTreppenhausautomat:
        return u"Taster + Treppenhauszeitschalter"_s;
    case WandauslassFeldTyp::tastdimmerPhasenanschnitt:
        return u"Tastdimmer (Phasenanschnitt)"_s;
    case WandauslassFeldTyp::tastdimmerPhasenabschnitt:
        return u"Tastdimmer (Phasenabschnitt)"_s;
    case WandauslassFeldTyp::drehdimmerPhasenanschnitt:
        return u"Drehdimmer (Phasenanschnitt)"_s;
    case WandauslassFeldTyp::drehdimmerPhasenabschnitt:
        return u"Drehdimmer (Phasenabschnitt)"_s;
    case WandauslassFeldTyp::drehdimmerDali:
        return u"Drehdimmer (DALI)"_s;
    case WandauslassFeldTyp::daliTaster:
        return u"DALI-Taster"_s;
    case WandauslassFeldTyp::daliTasterMitPille:
        return u"DALI-Taster + Pille"_s;
    case WandauslassFeldTyp::daliPille:
        return u"DALI-Pille (eigenversorgt)"_s;
    case WandauslassFeldTyp::daliTastsensor:
        return u"DALI-Tasterschnittstelle"_s;
    case WandauslassFeldTyp::daliDrehsensor:
        return u"DALI-Drehdimmer"_s;
    case WandauslassFeldTyp::daliPassivSensor:
        return u"DALI-Passiv-Sensor"_s;
    case WandauslassFeldTyp::knxTaster:
        return u"KNX-Taster"_s;
    case WandauslassFeldTyp::raumthermostat:
        return u"Raumthermostat (FBH)"_s;
    case WandauslassFeldTyp::knxRaumthermostat:
        return u"KNX-Raumthermostat (FBH)"_s;
    case WandauslassFeldTyp::bewegungsmelderWand:
        return u"Bewegungsmelder Wand (Schaltausgang)"_s;
    case WandauslassFeldTyp::bewegungsmelderDaliWand:
        return u"Bewegungsmelder DALI (Wand)"_s;
    case WandauslassFeldTyp::praesenzmelderWand:
        return u"Präsenzmelder (Wand)"_s;
    case WandauslassFeldTyp::steckdose230V:
        return u"Steckdose 230V"_s;
    case WandauslassFeldTyp::steckdoseMitUsb:
        return u"Steckdose 230V + USB"_s;
    case WandauslassFeldTyp::induktiveLadestation:
        return u"Induktive Ladestation (Qi/MagSafe)"_s;
    case WandauslassFeldTyp::netzwerkdoseRj45:
        return u"Netzwerkdose RJ45"_s;
    case WandauslassFeldTyp::doppelNetzwerkdoseRj45:
        return u"Doppel-Netzwerkdose RJ45"_s;
    case WandauslassFeldTyp::telefondoseRj11:
        return u"Telefondose RJ11"_s;
    case WandauslassFeldTyp::koaxAnschluss:
        return u"TV/SAT (Koax)"_s;
    case WandauslassFeldTyp::hdmiAvDose:
        return u"HDMI/AV-Dose"_s;
    case WandauslassFeldTyp::jalousieMotor:
        return u"Jalousie-Motor"_s;
    case WandauslassFeldTyp::jalousieMotorKnx:
        return u"Jalousie-Motor (KNX)"_s;
    case WandauslassFeldTyp::svKochfeld:
        return u"Kochfeld (Drehstrom)"_s;
    case WandauslassFeldTyp::svHerdMitBackofen:
        return u"Herd mit Backofen (Drehstrom)"_s;
    case WandauslassFeldTyp::svBackofen:
        return u"Backofen (einzeln)"_s;
    case WandauslassFeldTyp::svGeschirrspueler:
        return u"Geschirrspüler"_s;
    case WandauslassFeldTyp::svWaschmaschine:
        return u"Waschmaschine"_s;
    case WandauslassFeldTyp::svTrockner:
        return u"Trockner"_s;
    case WandauslassFeldTyp::svDurchlauferhitzer:
        return u"Durchlauferhitzer"_s;
    case WandauslassFeldTyp::svWarmwasserspeicher:
        return u"Warmwasserspeicher"_s;
    case WandauslassFeldTyp::svWallbox:
        return u"Wallbox / E-Ladestation"_s;
    case WandauslassFeldTyp::svKlimaanlage:
        return u"Klimaanlage"_s;
    case WandauslassFeldTyp::svSauna:
        return u"Sauna"_s;
    case WandauslassFeldTyp::svWaermepumpe:
        return u"Wärmepumpe"_s;
    case WandauslassFeldTyp::svBenutzerdefiniert:
        return u"Eigener Verbraucher"_s;
    case WandauslassFeldTyp::leer:
        return u"Leer"_s;
    }
    return {};
}

bool istSonderverbraucherFeld(WandauslassFeldTyp typ)
{
    return typ >= WandauslassFeldTyp::svKochfeld && typ <= WandauslassFeldTyp::svBenutzerdefiniert;
}

bool svIstDrehstrom(WandauslassFeldTyp typ)
{
    switch (typ) {
    case WandauslassFeldTyp::svKochfeld:
    case WandauslassFeldTyp::svHerdMitBackofen:
    case WandauslassFeldTyp::svDurchlauferhitzer:
    case WandauslassFeldTyp::svWallbox:
    case WandauslassFeldTyp::svSauna:
    case WandauslassFeldTyp::svWaermepumpe:
        return true;
    default:
        return false;
    }
}

QString svKabelTyp(WandauslassFeldTyp typ)
{
    switch (typ) {
    case WandauslassFeldTyp::svKochfeld:
    case WandauslassFeldTyp::svSauna:
        return u"NYM-J 5×2,5"_s;
    case WandauslassFeldTyp::svHerdMitBackofen:
    case WandauslassFeldTyp::svDurchlauferhitzer:
    case WandauslassFeldTyp::svWallbox:
    case WandauslassFeldTyp::svWaermepumpe:
        return u"NYM-J 5×4"_s;
    case WandauslassFeldTyp::svBackofen:
    case WandauslassFeldTyp::svGeschirrspueler:
    case WandauslassFeldTyp::svWaschmaschine:
    case WandauslassFeldTyp::svTrockner:
    case WandauslassFeldTyp::svWarmwasserspeicher:
    case WandauslassFeldTyp::svKlimaanlage:
    case WandauslassFeldTyp::svBenutzerdefiniert:
        return u"NYM-J 3×2,5"_s;
    default:
        return u"NYM-J 3×1,5"_s;
    }
}

std::optional<WandauslassFeldTyp> wandauslassFeldTypAus(const QString &name)
{
    static const QList<std::pair<QString, WandauslassFeldTyp>> aeltere {
        {u"satDose"_s, WandauslassFeldTyp::koaxAnschluss},
        {u"antennendose"_s, WandauslassFeldTyp::koaxAnschluss},
        {u"usb"_s, WandauslassFeldTyp::steckdoseMitUsb},
        {u"netzwerk"_s, WandauslassFeldTyp::netzwerkdoseRj45},
        {u"hdmi"_s, WandauslassFeldTyp::hdmiAvDose},
        {u"steckdodeBodennah"_s, WandauslassFeldTyp::steckdose230V},
    };
    for (const auto &[alt, typ] : aeltere)
        if (alt == name)
            return typ;
    return namensTabelle(WandauslassFeldTyp {}).finde(name);
}
