#include "kern/json/IsoZeit.h"

#include <QString>

#include <string_view>

using namespace Qt::StringLiterals;

namespace json {

namespace detail {

namespace {

std::optional<Zeitpunkt> isoZeitAus(const QString &text, const LeseKontext &k, unsigned optionen)
{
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

} // namespace

std::optional<Zeitpunkt> leseIsoZeit(const Json &j, const LeseKontext &k, unsigned optionen)
{
    if (!j.is_string())
        falscheArt(j, u"Datum"_s, k);
    return isoZeitAus(json::text(j.get<std::string>()), k, optionen);
}

std::optional<Zeitpunkt> leseIsoZeit(const Knoten &j, const LeseKontext &k, unsigned optionen)
{
    if (j.typ() != Knoten::Typ::text)
        falscheArt(j, u"Datum"_s, k);
    const std::string_view t = j.text();
    return isoZeitAus(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())), k, optionen);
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
