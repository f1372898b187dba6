#include "kern/json/IsoZeit.h"

#include "kern/Datum.h"

namespace json {

QDateTime IsoZeit::lese(const Json &j, const LeseKontext &k)
{
    if (!j.is_string())
        detail::falscheArt(j, QStringLiteral("Datum"), k);
    const auto zeit = datum::ausIso(text(j.get<std::string>()));
    if (!zeit)
        k.fehler(QStringLiteral("Kein gültiges Datum"));
    return *zeit;
}

Json IsoZeit::schreibe(const QDateTime &w)
{
    return utf8(datum::isoText(w));
}

} // namespace json
