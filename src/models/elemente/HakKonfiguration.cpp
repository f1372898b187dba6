#include "models/elemente/HakKonfiguration.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<HakNennstrom> &namensTabelle(HakNennstrom)
{
    static const NamensTabelle<HakNennstrom> t {
        {HakNennstrom::a35, u"a35"_s},
        {HakNennstrom::a50, u"a50"_s},
        {HakNennstrom::a63, u"a63"_s},
        {HakNennstrom::a100, u"a100"_s},
    };
    return t;
}

const NamensTabelle<ZaehlerTyp> &namensTabelle(ZaehlerTyp)
{
    static const NamensTabelle<ZaehlerTyp> t {
        {ZaehlerTyp::ehz, u"ehz"_s},
        {ZaehlerTyp::dreiPunkt, u"dreiPunkt"_s},
    };
    return t;
}

const NamensTabelle<SpdTyp> &namensTabelle(SpdTyp)
{
    static const NamensTabelle<SpdTyp> t {
        {SpdTyp::typ1, u"typ1"_s},
        {SpdTyp::typ2, u"typ2"_s},
        {SpdTyp::typ1und2, u"typ1und2"_s},
    };
    return t;
}

const json::Schema<HakKonfiguration> &jsonSchema(const HakKonfiguration *)
{
    static const json::Schema<HakKonfiguration> s = [] {
        using H = HakKonfiguration;
        json::Schema<H> s;
        s.feld("nennstrom", &H::nennstrom);
        s.feld("dreiPhasig", &H::dreiPhasig);
        s.feld("zaehlerAnzahl", &H::zaehlerAnzahl);
        s.feld("zaehlerTyp", &H::zaehlerTyp);
        s.feld("spdTyp", &H::spdTyp);
        s.feld("apzFeld", &H::apzFeld);
        s.feld("verdrahtungssatz", &H::verdrahtungssatz);
        s.feld("netzbetreiberId", &H::netzbetreiberId).nurWennVorhanden();
        s.feld("pvVorhanden", &H::pvVorhanden).nurWennAnders();
        s.feld("pvLeistungKWp", &H::pvLeistungKWp).nurWennVorhanden();
        s.feld("pvMitSpeicher", &H::pvMitSpeicher).nurWennAnders();
        s.feld("pvEinspeiseZaehlerAnzahl", &H::pvEinspeiseZaehlerAnzahl).nurWennAnders();
        s.extras(&H::extras);
        return s;
    }();
    return s;
}

namespace elemente {

int hakNennstromWert(HakNennstrom nennstrom)
{
    switch (nennstrom) {
    case HakNennstrom::a35:
        return 35;
    case HakNennstrom::a50:
        return 50;
    case HakNennstrom::a63:
        return 63;
    case HakNennstrom::a100:
        return 100;
    }
    return 0;
}

QString zaehlerTypBezeichnung(ZaehlerTyp typ)
{
    switch (typ) {
    case ZaehlerTyp::ehz:
        return u"eHZ (Einheitliche Haushaltszähler)"_s;
    case ZaehlerTyp::dreiPunkt:
        return u"3-Punkt-Befestigung"_s;
    }
    return {};
}

QString spdTypBezeichnung(SpdTyp typ)
{
    switch (typ) {
    case SpdTyp::typ1:
        return u"Typ 1"_s;
    case SpdTyp::typ2:
        return u"Typ 2"_s;
    case SpdTyp::typ1und2:
        return u"Typ 1+2 (kombiniert)"_s;
    }
    return {};
}

} // namespace elemente
