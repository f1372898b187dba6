#include "models/projekt/Dachschraege.h"

#include "models/projekt/JsonArten.h"

const json::Schema<Dachschraege> &jsonSchema(const Dachschraege *)
{
    static const json::Schema<Dachschraege> s = [] {
        json::Schema<Dachschraege> s;
        projekt::reell(s, "minHoeheM", &Dachschraege::minHoeheM).pflicht();
        projekt::reell(s, "maxHoeheM", &Dachschraege::maxHoeheM).pflicht();
        projekt::reell(s, "grundflaecheM2", &Dachschraege::grundflaecheM2).pflicht();
        s.extras(&Dachschraege::extras);
        return s;
    }();
    return s;
}
