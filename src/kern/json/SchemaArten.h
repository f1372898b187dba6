#pragma once

// The value kinds of the record codec (Schema.h): how one value of each C++ type is read from
// a value tree and from a parsed tape, and written. A type of its own gets a specialisation of
// `Art` here or a named form (`FormAus`, `NameOderNichts`, `NurGanzzahl`, `ListeParallel`).

#include "kern/Ergebnis.h"
#include "kern/NamensTabelle.h"
#include "kern/SeltenerWert.h"
#include "kern/json/Json.h"
#include "kern/json/Knoten.h"
#include "kern/json/Kompakt.h"
#include "kern/json/LeseKontext.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace json {

// A value read and written by two functions of its own, for a record-specific layout that is
// no object of fields (a table stored as its bare list, a matrix keyed by module).
template <typename T, T (*Lese)(const Json &, const LeseKontext &), Json (*Schreibe)(const T &)>
struct FormAus
{
    static T lese(const Json &j, const LeseKontext &k) { return Lese(j, k); }
    static Json schreibe(const T &w) { return Schreibe(w); }
};

template <typename R>
concept HatSchema = requires(const R *r)
{
    {
        jsonSchema(r)
        } -> std::same_as<const Schema<R> &>;
};

template <typename E>
concept HatNamen = std::is_enum_v<E> && requires(E e)
{
    namensTabelle(e);
};

// A text that names no value of an enumeration; a value of another JSON kind is a plain
// LeseFehler. Fields tell the two apart: an unknown name may have a fallback, a wrong kind not.
class UnbekannterName : public LeseFehler
{
public:
    using LeseFehler::LeseFehler;
};

namespace detail {
[[noreturn]] void falscheArt(const Json &wert, const QString &erwartet, const LeseKontext &k);
[[noreturn]] void falscheArt(const Knoten &wert, const QString &erwartet, const LeseKontext &k);
// An integer within [min, max]. A real is cut towards zero as older builds wrote counts as 3.0,
// unless `nurGanzzahl`; a value beyond the range is an error, never a wrapped or undefined cast.
[[nodiscard]] qint64
leseGanzzahl(const Json &j, const LeseKontext &k, qint64 min, qint64 max, bool nurGanzzahl);
[[nodiscard]] qint64
leseGanzzahl(const Knoten &j, const LeseKontext &k, qint64 min, qint64 max, bool nurGanzzahl);
[[nodiscard]] QString leseName(const Json &j, const LeseKontext &k);
[[nodiscard]] QString leseName(const Knoten &j, const LeseKontext &k);
// The name's bytes, checked as leseName checks them.
[[nodiscard]] std::string_view leseNameUtf8(const Knoten &j, const LeseKontext &k);
[[noreturn]] void unbekannterName(const QString &name, const LeseKontext &k);

template <typename A>
concept LiestKnoten = requires(const Knoten &j, const LeseKontext &k)
{
    A::lese(j, k);
};

// Reads a tape value in form A: with the form's own tape reader, or else from the value tree of
// this one value, which gives the tree reader's result by construction.
template <typename A> auto mitForm(const Knoten &j, const LeseKontext &k)
{
    if constexpr (LiestKnoten<A>)
        return A::lese(j, k);
    else
        return A::lese(j.alsJson(), k);
}
} // namespace detail

// A value as a store's column holds it, where each key of a record has a column of its own:
// text as text, a flag as 0/1, integers and reals as such, a list or an object as its JSON text
// ("[]" for an empty list), null as a null cell.
[[nodiscard]] QVariant zelleAus(const Json &wert);

