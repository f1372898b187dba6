#include "models/elemente/SanitaerPreset.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

bool SanitaerPreset::istStandard() const
{
    return id && id->startsWith(u"std_"_s) && !ordner;
}

bool SanitaerPreset::istCustom() const
{
    return id && !id->startsWith(u"std_"_s) && !ordner;
}

SanitaerInstanz SanitaerPreset::erzeugeInstanz(QPointF positionM) const
{
    SanitaerInstanz s;
    s.bezeichnung = bezeichnung;
    s.positionM = positionM;
    s.typ = typ;
    s.breiteM = breiteM;
    s.tiefeM = tiefeM;
    s.hoeheM = hoeheM;
    return s;
}

const json::Schema<SanitaerPreset> &jsonSchema(const SanitaerPreset *)
{
    static const json::Schema<SanitaerPreset> s = [] {
        using P = SanitaerPreset;
        json::Schema<P> s;
        s.feld("id", &P::id).nurWennVorhanden();
        s.feld("typ", &P::typ).unbekannt(SanitaerTyp::wc);
        s.feld("bezeichnung", &P::bezeichnung);
        s.feld("breiteM", &P::breiteM);
        s.feld("tiefeM", &P::tiefeM);
        s.feld("hoeheM", &P::hoeheM);
        s.feld("ordner", &P::ordner).nurWennVorhanden();
        s.feld("mesh3dUrl", &P::mesh3dUrl).nurWennVorhanden();
        s.extras(&P::extras);
        return s;
    }();
    return s;
}
