#pragma once

#include "logik/plan/Schnitt.h"
#include "models/projekt/EtageModel.h"
#include "provider/zeichnen/SchnittZug.h"
#include "provider/zeichnen/ZeichenEnums.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>
#include <utility>

// What the section drag's grabbing, following and undo steps share: the bodies it turns and
// sizes, and the edge an opening sits on.
namespace schnittzug {

// The edge an opening sits on: start, unit direction and length in drawing units.
struct Kante
{
    QPointF start;
    QPointF richtung;
    double laenge = 0;
};

inline std::optional<Kante> kanteVon(const QList<QPointF> &umriss, int kanteIndex)
{
    const qsizetype n = umriss.size();
    if (n < 2)
        return std::nullopt;
    const qsizetype i = ((kanteIndex % n) + n) % n;
    const QPointF a = umriss[i];
    const QPointF b = umriss[(i + 1) % n];
    const double l = QLineF(a, b).length();
    return Kante {a, l > 1 ? (b - a) / l : QPointF(), l};
}

// Calls `f` with the body of kind `art` named `id` among the bodies a section turns and sizes:
// furniture and sanitary objects in `moebel` and `sanitaer`, columns and chimneys on `etage`.
template <typename M, typename S, typename E, typename F>
void mitKoerper(M &moebel, S &sanitaer, E *etage, ElementArt art, const QString &id, F &&f)
{
    const auto in = [&](auto &liste) {
        for (auto &x : liste)
            if (x.id == id)
                f(x);
    };
    if (art == ElementArt::moebel)
        in(moebel);
    else if (art == ElementArt::sanitaer)
        in(sanitaer);
    else if (etage && art == ElementArt::stuetze)
        in(etage->stuetzen);
    else if (etage && art == ElementArt::schornstein)
        in(etage->schornsteine);
}

template <typename F> void mitKoerper(EtageModel &e, ElementArt art, const QString &id, F &&f)
{
    mitKoerper(e.moebel, e.sanitaer, &e, art, id, std::forward<F>(f));
}

template <typename Ein, typename F>
void mitKoerperImSchnitt(Ein &e, ElementArt art, const QString &id, F &&f)
{
    mitKoerper(e.moebel, e.sanitaer, e.etage ? &*e.etage : nullptr, art, id, std::forward<F>(f));
}

inline void neigungSetzen(auto &x, bool umX, double grad)
{
    (umX ? x.rotationXGrad : x.rotationYGrad) = grad;
}

// Seen from east or west a body tilts about x, else about y.
inline bool kipptUmX(schnitt::Richtung r)
{
    return r == schnitt::Richtung::ost || r == schnitt::Richtung::west;
}

// A chimney stands on the floor and, without a height of its own, reaches the ceiling.
template <typename T> constexpr bool stehtAmBoden = requires(const T &x)
{
    x.aussenBreiteM;
};

template <typename T> SchnittZug::Koerper koerperVon(const T &x, double decke)
{
    if constexpr (stehtAmBoden<T>)
        return {x.positionM, x.aussenBreiteM, x.aussenTiefeM, x.hoeheM.value_or(decke), 0};
    else
        return {x.positionM, x.breiteM, x.tiefeM, x.hoeheM, x.bodenabstandM};
}

// `ohneHoehe`: the chimney had no height of its own and gets none back
template <typename T> void koerperSetzen(T &x, const SchnittZug::Koerper &k, bool ohneHoehe)
{
    if constexpr (stehtAmBoden<T>) {
        x.positionM = k.positionM;
        x.aussenBreiteM = k.breiteM;
        x.aussenTiefeM = k.tiefeM;
        x.hoeheM = ohneHoehe ? std::nullopt : std::optional<double>(k.hoeheM);
    } else if constexpr (requires { x.bodenabstandM; }) {
        x.positionM = k.positionM;
        x.breiteM = k.breiteM;
        x.tiefeM = k.tiefeM;
        x.hoeheM = k.hoeheM;
        x.bodenabstandM = k.bodenabstandM;
    }
}

} // namespace schnittzug
