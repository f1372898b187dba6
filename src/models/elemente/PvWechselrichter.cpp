#include "models/elemente/PvWechselrichter.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<WechselrichterTyp> &namensTabelle(WechselrichterTyp)
{
    static const NamensTabelle<WechselrichterTyp> t {
        {WechselrichterTyp::stringWr, u"stringWr"_s},
        {WechselrichterTyp::hybridWr, u"hybridWr"_s},
        {WechselrichterTyp::mikroWr, u"mikroWr"_s},
        {WechselrichterTyp::leistungsoptimierer, u"leistungsoptimierer"_s},
    };
    return t;
}

QString PvWechselrichter::anzeige() const
{
    return hersteller + u' ' + modellbezeichnung + u" ("_s
        + QString::number(pNennW / 1000.0, 'f', 1) + u" kW)"_s;
}

const json::Schema<PvWechselrichter> &jsonSchema(const PvWechselrichter *)
{
    static const json::Schema<PvWechselrichter> s = [] {
        using W = PvWechselrichter;
        json::Schema<W> s;
        s.feld("id", &W::id).standardAus(elemente::neueId<W>);
        s.feld("hersteller", &W::hersteller).pflicht();
        s.feld("modellbezeichnung", &W::modellbezeichnung).pflicht();
        s.feld("typ", &W::typ).unbekannt(WechselrichterTyp::stringWr);
        s.feld("pNennW", &W::pNennW).pflicht().nurGanzzahl();
        s.feld("anzahlMppt", &W::anzahlMppt).nurGanzzahl();
        s.feld("maxWirkungsgrad", &W::maxWirkungsgrad);
        s.feld("euWirkungsgrad", &W::euWirkungsgrad);
        s.extras(&W::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(WechselrichterTyp typ)
{
    switch (typ) {
    case WechselrichterTyp::stringWr:
        return u"String-WR"_s;
    case WechselrichterTyp::hybridWr:
        return u"Hybrid-WR (PV+Speicher)"_s;
    case WechselrichterTyp::mikroWr:
        return u"Mikro-WR"_s;
    case WechselrichterTyp::leistungsoptimierer:
        return u"Leistungsoptimierer"_s;
    }
    return {};
}

} // namespace elemente
