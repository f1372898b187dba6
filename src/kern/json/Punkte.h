#pragma once

#include "kern/json/Schema.h"

#include <QList>
#include <QPointF>

// The two JSON forms of points: {"x", "y"} for element positions in metres and {"dx", "dy"}
// for outlines in drawing units. Both numbers are required; a null coordinate is a NaN written
// out. Use them as `s.feld<QPointF, json::PunktXY>("positionM", &R::positionM)` or, for lists,
// `s.feld<QList<QPointF>, json::Liste<json::PunktDxDy>>("polygon", &R::polygon)`.
namespace json {

namespace detail {
[[nodiscard]] QPointF
lesePunkt(const Json &j, const LeseKontext &k, const char *schluesselX, const char *schluesselY);
[[nodiscard]] QPointF
lesePunkt(const Knoten &j, const LeseKontext &k, const char *schluesselX, const char *schluesselY);
[[nodiscard]] Json
schreibePunkt(const QPointF &p, const char *schluesselX, const char *schluesselY);
} // namespace detail

template <const char *SchluesselX, const char *SchluesselY> struct PunktArt
{
    static QPointF lese(const Json &j, const LeseKontext &k)
    {
        return detail::lesePunkt(j, k, SchluesselX, SchluesselY);
    }
    static QPointF lese(const Knoten &j, const LeseKontext &k)
    {
        return detail::lesePunkt(j, k, SchluesselX, SchluesselY);
    }
    static Json schreibe(const QPointF &p)
    {
        return detail::schreibePunkt(p, SchluesselX, SchluesselY);
    }
};

inline constexpr char schluesselX[] = "x";
inline constexpr char schluesselY[] = "y";
inline constexpr char schluesselDx[] = "dx";
inline constexpr char schluesselDy[] = "dy";

using PunktXY = PunktArt<schluesselX, schluesselY>;
using PunktDxDy = PunktArt<schluesselDx, schluesselDy>;

// A list of points in one of the two forms.
template <typename PunktForm> using Liste = ListeVon<QPointF, PunktForm>;

extern template class FeldWert<QPointF, PunktXY>;
extern template class FeldWert<QPointF, PunktDxDy>;
extern template class FeldWert<std::optional<QPointF>, Optional<QPointF, PunktXY>>;
extern template class FeldWert<std::optional<QPointF>, Optional<QPointF, PunktDxDy>>;
extern template class FeldWert<QList<QPointF>, Liste<PunktXY>>;
extern template class FeldWert<QList<QPointF>, Liste<PunktDxDy>>;

} // namespace json
