#include "models/projekt/WandOeffnung.h"

#include "kern/EnumTabelle.h"
#include "models/projekt/JsonArten.h"

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<WandOeffnungsTyp> &tabelle(WandOeffnungsTyp)
{
    using T = WandOeffnungsTyp;
    static const EnumTabelle<T> t {
        {enumWert<T::tuer>, u"Tür"_s},
        {enumWert<T::fenster>, u"Fenster"_s},
        {enumWert<T::durchbruch>, u"Durchbruch"_s},
    };
    return t;
}

} // namespace

const NamensTabelle<WandOeffnungsTyp> &namensTabelle(WandOeffnungsTyp wert)
{
    return tabelle(wert).namen();
}

QString bezeichnung(WandOeffnungsTyp typ)
{
    return tabelle(typ).bezeichnung(typ);
}

namespace {

struct VerschattungArt
{
    static VerschattungsTyp lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (!j.is_string())
            json::detail::falscheArt(j, u"Name"_s, k);
        return verschattungsTypAus(json::text(j.get<std::string>()));
    }
    static json::Json schreibe(VerschattungsTyp w) { return json::utf8(namensTabelle(w).name(w)); }
};

using OptionaleZahl = projekt::OptionalAus<double, projekt::ZahlOderNaN>;

} // namespace

const json::Schema<WandOeffnung> &jsonSchema(const WandOeffnung *)
{
    static const json::Schema<WandOeffnung> s = [] {
        using O = WandOeffnung;
        json::Schema<O> s;
        s.feld("id", &O::id).pflicht();
        s.feld<int, projekt::StrengeGanzzahl<int>>("kanteIndex", &O::kanteIndex).pflicht();
        projekt::reell(s, "positionEntlangM", &O::positionEntlangM).pflicht();
        projekt::reell(s, "breiteM", &O::breiteM).pflicht();
        s.feld("typ", &O::typ).pflicht();
        s.feld("oeffnetNachInnen", &O::oeffnetNachInnen);
        projekt::reell(s, "bruestungshoeheM", &O::bruestungshoeheM);
        projekt::reell(s, "fensterhoeheM", &O::fensterhoeheM);
        projekt::reell(s, "durchlassFaktor", &O::durchlassFaktor);
        s.feld("gekoppelterRaumId", &O::gekoppelterRaumId);
        s.feld("kopplungsId", &O::kopplungsId).nurWennVorhanden();
        s.feld("hatElektrischeJalousie", &O::hatElektrischeJalousie);
        s.feld("jalousieMitKnx", &O::jalousieMitKnx);
        projekt::feldWenn<O, int, projekt::StrengeGanzzahl<int>>(
            s, "jalousieGruppeNr", &O::jalousieGruppeNr, [](int n) { return n > 0; });
        s.feld("jalousieWandauslassId", &O::jalousieWandauslassId).nurWennVorhanden();
        s.feld("wandId", &O::wandId).nurWennVorhanden();
        s.feld<std::optional<TuerTyp>, projekt::NameOderNichts<TuerTyp>>("tuerTyp", &O::tuerTyp)
            .nurWennVorhanden();
        s.feld<std::optional<FluegelTyp>, projekt::NameOderNichts<FluegelTyp>>("fluegelTyp",
                                                                               &O::fluegelTyp)
            .nurWennVorhanden();
        s.feld<std::optional<AnschlagSeite>, projekt::NameOderNichts<AnschlagSeite>>(
             "anschlagSeite", &O::anschlagSeite)
            .nurWennVorhanden();
        s.feld<VerschattungsTyp, VerschattungArt>("verschattungsTyp", &O::verschattungsTyp)
            .nurWennAnders();
        projekt::feldWenn<O, double, projekt::ZahlOderNaN>(
            s, "oberlichtHoeheM", &O::oberlichtHoeheM, [](double h) { return h > 0; });
        s.feld("materialId", &O::materialId).nurWennVorhanden();
        s.feld("materialIdRahmen", &O::materialIdRahmen).nurWennVorhanden();
        s.feld("materialIdRahmenSeite2", &O::materialIdRahmenSeite2).nurWennVorhanden();
        s.feld("materialIdFuellung", &O::materialIdFuellung).nurWennVorhanden();
        s.feld("feuerwiderstand", &O::feuerwiderstand).nurWennVorhanden();
        s.feld("rauchschutz", &O::rauchschutz).nurWennVorhanden();
        projekt::reell(s, "tuerhoeheM", &O::tuerhoeheM).nurWennAnders();
        s.feld<std::optional<double>, OptionaleZahl>("durchbruchHoeheM", &O::durchbruchHoeheM)
            .nurWennVorhanden();
        s.feld<std::optional<double>, OptionaleZahl>("uWertManuellW", &O::uWertManuellW)
            .nurWennVorhanden();
        s.extras(&O::extras);
        return s;
    }();
    return s;
}
