#include "models/elemente/TastenBelegungEintrag.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<TastenDruckTyp> &namensTabelle(TastenDruckTyp)
{
    static const NamensTabelle<TastenDruckTyp> t {
        {TastenDruckTyp::kurzdruck, u"kurzdruck"_s},
        {TastenDruckTyp::langdruck, u"langdruck"_s},
        {TastenDruckTyp::doppeldruck, u"doppeldruck"_s},
    };
    return t;
}

const NamensTabelle<TastenAktion> &namensTabelle(TastenAktion)
{
    static const NamensTabelle<TastenAktion> t {
        {TastenAktion::keine, u"keine"_s},
        {TastenAktion::schalten, u"schalten"_s},
        {TastenAktion::dimmenRelativ, u"dimmenRelativ"_s},
        {TastenAktion::dimmenHoch, u"dimmenHoch"_s},
        {TastenAktion::dimmenRunter, u"dimmenRunter"_s},
        {TastenAktion::dimmenAbsolut, u"dimmenAbsolut"_s},
        {TastenAktion::szeneAbrufen, u"szeneAbrufen"_s},
        {TastenAktion::jalousieAufAb, u"jalousieAufAb"_s},
        {TastenAktion::jalousiePosition, u"jalousiePosition"_s},
        {TastenAktion::wertSenden, u"wertSenden"_s},
        {TastenAktion::rueckmeldung, u"rueckmeldung"_s},
    };
    return t;
}

const json::Schema<TastenBelegungEintrag> &jsonSchema(const TastenBelegungEintrag *)
{
    static const json::Schema<TastenBelegungEintrag> s = [] {
        using T = TastenBelegungEintrag;
        json::Schema<T> s;
        s.feld("tastenIndex", &T::tastenIndex);
        s.feld("druckTyp", &T::druckTyp).unbekannt(TastenDruckTyp::kurzdruck);
        s.feld("aktion", &T::aktion).unbekannt(TastenAktion::schalten);
        s.feld("absolutWert", &T::absolutWert);
        s.feld("schaltgruppeId", &T::schaltgruppeId).nurWennVorhanden();
        s.feld("szenenNummer", &T::szenenNummer).nurWennVorhanden();
        s.nachLesen([](T &t, const json::Json &, const json::LeseKontext &) {
            if (t.aktion == TastenAktion::dimmenRelativ)
                t.aktion = TastenAktion::dimmenHoch;
        });
        s.extras(&T::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(TastenDruckTyp druckTyp)
{
    switch (druckTyp) {
    case TastenDruckTyp::kurzdruck:
        return u"Kurz"_s;
    case TastenDruckTyp::langdruck:
        return u"Lang"_s;
    case TastenDruckTyp::doppeldruck:
        // never offered for choice, so it has no label of its own
        return {};
    }
    return {};
}

QString anzeige(TastenAktion aktion)
{
    switch (aktion) {
    case TastenAktion::keine:
        return u"Nicht belegt"_s;
    case TastenAktion::schalten:
        return u"Ein/Aus"_s;
    case TastenAktion::dimmenRelativ:
    case TastenAktion::dimmenHoch:
        return u"Dimmen hoch"_s;
    case TastenAktion::dimmenRunter:
        return u"Dimmen runter"_s;
    case TastenAktion::dimmenAbsolut:
        return u"Dimmen absolut"_s;
    case TastenAktion::szeneAbrufen:
        return u"Szene abrufen"_s;
    case TastenAktion::jalousieAufAb:
        return u"Jalousie Auf/Ab"_s;
    case TastenAktion::jalousiePosition:
        return u"Jalousie Position"_s;
    case TastenAktion::wertSenden:
        return u"Wert senden"_s;
    case TastenAktion::rueckmeldung:
        return u"LED-Rückmeldung"_s;
    }
    return {};
}

} // namespace elemente