namespace detail {
// A text cell as the JSON text would give it back: a lone surrogate does not survive UTF-8,
// so only such a text takes the way through it.
[[nodiscard]] QVariant textZelle(const QString &text);

template <typename A, typename M>
concept SchreibtZelle = requires(const M &m)
{
    {
        A::zelle(m)
        } -> std::same_as<QVariant>;
};

// The cell of `wert` in form A: the form's own cell, or that of the value it writes.
template <typename A, typename M> QVariant zelleMit(const M &wert)
{
    if constexpr (SchreibtZelle<A, M>)
        return A::zelle(wert);
    else
        return zelleAus(A::schreibe(wert));
}

template <typename A, typename M>
concept SchreibtText = requires(const M &m, std::string &aus)
{
    A::schreibeText(m, aus);
};

// The compact text of `wert` in form A appended to `aus`: the form's own, or that of the value
// it writes; the bytes of `schreibe(A::schreibe(wert))` either way.
template <typename A, typename M> void textMit(const M &wert, std::string &aus)
{
    if constexpr (SchreibtText<A, M>)
        A::schreibeText(wert, aus);
    else
        kompakt::wert(A::schreibe(wert), aus);
}

// The cell of a list or an object, as `zelleAus` gives it, written without its value tree.
template <typename A, typename M> QVariant strukturZelle(const M &wert)
{
    std::string text = kompakt::nimmPuffer();
    textMit<A>(wert, text);
    QVariant zelle = kompakt::alsText(text);
    kompakt::gibPuffer(std::move(text));
    return zelle;
}
} // namespace detail

template <> struct Art<bool>
{
    static bool lese(const Json &j, const LeseKontext &k);
    static bool lese(const Knoten &j, const LeseKontext &k);
    static Json schreibe(bool w);
    static QVariant zelle(bool w) { return w ? 1 : 0; }
    static void schreibeText(bool w, std::string &aus) { kompakt::wahrheit(w, aus); }
};

template <typename I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct Art<I>
{
    static I lese(const Json &j, const LeseKontext &k)
    {
        return static_cast<I>(detail::leseGanzzahl(j, k, grenzeUnten, grenzeOben, false));
    }
    static I lese(const Knoten &j, const LeseKontext &k)
    {
        return static_cast<I>(detail::leseGanzzahl(j, k, grenzeUnten, grenzeOben, false));
    }
    static Json schreibe(I w) { return w; }
    static QVariant zelle(I w) { return static_cast<qlonglong>(w); }
    static void schreibeText(I w, std::string &aus)
    {
        if constexpr (std::is_signed_v<I>)
            kompakt::ganz(static_cast<std::int64_t>(w), aus);
        else
            kompakt::ganz(static_cast<std::uint64_t>(w), aus);
    }

    static constexpr qint64 grenzeUnten = static_cast<qint64>(std::numeric_limits<I>::min());
    static constexpr qint64 grenzeOben = std::numeric_limits<I>::max()
            > static_cast<std::make_unsigned_t<qint64>>(std::numeric_limits<qint64>::max())
        ? std::numeric_limits<qint64>::max()
        : static_cast<qint64>(std::numeric_limits<I>::max());
};

// The one strict-integer rule: the value must be stored as a JSON integer, 3.0 fails. Fields
// ask for it with `nurGanzzahl()`; this form serves inside lists, maps and optionals.
template <typename I> struct NurGanzzahl
{
    static I lese(const Json &j, const LeseKontext &k)
    {
        return static_cast<I>(
            detail::leseGanzzahl(j, k, Art<I>::grenzeUnten, Art<I>::grenzeOben, true));
    }
    static I lese(const Knoten &j, const LeseKontext &k)
    {
        return static_cast<I>(
            detail::leseGanzzahl(j, k, Art<I>::grenzeUnten, Art<I>::grenzeOben, true));
    }
    static Json schreibe(I w) { return w; }
    static QVariant zelle(I w) { return Art<I>::zelle(w); }
    static void schreibeText(I w, std::string &aus) { Art<I>::schreibeText(w, aus); }
};

// Reals. JSON has no NaN or infinity: they are written as null, and null reads back as NaN
// where a number is read, so a record holding one stays readable. Whether a field's null is
// such a NaN or a missing value is the field's rule (`pflicht`, `nullIstNaN`).
template <> struct Art<double>
{
    static double lese(const Json &j, const LeseKontext &k);
    static double lese(const Knoten &j, const LeseKontext &k);
    static Json schreibe(double w);
    static QVariant zelle(double w);
    static void schreibeText(double w, std::string &aus) { kompakt::zahl(w, aus); }
};

template <> struct Art<QString>
{
    static QString lese(const Json &j, const LeseKontext &k);
    static QString lese(const Knoten &j, const LeseKontext &k);
    static Json schreibe(const QString &w);
    static QVariant zelle(const QString &w) { return detail::textZelle(w); }
    static void schreibeText(const QString &w, std::string &aus) { kompakt::text(w, aus); }
};

