#include "models/projekt/JsonArten.h"

#include "kern/Datum.h"

namespace projekt {

QDateTime IsoZeit::lese(const json::Json &j, const json::LeseKontext &k)
{
    if (!j.is_string())
        json::detail::falscheArt(j, QStringLiteral("Datum"), k);
    const auto zeit = datum::ausIso(json::text(j.get<std::string>()));
    if (!zeit)
        k.fehler(QStringLiteral("Kein gültiges Datum"));
    return *zeit;
}

json::Json IsoZeit::schreibe(const QDateTime &w)
{
    return json::utf8(datum::isoText(w));
}

} // namespace projekt
