#pragma once

#include "kern/Ergebnis.h"
#include "kern/NamensTabelle.h"
#include "kern/json/Json.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <vector>

// The one JSON codec of all records. A record declares its form once, as a schema of field
// descriptors next to its struct:
//
//   const json::Schema<RaumModel> &jsonSchema(const RaumModel *)
//   {
//       static const json::Schema<RaumModel> s = [] {
//           json::Schema<RaumModel> s;
//           s.feld("id", &RaumModel::id).pflicht();
//           s.feld("hoehe", &RaumModel::hoehe).standard(2.8).nurWennAnders();
//           s.feld("nutzung", &RaumModel::nutzung).sonst(Nutzung::buero);
//           s.extras(&RaumModel::extras);
//           return s;
//       }();
//       return s;
//   }
//
// and is read with json::lese<RaumModel>(j) and written with json::schreibe(raum).
namespace json {

// Where a value is read, and whether a bad value is an error or a warning.
struct LeseKontext
{
    QString pfad = QStringLiteral("$");
    // When set, reading is lenient: a value that cannot be read falls back to the field's
    // default and leaves a warning here instead of failing the whole record.
    Warnungen *warnungen = nullptr;

    [[nodiscard]] bool nachsichtig() const { return warnungen != nullptr; }
    [[nodiscard]] LeseKontext feld(const std::string &schluessel) const
    {
        return {pfad + QLatin1Char('.') + text(schluessel), warnungen};
    }
    [[nodiscard]] LeseKontext element(qsizetype index) const
    {
        return {pfad + QLatin1Char('[') + QString::number(index) + QLatin1Char(']'), warnungen};
    }
    [[noreturn]] void fehler(const QString &meldung) const { throw LeseFehler(pfad, meldung); }
    void warne(const QString &meldung) const
    {
        if (warnungen)
            warnungen->append({pfad, meldung});
    }
};

template <typename T, typename = void> struct Art;

template <typename R> class Schema;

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
[[noreturn]] inline void falscheArt(const Json &wert, const QString &erwartet, const LeseKontext &k)
{
    k.fehler(erwartet + QStringLiteral(" erwartet, ") + artName(wert)
             + QStringLiteral(" gefunden"));
}
} // namespace detail

template <> struct Art<bool>
{
    static bool lese(const Json &j, const LeseKontext &k)
    {
        if (!j.is_boolean())
            detail::falscheArt(j, QStringLiteral("Wahrheitswert"), k);
        return j.get<bool>();
    }
    static Json schreibe(bool w) { return w; }
};

template <typename I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct Art<I>
{
    static I lese(const Json &j, const LeseKontext &k)
    {
        if (j.is_number_integer())
            return static_cast<I>(j.get<qint64>());
        // Older builds wrote some counts as 3.0; the fraction is cut as they read it.
        if (j.is_number_float() && std::isfinite(j.get<double>()))
            return static_cast<I>(j.get<double>());
        detail::falscheArt(j, QStringLiteral("Ganzzahl"), k);
    }
    static Json schreibe(I w) { return w; }
};

template <> struct Art<double>
{
    static double lese(const Json &j, const LeseKontext &k)
    {
        // null is the written form of NaN and infinity (below); where a number is required it
        // reads back as NaN, so a record holding one stays readable.
        if (j.is_null())
            return std::numeric_limits<double>::quiet_NaN();
        if (!j.is_number())
            detail::falscheArt(j, QStringLiteral("Zahl"), k);
        return j.get<double>();
    }
    // JSON has no NaN or infinity: such values are written as null and read back as the
    // field's default.
    static Json schreibe(double w) { return std::isfinite(w) ? Json(w) : Json(nullptr); }
};

template <> struct Art<QString>
{
    static QString lese(const Json &j, const LeseKontext &k)
    {
        if (!j.is_string())
            detail::falscheArt(j, QStringLiteral("Text"), k);
        return text(j.get<std::string>());
    }
    static Json schreibe(const QString &w) { return utf8(w); }
};

template <> struct Art<Json>
{
    static Json lese(const Json &j, const LeseKontext &) { return j; }
    static Json schreibe(const Json &w) { return w; }
};

template <typename T> struct Art<std::optional<T>>
{
    static std::optional<T> lese(const Json &j, const LeseKontext &k)
    {
        if (j.is_null())
            return std::nullopt;
        return Art<T>::lese(j, k);
    }
    static Json schreibe(const std::optional<T> &w)
    {
        return w ? Art<T>::schreibe(*w) : Json(nullptr);
    }
};