template <> struct Art<Json>
{
    static Json lese(const Json &j, const LeseKontext &) { return j; }
    static Json lese(const Knoten &j, const LeseKontext &) { return j.alsJson(); }
    static Json schreibe(const Json &w) { return w; }
    static void schreibeText(const Json &w, std::string &aus) { kompakt::wert(w, aus); }
};

// A free JSON object, kept as held with its key order.
struct Objekt
{
    static Json lese(const Json &j, const LeseKontext &k);
    static Json lese(const Knoten &j, const LeseKontext &k);
    static Json schreibe(const Json &w) { return w; }
    static void schreibeText(const Json &w, std::string &aus) { kompakt::wert(w, aus); }
};

// An optional value in a given form; null reads as unset and unset is written as null.
template <typename T, typename InnereArt = Art<T>> struct Optional
{
    static std::optional<T> lese(const Json &j, const LeseKontext &k)
    {
        if (j.is_null())
            return std::nullopt;
        return InnereArt::lese(j, k);
    }
    static std::optional<T> lese(const Knoten &j, const LeseKontext &k)
    {
        if (j.istNull())
            return std::nullopt;
        return detail::mitForm<InnereArt>(j, k);
    }
    static Json schreibe(const std::optional<T> &w)
    {
        return w ? InnereArt::schreibe(*w) : Json(nullptr);
    }
    static QVariant zelle(const std::optional<T> &w)
    {
        return w ? detail::zelleMit<InnereArt>(*w) : QVariant();
    }
    static void schreibeText(const std::optional<T> &w, std::string &aus)
    {
        if (w)
            detail::textMit<InnereArt>(*w, aus);
        else
            aus += "null";
    }
};

template <typename T> struct Art<std::optional<T>> : Optional<T>
{};

// A seldom set value reads and writes as an optional one.
template <typename T> struct Art<SeltenerWert<T>>
{
    static SeltenerWert<T> lese(const Json &j, const LeseKontext &k)
    {
        return Optional<T>::lese(j, k);
    }
    static SeltenerWert<T> lese(const Knoten &j, const LeseKontext &k)
    {
        return Optional<T>::lese(j, k);
    }
    static Json schreibe(const SeltenerWert<T> &w)
    {
        return w ? Art<T>::schreibe(*w) : Json(nullptr);
    }
    static QVariant zelle(const SeltenerWert<T> &w)
    {
        return w ? detail::zelleMit<Art<T>>(*w) : QVariant();
    }
    static void schreibeText(const SeltenerWert<T> &w, std::string &aus)
    {
        if (w)
            detail::textMit<Art<T>>(*w, aus);
        else
            aus += "null";
    }
};

// A list whose elements use a given form.
template <typename T, typename ElementArt = Art<T>> struct ListeVon
{
    static QList<T> lese(const Json &j, const LeseKontext &k)
    {
        if (!j.is_array())
            detail::falscheArt(j, QStringLiteral("Liste"), k);
        QList<T> liste;
        liste.reserve(static_cast<qsizetype>(j.size()));
        qsizetype i = 0;
        for (const Json &e : j)
            liste.append(ElementArt::lese(e, k.element(i++)));
        return liste;
    }
    static QList<T> lese(const Knoten &j, const LeseKontext &k)
    {
        QList<T> liste;
        if constexpr (std::is_same_v<T, double> && std::is_same_v<ElementArt, Art<double>>)
            if (j.zahlenLesen(liste))
                return liste;
        if (j.typ() != Knoten::Typ::liste)
            detail::falscheArt(j, QStringLiteral("Liste"), k);
        liste.clear();
        liste.reserve(static_cast<qsizetype>(j.groesse()));
        qsizetype i = 0;
        Knoten::Laeufer l = j.laeufer();
        Knoten e;
        while (l.naechstes(e))
            liste.append(detail::mitForm<ElementArt>(e, k.element(i++)));
        return liste;
    }
    static Json schreibe(const QList<T> &w)
    {
        Json j = Json::array();
        for (const T &e : w)
            j.push_back(ElementArt::schreibe(e));
        return j;
    }
    static void schreibeText(const QList<T> &w, std::string &aus)
    {
        aus += '[';
        for (qsizetype i = 0; i < w.size(); ++i) {
            if (i > 0)
                aus += ',';
            detail::textMit<ElementArt>(w.at(i), aus);
        }
        aus += ']';
    }
    static QVariant zelle(const QList<T> &w) { return detail::strukturZelle<ListeVon>(w); }
};

