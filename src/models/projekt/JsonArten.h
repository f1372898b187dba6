#pragma once

#include "kern/json/IsoZeit.h"
#include "kern/json/Punkte.h"
#include "kern/json/Schema.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

// JSON forms the records of the project tree share beyond the codec's usual ones.
namespace projekt {

// A real that may hold NaN. JSON has no NaN, so a non-finite value is written as null and
// null reads back as NaN: a NaN never turns into a default or makes a required key fail.
struct ZahlOderNaN
{
    static double lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (j.is_null())
            return std::numeric_limits<double>::quiet_NaN();
        return json::Art<double>::lese(j, k);
    }
    static json::Json schreibe(double w) { return json::Art<double>::schreibe(w); }
};

// A point whose coordinates may be NaN, in either of the two point forms; both keys required.
template <const char *SchluesselX, const char *SchluesselY> struct PunktOderNaN
{
    static QPointF lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (!j.is_object())
            json::detail::falscheArt(j, QStringLiteral("Punkt"), k);
        return {zahl(j, SchluesselX, k), zahl(j, SchluesselY, k)};
    }
    static json::Json schreibe(const QPointF &p)
    {
        json::Json j = json::Json::object();
        j[SchluesselX] = ZahlOderNaN::schreibe(p.x());
        j[SchluesselY] = ZahlOderNaN::schreibe(p.y());
        return j;
    }

private:
    static double zahl(const json::Json &j, const char *schluessel, const json::LeseKontext &k)
    {
        const auto it = j.find(schluessel);
        const json::LeseKontext unter = k.feld(schluessel);
        if (it == j.end())
            unter.fehler(QStringLiteral("Pflichtfeld fehlt"));
        return ZahlOderNaN::lese(*it, unter);
    }
};

using PunktDxDy = PunktOderNaN<json::schluesselDx, json::schluesselDy>;
using PunktXY = PunktOderNaN<json::schluesselX, json::schluesselY>;

// Adds a real field whose stored null reads as NaN (see ZahlOderNaN); the returned field is
// set up like any other (pflicht, standard, nurWennAnders ...).
template <typename R>
json::Feld<R, double> &reell(json::Schema<R> &s, const char *schluessel, double R::*member)
{
    auto feld = std::make_shared<json::Feld<R, double>>(schluessel, member);
    const std::string name = schluessel;
    s.eigen(
        {name},
        [feld, name, member](R &ziel, const json::Json &objekt, const json::LeseKontext &k) {
            const auto it = objekt.find(name);
            if (it != objekt.end() && it->is_null())
                ziel.*member = std::numeric_limits<double>::quiet_NaN();
            else
                feld->lese(ziel, objekt, k);
        },
        [feld](const R &quelle, json::Json &objekt) { feld->schreibe(quelle, objekt); });
    return *feld;
}

// Adds a field that is written only when `schreibenWenn` holds for its value ("when greater
// than 0"); reading is the field's usual one.
template <typename R, typename M, typename A = json::Art<M>>
json::Feld<R, M, A> &feldWenn(json::Schema<R> &s,
                              const char *schluessel,
                              M R::*member,
                              std::function<bool(const M &)> schreibenWenn)
{
    auto feld = std::make_shared<json::Feld<R, M, A>>(schluessel, member);
    const std::string name = schluessel;
    s.eigen(
        {name},
        [feld](R &ziel, const json::Json &objekt, const json::LeseKontext &k) {
            feld->lese(ziel, objekt, k);
        },
        [name, member, schreibenWenn](const R &quelle, json::Json &objekt) {
            if (schreibenWenn(quelle.*member))
                objekt[name] = A::schreibe(quelle.*member);
        });
    return *feld;
}

// Keys of older layouts that are consumed elsewhere while reading and never written again.
template <typename R> void nurGelesen(json::Schema<R> &s, std::vector<std::string> schluessel)
{
    s.eigen(std::move(schluessel), nullptr, nullptr);
}

// A list whose elements use a given form.
template <typename T, typename ElementArt> struct ListeAus
{
    static QList<T> lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (!j.is_array())
            json::detail::falscheArt(j, QStringLiteral("Liste"), k);
        QList<T> liste;
        liste.reserve(static_cast<qsizetype>(j.size()));
        qsizetype i = 0;
        for (const json::Json &e : j)
            liste.append(ElementArt::lese(e, k.element(i++)));
        return liste;
    }
    static json::Json schreibe(const QList<T> &w)
    {
        json::Json j = json::Json::array();
        for (const T &e : w)
            j.push_back(ElementArt::schreibe(e));
        return j;
    }
};

using PunktListe = ListeAus<QPointF, PunktDxDy>;

