#include "models/projekt/ZonenParameter.h"

#include "models/projekt/JsonArten.h"

const json::Schema<ZonenParameter> &jsonSchema(const ZonenParameter *)
{
    static const json::Schema<ZonenParameter> s = [] {
        using P = ZonenParameter;
        json::Schema<P> s;
        projekt::reell(s, "hoeheM", &P::hoeheM);
        projekt::reell(s, "nutzebeneM", &P::nutzebeneM);
        projekt::reell(s, "wartungsfaktor", &P::wartungsfaktor);
        projekt::reell(s, "reflexionDecke", &P::reflexionDecke);
        projekt::reell(s, "reflexionWaende", &P::reflexionWaende);
        projekt::reell(s, "reflexionBoden", &P::reflexionBoden);
        s.extras(&P::extras);
        return s;
    }();
    return s;
}
