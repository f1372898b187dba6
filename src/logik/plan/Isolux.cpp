#include "logik/plan/Isolux.h"

#include "logik/plan/Ansicht.h"
#include "logik/plan/Beschriftung.h"

#include <QHash>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <set>
#include <span>

namespace isolux {

namespace {

// Ends closer than this (squared, drawing units) are one point of a line.
constexpr double treffAbstandQuadrat = 0.25;
// The hash cell is the meeting distance, so a partner lies in the 3 × 3 neighbourhood.
constexpr double hashZelle = 0.5;
// Keeps the fraction finite on a cell whose two corners are equal.
constexpr double bruchSchutz = 1e-9;
// Thinning and closing distances of the smoothing, squared.
constexpr double duennAbstandQuadrat = 0.01;
constexpr double schliessAbstandQuadrat = 1;
constexpr int kandidatenAnzahl = 8;

bool trifft(const QPointF &a, const QPointF &b)
{
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y() < treffAbstandQuadrat;
}

double abstandQuadrat(const QPointF &a, const QPointF &b)
{
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

quint64 zellSchluessel(qint64 x, qint64 y)
{
    return (static_cast<quint64>(static_cast<quint32>(x)) << 32) | static_cast<quint32>(y);
}

// Finds the lowest-index free piece one of whose ends meets a point.
class EndpunktHash
{
public:
    explicit EndpunktHash(const QList<Segment> &teile)
        : m_teile(teile)
    {
        m_zellen.reserve(teile.size() * 2);
        for (qsizetype i = 0; i < teile.size(); ++i) {
            eintragen(teile[i].von, i);
            eintragen(teile[i].bis, i);
        }
    }

    // The piece's index and whether its `von` end is the one that meets.
    [[nodiscard]] std::optional<std::pair<qsizetype, bool>>
    finde(const QPointF &p, const std::vector<char> &vergeben) const
    {
        const qint64 zx = static_cast<qint64>(std::floor(p.x() / hashZelle));
        const qint64 zy = static_cast<qint64>(std::floor(p.y() / hashZelle));
        qsizetype bester = -1;
        for (qint64 dx = -1; dx <= 1; ++dx)
            for (qint64 dy = -1; dy <= 1; ++dy) {
                const auto it = m_zellen.constFind(zellSchluessel(zx + dx, zy + dy));
                if (it == m_zellen.cend())
                    continue;
                for (const qsizetype i : *it) {
                    if (vergeben[static_cast<size_t>(i)] || (bester >= 0 && i >= bester))
                        continue;
                    if (trifft(m_teile[i].von, p) || trifft(m_teile[i].bis, p))
                        bester = i;
                }
            }
        if (bester < 0)
            return std::nullopt;
        return std::pair {bester, trifft(m_teile[bester].von, p)};
    }

private:
    void eintragen(const QPointF &p, qsizetype i)
    {
        auto &liste = m_zellen[zellSchluessel(static_cast<qint64>(std::floor(p.x() / hashZelle)),
                                              static_cast<qint64>(std::floor(p.y() / hashZelle)))];
        if (liste.isEmpty() || liste.constLast() != i)
            liste.append(i);
    }

    const QList<Segment> &m_teile;
    QHash<quint64, QList<qsizetype>> m_zellen;
};

bool innen(double wert, double lux)
{
    return std::isfinite(wert) && wert >= lux;
}

// A corner that is no finite number gives no position along the edge; the middle is as good
// as any and keeps every point finite.
double anteil(double lux, double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return 0.5;
    return std::clamp((lux - a) / (b - a + bruchSchutz), 0.0, 1.0);
}

} // namespace

std::optional<std::pair<double, double>> minMax(const LuxRaster &raster)
{
    double minimum = std::numeric_limits<double>::infinity();
    double maximum = 1;
    for (const auto &zeile : raster.werte)
        for (const double w : zeile) {
            if (!std::isfinite(w))
                continue;
            minimum = std::min(minimum, w);
            maximum = std::max(maximum, w);
        }
    if (!std::isfinite(minimum))
        return std::nullopt;
    return std::pair {minimum, maximum};
}

QList<Stufe> stufen(double minLux, double maxLux, double sollLux)
{
    if (!std::isfinite(minLux) || !std::isfinite(maxLux))
        return {};
    const double verhaeltnis = (minLux > 0 && maxLux > 0) ? maxLux / minLux : 1;
    std::set<double> werte;
    if (verhaeltnis > 5) {
        const double lo = std::max(minLux, 1.0);
        for (int i = 0; i < kandidatenAnzahl; ++i)
            werte.insert(plan::rundeKaufmaennisch(std::exp(std::log(lo)
                                                           + i * (std::log(maxLux) - std::log(lo))
                                                               / (kandidatenAnzahl - 1))
                                                  / 5)
                         * 5);
    } else {
        for (int i = 0; i < kandidatenAnzahl; ++i)
            werte.insert(plan::rundeKaufmaennisch(
                             (minLux + i * (maxLux - minLux) / (kandidatenAnzahl - 1)) / 5)
                         * 5);
    }
    if (sollLux > 0 && std::isfinite(sollLux))
        werte.insert(sollLux);
    QList<Stufe> ergebnis;
    for (const double w : werte)
        if (w > 0)
            ergebnis.append({w, w == sollLux});
    return ergebnis;
}

QList<Segment> segmente(const LuxRaster &raster, double lux)
{
    QList<Segment> ergebnis;
    const qsizetype zeilen = raster.werte.size();
    if (zeilen < 2)
        return ergebnis;
    const std::size_t spalten = raster.werte.zeile(0).size();
    for (const auto zeile : raster.werte)
        if (zeile.size() < spalten)
            return ergebnis;
    const auto gitterPx = [&raster](double zeile, double spalte) {
        return QPointF(raster.ursprung.x() + spalte * raster.schrittX,
                       raster.ursprung.y() + zeile * raster.schrittY);
    };
    for (qsizetype j = 0; j + 1 < zeilen; ++j) {
        const std::span<const double> oben = raster.werte.zeile(j);
        const std::span<const double> unten = raster.werte.zeile(j + 1);
        for (std::size_t k = 0; k + 1 < spalten; ++k) {
            const double tl = oben[k], tr = oben[k + 1], bl = unten[k], br = unten[k + 1];
            const int fall = (innen(tl, lux) ? 8 : 0) | (innen(tr, lux) ? 4 : 0)
                | (innen(br, lux) ? 2 : 0) | (innen(bl, lux) ? 1 : 0);
            if (fall == 0 || fall == 15)
                continue;
            const double jj = static_cast<double>(j), kk = static_cast<double>(k);
            const auto obenP = [&] { return gitterPx(jj, kk + anteil(lux, tl, tr)); };
            const auto rechtsP = [&] { return gitterPx(jj + anteil(lux, tr, br), kk + 1); };
            const auto untenP = [&] { return gitterPx(jj + 1, kk + anteil(lux, bl, br)); };
            const auto linksP = [&] { return gitterPx(jj + anteil(lux, tl, bl), kk); };
            switch (fall) {
            case 1:
                ergebnis.append({linksP(), untenP()});
                break;
            case 2:
                ergebnis.append({untenP(), rechtsP()});
                break;
            case 3:
                ergebnis.append({linksP(), rechtsP()});
                break;
            case 4:
                ergebnis.append({obenP(), rechtsP()});
                break;
            case 5:
                ergebnis.append({obenP(), linksP()});
                ergebnis.append({untenP(), rechtsP()});
                break;
            case 6:
                ergebnis.append({obenP(), untenP()});
                break;
            case 7:
                ergebnis.append({obenP(), linksP()});
                break;
            case 8:
                ergebnis.append({obenP(), linksP()});
                break;
            case 9:
                ergebnis.append({obenP(), untenP()});
                break;
            case 10:
                ergebnis.append({obenP(), rechtsP()});
                ergebnis.append({linksP(), untenP()});
                break;
            case 11:
                ergebnis.append({obenP(), rechtsP()});
                break;
            case 12:
                ergebnis.append({linksP(), rechtsP()});
                break;
            case 13:
                ergebnis.append({untenP(), rechtsP()});
                break;
            case 14:
                ergebnis.append({linksP(), untenP()});
                break;
            default:
                break;
            }
        }
    }
    return ergebnis;
}

QList<Kontur> verketten(const QList<Segment> &teile)
{
    QList<Kontur> ergebnis;
    if (teile.isEmpty())
        return ergebnis;
    const EndpunktHash hash(teile);
    std::vector<char> vergeben(static_cast<size_t>(teile.size()), 0);
    qsizetype naechsterFreier = 0;
    while (true) {
        while (naechsterFreier < teile.size() && vergeben[static_cast<size_t>(naechsterFreier)])
            ++naechsterFreier;
        if (naechsterFreier >= teile.size())
            break;
        vergeben[static_cast<size_t>(naechsterFreier)] = 1;
        Kontur kontur {teile[naechsterFreier].von, teile[naechsterFreier].bis};
        while (const auto treffer = hash.finde(kontur.constLast(), vergeben)) {
            const auto [i, vonTrifft] = *treffer;
            vergeben[static_cast<size_t>(i)] = 1;
            kontur.append(vonTrifft ? teile[i].bis : teile[i].von);
        }
        // backward a piece whose `bis` meets is preferred, so the test order is mirrored
        while (true) {
            const QPointF anfang = kontur.constFirst();
            const auto treffer = hash.finde(anfang, vergeben);
            if (!treffer)
                break;
            const qsizetype i = treffer->first;
            vergeben[static_cast<size_t>(i)] = 1;
            kontur.prepend(trifft(teile[i].bis, anfang) ? teile[i].von : teile[i].bis);
        }
        ergebnis.append(kontur);
    }
    return ergebnis;
}

QPainterPath glaettePfad(const Kontur &kontur)
{
    QPainterPath pfad;
    if (kontur.isEmpty())
        return pfad;
    QList<QPointF> p {kontur.first()};
    for (qsizetype i = 1; i < kontur.size(); ++i)
        if (abstandQuadrat(kontur[i], p.constLast()) > duennAbstandQuadrat)
            p.append(kontur[i]);
    pfad.moveTo(p.first());
    const auto gerade = [&pfad](const QList<QPointF> &punkte) {
        for (qsizetype i = 1; i < punkte.size(); ++i)
            pfad.lineTo(punkte[i]);
    };
    if (p.size() < 3) {
        gerade(p);
        return pfad;
    }
    const bool geschlossen = abstandQuadrat(p.first(), p.last()) < schliessAbstandQuadrat;
    QList<QPointF> q = p;
    if (geschlossen)
        q.removeLast();
    if (q.size() < 3) {
        gerade(p);
        return pfad;
    }
    const qsizetype n = q.size();
    const auto punkt = [&](qsizetype i) {
        if (geschlossen)
            return q[((i % n) + n) % n];
        return q[std::clamp<qsizetype>(i, 0, n - 1)];
    };
    const auto wurzelAbstand = [](const QPointF &a, const QPointF &b) {
        return std::max(std::sqrt(QLineF(a, b).length()), 1e-4);
    };
    const qsizetype letzte = geschlossen ? n - 1 : n - 2;
    for (qsizetype i = 0; i <= letzte; ++i) {
        const QPointF p0 = punkt(i - 1), p1 = punkt(i), p2 = punkt(i + 1), p3 = punkt(i + 2);
        const double d1 = wurzelAbstand(p0, p1), d2 = wurzelAbstand(p1, p2),
                     d3 = wurzelAbstand(p2, p3);
        const QPointF c1 = p1 + ((p1 - p0) / d1 - (p2 - p0) / (d1 + d2) + (p2 - p1) / d2) * d2 / 3;
        const QPointF c2 = p2 - ((p2 - p1) / d2 - (p3 - p1) / (d2 + d3) + (p3 - p2) / d3) * d2 / 3;
        pfad.cubicTo(c1, c2, p2);
    }
    if (geschlossen)
        pfad.closeSubpath();
    return pfad;
}

QList<qsizetype> labelIndizes(qsizetype anzahlSegmente)
{
    QList<qsizetype> ergebnis;
    if (anzahlSegmente <= 0)
        return ergebnis;
    const double s = static_cast<double>(anzahlSegmente);
    const auto anzahl =
        std::clamp<qint64>(static_cast<qint64>(plan::rundeKaufmaennisch(s / 8)), 1, 3);
    const auto schritt = std::clamp<qint64>(
        static_cast<qint64>(plan::rundeKaufmaennisch(s / static_cast<double>(anzahl))), 1, 9999);
    for (qint64 i = schritt / 2; i < anzahlSegmente; i += schritt)
        ergebnis.append(i);
    return ergebnis;
}

Bild berechne(const LuxRaster &raster)
{
    Bild bild;
    if (raster.werte.size() < 2 || raster.werte.zeile(0).size() < 2)
        return bild;
    const auto grenzen = minMax(raster);
    if (!grenzen)
        return bild;
    for (const Stufe &stufe : stufen(grenzen->first, grenzen->second, raster.emSoll)) {
        const QList<Segment> teile = segmente(raster, stufe.lux);
        if (teile.isEmpty())
            continue;
        Linie linie {stufe, {}};
        for (const Kontur &k : verketten(teile)) {
            if (k.size() == 2) {
                QPainterPath gerade(k.first());
                gerade.lineTo(k.last());
                linie.pfade.append(gerade);
            } else {
                linie.pfade.append(glaettePfad(k));
            }
        }
        bild.linien.append(linie);
        const QString text = plan::isoluxText(stufe.lux, stufe.istSollwert);
        for (const qsizetype i : labelIndizes(teile.size())) {
            const Segment &s = teile[i];
            const double winkel = std::atan2(s.bis.y() - s.von.y(), s.bis.x() - s.von.x());
            bild.beschriftungen.append(
                {(s.von + s.bis) / 2, plan::aufrecht(winkel), text, stufe.istSollwert});
        }
    }
    return bild;
}

} // namespace isolux