template <typename T> struct Art<QList<T>> : ListeVon<T>
{};

namespace detail {
// Runs `lies(i)` for every element index on all threads; the exception of the lowest index that
// failed is thrown afterwards, so the caller sees what an ordered read would have reported.
void liesVerteilt(qsizetype anzahl, const std::function<void(qsizetype)> &lies);
} // namespace detail

// A list whose elements are read on all threads: for the few lists that carry the bulk of a large
// document, such as a building's floors. A lenient read stays in order on the calling thread, as
// its warnings are gathered in one place.
template <typename T, typename ElementArt = Art<T>> struct ListeParallel
{
    static QList<T> lese(const Json &j, const LeseKontext &k)
    {
        if (!j.is_array())
            detail::falscheArt(j, QStringLiteral("Liste"), k);
        if (k.nachsichtig() || j.size() < 2)
            return ListeVon<T, ElementArt>::lese(j, k);
        QList<T> liste(static_cast<qsizetype>(j.size()));
        T *ziel = liste.data();
        detail::liesVerteilt(liste.size(), [&](qsizetype i) {
            ziel[i] = ElementArt::lese(j[static_cast<size_t>(i)], k.element(i));
        });
        return liste;
    }
    static QList<T> lese(const Knoten &j, const LeseKontext &k)
    {
        if (j.typ() != Knoten::Typ::liste)
            detail::falscheArt(j, QStringLiteral("Liste"), k);
        if (k.nachsichtig() || j.groesse() < 2)
            return ListeVon<T, ElementArt>::lese(j, k);
        std::vector<Knoten> elemente;
        elemente.reserve(j.groesse());
        Knoten::Laeufer l = j.laeufer();
        Knoten e;
        while (l.naechstes(e))
            elemente.push_back(e);
        QList<T> liste(static_cast<qsizetype>(elemente.size()));
        T *ziel = liste.data();
        detail::liesVerteilt(liste.size(), [&](qsizetype i) {
            ziel[i] = detail::mitForm<ElementArt>(elemente[static_cast<size_t>(i)], k.element(i));
        });
        return liste;
    }
    static Json schreibe(const QList<T> &w) { return ListeVon<T, ElementArt>::schreibe(w); }
    static void schreibeText(const QList<T> &w, std::string &aus)
    {
        ListeVon<T, ElementArt>::schreibeText(w, aus);
    }
    static QVariant zelle(const QList<T> &w) { return ListeVon<T, ElementArt>::zelle(w); }
};

namespace detail {
// A map key from its text; integer keys must be decimal integers.
template <typename K> K mapSchluessel(std::string_view text, const LeseKontext &k)
{
    const QString name = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if constexpr (std::is_same_v<K, QString>) {
        return name;
    } else {
        bool ok = false;
        const qlonglong schluessel = name.trimmed().toLongLong(&ok);
        if (!ok || schluessel < Art<K>::grenzeUnten || schluessel > Art<K>::grenzeOben)
            k.fehler(QStringLiteral("Ganzzahliger Schlüssel erwartet"));
        return static_cast<K>(schluessel);
    }
}
} // namespace detail

// Maps keyed by text or by integer (wall numbers, field positions); JSON object keys are always
// text, so integer keys are written as decimal text and a key that is no integer is an error.
template <typename K,
          typename T,
          template <typename, typename> class Map = QMap,
          typename WertArt = Art<T>>
