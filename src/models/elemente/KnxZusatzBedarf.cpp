#include "models/elemente/KnxZusatzBedarf.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<KnxZusatzFunktion> &namensTabelle(KnxZusatzFunktion)
{
    using F = KnxZusatzFunktion;
    static const NamensTabelle<F> t {
        {F::heizungAktor, u"heizungAktor"_s},
        {F::jalousieAktor, u"jalousieAktor"_s},
        {F::steckdoseSchaltbar, u"steckdoseSchaltbar"_s},
        {F::tuerOeffner, u"tuerOeffner"_s},
        {F::szenenbaustein, u"szenenbaustein"_s},
        {F::klimaAktor, u"klimaAktor"_s},
        {F::audioSteuerung, u"audioSteuerung"_s},
        {F::alarmEingang, u"alarmEingang"_s},
        {F::energiezaehler, u"energiezaehler"_s},
        {F::wetterstation, u"wetterstation"_s},
    };
    return t;
}

const json::Schema<KnxZusatzBedarf> &jsonSchema(const KnxZusatzBedarf *)
{
    static const json::Schema<KnxZusatzBedarf> s = [] {
        using K = KnxZusatzBedarf;
        json::Schema<K> s;
        s.feld("id", &K::id).pflicht();
        s.feld("funktion", &K::funktion);
        s.feld("anzahl", &K::anzahl);
        s.extras(&K::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QStringList knxZusatzGaObjekte(KnxZusatzFunktion funktion)
{
    switch (funktion) {
    case KnxZusatzFunktion::heizungAktor:
        return {u"Ventil Auf/Zu"_s, u"Stellwert %"_s, u"Ist-Temperatur"_s, u"Soll-Temperatur"_s};
    case KnxZusatzFunktion::jalousieAktor:
        return {u"Auf/Ab"_s, u"Position %"_s, u"Lamellen-Winkel %"_s, u"Status"_s};
    case KnxZusatzFunktion::steckdoseSchaltbar:
        return {u"Ein/Aus"_s, u"Status"_s};
    case KnxZusatzFunktion::tuerOeffner:
        return {u"Öffnen"_s, u"Status"_s};
    case KnxZusatzFunktion::szenenbaustein:
        return {u"Szene Abrufen"_s, u"Szene Speichern"_s};
    case KnxZusatzFunktion::klimaAktor:
        return {u"Lüfterstufe"_s,
                u"Ventil Kühl"_s,
                u"Ventil Heiz"_s,
                u"Betriebsmodus"_s,
                u"Ist-Temp."_s};
    case KnxZusatzFunktion::audioSteuerung:
        return {u"Zone Ein/Aus"_s, u"Lautstärke"_s, u"Quelle"_s};
    case KnxZusatzFunktion::alarmEingang:
        return {u"Alarm-Status"_s, u"Quittierung"_s};
    case KnxZusatzFunktion::energiezaehler:
        return {u"Wirkleistung W"_s, u"Energie kWh"_s, u"Spannung V"_s, u"Strom A"_s};
    case KnxZusatzFunktion::wetterstation:
        return {u"Helligkeit lx"_s, u"Wind m/s"_s, u"Regen"_s, u"Temperatur °C"_s, u"Dämmerung"_s};
    }
    return {};
}

} // namespace elemente
