#include "models/firma/FirmaMitgliedschaft.h"

#include "kern/json/Schema.h"

const json::Schema<FirmaMitgliedschaft> &jsonSchema(const FirmaMitgliedschaft *)
{
    using F = FirmaMitgliedschaft;
    static const json::Schema<F> s = [] {
        json::Schema<F> s;
        s.feld("firmaId", &F::firmaId);
        s.feld("firmaName", &F::firmaName);
        s.feld("rolle", &F::rolle);
        s.extras(&F::extras);
        return s;
    }();
    return s;
}
