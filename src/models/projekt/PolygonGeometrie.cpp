#include "models/projekt/PolygonGeometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace projekt {

namespace {

constexpr double kuerzesteKante = 1e-9;
constexpr double kleinstesKreuzprodukt = 1e-9;
// Corners whose meeting point lies farther than this multiple of the distance are cut off.
constexpr double gehrungsGrenze = 2.5;
constexpr double kleinsteEckfase = 1e-6;

double kreuz(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double punkt(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double laenge(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

struct Kante
{
    QPointF richtung;
    QPointF normale;
};

// Unit direction and offset normal of every edge; zero for edges too short to have one.
QList<Kante> kanten(const QList<QPointF> &polygon, Versatzseite seite)
{
    const qsizetype n = polygon.size();
    const double vz = seite == Versatzseite::links ? 1.0 : -1.0;
    QList<Kante> k;
    k.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF d = polygon[(i + 1) % n] - polygon[i];
        const double l = laenge(d);
        if (l >= kuerzesteKante) {
            const QPointF u = d / l;
            k.append({u, QPointF(-u.y(), u.x()) * vz});
        } else {
            k.append(Kante {});
        }
    }
    return k;
}

} // namespace

double schnuersumme(const QList<QPointF> &polygon)
{
    double summe = 0;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i)
        summe += kreuz(polygon[i], polygon[(i + 1) % n]);
    return summe;
}

double polygonFlaeche(const QList<QPointF> &polygon)
{
    return polygon.size() < 3 ? 0.0 : std::abs(schnuersumme(polygon)) / 2;
}

Versatzseite aussenseite(const QList<QPointF> &polygon)
{
    return schnuersumme(polygon) > 0 ? Versatzseite::rechts : Versatzseite::links;
}

QList<PolygonVersatzSegment>
polygonAussenversatzMitBevel(const QList<QPointF> &polygon, double abstand, Versatzseite seite)
{
    const qsizetype n = polygon.size();
    if (n < 3 || !(abstand > 0))
        return {};
    const QList<Kante> k = kanten(polygon, seite);
    // start of edge i's offset and end of edge i−1's offset, both met at vertex i
    QList<QPointF> anfang(n);
    QList<QPointF> endeVorher(n);
    const double grenze = gehrungsGrenze * abstand;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p = polygon[i];
        const Kante &vor = k[(i - 1 + n) % n];
        const Kante &akt = k[i];
        const QPointF p1 = p + vor.normale * abstand;
        const QPointF p2 = p + akt.normale * abstand;
        const double kr = kreuz(vor.richtung, akt.richtung);
        if (std::abs(kr) >= kleinstesKreuzprodukt) {
            const double s = kreuz(p2 - p1, akt.richtung) / kr;
            const QPointF schnitt = p1 + vor.richtung * s;
            if (laenge(schnitt - p) <= grenze) {
                endeVorher[i] = schnitt;
                anfang[i] = schnitt;
            } else {
                const double fase = std::sqrt(grenze * grenze - abstand * abstand);
                const double vz = s >= 0 ? 1.0 : -1.0;
                endeVorher[i] = p1 + vor.richtung * (vz * fase);
                anfang[i] = p2 - akt.richtung * (vz * fase);
            }
        } else {
            endeVorher[i] = (p1 + p2) / 2;
            anfang[i] = endeVorher[i];
        }
    }
    QList<PolygonVersatzSegment> segmente;
    segmente.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        segmente.append({anfang[i], endeVorher[(i + 1) % n], static_cast<int>(i), std::nullopt});
    for (qsizetype i = 0; i < n; ++i)
        if (laenge(anfang[i] - endeVorher[i]) > kleinsteEckfase)
            segmente.append({endeVorher[i], anfang[i], std::nullopt, static_cast<int>(i)});
    return segmente;
}

QList<QPointF> polygonInnenversatzPerKante(const QList<QPointF> &polygon,
                                           const QList<double> &abstaende,
                                           Versatzseite seite)
{
    const qsizetype n = polygon.size();
    if (n < 3 || abstaende.size() != n)
        return polygon;
    const QList<Kante> k = kanten(polygon, seite);
    QList<QPointF> ergebnis;
    ergebnis.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype h = (i - 1 + n) % n;
        const QPointF p = polygon[i];
        const QPointF aufVor = p + k[h].normale * abstaende[h];
        const QPointF aufAkt = p + k[i].normale * abstaende[i];
        const double kr = kreuz(k[h].richtung, k[i].richtung);
        if (std::abs(kr) < kleinstesKreuzprodukt) {
            ergebnis.append(aufAkt);
            continue;
        }
        const double s = kreuz(aufAkt - aufVor, k[i].richtung) / kr;
        QPointF schnitt = aufVor + k[h].richtung * s;
        const double grenze =
            gehrungsGrenze * std::max(std::abs(abstaende[h]), std::abs(abstaende[i]));
        const double weite = laenge(schnitt - p);
        if (weite > grenze)
            schnitt = p + (schnitt - p) * (grenze / weite);
        ergebnis.append(schnitt);
    }
    return ergebnis;
}

bool sindRichtungenParallel(QPointF richtung1, double laenge1, QPointF richtung2, double laenge2)
{
    if (laenge1 < kuerzesteKante || laenge2 < kuerzesteKante)
        return false;
    static const double sinDreiGrad = std::sin(std::numbers::pi / 60);
    return std::abs(kreuz(richtung1, richtung2)) / (laenge1 * laenge2) <= sinDreiGrad;
}

bool sindStreckenParallel(QPointF a, QPointF b, QPointF c, QPointF d)
{
    return sindRichtungenParallel(b - a, laenge(b - a), d - c, laenge(d - c));
}

double lotAbstandPunktZuLinie(QPointF p, QPointF a, QPointF richtung, double laengeRichtung)
{
    if (laengeRichtung < kuerzesteKante)
        return 0;
    return std::abs(kreuz(p - a, richtung)) / laengeRichtung;
}

double lotAbstandPunktZuLinie(QPointF p, QPointF a, QPointF b)
{
    return lotAbstandPunktZuLinie(p, a, b - a, laenge(b - a));
}

double projektionsparameter(QPointF p, QPointF a, QPointF b)
{
    const double q = punkt(b - a, b - a);
    if (q < 1e-12)
        return 0;
    return punkt(p - a, b - a) / q;
}

double distanzPunktStrecke(QPointF p, QPointF a, QPointF b)
{
    const double q = punkt(b - a, b - a);
    if (q < 1e-12)
        return laenge(p - a);
    const double t = std::clamp(punkt(p - a, b - a) / q, 0.0, 1.0);
    return laenge(p - (a + (b - a) * t));
}

} // namespace projekt
