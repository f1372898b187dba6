#include "models/projekt/ZonenModel.h"

#include "models/projekt/JsonArten.h"

const json::Schema<ZonenModel> &jsonSchema(const ZonenModel *)
{
    static const json::Schema<ZonenModel> s = [] {
        using Z = ZonenModel;
        using OptionaleZahl = projekt::OptionalAus<double, projekt::ZahlOderNaN>;
        json::Schema<Z> s;
        s.feld("id", &Z::id).pflicht();
        s.feld("projektId", &Z::projektId);
        s.feld("name", &Z::name);
        s.feld("isOutdoor", &Z::isOutdoor);
        s.feld<QList<QPointF>, projekt::PunktListe>("geometrie", &Z::geometrie);
        s.feld("parameter", &Z::parameter);
        s.feld("normBereich", &Z::normBereich);
        s.feld<int, projekt::StrengeGanzzahl<int>>("emSoll", &Z::emSoll);
        s.feld<int, projekt::StrengeGanzzahl<int>>("ugrMax", &Z::ugrMax);
        projekt::reell(s, "uoMin", &Z::uoMin);
        for (const auto &[schluessel, member] : {std::pair {"emMittelwert", &Z::emMittelwert},
                                                 {"emMinimum", &Z::emMinimum},
                                                 {"emMaximum", &Z::emMaximum},
                                                 {"uniformitaet", &Z::uniformitaet},
                                                 {"ugrBerechnet", &Z::ugrBerechnet}})
            s.feld<std::optional<double>, OptionaleZahl>(schluessel, member).nurWennVorhanden();
        s.feld("gruppenId", &Z::gruppenId).nurWennVorhanden();
        s.extras(&Z::extras);
        return s;
    }();
    return s;
}
