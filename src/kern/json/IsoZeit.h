#pragma once

#include "kern/json/Schema.h"

#include <QDateTime>

#include <optional>

namespace json {

// How a date-time field treats its text; combine with |.
enum IsoZeitOption : unsigned {
    // text that is no date is an error
    isoStreng = 0,
    // text that is no date reads as an invalid time (or, optional, as none) without complaint,
    // and an invalid time is written as null
    isoUngueltigBeiFehler = 1,
    // the time is held in local time, as the pages show it
    isoLokal = 2,
};

namespace detail {
[[nodiscard]] std::optional<QDateTime>
leseIsoZeit(const Json &j, const LeseKontext &k, unsigned optionen);
[[nodiscard]] Json schreibeIsoZeit(const QDateTime &w, unsigned optionen);
} // namespace detail

// The one form of date-times: ISO text ("2026-03-05T14:30:00.000Z"), read in every form this
// and earlier builds wrote. Use as `s.feld<QDateTime, json::IsoZeit>("datum", &R::datum)`, or
// with options as `json::IsoZeitForm<json::isoLokal>`; optional fields take
// `json::Optional<QDateTime, json::IsoZeit>` (null reads as none).
template <unsigned Optionen = isoStreng> struct IsoZeitForm
{
    static QDateTime lese(const Json &j, const LeseKontext &k)
    {
        return detail::leseIsoZeit(j, k, Optionen).value_or(QDateTime());
    }
    static Json schreibe(const QDateTime &w) { return detail::schreibeIsoZeit(w, Optionen); }
};

// An optional date-time; with isoUngueltigBeiFehler, text that is no date reads as none.
template <unsigned Optionen = isoStreng> struct OptionaleIsoZeit
{
    static std::optional<QDateTime> lese(const Json &j, const LeseKontext &k)
    {
        if (j.is_null())
            return std::nullopt;
        return detail::leseIsoZeit(j, k, Optionen);
    }
    static Json schreibe(const std::optional<QDateTime> &w)
    {
        return w ? detail::schreibeIsoZeit(*w, Optionen) : Json(nullptr);
    }
};

using IsoZeit = IsoZeitForm<>;

extern template class FeldWert<QDateTime, IsoZeitForm<>>;
extern template class FeldWert<std::optional<QDateTime>, OptionaleIsoZeit<>>;

} // namespace json
