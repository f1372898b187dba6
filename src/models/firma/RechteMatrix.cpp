#include "models/firma/RechteMatrix.h"

#include "kern/json/Schema.h"

using namespace Qt::StringLiterals;

namespace firma {

RechteSet rechteIn(const RechteMatrix &matrix, Modul modul)
{
    return matrix.value(modul, RechteSet {});
}

RechteMatrix ueberall(const RechteSet &rechte)
{
    RechteMatrix matrix;
    for (Modul m : alleModule())
        matrix.insert(m, rechte);
    return matrix;
}

json::Json matrixToFirestore(const RechteMatrix &matrix)
{
    json::Json j = json::Json::object();
    for (auto it = matrix.cbegin(); it != matrix.cend(); ++it)
        j[json::utf8(namensTabelle(it.key()).name(it.key()))] = json::schreibe(it.value());
    return j;
}

RechteMatrix matrixFromFirestore(const json::Json &wert, const json::LeseKontext &k)
{
    RechteMatrix matrix;
    if (wert.is_null())
        return matrix;
    if (!wert.is_object())
        k.fehler(u"Objekt erwartet, "_s + json::artName(wert) + u" gefunden"_s);
    for (auto it = wert.begin(); it != wert.end(); ++it) {
        const auto modul = modulVonKey(json::text(it.key()));
        if (!modul || !it.value().is_object())
            continue;
        matrix.insert(*modul, RechteSet::fromMap(it.value(), k.feld(it.key())));
    }
    return matrix;
}

} // namespace firma