template <typename T> struct Art<QList<T>>
{
    static QList<T> lese(const Json &j, const LeseKontext &k)
    {
        if (!j.is_array())
            detail::falscheArt(j, QStringLiteral("Liste"), k);
        QList<T> liste;
        liste.reserve(static_cast<qsizetype>(j.size()));
        qsizetype i = 0;
        for (const Json &e : j)
            liste.append(Art<T>::lese(e, k.element(i++)));
        return liste;
    }
    static Json schreibe(const QList<T> &w)
    {
        Json j = Json::array();
        for (const T &e : w)
            j.push_back(Art<T>::schreibe(e));
        return j;
    }
};

// Maps keyed by text or by integer; JSON object keys are always text, so integer keys are
// written as decimal text and a key that is no integer is an error.
template <typename K, typename T, template <typename, typename> class Map>
requires(std::is_same_v<K, QString> || std::is_integral_v<K>) struct MapArt
{
    static Map<K, T> lese(const Json &j, const LeseKontext &k)
    {
        if (!j.is_object())
            detail::falscheArt(j, QStringLiteral("Objekt"), k);
        Map<K, T> karte;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const LeseKontext unter = k.feld(it.key());
            if constexpr (std::is_same_v<K, QString>) {
                karte.insert(text(it.key()), Art<T>::lese(it.value(), unter));
            } else {
                bool ok = false;
                const qlonglong schluessel = text(it.key()).toLongLong(&ok);
                if (!ok)
                    unter.fehler(QStringLiteral("Ganzzahliger Schlüssel erwartet"));
                karte.insert(static_cast<K>(schluessel), Art<T>::lese(it.value(), unter));
            }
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
                j[utf8(s)] = Art<T>::schreibe(w.value(s));
            else
                j[std::to_string(s)] = Art<T>::schreibe(w.value(s));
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
        if (!j.is_string())
            detail::falscheArt(j, QStringLiteral("Name"), k);
        const QString name = text(j.get<std::string>());
        if (const auto wert = namensTabelle(E {}).finde(name))
            return *wert;
        throw UnbekannterName(k.pfad,
                              QStringLiteral("Unbekannter Wert \"") + name + QLatin1Char('"'));
    }
    static Json schreibe(E w) { return utf8(namensTabelle(E {}).name(w)); }
};

template <typename R>
requires HatSchema<R>
struct Art<R>
{
    static R lese(const Json &j, const LeseKontext &k)
    {
        return jsonSchema(static_cast<const R *>(nullptr)).lese(j, k);
    }
    static Json schreibe(const R &w)
    {
        return jsonSchema(static_cast<const R *>(nullptr)).schreibe(w);
    }
};

// When a field is written.
enum class Schreiben {
    immer,
    // optional fields: only when they hold a value
    wennVorhanden,
    // only when the value differs from the field's default (constant or computed)
    wennNichtStandard,
    // only when a condition on the value holds ("only when present and not empty")
    wennBedingung,
    // keys that are only read, from older layouts
    nie,
};

template <typename R> class FeldBasis
{
public:
    virtual ~FeldBasis() = default;
    virtual void lese(R &ziel, const Json &objekt, const LeseKontext &k) const = 0;
    virtual void schreibe(const R &quelle, Json &objekt) const = 0;
    virtual void schluessel(std::unordered_set<std::string> &bekannt) const = 0;
};

