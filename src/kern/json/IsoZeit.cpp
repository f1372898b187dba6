#include "kern/json/IsoZeit.h"

using namespace Qt::StringLiterals;

namespace json {

namespace detail {

std::optional<Zeitpunkt> leseIsoZeit(const Json &j, const LeseKontext &k, unsigned optionen)
{
    if (!j.is_string())
        falscheArt(j, u"Datum"_s, k);
    const QString text = json::text(j.get<std::string>());
    if (text.isEmpty() && (optionen & isoLeerOhneZeit))
        return std::nullopt;
    auto zeit = Zeitpunkt::ausIso(text);
    if (!zeit) {
        if (optionen & isoUngueltigBeiFehler)
            return std::nullopt;
        k.fehler(u"Kein gültiges Datum: "_s + text);
    }
    if (optionen & isoLokal)
        return Zeitpunkt::ausMikrosekunden(zeit->mikrosekunden(), Zeitpunkt::Form::lokal);
    return zeit;
}

Json schreibeIsoZeit(const Zeitpunkt &w, unsigned optionen)
{
    if (!w.istGueltig() && (optionen & isoUngueltigBeiFehler))
        return nullptr;
    return utf8(w.isoText());
}

} // namespace detail

template class FeldWert<QDateTime, IsoZeitForm<>>;
template class FeldWert<std::optional<QDateTime>, OptionaleIsoZeit<>>;
template class FeldWert<Zeitpunkt, MikroZeit>;

} // namespace json