// A grid of lux values: rows of reals; integers in the text become reals.
using Gitter = QList<QList<double>>;
using GitterArt = ListeAus<QList<double>, ListeAus<double, ZahlOderNaN>>;

// An optional value whose inner value uses a given form; null reads as unset.
template <typename T, typename InnereArt> struct OptionalAus
{
    static std::optional<T> lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (j.is_null())
            return std::nullopt;
        return InnereArt::lese(j, k);
    }
    static json::Json schreibe(const std::optional<T> &w)
    {
        return w ? InnereArt::schreibe(*w) : json::Json(nullptr);
    }
};

// A map keyed by integers (wall numbers, field positions), written with the keys as decimal
// text; a key that is no integer is an error.
template <typename T, typename WertArt> struct IndexKarte
{
    static QMap<int, T> lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (!j.is_object())
            json::detail::falscheArt(j, QStringLiteral("Objekt"), k);
        QMap<int, T> karte;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const json::LeseKontext unter = k.feld(it.key());
            bool ok = false;
            const int index = json::text(it.key()).trimmed().toInt(&ok);
            if (!ok)
                unter.fehler(QStringLiteral("Ganzzahliger Schlüssel erwartet"));
            karte.insert(index, WertArt::lese(it.value(), unter));
        }
        return karte;
    }
    static json::Json schreibe(const QMap<int, T> &w)
    {
        json::Json j = json::Json::object();
        for (auto it = w.begin(); it != w.end(); ++it)
            j[std::to_string(it.key())] = WertArt::schreibe(it.value());
        return j;
    }
};

// Records of other areas that are held here as their stored JSON until their own records
// exist: a list of objects, kept and written back unchanged.
struct RohListe
{
    static json::Json lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (!j.is_array())
            json::detail::falscheArt(j, QStringLiteral("Liste"), k);
        qsizetype i = 0;
        for (const json::Json &e : j) {
            if (!e.is_object())
                json::detail::falscheArt(e, QStringLiteral("Objekt"), k.element(i));
            ++i;
        }
        return j;
    }
    static json::Json schreibe(const json::Json &w)
    {
        return w.is_null() ? json::Json::array() : w;
    }
};

// One such record as its stored JSON object.
struct RohObjekt
{
    static json::Json lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (!j.is_object())
            json::detail::falscheArt(j, QStringLiteral("Objekt"), k);
        return j;
    }
    static json::Json schreibe(const json::Json &w) { return w; }
};

// An object whose values are lists of such objects (push-button assignments per outlet).
struct RohListenObjekt
{
    static json::Json lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (!j.is_object())
            json::detail::falscheArt(j, QStringLiteral("Objekt"), k);
        for (auto it = j.begin(); it != j.end(); ++it)
            RohListe::lese(it.value(), k.feld(it.key()));
        return j;
    }
    static json::Json schreibe(const json::Json &w)
    {
        return w.is_null() ? json::Json::object() : w;
    }
};

// An enumeration stored by name whose unknown names read as a fallback; a value that is no
// text at all is still an error.
template <typename E, E ersatz> struct NameOder
{
    static E lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (!j.is_string())
            json::detail::falscheArt(j, QStringLiteral("Name"), k);
        return namensTabelle(E {}).aus(json::text(j.get<std::string>()), ersatz);
    }
    static json::Json schreibe(E w) { return json::utf8(namensTabelle(E {}).name(w)); }
};

// An optional enumeration whose empty or unknown names read as unset.
template <typename E> struct NameOderNichts
{
    static std::optional<E> lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (j.is_null())
            return std::nullopt;
        if (!j.is_string())
            json::detail::falscheArt(j, QStringLiteral("Name"), k);
        return namensTabelle(E {}).finde(json::text(j.get<std::string>()));
    }
    static json::Json schreibe(const std::optional<E> &w)
    {
        return w ? json::Json(json::utf8(namensTabelle(E {}).name(*w))) : json::Json(nullptr);
    }
};

// An optional enumeration whose unknown names read as a fallback value (not as unset).
template <typename E, E ersatz> struct NameOderErsatz
{
    static std::optional<E> lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (j.is_null())
            return std::nullopt;
        return NameOder<E, ersatz>::lese(j, k);
    }
    static json::Json schreibe(const std::optional<E> &w)
    {
        return w ? NameOder<E, ersatz>::schreibe(*w) : json::Json(nullptr);
    }
};

// A whole number that must be stored as one: 2.5 or 3.0 is an error.
template <typename I> struct StrengeGanzzahl
{
    static I lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (!j.is_number_integer())
            json::detail::falscheArt(j, QStringLiteral("Ganzzahl"), k);
        return static_cast<I>(j.get<qint64>());
    }
    static json::Json schreibe(I w) { return w; }
};

using IsoZeit = json::IsoZeit;

} // namespace projekt
