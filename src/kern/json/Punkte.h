#pragma once

#include "kern/json/Schema.h"

#include <QList>
#include <QPointF>

// The two JSON forms of points: {"x", "y"} for element positions in metres and {"dx", "dy"}
// for outlines in drawing units. Both numbers are required; use them as
// `s.feld<QPointF, json::PunktXY>("positionM", &R::positionM)` or, for lists,
// `s.feld<QList<QPointF>, json::Liste<json::PunktDxDy>>("polygon", &R::polygon)`.
namespace json {

template <const char *SchluesselX, const char *SchluesselY> struct PunktArt
{
    static QPointF lese(const Json &j, const LeseKontext &k)
    {
        if (!j.is_object())
            detail::falscheArt(j, QStringLiteral("Punkt"), k);
        return {zahl(j, SchluesselX, k), zahl(j, SchluesselY, k)};
    }
    static Json schreibe(const QPointF &p)
    {
        Json j = Json::object();
        j[SchluesselX] = Art<double>::schreibe(p.x());
        j[SchluesselY] = Art<double>::schreibe(p.y());
        return j;
    }

private:
    static double zahl(const Json &j, const char *schluessel, const LeseKontext &k)
    {
        const auto it = j.find(schluessel);
        const LeseKontext unter = k.feld(schluessel);
        if (it == j.end())
            unter.fehler(QStringLiteral("Pflichtfeld fehlt"));
        return Art<double>::lese(*it, unter);
    }
};

inline constexpr char schluesselX[] = "x";
inline constexpr char schluesselY[] = "y";
inline constexpr char schluesselDx[] = "dx";
inline constexpr char schluesselDy[] = "dy";

using PunktXY = PunktArt<schluesselX, schluesselY>;
using PunktDxDy = PunktArt<schluesselDx, schluesselDy>;

// A list whose elements use a given form.
template <typename ElementArt> struct Liste
{
    template <typename T> static QList<T> leseAls(const Json &j, const LeseKontext &k)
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
    static QList<QPointF> lese(const Json &j, const LeseKontext &k)
    {
        return leseAls<QPointF>(j, k);
    }
    template <typename T> static Json schreibe(const QList<T> &w)
    {
        Json j = Json::array();
        for (const T &e : w)
            j.push_back(ElementArt::schreibe(e));
        return j;
    }
};

} // namespace json
