#include "models/projekt/RaumNutzungsProfil.h"

#include "kern/Id.h"
#include "models/projekt/JsonArten.h"

const json::Schema<RaumNutzungsProfil> &jsonSchema(const RaumNutzungsProfil *)
{
    static const json::Schema<RaumNutzungsProfil> s = [] {
        using P = RaumNutzungsProfil;
        using Ganz = projekt::StrengeGanzzahl<int>;
        using OptionaleZahl = projekt::OptionalAus<double, projekt::ZahlOderNaN>;
        json::Schema<P> s;
        s.feld("id", &P::id).standardAus([](const P &) { return ids::uuid(); });
        s.feld<RaumNutzungsTyp,
               projekt::NameOder<RaumNutzungsTyp, RaumNutzungsTyp::benutzerdefiniert>>("typ",
                                                                                       &P::typ);
        s.feld<int, Ganz>("personenzahl", &P::personenzahl);
        projekt::reell(s, "betriebsstundenProTag", &P::betriebsstundenProTag);
        s.feld<int, Ganz>("nutzungsTageProJahr", &P::nutzungsTageProJahr);
        projekt::reell(s, "innentemperaturHeizungC", &P::innentemperaturHeizungC);
        projekt::reell(
            s, "aussenLuftPersonenStromMpHProPerson", &P::aussenLuftPersonenStromMpHProPerson);
        projekt::reell(s, "aussenLuftFlaechenStromMpHProQm", &P::aussenLuftFlaechenStromMpHProQm);
        s.feld<std::optional<double>, OptionaleZahl>("wohnbauNennLueftungMpH",
                                                     &P::wohnbauNennLueftungMpH)
            .nurWennVorhanden();
        s.feld<std::optional<double>, OptionaleZahl>("nachhallzeitSollS", &P::nachhallzeitSollS)
            .nurWennVorhanden();
        s.feld<int, Ganz>("feuchteklasse", &P::feuchteklasse);
        s.feld("notiz", &P::notiz).nurWennAnders();
        s.extras(&P::extras);
        return s;
    }();
    return s;
}
