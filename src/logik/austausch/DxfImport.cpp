/*
 * Splits a DXF text into pairs of group code and value, gathers these into records that start at
 * code 0, and turns the records into lines, arcs, layer counts and block names. lies runs the
 * steps in a fixed order: size check, decoding, pairs, drawing unit, one pass over the records,
 * and last erkenneWaende, because the two faces of a wall may stand far apart in the file.
 * Coordinates and radii are scaled to metres as they are stored, so later steps need no unit. The
 * hull functions work on the finished walls and apply the caller's factor at the end. No state
 * outlives a call.
 */
#include "logik/austausch/DxfImport.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace dxf {

namespace {

// Lengths and distances here are metres. A line shorter than this neither looks for a partner nor
// is offered as one.
constexpr double kuerzesteWandlinie = 0.1;
constexpr double groessterWinkelGrad = 5.0;
constexpr double engsterAbstand = 0.05;
constexpr double weitesterAbstand = 0.5;
// A share of the shorter line's length, not metres.
constexpr double kleinsteUeberlappung = 0.5;

struct Gruppe
{
    int code;
    QString wert;
};

QString dekodiere(const QByteArray &bytes)
{
    // Stateless makes a multi-byte sequence cut off at the end count as an error instead of being
    // held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // The fallback covers the whole text: a single invalid byte anywhere means that valid UTF-8
    // sequences elsewhere are also read byte by byte. Latin-1 maps every byte, so this step cannot
    // fail.
    return QString::fromLatin1(bytes);
}

QList<Gruppe> gruppen(const QString &text)
{
    QList<Gruppe> g;
    // The pieces are views into text; the values are copied with toString because they outlive it.
    // Trimming also removes the carriage return of CRLF files.
    const QList<QStringView> zeilen = QStringView(text).split(u'\n');
    g.reserve(zeilen.size() / 2);
    // Lines are taken strictly in twos. A pair whose code is no integer is dropped as a whole,
    // which keeps the following pairs in step; a single line left at the end is ignored.
    for (qsizetype i = 0; i + 1 < zeilen.size(); i += 2) {
        bool ok = false;
        const int code = zeilen[i].trimmed().toInt(&ok);
        if (ok)
            g.append({code, zeilen[i + 1].trimmed().toString()});
    }
    return g;
}

std::optional<double> zahl(const QString &text)
{
    bool ok = false;
    const double w = text.toDouble(&ok);
    return ok && std::isfinite(w) ? std::optional(w) : std::nullopt;
}

// One record while it is being read. A code that occurs twice keeps its last value in werte, which
// is why repeated vertex coordinates need the separate list.
struct Roh
{
    QString typ;
    QHash<int, QString> werte;
    // the vertices of a polyline, in order, and whether it closes
    QList<std::pair<std::optional<double>, std::optional<double>>> ecken;
    bool zu = false;
    // Set by a value that is present but no number. A missing value leaves it false, so such an
    // entity is dropped without a warning.
    bool zahlFehler = false;
};

double laenge(const Linie &l)
{
    return std::hypot(l.ende.x() - l.start.x(), l.ende.y() - l.start.y());
}

// The foot of the perpendicular on the endless line through l, not limited to its ends: for (3,1)
// and a line from (0,0) to (2,0), t is 6/4 = 1.5 and the foot (3,0). erkenneWaende needs this to
// extend a face past its end.
QPointF projiziere(QPointF p, const Linie &l)
{
    const QPointF d = l.ende - l.start;
    const double ll = d.x() * d.x() + d.y() * d.y();
    // ll is a squared length, so this catches lines below about 0.03 mm and avoids dividing by
    // zero.
    if (ll < 1e-9)
        return l.start;
    const double t = ((p.x() - l.start.x()) * d.x() + (p.y() - l.start.y()) * d.y()) / ll;
    return l.start + d * t;
}

// Measured to the endless line, so a small result does not mean that the two lie side by side;
// ueberlappung checks that.
double abstand(QPointF p, const Linie &l)
{
    const QPointF f = projiziere(p, l);
    return std::hypot(p.x() - f.x(), p.y() - f.y());
}

// How far b lies alongside a, as a share of the shorter of the two. With a from (0,0) to (4,0) and
// b from (1,0.2) to (3,0.2), t runs from 0.25 to 0.75, and 0.5 * 4 / 2 gives 1.
double ueberlappung(const Linie &a, const Linie &b)
{
    const QPointF d = a.ende - a.start;
    const double ll = d.x() * d.x() + d.y() * d.y();
    if (ll < 1e-9)
        return 0;
    const auto t = [&](QPointF p) {
        return ((p.x() - a.start.x()) * d.x() + (p.y() - a.start.y()) * d.y()) / ll;
    };
    const double t1 = t(b.start), t2 = t(b.ende);
    // min and max allow b to be drawn against a's direction. If b lies wholly beyond one end of a,
    // both limits clamp to the same value and the overlap is 0.
    const double lo = std::clamp(std::min(t1, t2), 0.0, 1.0);
    const double hi = std::clamp(std::max(t1, t2), 0.0, 1.0);
    const double la = std::sqrt(ll);
    // Only a is checked for zero length above; erkenneWaende passes no b shorter than
    // kuerzesteWandlinie.
    return (hi - lo) * la / std::min(la, laenge(b));
}

// The header variable's value follows as group 70 right after its name.
std::optional<Einheit> einheitDerDatei(const QList<Gruppe> &g)
{
    for (qsizetype i = 0; i + 1 < g.size(); ++i) {
        if (g[i].code == 9 && g[i].wert.compare(u"$INSUNITS"_s, Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const int code = g[i + 1].wert.toInt(&ok);
            // The first occurrence decides: if the next group is not a 70 with a known code, the
            // result is none and the search does not go on.
            return g[i + 1].code == 70 && ok ? einheitAusCode(code) : std::nullopt;
        }
        // entities follow the header; a drawing without one is taken as metres
        if (g[i].code == 2 && g[i].wert.compare(u"ENTITIES"_s, Qt::CaseInsensitive) == 0)
            break;
    }
    return std::nullopt;
}

} // namespace

std::optional<Einheit> einheitAusCode(int code)
{
    // the survey units are defined by the metre as 1200/3937 of a foot
    constexpr double usFuss = 1200.0 / 3937.0;
    // The factor multiplies drawing coordinates: under code 4 a value of 2500 becomes 2.5 m.
    switch (code) {
    case 1:
        return Einheit {u"Zoll"_s, 0.0254};
    case 2:
        return Einheit {u"Fuß"_s, 0.3048};
    case 3:
        return Einheit {u"Meilen"_s, 1609.344};
    case 4:
        return Einheit {u"Millimeter"_s, 0.001};
    case 5:
        return Einheit {u"Zentimeter"_s, 0.01};
    case 6:
        return Einheit {u"Meter"_s, 1.0};
    case 7:
        return Einheit {u"Kilometer"_s, 1000.0};
    case 8:
        return Einheit {u"Mikrozoll"_s, 0.0254e-6};
    case 9:
        return Einheit {u"Mil"_s, 0.0254e-3};
    case 10:
        return Einheit {u"Yard"_s, 0.9144};
    case 11:
        return Einheit {u"Ångström"_s, 1e-10};
    case 12:
        return Einheit {u"Nanometer"_s, 1e-9};
    case 13:
        return Einheit {u"Mikrometer"_s, 1e-6};
    case 14:
        return Einheit {u"Dezimeter"_s, 0.1};
    case 15:
        return Einheit {u"Dekameter"_s, 10.0};
    case 16:
        return Einheit {u"Hektometer"_s, 100.0};
    case 17:
        return Einheit {u"Gigameter"_s, 1e9};
    case 18:
        return Einheit {u"Astronomische Einheiten"_s, 149597870700.0};
    case 19:
        return Einheit {u"Lichtjahre"_s, 9460730472580800.0};
    case 20:
        return Einheit {u"Parsec"_s, 3.0856775814913673e16};
    case 21:
        return Einheit {u"US-Fuß"_s, usFuss};
    case 22:
        return Einheit {u"US-Zoll"_s, usFuss / 12.0};
    case 23:
        return Einheit {u"US-Yard"_s, usFuss * 3.0};
    case 24:
        return Einheit {u"US-Meilen"_s, usFuss * 5280.0};
    default:
        return std::nullopt;
    }
}

bool Bogen::istWahrscheinlichTuerschwung() const
{
    const double bogen = std::abs(endWinkel - startWinkel);
    return radius >= 0.6 && radius <= 1.3 && bogen >= 70 && bogen <= 100;
}

ImportErgebnis lies(const QByteArray &bytes)
{
    ImportErgebnis e;
    // Checked before decoding, which would hold the content again as UTF-16, and once more in the
    // pairs.
    if (bytes.size() > groessteDatei) {
        e.fehler = u"DXF-Datei zu groß"_s;
        return e;
    }
    const QList<Gruppe> g = gruppen(dekodiere(bytes));
    if (g.isEmpty()) {
        e.fehler = u"DXF-Datei leer oder ungültig"_s;
        return e;
    }
    const std::optional<Einheit> einheit = einheitDerDatei(g);
    // Without a unit the factor is 1 and e.einheit stays empty, so a caller can tell an assumed
    // metre from a stated one.
    const double m = einheit ? einheit->meter : 1.0;
    if (einheit)
        e.einheit = einheit->name;
    const auto inMeter = [m](QPointF p) { return m == 1.0 ? p : QPointF(p.x() * m, p.y() * m); };
    QSet<QString> layer;
    // Maps a block name to its place in blockDefinitionen, which keeps the order of first
    // appearance that a hash alone would lose.
    QHash<QString, qsizetype> blockIndex;
    qsizetype entitaeten = 0;
    const auto zaehleLayer = [&](const QString &l) {
        layer.insert(l);
        ++e.entitiesProLayer[l];
    };
    const auto warne = [&](const QString &typ, qsizetype index) {
        if (e.warnungen.size() < 100)
            e.warnungen << typ + u" bei Gruppe "_s + QString::number(index)
                    + u": Wert ist keine Zahl — übersprungen"_s;
    };
    // The loop header does not advance i. Each turn must move it past at least one group, and a
    // record's reader must stop on the next code 0, or the following record would be lost.
    for (qsizetype i = 0; i < g.size();) {
        if (g[i].code != 0) {
            ++i;
            continue;
        }
        const QString typ = g[i].wert.toUpper();
        const qsizetype beginn = i;
        ++i;
        if (typ == u"TEXT"_s || typ == u"MTEXT"_s) {
            // Texts count neither towards the entity limit nor towards a layer. Their remaining
            // groups are passed over by the check for code 0 above.
            ++e.texte;
            continue;
        }
        const bool liest = typ == u"LINE"_s || typ == u"ARC"_s || typ == u"CIRCLE"_s
            || typ == u"INSERT"_s || typ == u"BLOCK"_s || typ == u"LWPOLYLINE"_s
            || typ == u"POLYLINE"_s;
        if (!liest)
            continue;
        // Counts records, not edges: a polyline counts once, and its VERTEX records are used up
        // below without being counted.
        if (++entitaeten > meisteEntitaeten) {
            // Clears what was collected so far, so the caller gets an error and no half-read plan.
            e = ImportErgebnis {};
            e.fehler = u"DXF-Datei enthält zu viele Elemente"_s;
            return e;
        }
        Roh r;
        r.typ = typ;
        // an old-style polyline's vertices follow as VERTEX records up to SEQEND
        if (typ == u"POLYLINE"_s) {
            // Codes 10 and 20 of the POLYLINE record itself go to werte and therefore do not
            // become a vertex.
            for (; i < g.size() && g[i].code != 0; ++i)
                r.werte.insert(g[i].code, g[i].wert);
            // Ends at the first record that is no VERTEX and leaves i on it, so the main loop
            // handles it, be it SEQEND or the next entity.
            while (i < g.size() && g[i].code == 0 && g[i].wert.toUpper() == u"VERTEX"_s) {
                std::optional<double> x, y;
                bool gelesen = false;
                for (++i; i < g.size() && g[i].code != 0; ++i) {
                    if (g[i].code == 10 || g[i].code == 20) {
                        const auto z = zahl(g[i].wert);
                        r.zahlFehler |= !z;
                        (g[i].code == 10 ? x : y) = z;
                        gelesen = true;
                    }
                }
                if (gelesen)
                    r.ecken.append({x, y});
            }
        } else {
            for (; i < g.size() && g[i].code != 0; ++i) {
                const Gruppe &p = g[i];
                // Each code 10 opens a new vertex and a code 20 completes the last one, so a 20
                // before the first 10 has no effect beyond the number check.
                if (typ == u"LWPOLYLINE"_s && (p.code == 10 || p.code == 20)) {
                    const auto z = zahl(p.wert);
                    r.zahlFehler |= !z;
                    if (p.code == 10)
                        r.ecken.append({z, std::nullopt});
                    else if (!r.ecken.isEmpty())
                        r.ecken.last().second = z;
                    continue;
                }
                r.werte.insert(p.code, p.wert);
            }
        }
        // An entity without code 8 belongs to layer "0", the default layer of DXF.
        const QString l = r.werte.value(8, u"0"_s);
        // Reads a single value and records a malformed one in r.zahlFehler. Each branch must
        // therefore fetch all its values before it tests that flag; this also gives one warning
        // per entity, however many values are bad.
        const auto wert = [&](int code) -> std::optional<double> {
            const auto it = r.werte.constFind(code);
            if (it == r.werte.cend())
                return std::nullopt;
            const auto z = zahl(*it);
            r.zahlFehler |= !z;
            return z;
        };
        if (typ == u"BLOCK"_s) {
            if (const QString name = r.werte.value(2); !name.isEmpty()) {
                const auto it = blockIndex.constFind(name);
                if (it == blockIndex.cend()) {
                    blockIndex.insert(name, e.blockDefinitionen.size());
                    e.blockDefinitionen.append({name, 1});
                } else {
                    // A repeated name only raises the count of its first entry. Block definitions
                    // add nothing to the layer counts.
                    ++e.blockDefinitionen[*it].second;
                }
            }
            continue;
        }
        if (typ == u"LINE"_s) {
            const auto x1 = wert(10), y1 = wert(20), x2 = wert(11), y2 = wert(21);
            if (r.zahlFehler) {
                warne(typ, beginn);
                continue;
            }
            if (x1 && y1 && x2 && y2) {
                e.linien.append({inMeter({*x1, *y1}), inMeter({*x2, *y2}), l});
                zaehleLayer(l);
            }
        } else if (typ == u"ARC"_s) {
            const auto x = wert(10), y = wert(20), rad = wert(40), a = wert(50), b = wert(51);
            if (r.zahlFehler) {
                warne(typ, beginn);
                continue;
            }
            if (x && y && rad && a && b) {
                // Only the radius is a length and gets scaled; the angles stay in degrees. The
                // centre must be present but is not kept.
                e.boegen.append({*rad * m, *a, *b, l});
                zaehleLayer(l);
            }
        } else if (typ == u"CIRCLE"_s) {
            const auto x = wert(10), y = wert(20), rad = wert(40);
            if (r.zahlFehler) {
                warne(typ, beginn);
                continue;
            }
            if (x && y && rad) {
                e.kreise.append(l);
                zaehleLayer(l);
            }
        } else if (typ == u"INSERT"_s) {
            // Codes 41, 42 and 50 are fetched only for the number check: a reference with a
            // malformed one is skipped, one without them is kept.
            const auto x = wert(10), y = wert(20);
            (void)wert(41), (void)wert(42), (void)wert(50);
            if (r.zahlFehler) {
                warne(typ, beginn);
                continue;
            }
            if (x && y && !r.werte.value(2).isEmpty()) {
                e.einfuegungen.append(l);
                zaehleLayer(l);
            }
        } else {
            // Polylines become their edges, so drawings written as polylines (ours among them)
            // still show their walls.
            if (r.zahlFehler) {
                warne(typ, beginn);
                continue;
            }
            // A vertex with only one coordinate is left out, and the edge then runs from its
            // predecessor straight to its successor.
            QList<QPointF> punkte;
            for (const auto &[x, y] : std::as_const(r.ecken))
                if (x && y)
                    punkte << inMeter(QPointF(*x, *y));
            // Bit 1 of code 70 marks a closed polyline: 129 is closed, 128 is open. A missing or
            // unreadable flag gives 0 and so an open one.
            const bool zu = (r.werte.value(70).toInt() & 1) != 0;
            for (qsizetype k = 0; k + 1 < punkte.size(); ++k) {
                // The layer is counted per edge, so a closed polyline with four corners adds 4.
                e.linien.append({punkte[k], punkte[k + 1], l});
                zaehleLayer(l);
            }
            // With two points the closing edge would only repeat the first one backwards.
            if (zu && punkte.size() > 2) {
                e.linien.append({punkte.last(), punkte.first(), l});
                zaehleLayer(l);
            }
        }
    }
    e.waende = erkenneWaende(e.linien);
    e.layerNamen = QStringList(layer.cbegin(), layer.cend());
    // QSet has no fixed order; sorting gives the same list on each run.
    std::sort(e.layerNamen.begin(), e.layerNamen.end());
    return e;
}

// Pairs greedily in list order: a line takes the first later line that fits, and both are then
// used up. Of three equal parallel lines at 0, 0.2 and 0.4 m, the first two become a wall and the
// third stays alone, so the order of linien affects the result.
QList<Wand> erkenneWaende(const QList<Linie> &linien)
{
    // Candidates come from the same layer and a grid of midpoints: a partner's midpoint lies at
    // most 0.5 from the line and, to overlap it, within half its own length of the line's
    // extent. Among the candidates the first in file order wins, as a plain scan would choose.
    const qsizetype n = linien.size();
    QList<Wand> waende;
    QHash<QString, int> layerNr;
    std::vector<int> layerVon(size_t(n), 0);
    std::vector<double> winkel(size_t(n), 0.0), laengen(size_t(n), 0.0);
    std::vector<double> maxLaenge;
    for (qsizetype i = 0; i < n; ++i) {
        auto it = layerNr.constFind(linien[i].layer);
        if (it == layerNr.cend()) {
            // The size before the insertion is the new layer's number. maxLaenge must grow in the
            // same step, since it is indexed by that number.
            it = layerNr.insert(linien[i].layer, int(layerNr.size()));
            maxLaenge.push_back(0);
        }
        layerVon[i] = *it;
        laengen[i] = laenge(linien[i]);
        const QPointF d = linien[i].ende - linien[i].start;
        winkel[i] = std::atan2(d.y(), d.x()) * 180.0 / std::numbers::pi;
        // An overflowed length is kept out, as it would make the layer's cell size infinite.
        if (laengen[i] >= kuerzesteWandlinie && std::isfinite(laengen[i]))
            maxLaenge[layerVon[i]] = std::max(maxLaenge[layerVon[i]], laengen[i]);
    }
    struct Raster
    {
        double zelle = 1;
        QHash<quint64, QList<qsizetype>> zellen;
        static quint64 schluessel(qint64 x, qint64 y)
        {
            // The cast through quint32 keeps a negative y from filling the upper half, where x
            // stands.
            return (quint64(quint32(qint32(x))) << 32) | quint32(qint32(y));
        }
    };
    std::vector<Raster> raster(size_t(layerNr.size()));
    // At least the greatest distance at which a partner's midpoint can lie, so a margin of one
    // cell size misses none. With a longest line of 8 m the cell is 4.5 m. As no line reaches two
    // cell sizes, the search below visits at most five cells per axis.
    for (size_t l = 0; l < raster.size(); ++l)
        raster[l].zelle = std::max(1.0, weitesterAbstand + maxLaenge[l] / 2);
    // The clamp keeps cell numbers within 32 bits, as the key needs. Very distant points then
    // share a cell, which only adds candidates, since the real distances are tested afterwards.
    const auto zelleVon = [](double v, double zelle) {
        return qint64(std::floor(std::clamp(v / zelle, -2.0e9, 2.0e9)));
    };
    for (qsizetype i = 0; i < n; ++i) {
        // Written as a negated comparison so that NaN is rejected too.
        if (!(laengen[i] >= kuerzesteWandlinie) || !std::isfinite(laengen[i]))
            continue;
        Raster &r = raster[layerVon[i]];
        const QPointF m = (linien[i].start + linien[i].ende) / 2;
        r.zellen[Raster::schluessel(zelleVon(m.x(), r.zelle), zelleVon(m.y(), r.zelle))].append(i);
    }
    std::vector<bool> benutzt(size_t(n), false);
    for (qsizetype i = 0; i < n; ++i) {
        if (benutzt[i] || !(laengen[i] >= kuerzesteWandlinie) || !std::isfinite(laengen[i]))
            continue;
        const Linie &a = linien[i];
        const Raster &r = raster[layerVon[i]];
        const double rand = r.zelle;
        const qint64 x0 = zelleVon(std::min(a.start.x(), a.ende.x()) - rand, r.zelle);
        const qint64 x1 = zelleVon(std::max(a.start.x(), a.ende.x()) + rand, r.zelle);
        const qint64 y0 = zelleVon(std::min(a.start.y(), a.ende.y()) - rand, r.zelle);
        const qint64 y1 = zelleVon(std::max(a.start.y(), a.ende.y()) + rand, r.zelle);
        qsizetype partner = -1;
        for (qint64 cx = x0; cx <= x1; ++cx)
            for (qint64 cy = y0; cy <= y1; ++cy) {
                const auto it = r.zellen.constFind(Raster::schluessel(cx, cy));
                if (it == r.zellen.cend())
                    continue;
                for (const qsizetype j : *it) {
                    // Cells are visited by place, not by file order, so the search goes on after a
                    // hit and accepts only a smaller index. Skipping j <= i tests each pair once,
                    // from the earlier line.
                    if (j <= i || benutzt[j] || (partner >= 0 && j >= partner))
                        continue;
                    // Direction does not matter: 0 and 180 degrees give 0, and 179 and -179 give
                    // 358, then 178, then 2.
                    double d = std::fmod(std::abs(winkel[i] - winkel[j]), 180.0);
                    d = std::min(d, 180.0 - d);
                    if (d > groessterWinkelGrad)
                        continue;
                    const Linie &b = linien[j];
                    const double s = abstand((b.start + b.ende) / 2, a);
                    // The lower bound also keeps a line drawn twice from becoming a wall with
                    // itself.
                    if (s < engsterAbstand || s > weitesterAbstand)
                        continue;
                    if (ueberlappung(a, b) < kleinsteUeberlappung)
                        continue;
                    partner = j;
                }
            }
        if (partner < 0)
            continue;
        const Linie &b = linien[partner];
        benutzt[i] = benutzt[partner] = true;
        // The centre line spans both faces: at a corner the outer face runs on past the inner
        // one, and a line cut to one face would leave the corner out of the outline.
        const QPointF d = a.ende - a.start;
        const double ll = d.x() * d.x() + d.y() * d.y();
        const auto lage = [&](QPointF p) {
            return ((p.x() - a.start.x()) * d.x() + (p.y() - a.start.y()) * d.y()) / ll;
        };
        // Positions along a, where 0 and 1 are its ends. If a runs from x = 0 to 4 and b, 0.2 m
        // beside it, from -1 to 5, t0 is -0.25 and t1 is 1.25, so the centre line runs from -1 to
        // 5 at 0.1 m from a. Dividing by ll is possible because a is at least 0.1 m long.
        const double t0 = std::min({0.0, lage(b.start), lage(b.ende)});
        const double t1 = std::max({1.0, lage(b.start), lage(b.ende)});
        const QPointF von = a.start + d * t0, bis = a.start + d * t1;
        waende.append({(von + projiziere(von, b)) / 2,
                       (bis + projiziere(bis, b)) / 2,
                       a.layer,
                       abstand((b.start + b.ende) / 2, a)});
    }
    return waende;
}

// Each wall becomes an open line of two points along its centre; the thickness is not carried
// over.
QList<QList<QPointF>> waendeAlsLinienPolygone(const QList<Wand> &waende, double faktor)
{
    QList<QList<QPointF>> p;
    for (const Wand &w : waende)
        p.append({w.start * faktor, w.ende * faktor});
    return p;
}

QList<QList<QPointF>> aussenhuelleAusWaenden(const QList<Wand> &waende, double faktor)
{
    // walls along one line only enclose nothing
    QList<QPointF> achsen;
    for (const Wand &w : waende)
        achsen << w.start << w.ende;
    // Tested on the centre lines, because the faces of a single thick wall would already span a
    // rectangle.
    if (konvexeHuelle(achsen).size() <= 2)
        return {};
    // the outline runs along the walls' outer faces, as the floor's hull does
    QList<QPointF> punkte;
    for (const Wand &w : waende) {
        const QPointF d = w.ende - w.start;
        const double l = std::hypot(d.x(), d.y());
        // Half the thickness, square to the wall: for (0,0) to (4,0) and a thickness of 0.2 this
        // is (0, 0.1). Zero length or thickness gives no offset, which avoids dividing by zero;
        // the doubled points then drop out in the hull.
        const QPointF quer =
            l > 0 && w.dicke > 0 ? QPointF(-d.y(), d.x()) * (w.dicke / 2 / l) : QPointF();
        punkte << w.start + quer << w.start - quer << w.ende + quer << w.ende - quer;
    }
    QList<QPointF> h = konvexeHuelle(punkte);
    if (h.size() <= 2)
        return {};
    for (QPointF &p : h)
        p *= faktor;
    return {h};
}

QList<QPointF> konvexeHuelle(QList<QPointF> p)
{
    // Fewer than three points come back as they are, unsorted and with duplicates.
    if (p.size() < 3)
        return p;
    // Both chains need this order; the tie on y makes points with equal x follow a fixed sequence.
    std::sort(p.begin(), p.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    // A turn counts only beyond the rounding of the points: faces met in millimetres and scaled
    // to metres leave corners a few ulps apart, which would otherwise stay as slivers.
    const auto links = [](QPointF o, QPointF a, QPointF b) {
        const QPointF u = a - o, v = b - o;
        const double kreuz = u.x() * v.y() - u.y() * v.x();
        // Both sides grow with the square of the scale, so the tolerance acts alike in millimetres
        // and metres. For u = (1,0) and v = (2,1e-11) the product 1e-11 stays below 5e-10 and the
        // middle point goes. A duplicate gives 0 and goes too.
        return kreuz > 1e-10 * (u.x() * u.x() + u.y() * u.y() + v.x() * v.x() + v.y() * v.y());
    };
    QList<QPointF> unten, oben;
    for (const QPointF &q : p) {
        // One new point can remove several earlier ones, so this has to be a loop.
        while (unten.size() >= 2 && !links(unten[unten.size() - 2], unten.last(), q))
            unten.removeLast();
        unten << q;
    }
    for (auto it = p.crbegin(); it != p.crend(); ++it) {
        while (oben.size() >= 2 && !links(oben[oben.size() - 2], oben.last(), *it))
            oben.removeLast();
        oben << *it;
    }
    // Each chain ends where the other begins, so both last points go. Points on one line leave
    // just two, which is what the size checks in aussenhuelleAusWaenden rely on.
    unten.removeLast();
    oben.removeLast();
    return unten + oben;
}

} // namespace dxf