// One field: its key, its member and its rules. Set up fluently, once, when the schema is built.
template <typename R, typename M, typename A = Art<M>> class Feld final : public FeldBasis<R>
{
public:
    Feld(std::string schluessel, M R::*member)
        : m_schluessel(std::move(schluessel))
        , m_member(member)
    {}

    // A missing key is an error.
    Feld &pflicht()
    {
        m_pflicht = true;
        return *this;
    }
    // The value of a missing key (and of null); otherwise the struct's own default applies.
    Feld &standard(M wert)
    {
        m_standard = std::move(wert);
        return *this;
    }
    // A default computed from the fields read before this one.
    Feld &standardAus(std::function<M(const R &)> berechne)
    {
        m_standardAus = std::move(berechne);
        return *this;
    }
    // An older key read when this one is missing; written never.
    Feld &alias(const QString &alterSchluessel)
    {
        m_aliase.push_back(utf8(alterSchluessel));
        return *this;
    }
    // The value taken when the stored one cannot be read, whatever the reason (an unknown
    // enumeration name, but also a value of another JSON kind).
    Feld &sonst(M wert)
    {
        m_sonst = std::move(wert);
        return *this;
    }
    // The value taken when the stored text names no value of the enumeration; a value of
    // another JSON kind still fails.
    Feld &unbekannt(M wert)
    {
        m_unbekannt = std::move(wert);
        return *this;
    }
    // Integers must be stored as JSON integers: 3.0 fails instead of being cut.
    Feld &nurGanzzahl()
    {
        static_assert(istGanzzahlig, "nurGanzzahl() gilt nur für ganzzahlige Felder");
        m_nurGanzzahl = true;
        return *this;
    }
    Feld &schreiben(Schreiben regel)
    {
        m_schreiben = regel;
        return *this;
    }
    Feld &nurWennAnders() { return schreiben(Schreiben::wennNichtStandard); }
    Feld &nurWennVorhanden() { return schreiben(Schreiben::wennVorhanden); }
    Feld &nurLesen() { return schreiben(Schreiben::nie); }
    // Written only when the value meets the condition ("present and not empty", "above 0").
    Feld &nurWenn(std::function<bool(const M &)> bedingung)
    {
        m_bedingung = std::move(bedingung);
        return schreiben(Schreiben::wennBedingung);
    }

    void lese(R &ziel, const Json &objekt, const LeseKontext &k) const override
    {
        // An older key stands in while the current one is missing or null.
        const Json *wert = finde(objekt, m_schluessel);
        std::string gefunden = m_schluessel;
        for (const std::string &alt : m_aliase) {
            if (wert && !wert->is_null())
                break;
            if (const Json *w = finde(objekt, alt); w && (!wert || !w->is_null())) {
                wert = w;
                gefunden = alt;
            }
        }
        const LeseKontext unter = k.feld(gefunden);
        // A required real stored as null was written from NaN or infinity: it reads as NaN.
        const bool nullIstZahl = std::is_floating_point_v<M> && m_pflicht;
        const bool fehlt = !wert || (wert->is_null() && !istOptional && !nullIstZahl);
        if (fehlt) {
            if (m_pflicht && !m_standard && !m_standardAus)
                unter.fehler(wert ? QStringLiteral("Wert fehlt (null)")
                                  : QStringLiteral("Pflichtfeld fehlt"));
            ziel.*m_member = standardFuer(ziel);
            return;
        }
        try {
            if constexpr (istGanzzahlig) {
                if (m_nurGanzzahl && wert->is_number_float())
                    detail::falscheArt(*wert, QStringLiteral("Ganzzahl"), unter);
            }
            ziel.*m_member = A::lese(*wert, unter);
        } catch (const LeseFehler &fehler) {
            // Only a name of this very value counts as unknown, not one inside a nested record.
            const bool unbekannterName = dynamic_cast<const UnbekannterName *>(&fehler) != nullptr
                && fehler.pfad() == unter.pfad;
            if (unbekannterName && m_unbekannt) {
                ziel.*m_member = *m_unbekannt;
                unter.warne(fehler.meldung());
            } else if (m_sonst) {
                ziel.*m_member = *m_sonst;
                unter.warne(fehler.meldung());
            } else if (k.nachsichtig()) {
                ziel.*m_member = standardFuer(ziel);
                unter.warne(fehler.meldung());
            } else {
                throw;
            }
        }
    }

    void schreibe(const R &quelle, Json &objekt) const override
    {
        const M &wert = quelle.*m_member;
        switch (m_schreiben) {
        case Schreiben::nie:
            return;
        case Schreiben::wennVorhanden:
            if constexpr (istOptional) {
                if (!wert)
                    return;
            }
            break;
        case Schreiben::wennNichtStandard:
            if (wert == standardFuer(quelle))
                return;
            break;
        case Schreiben::wennBedingung:
            if (!m_bedingung(wert))
                return;
            break;
        case Schreiben::immer:
            break;
        }
        objekt[m_schluessel] = A::schreibe(wert);
    }

    void schluessel(std::unordered_set<std::string> &bekannt) const override
    {
        bekannt.insert(m_schluessel);
        bekannt.insert(m_aliase.begin(), m_aliase.end());
    }

private:
    static constexpr bool istOptional = requires(M m)
    {
        m.has_value();
        m.reset();
    };
    template <typename T> struct Basis
    {
        using Typ = T;
    };
    template <typename T> struct Basis<std::optional<T>>
    {
        using Typ = T;
    };
    static constexpr bool istGanzzahlig =
        std::is_integral_v<typename Basis<M>::Typ> && !std::is_same_v<typename Basis<M>::Typ, bool>;

    static const Json *finde(const Json &objekt, const std::string &schluessel)
    {
        const auto it = objekt.find(schluessel);
        return it == objekt.end() ? nullptr : &*it;
    }

    M standardFuer(const R &bisher) const
    {
        if (m_standardAus)
            return m_standardAus(bisher);
        if (m_standard)
            return *m_standard;
        static const R leer {};
        return leer.*m_member;
    }

    std::string m_schluessel;
    M R::*m_member;
    std::vector<std::string> m_aliase;
    bool m_pflicht = false;
    std::optional<M> m_standard;
    std::function<M(const R &)> m_standardAus;
    std::optional<M> m_sonst;
    std::optional<M> m_unbekannt;
    bool m_nurGanzzahl = false;
    std::function<bool(const M &)> m_bedingung;
    Schreiben m_schreiben = Schreiben::immer;
};

