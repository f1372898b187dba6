#include "models/elemente/SensorInstanz.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<SensorTyp> &namensTabelle(SensorTyp)
{
    static const NamensTabelle<SensorTyp> t {
        {SensorTyp::bewegungsmelder, u"bewegungsmelder"_s},
        {SensorTyp::praesenzmelder, u"praesenzmelder"_s},
        {SensorTyp::multisensor, u"multisensor"_s},
        {SensorTyp::praesenzmelder, u"tageslichtfuehler"_s},
        {SensorTyp::praesenzmelder, u"kombisensor"_s},
    };
    return t;
}

const NamensTabelle<SensorTechnologie> &namensTabelle(SensorTechnologie)
{
    static const NamensTabelle<SensorTechnologie> t {
        {SensorTechnologie::pir, u"pir"_s},
        {SensorTechnologie::hf, u"hf"_s},
        {SensorTechnologie::us, u"us"_s},
        {SensorTechnologie::dual, u"dual"_s},
    };
    return t;
}

const NamensTabelle<SensorProtokoll> &namensTabelle(SensorProtokoll)
{
    static const NamensTabelle<SensorProtokoll> t {
        {SensorProtokoll::schaltausgang, u"schaltausgang"_s},
        {SensorProtokoll::dali, u"dali"_s},
        {SensorProtokoll::knx, u"knx"_s},
    };
    return t;
}

const NamensTabelle<SensorMontageArt> &namensTabelle(SensorMontageArt)
{
    static const NamensTabelle<SensorMontageArt> t {
        {SensorMontageArt::einbau, u"einbau"_s},
        {SensorMontageArt::anbau, u"anbau"_s},
    };
    return t;
}

const json::Schema<SensorInstanz> &jsonSchema(const SensorInstanz *)
{
    static const json::Schema<SensorInstanz> s = [] {
        using S = SensorInstanz;
        json::Schema<S> s;
        s.feld("id", &S::id).pflicht();
        s.feld("raumId", &S::raumId).pflicht();
        s.feld<QPointF, json::PunktDxDy>("position", &S::position).pflicht();
        s.feld("montagehoeheM", &S::montagehoeheM).pflicht();
        // the one key that takes any text
        s.feld("typ", &S::typ).unbekannt(SensorTyp::bewegungsmelder);
        s.feld("technologie", &S::technologie);
        s.feld("protokoll", &S::protokoll).pflicht();
        s.feld("montageArt", &S::montageArt);
        s.feld("reichweiteM", &S::reichweiteM).pflicht();
        s.feld("bezeichnung", &S::bezeichnung);
        s.feld("hatEigenversorgung230V", &S::hatEigenversorgung230V);
        s.extras(&S::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString sensorTypBezeichnung(SensorTyp typ)
{
    switch (typ) {
    case SensorTyp::bewegungsmelder:
        return u"Bewegungsmelder"_s;
    case SensorTyp::praesenzmelder:
        return u"Präsenzmelder"_s;
    case SensorTyp::multisensor:
        return u"KNX-Multisensor"_s;
    }
    return {};
}

QString sensorMontageArtBezeichnung(SensorMontageArt art)
{
    switch (art) {
    case SensorMontageArt::einbau:
        return u"Einbau (Deckeneinbau)"_s;
    case SensorMontageArt::anbau:
        return u"Anbau (Aufputz)"_s;
    }
    return {};
}

QString anzeige(SensorTechnologie technologie)
{
    switch (technologie) {
    case SensorTechnologie::pir:
        return u"PIR"_s;
    case SensorTechnologie::hf:
        return u"HF / Radar"_s;
    case SensorTechnologie::us:
        return u"Ultraschall"_s;
    case SensorTechnologie::dual:
        return u"Dual"_s;
    }
    return {};
}

QString anzeige(SensorProtokoll protokoll)
{
    switch (protokoll) {
    case SensorProtokoll::schaltausgang:
        return u"Schaltausgang (potenzialfrei)"_s;
    case SensorProtokoll::dali:
        return u"DALI 2"_s;
    case SensorProtokoll::knx:
        return u"KNX"_s;
    }
    return {};
}

QString kurzAnzeige(SensorProtokoll protokoll)
{
    switch (protokoll) {
    case SensorProtokoll::schaltausgang:
        return u"Schaltausgang"_s;
    case SensorProtokoll::dali:
        return u"DALI"_s;
    case SensorProtokoll::knx:
        return u"KNX"_s;
    }
    return {};
}

} // namespace elemente
