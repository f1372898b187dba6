#pragma once

#include "kern/Zeitpunkt.h"
#include "kern/json/Knoten.h"
#include "kern/json/Schema.h"

#include <QDate>
#include <QDateTime>

#include <optional>
#include <type_traits>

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
    // the empty text is no time, and no time is written as the empty text: the form records
    // carry for a time nobody set, which the strict form would write and then refuse
    isoLeerOhneZeit = 4,
    // written in UTC with "Z" however it is held: a time that a cloud rule or another device
    // compares (a change time above all) means one instant wherever it is read, and a text
    // without zone would be read as UTC by the company server
    isoMitZone = 8,
    // written with its zone as isoMitZone, except a time that was read without one: that is
    // written back as it was read, the local wall clock. For a field that a stored record keeps
    // and a backend compares as written; held in local time either way.
    isoFormWieGelesen = 16,
};

namespace detail {
[[nodiscard]] std::optional<Zeitpunkt>
leseIsoZeit(const Json &j, const LeseKontext &k, unsigned optionen);
// The same from a tape, without a tree of the value.
[[nodiscard]] std::optional<Zeitpunkt>
leseIsoZeit(const Knoten &j, const LeseKontext &k, unsigned optionen);
[[nodiscard]] Json schreibeIsoZeit(const Zeitpunkt &w, unsigned optionen);
// isoFormWieGelesen: a time read without zone is held in the system's zone, which is how the
// writer knows it; every other one in local time.
[[nodiscard]] QDateTime wieGelesen(const Zeitpunkt &z);
[[nodiscard]] Json schreibeWieGelesen(const QDateTime &w, unsigned optionen);

template <typename Zeit> Zeit alsZeit(const std::optional<Zeitpunkt> &z, unsigned optionen)
{
    static_assert(std::is_same_v<Zeit, QDateTime> || std::is_same_v<Zeit, Zeitpunkt>,
                  "Zeiten sind QDateTime oder Zeitpunkt");
    if constexpr (std::is_same_v<Zeit, Zeitpunkt>)
        return z.value_or(Zeitpunkt());
    else if (z && (optionen & isoFormWieGelesen))
        return wieGelesen(*z);
    else
        return z ? z->alsDatumZeit() : QDateTime();
}
} // namespace detail

// The one form of date-times: ISO text ("2026-03-05T14:30:00.000Z"), read in every form this
// and earlier builds wrote. Use as `s.feld<QDateTime, json::IsoZeit>("datum", &R::datum)`, or
// with options as `json::IsoZeitForm<json::isoLokal>`; optional fields take
// `json::Optional<QDateTime, json::IsoZeit>` (null reads as none). Times that must keep their
// microseconds are held as Zeitpunkt: `json::IsoZeitForm<json::isoStreng, Zeitpunkt>`, or
// `json::MikroZeit`. A text the reader takes is always written back in a form it takes again:
// offsets beyond ±14:00 and years outside 1–9999 are refused.
template <unsigned Optionen = isoStreng, typename Zeit = QDateTime> struct IsoZeitForm
{
    static Zeit lese(const Json &j, const LeseKontext &k)
    {
        return detail::alsZeit<Zeit>(detail::leseIsoZeit(j, k, Optionen), Optionen);
    }
    static Zeit lese(const Knoten &j, const LeseKontext &k)
    {
        return detail::alsZeit<Zeit>(detail::leseIsoZeit(j, k, Optionen), Optionen);
    }
    static Json schreibe(const Zeit &w)
    {
        if constexpr (std::is_same_v<Zeit, QDateTime> && (Optionen & isoFormWieGelesen) != 0)
            return detail::schreibeWieGelesen(w, Optionen);
        else
            return detail::schreibeIsoZeit(Zeitpunkt(w), Optionen);
    }
};

// An optional date-time; with isoUngueltigBeiFehler, text that is no date reads as none.
template <unsigned Optionen = isoStreng, typename Zeit = QDateTime> struct OptionaleIsoZeit
{
    static std::optional<Zeit> lese(const Json &j, const LeseKontext &k)
    {
        if (j.is_null())
            return std::nullopt;
        const auto z = detail::leseIsoZeit(j, k, Optionen);
        if (!z)
            return std::nullopt;
        return detail::alsZeit<Zeit>(z, Optionen);
    }
    static std::optional<Zeit> lese(const Knoten &j, const LeseKontext &k)
    {
        if (j.istNull())
            return std::nullopt;
        const auto z = detail::leseIsoZeit(j, k, Optionen);
        if (!z)
            return std::nullopt;
        return detail::alsZeit<Zeit>(z, Optionen);
    }
    static Json schreibe(const std::optional<Zeit> &w)
    {
        return w ? detail::schreibeIsoZeit(Zeitpunkt(*w), Optionen) : Json(nullptr);
    }
};

// A calendar day that is stored as a timestamp: the instant of the day's midnight where it was
// set. That instant falls on the day before for a reader east of the writer's zone (Berlin's
// midnight is 23:00 UTC), so a day is read as the UTC date twelve hours after the instant: the
// writer's day for every writer zone east of UTC−12 up to UTC+12, wherever it is read (no
// single rule holds for all 26 hours of zones). A text without zone is a wall clock and reads as
// the day it names.
[[nodiscard]] QDate tagAusZeit(const Zeitpunkt &zeit);
// The instant a day is stored as: its midnight in local time, as every device has written it.
[[nodiscard]] QDateTime zeitFuerTag(const QDate &tag);

// An optional day stored as such a timestamp (`s.feld<std::optional<QDate>, json::OptionalerTag>`);
// null reads as none, text that is no date is an error. Written with "Z", so that the text means
// the same instant to every reader.
struct OptionalerTag
{
    static std::optional<QDate> lese(const Json &j, const LeseKontext &k);
    static std::optional<QDate> lese(const Knoten &j, const LeseKontext &k);
    static Json schreibe(const std::optional<QDate> &w);
};

using IsoZeit = IsoZeitForm<>;
using MikroZeit = IsoZeitForm<isoStreng, Zeitpunkt>;

extern template class FeldWert<QDateTime, IsoZeitForm<>>;
extern template class FeldWert<std::optional<QDateTime>, OptionaleIsoZeit<>>;
extern template class FeldWert<Zeitpunkt, MikroZeit>;

} // namespace json