template <typename R> class Schema
{
public:
    using Leser = std::function<void(R &ziel, const Json &objekt, const LeseKontext &k)>;
    using Schreiber = std::function<void(const R &quelle, Json &objekt)>;

    Schema() = default;
    Schema(Schema &&) noexcept = default;
    Schema &operator=(Schema &&) noexcept = default;

    template <typename M> Feld<R, M> &feld(const char *schluessel, M R::*member)
    {
        return feld<M, Art<M>>(schluessel, member);
    }
    // A field whose JSON form differs from its type's usual one (a point written as [x, y]).
    template <typename M, typename A> Feld<R, M, A> &feld(const char *schluessel, M R::*member)
    {
        auto f = std::make_unique<Feld<R, M, A>>(schluessel, member);
        auto &ref = *f;
        m_teile.push_back(Teil {std::move(f), {}, {}, {}});
        return ref;
    }

    // Hand-written reading and writing of some keys, at this position in the key order:
    // for layouts that no field rule expresses.
    Schema &eigen(std::vector<std::string> schluessel, Leser lese, Schreiber schreibe)
    {
        m_teile.push_back(
            Teil {nullptr, std::move(schluessel), std::move(lese), std::move(schreibe)});
        return *this;
    }

    // Keys this build does not know are kept here and written back after the known ones,
    // so an older build never strips a newer build's fields.
    Schema &extras(Json R::*member)
    {
        m_extras = member;
        return *this;
    }

    // Runs after every field has been read: repairs and conversions of older layouts.
    Schema &nachLesen(Leser schritt)
    {
        m_nachLesen.push_back(std::move(schritt));
        return *this;
    }

    [[nodiscard]] R lese(const Json &j, const LeseKontext &k = {}) const
    {
        if (!j.is_object())
            detail::falscheArt(j, QStringLiteral("Objekt"), k);
        R r {};
        for (const Teil &t : m_teile) {
            if (t.feld)
                t.feld->lese(r, j, k);
            else if (t.lese)
                t.lese(r, j, k);
        }
        for (const Leser &schritt : m_nachLesen)
            schritt(r, j, k);
        if (m_extras) {
            const auto &bekannt = bekannteSchluessel();
            Json rest = Json::object();
            for (auto it = j.begin(); it != j.end(); ++it)
                if (!bekannt.contains(it.key()))
                    rest[it.key()] = it.value();
            r.*m_extras = rest.empty() ? Json() : std::move(rest);
        }
        return r;
    }

    [[nodiscard]] Json schreibe(const R &r) const
    {
        Json j = Json::object();
        for (const Teil &t : m_teile) {
            if (t.feld)
                t.feld->schreibe(r, j);
            else if (t.schreibe)
                t.schreibe(r, j);
        }
        if (m_extras) {
            const Json &rest = r.*m_extras;
            if (rest.is_object())
                for (auto it = rest.begin(); it != rest.end(); ++it)
                    if (!j.contains(it.key()))
                        j[it.key()] = it.value();
        }
        return j;
    }

private:
    struct Teil
    {
        std::unique_ptr<FeldBasis<R>> feld;
        std::vector<std::string> schluessel;
        Leser lese;
        Schreiber schreibe;
    };

    const std::unordered_set<std::string> &bekannteSchluessel() const
    {
        // Built on first use: the schema is complete by then and never changes afterwards.
        std::call_once(*m_bekanntEinmal, [this] {
            for (const Teil &t : m_teile) {
                if (t.feld)
                    t.feld->schluessel(m_bekannt);
                m_bekannt.insert(t.schluessel.begin(), t.schluessel.end());
            }
        });
        return m_bekannt;
    }

    std::vector<Teil> m_teile;
    std::vector<Leser> m_nachLesen;
    Json R::*m_extras = nullptr;
    mutable std::unordered_set<std::string> m_bekannt;
    mutable std::unique_ptr<std::once_flag> m_bekanntEinmal = std::make_unique<std::once_flag>();
};

// Reads a record strictly: the first bad value throws LeseFehler with its path.
template <typename T> [[nodiscard]] T lese(const Json &j, const LeseKontext &k = {})
{
    return Art<T>::lese(j, k);
}

// Reads a record leniently: bad values fall back to their defaults and become warnings.
template <typename T>
[[nodiscard]] T
leseNachsichtig(const Json &j, Warnungen &warnungen, const QString &pfad = QStringLiteral("$"))
{
    return Art<T>::lese(j, LeseKontext {pfad, &warnungen});
}

template <typename T> [[nodiscard]] Json schreibe(const T &wert)
{
    return Art<T>::schreibe(wert);
}

} // namespace json
