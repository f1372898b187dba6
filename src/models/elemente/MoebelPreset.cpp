#include "models/elemente/MoebelPreset.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

bool MoebelPreset::istStandard() const
{
    return id && id->startsWith(u"std_"_s) && !ordner;
}

bool MoebelPreset::istCustom() const
{
    return id && !id->startsWith(u"std_"_s) && !ordner;
}

MoebelInstanz MoebelPreset::erzeugeInstanz(QPointF positionM) const
{
    MoebelInstanz m;
    m.bezeichnung = bezeichnung;
    m.positionM = positionM;
    m.typ = typ;
    m.breiteM = breiteM;
    m.tiefeM = tiefeM;
    m.hoeheM = hoeheM;
    return m;
}

const json::Schema<MoebelPreset> &jsonSchema(const MoebelPreset *)
{
    static const json::Schema<MoebelPreset> s = [] {
        using P = MoebelPreset;
        json::Schema<P> s;
        s.feld("id", &P::id).nurWennVorhanden();
        s.feld("typ", &P::typ).unbekannt(MoebelTyp::bettEinzel);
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
