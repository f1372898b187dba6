#include "kern/json/IsoZeit.h"

#include "kern/Datum.h"

using namespace Qt::StringLiterals;

namespace json {

namespace detail {

std::optional<QDateTime> leseIsoZeit(const Json &j, const LeseKontext &k, unsigned optionen)
{
    if (!j.is_string())
        falscheArt(j, u"Datum"_s, k);
    const QString text = json::text(j.get<std::string>());
    auto zeit = datum::ausIso(text);
    if (!zeit) {
        if (optionen & isoUngueltigBeiFehler)
            return std::nullopt;
        k.fehler(u"Kein gültiges Datum: "_s + text);
    }
    if (optionen & isoLokal)
        return zeit->toLocalTime();
    return zeit;
}

Json schreibeIsoZeit(const QDateTime &w, unsigned optionen)
{
    if (!w.isValid() && (optionen & isoUngueltigBeiFehler))
        return nullptr;
    return utf8(datum::isoText(w));
}

} // namespace detail

template class FeldWert<QDateTime, IsoZeitForm<>>;
template class FeldWert<std::optional<QDateTime>, OptionaleIsoZeit<>>;

} // namespace json
