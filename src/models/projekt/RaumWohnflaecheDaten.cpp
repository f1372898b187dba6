#include "models/projekt/RaumWohnflaecheDaten.h"

#include "models/projekt/JsonArten.h"

const json::Schema<RaumWohnflaecheDaten> &jsonSchema(const RaumWohnflaecheDaten *)
{
    static const json::Schema<RaumWohnflaecheDaten> s = [] {
        using D = RaumWohnflaecheDaten;
        using OptionaleZahl = projekt::OptionalAus<double, projekt::ZahlOderNaN>;
        json::Schema<D> s;
        s.feld<WoFlVRaumTyp, projekt::NameOder<WoFlVRaumTyp, WoFlVRaumTyp::wohnraum>>("woflvTyp",
                                                                                      &D::woflvTyp)
            .nurWennAnders();
        s.feld<Din277Kategorie,
               projekt::NameOder<Din277Kategorie, Din277Kategorie::nutzungsflaeche>>("din277",
                                                                                     &D::din277)
            .nurWennAnders();
        s.feld("schraegen", &D::schraegen).nurWennAnders();
        projekt::reell(s, "balkonAnrechnung", &D::balkonAnrechnung).nurWennAnders();
        s.feld<std::optional<double>, OptionaleZahl>("manuelleWohnflaecheM2",
                                                     &D::manuelleWohnflaecheM2)
            .nurWennVorhanden();
        s.feld<std::optional<double>, OptionaleZahl>("manuelleBgfM2", &D::manuelleBgfM2)
            .nurWennVorhanden();
        s.extras(&D::extras);
        return s;
    }();
    return s;
}
