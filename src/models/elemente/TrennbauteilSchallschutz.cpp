#include "models/elemente/TrennbauteilSchallschutz.h"

#include "models/elemente/ElementJson.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

using T = TrennbauteilTyp;

struct TypDaten
{
    QString anzeige;
    QString messgroesse;
    // per level, in the order of the levels
    std::array<double, 4> soll;
};

TypDaten daten(T typ)
{
    const QString luftschall = u"R'_w"_s;
    switch (typ) {
    case T::wohnungstrennwandLuftschall:
        return {u"Wohnungs-Trennwand (Luftsch.)"_s, luftschall, {53, 56, 59, 64}};
    case T::wohnungstrenndeckeLuftschall:
        return {u"Wohnungs-Trenndecke (Luftsch.)"_s, luftschall, {54, 56, 59, 64}};
    case T::wohnungstrenndeckeTrittschall:
        return {u"Wohnungs-Trenndecke (Trittsch.)"_s, u"L'_n,w"_s, {50, 46, 39, 35}};
    case T::treppenhauswand:
        return {u"Treppenhauswand"_s, luftschall, {52, 55, 58, 62}};
    case T::wohnungseingangstuer:
        return {u"Wohnungs-Eingangstür"_s, luftschall, {27, 30, 33, 37}};
    case T::aussenwandLuftschall:
        return {u"Außenwand (Luftsch.)"_s, luftschall, {30, 35, 40, 45}};
    case T::innenwandInnerhalbWohnung:
        return {u"Innenwand i.d. Wohnung"_s, luftschall, {0, 0, 30, 35}};
    case T::bueroTrennwand:
        return {u"Büro-Trennwand"_s, luftschall, {37, 42, 45, 48}};
    }
    return {{}, {}, {0, 0, 0, 0}};
}

} // namespace

const NamensTabelle<SchallschutzStufe> &namensTabelle(SchallschutzStufe)
{
    static const NamensTabelle<SchallschutzStufe> t {
        {SchallschutzStufe::din4109Mindest, u"din4109Mindest"_s},
        {SchallschutzStufe::sst1, u"sst1"_s},
        {SchallschutzStufe::sst2, u"sst2"_s},
        {SchallschutzStufe::sst3, u"sst3"_s},
    };
    return t;
}

const NamensTabelle<TrennbauteilTyp> &namensTabelle(TrennbauteilTyp)
{
    static const NamensTabelle<T> t {
        {T::wohnungstrennwandLuftschall, u"wohnungstrennwandLuftschall"_s},
        {T::wohnungstrenndeckeLuftschall, u"wohnungstrenndeckeLuftschall"_s},
        {T::wohnungstrenndeckeTrittschall, u"wohnungstrenndeckeTrittschall"_s},
        {T::treppenhauswand, u"treppenhauswand"_s},
        {T::wohnungseingangstuer, u"wohnungseingangstuer"_s},
        {T::aussenwandLuftschall, u"aussenwandLuftschall"_s},
        {T::innenwandInnerhalbWohnung, u"innenwandInnerhalbWohnung"_s},
        {T::bueroTrennwand, u"bueroTrennwand"_s},
    };
    return t;
}

bool TrennbauteilSchallschutz::erfuellt(SchallschutzStufe stufe) const
{
    const double soll = elemente::sollWertDb(typ, stufe);
    // comparisons with NaN are false: a value that is no number never meets a requirement
    if (typ == T::wohnungstrenndeckeTrittschall)
        return istWertDb <= soll;
    return istWertDb >= soll;
}

double TrennbauteilSchallschutz::diffDb(SchallschutzStufe stufe) const
{
    const double soll = elemente::sollWertDb(typ, stufe);
    return typ == T::wohnungstrenndeckeTrittschall ? soll - istWertDb : istWertDb - soll;
}

const json::Schema<TrennbauteilSchallschutz> &jsonSchema(const TrennbauteilSchallschutz *)
{
    static const json::Schema<TrennbauteilSchallschutz> s = [] {
        using B = TrennbauteilSchallschutz;
        json::Schema<B> s;
        s.feld("id", &B::id).standardAus(elemente::neueId<B>);
        s.feld("bezeichnung", &B::bezeichnung).nurWennVorhanden();
        s.feld("typ", &B::typ).unbekannt(T::wohnungstrennwandLuftschall);
        s.feld("istWertDb", &B::istWertDb).pflicht();
        s.feld("geometrieRefId", &B::geometrieRefId).nurWennVorhanden();
        s.feld("notiz", &B::notiz).nurWennVorhanden();
        s.extras(&B::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(SchallschutzStufe stufe)
{
    switch (stufe) {
    case SchallschutzStufe::din4109Mindest:
        return u"DIN 4109 Mindest"_s;
    case SchallschutzStufe::sst1:
        return u"VDI 4100 SST I"_s;
    case SchallschutzStufe::sst2:
        return u"VDI 4100 SST II"_s;
    case SchallschutzStufe::sst3:
        return u"VDI 4100 SST III"_s;
    }
    return {};
}

QString beschreibung(SchallschutzStufe stufe)
{
    switch (stufe) {
    case SchallschutzStufe::din4109Mindest:
        return u"Gesetzliche Pflicht"_s;
    case SchallschutzStufe::sst1:
        return u"Standard Wohnungsbau"_s;
    case SchallschutzStufe::sst2:
        return u"Erhöhter Komfort"_s;
    case SchallschutzStufe::sst3:
        return u"Premium-Komfort"_s;
    }
    return {};
}

QString anzeige(TrennbauteilTyp typ)
{
    return daten(typ).anzeige;
}

QString messgroesse(TrennbauteilTyp typ)
{
    return daten(typ).messgroesse;
}

double sollWertDb(TrennbauteilTyp typ, SchallschutzStufe stufe)
{
    return daten(typ).soll[static_cast<std::size_t>(stufe)];
}

} // namespace elemente
