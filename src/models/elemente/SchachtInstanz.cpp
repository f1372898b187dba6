#include "models/elemente/SchachtInstanz.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<SchachtTyp> &namensTabelle(SchachtTyp)
{
    static const NamensTabelle<SchachtTyp> t {
        {SchachtTyp::installation, u"installation"_s},
        {SchachtTyp::lueftung, u"lueftung"_s},
        {SchachtTyp::aufzug, u"aufzug"_s},
        {SchachtTyp::muell, u"muell"_s},
        {SchachtTyp::steigleitung, u"steigleitung"_s},
        {SchachtTyp::sonstig, u"sonstig"_s},
    };
    return t;
}

const json::Schema<SchachtInstanz> &jsonSchema(const SchachtInstanz *)
{
    static const json::Schema<SchachtInstanz> s = [] {
        using S = SchachtInstanz;
        json::Schema<S> s;
        s.feld("id", &S::id).standardAus(elemente::neueId<S>);
        s.feld("bezeichnung", &S::bezeichnung).nurWennVorhanden();
        s.feld<QList<QPointF>, json::Liste<json::PunktXY>>("polygon", &S::polygon);
        s.feld("typ", &S::typ).unbekannt(SchachtTyp::installation).nurWennAnders();
        s.feld("durchgaengig", &S::durchgaengig).nurWennAnders();
        s.feld("feuerwiderstand", &S::feuerwiderstand).nurWennVorhanden();
        s.feld("hoeheM", &S::hoeheM).nurWennVorhanden();
        s.extras(&S::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(SchachtTyp typ)
{
    switch (typ) {
    case SchachtTyp::installation:
        return u"Installationsschacht"_s;
    case SchachtTyp::lueftung:
        return u"Lüftungsschacht"_s;
    case SchachtTyp::aufzug:
        return u"Aufzugsschacht"_s;
    case SchachtTyp::muell:
        return u"Müllabwurf"_s;
    case SchachtTyp::steigleitung:
        return u"Steigleitung"_s;
    case SchachtTyp::sonstig:
        return u"Sonstig"_s;
    }
    return {};
}

} // namespace elemente