requires(std::is_same_v<K, QString> || std::is_integral_v<K>) struct MapArt
{
    static Map<K, T> lese(const Json &j, const LeseKontext &k)
    {
        if (!j.is_object())
            detail::falscheArt(j, QStringLiteral("Objekt"), k);
        Map<K, T> karte;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const LeseKontext unter = k.feld(it.key());
            const K schluessel = detail::mapSchluessel<K>(it.key(), unter);
            karte.insert(schluessel, WertArt::lese(it.value(), unter));
        }
        return karte;
    }
    static Map<K, T> lese(const Knoten &j, const LeseKontext &k)
    {
        if (j.typ() != Knoten::Typ::objekt)
            detail::falscheArt(j, QStringLiteral("Objekt"), k);
        Map<K, T> karte;
        for (const KnotenObjekt::Eintrag &e : KnotenObjekt(j)) {
            const LeseKontext unter = k.feld(e.schluessel);
            const K schluessel = detail::mapSchluessel<K>(e.schluessel, unter);
            karte.insert(schluessel, detail::mitForm<WertArt>(e.wert, unter));
        }
        return karte;
    }
    static Json schreibe(const Map<K, T> &w)
    {
        Json j = Json::object();
        // QHash has no order; sorted keys keep the text stable from save to save.
        QList<K> schluessel = w.keys();
        std::sort(schluessel.begin(), schluessel.end());
        for (const K &s : schluessel) {
            if constexpr (std::is_same_v<K, QString>)
                j[utf8(s)] = WertArt::schreibe(w.value(s));
            else
                j[std::to_string(s)] = WertArt::schreibe(w.value(s));
        }
        return j;
    }
};

template <typename K, typename T> struct Art<QMap<K, T>> : MapArt<K, T, QMap>
{};
template <typename K, typename T> struct Art<QHash<K, T>> : MapArt<K, T, QHash>
{};

template <typename E>
requires HatNamen<E>
struct Art<E>
{
    static E lese(const Json &j, const LeseKontext &k)
    {
        const QString name = detail::leseName(j, k);
        if (const auto wert = namensTabelle(E {}).finde(name))
            return *wert;
        detail::unbekannterName(name, k);
    }
    static E lese(const Knoten &j, const LeseKontext &k)
    {
        if (const auto wert = namensTabelle(E {}).findeUtf8(detail::leseNameUtf8(j, k)))
            return *wert;
        detail::unbekannterName(detail::leseName(j, k), k);
    }
    static Json schreibe(E w) { return utf8(namensTabelle(E {}).name(w)); }
    static QVariant zelle(E w) { return detail::textZelle(namensTabelle(E {}).name(w)); }
    static void schreibeText(E w, std::string &aus)
    {
        kompakt::text(namensTabelle(E {}).name(w), aus);
    }
};

// An optional enumeration whose unknown or empty names read as unset; a value that is no text
// at all is still an error.
template <typename E> struct NameOderNichts
{
    static std::optional<E> lese(const Json &j, const LeseKontext &k)
    {
        if (j.is_null())
            return std::nullopt;
        return namensTabelle(E {}).finde(detail::leseName(j, k));
    }
    static std::optional<E> lese(const Knoten &j, const LeseKontext &k)
    {
        if (j.istNull())
            return std::nullopt;
        return namensTabelle(E {}).findeUtf8(detail::leseNameUtf8(j, k));
    }
    static Json schreibe(const std::optional<E> &w) { return Art<std::optional<E>>::schreibe(w); }
    static QVariant zelle(const std::optional<E> &w) { return Art<std::optional<E>>::zelle(w); }
    static void schreibeText(const std::optional<E> &w, std::string &aus)
    {
        Art<std::optional<E>>::schreibeText(w, aus);
    }
};

template <typename R>
requires HatSchema<R>
struct Art<R>
{
    static R lese(const Json &j, const LeseKontext &k)
    {
        return jsonSchema(static_cast<const R *>(nullptr)).lese(j, k);
    }
    static R lese(const Knoten &j, const LeseKontext &k)
    {
        return jsonSchema(static_cast<const R *>(nullptr)).lese(j, k);
    }
    static Json schreibe(const R &w)
    {
        return jsonSchema(static_cast<const R *>(nullptr)).schreibe(w);
    }
    static void schreibeText(const R &w, std::string &aus)
    {
        jsonSchema(static_cast<const R *>(nullptr)).schreibeText(w, aus);
    }
    static QVariant zelle(const R &w) { return detail::strukturZelle<Art>(w); }
};

} // namespace json
