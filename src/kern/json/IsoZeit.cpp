#include "kern/json/IsoZeit.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cstddef>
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
    // the form read decides how the time is written back
    if ((optionen & isoLokal) && !(optionen & isoFormWieGelesen))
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
    // A time as written is short ASCII: viewed from the stack instead of a text allocated for
    // each one. The view lives until the time is read; nothing read keeps it.
    constexpr std::size_t kurz = 40;
    if (t.size() <= kurz && std::all_of(t.cbegin(), t.cend(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        })) {
        std::array<QChar, kurz> zeichen;
        for (std::size_t i = 0; i < t.size(); ++i)
            zeichen[i] = QChar(static_cast<char16_t>(t[i]));
        return isoZeitAus(
            QString::fromRawData(zeichen.data(), static_cast<qsizetype>(t.size())), k, optionen);
    }
    return isoZeitAus(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())), k, optionen);
}

Json schreibeIsoZeit(const Zeitpunkt &w, unsigned optionen)
{
    if (!w.istGueltig() && (optionen & isoUngueltigBeiFehler))
        return nullptr;
    if ((optionen & isoMitZone) && w.istGueltig())
        return utf8(Zeitpunkt::ausMikrosekunden(w.mikrosekunden()).isoText());
    return utf8(w.isoText());
}

QDateTime wieGelesen(const Zeitpunkt &z)
{
    const QDateTime lokal =
        Zeitpunkt::ausMikrosekunden(z.mikrosekunden(), Zeitpunkt::Form::lokal).alsDatumZeit();
    if (z.form() != Zeitpunkt::Form::lokal)
        return lokal;
    // the same wall clock and instant, told apart from a local time only by the kind of zone
    // Qt holds it in; a fixed offset would not do, Qt takes an offset of 0 for UTC
    return lokal.toTimeZone(QTimeZone::systemTimeZone());
}

Json schreibeWieGelesen(const QDateTime &w, unsigned optionen)
{
    if (w.isValid() && w.timeSpec() == Qt::TimeZone)
        return schreibeIsoZeit(Zeitpunkt(w.toLocalTime()), optionen & ~unsigned(isoMitZone));
    return schreibeIsoZeit(Zeitpunkt(w), optionen | isoMitZone);
}

} // namespace detail

QDate tagAusZeit(const Zeitpunkt &zeit)
{
    if (!zeit.istGueltig())
        return {};
    const QDateTime z = zeit.alsDatumZeit();
    if (zeit.form() == Zeitpunkt::Form::lokal)
        return z.date();
    return z.toUTC().addSecs(12 * 3600).date();
}

QDateTime zeitFuerTag(const QDate &tag)
{
    return tag.startOfDay();
}

namespace {

std::optional<QDate> tagAus(const std::optional<Zeitpunkt> &z)
{
    if (!z)
        return std::nullopt;
    const QDate tag = tagAusZeit(*z);
    return tag.isValid() ? std::optional(tag) : std::nullopt;
}

} // namespace

std::optional<QDate> OptionalerTag::lese(const Json &j, const LeseKontext &k)
{
    if (j.is_null())
        return std::nullopt;
    return tagAus(detail::leseIsoZeit(j, k, isoStreng));
}

std::optional<QDate> OptionalerTag::lese(const Knoten &j, const LeseKontext &k)
{
    if (j.istNull())
        return std::nullopt;
    return tagAus(detail::leseIsoZeit(j, k, isoStreng));
}

Json OptionalerTag::schreibe(const std::optional<QDate> &w)
{
    if (!w || !w->isValid())
        return nullptr;
    return detail::schreibeIsoZeit(Zeitpunkt(zeitFuerTag(*w)), isoMitZone);
}

template class FeldWert<QDateTime, IsoZeitForm<>>;
template class FeldWert<std::optional<QDateTime>, OptionaleIsoZeit<>>;
template class FeldWert<Zeitpunkt, MikroZeit>;

} // namespace json
