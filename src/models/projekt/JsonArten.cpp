#include "models/projekt/JsonArten.h"

#include "kern/json/Punkte.h"
#include "kern/json/Schema.h"

using namespace Qt::StringLiterals;

namespace projekt {

json::Json RohListe::lese(const json::Json &j, const json::LeseKontext &k)
{
    if (!j.is_array())
        json::detail::falscheArt(j, u"Liste"_s, k);
    qsizetype i = 0;
    for (const json::Json &e : j) {
        if (!e.is_object())
            json::detail::falscheArt(e, u"Objekt"_s, k.element(i));
        ++i;
    }
    return j;
}

json::Json RohListe::schreibe(const json::Json &w)
{
    return w.is_null() ? json::Json::array() : w;
}

json::Json RohListenObjekt::lese(const json::Json &j, const json::LeseKontext &k)
{
    if (!j.is_object())
        json::detail::falscheArt(j, u"Objekt"_s, k);
    for (auto it = j.begin(); it != j.end(); ++it)
        RohListe::lese(it.value(), k.feld(it.key()));
    return j;
}

json::Json RohListenObjekt::schreibe(const json::Json &w)
{
    return w.is_null() ? json::Json::object() : w;
}

} // namespace projekt
