#include "logik/austausch/DxfRaster.h"

#include "logik/austausch/DxfImport.h"

#include <QLineF>
#include <QList>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

namespace dxf {

namespace {

struct Paar
{
    int code;
    std::string_view wert;
};

// The drawing is read as bytes: numbers and keywords are ASCII, and no text of the drawing is
// kept, so a 30 MB file is never widened to UTF-16 or split into millions of strings.
bool istLeer(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view getrimmt(std::string_view t)
{
    if (t.starts_with("\xEF\xBB\xBF"))
        t.remove_prefix(3);
    while (!t.empty() && istLeer(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && istLeer(t.back()))
        t.remove_suffix(1);
    return t;
}

bool gleich(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c != b[i])
            return false;
    }
    return true;
}

std::optional<int> ganz(std::string_view t)
{
    if (t.starts_with('+'))
        t.remove_prefix(1);
    int w = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), w);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && !t.empty() ? std::optional(w)
                                                                             : std::nullopt;
}

QList<Paar> paare(const QByteArray &datei)
{
    QList<Paar> p;
    p.reserve(datei.size() / 16);
    const char *d = datei.constData();
    const char *const ende = d + datei.size();
    const auto zeile = [&]() -> std::optional<std::string_view> {
        if (d >= ende)
            return std::nullopt;
        const char *nl = static_cast<const char *>(std::memchr(d, '\n', size_t(ende - d)));
        // the last line counts also without its line feed
        const char *z = nl ? nl : ende;
        const std::string_view t(d, size_t(z - d));
        d = nl ? nl + 1 : ende;
        return getrimmt(t);
    };
    for (;;) {
        const auto code = zeile();
        const auto wert = zeile();
        if (!code || !wert)
            break;
        if (const auto c = ganz(*code))
            p.append({*c, *wert});
    }
    return p;
}

struct Polylinie
{
    QList<QPointF> punkte;
    bool zu = false;
};

struct Kreis
{
    QPointF mitte;
    double radius = 0;
};

struct Bogen2
{
    QPointF mitte;
    double radius = 0;
    double start = 0;
    double ende = 0;
};

struct Inhalt
{
    QList<QLineF> linien;
    QList<Polylinie> polylinien;
    QList<Kreis> kreise;
    QList<Bogen2> boegen;
    QList<QPointF> texte;
};

std::optional<double> zahl(std::string_view t)
{
    if (t.starts_with('+'))
        t.remove_prefix(1);
    double w = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), w);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && !t.empty() && std::isfinite(w)
        ? std::optional(w)
        : std::nullopt;
}

// The last value of each group code a reader uses, by slot; an absent one is empty.
class Werte
{
public:
    [[nodiscard]] std::string_view value(int code) const
    {
        const int s = slot(code);
        return s < 0 ? std::string_view() : m_w[size_t(s)];
    }
    void setze(int code, std::string_view wert)
    {
        if (const int s = slot(code); s >= 0)
            m_w[size_t(s)] = wert;
    }

private:
    static int slot(int code)
    {
        switch (code) {
        case 1:
            return 0;
        case 10:
            return 1;
        case 20:
            return 2;
        case 11:
            return 3;
        case 21:
            return 4;
        case 40:
            return 5;
        case 50:
            return 6;
        case 51:
            return 7;
        case 70:
            return 8;
        default:
            return -1;
        }
    }
    std::array<std::string_view, 9> m_w {};
};

Inhalt lies(const QList<Paar> &p)
{
    Inhalt in;
    qsizetype beginn = 0, ende = p.size();
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (p[i].code == 2 && gleich(p[i].wert, "ENTITIES")) {
            beginn = i + 1;
            ende = p.size();
            for (qsizetype k = beginn; k < p.size(); ++k)
                if (p[k].code == 0 && gleich(p[k].wert, "ENDSEC")) {
                    ende = k;
                    break;
                }
        }
    }
    qsizetype i = beginn;
    const auto werte = [&](qsizetype &k) {
        Werte w;
        for (++k; k < ende && p[k].code != 0; ++k)
            w.setze(p[k].code, p[k].wert);
        return w;
    };
    while (i < ende) {
        if (p[i].code != 0) {
            ++i;
            continue;
        }
        const std::string_view typ = p[i].wert;
        if (gleich(typ, "LINE")) {
            const auto w = werte(i);
            const auto x1 = zahl(w.value(10)), y1 = zahl(w.value(20));
            const auto x2 = zahl(w.value(11)), y2 = zahl(w.value(21));
            if (x1 && y1 && x2 && y2)
                in.linien.append(QLineF(*x1, *y1, *x2, *y2));
        } else if (gleich(typ, "LWPOLYLINE")) {
            Polylinie pl;
            // an x waits for its y; a second x replaces it
            double x = 0;
            bool hatX = false;
            for (++i; i < ende && p[i].code != 0; ++i) {
                if (p[i].code == 70) {
                    pl.zu = (ganz(p[i].wert).value_or(0) & 1) != 0;
                } else if (p[i].code == 10) {
                    const auto z = zahl(p[i].wert);
                    hatX = z.has_value();
                    x = z.value_or(0);
                } else if (p[i].code == 20 && hatX) {
                    if (const auto y = zahl(p[i].wert))
                        pl.punkte.append({x, *y});
                    hatX = false;
                }
            }
            if (pl.punkte.size() >= 2)
                in.polylinien.append(pl);
        } else if (gleich(typ, "POLYLINE")) {
            Polylinie pl;
            const auto kopf = werte(i);
            pl.zu = (ganz(kopf.value(70)).value_or(0) & 1) != 0;
            while (i < ende && p[i].code == 0 && gleich(p[i].wert, "VERTEX")) {
                const auto w = werte(i);
                const auto x = zahl(w.value(10)), y = zahl(w.value(20));
                if (x && y)
                    pl.punkte.append({*x, *y});
            }
            if (i < ende && p[i].code == 0 && gleich(p[i].wert, "SEQEND"))
                ++i;
            if (pl.punkte.size() >= 2)
                in.polylinien.append(pl);
        } else if (gleich(typ, "CIRCLE")) {
            const auto w = werte(i);
            const auto x = zahl(w.value(10)), y = zahl(w.value(20)), r = zahl(w.value(40));
            if (x && y && r && *r > 0)
                in.kreise.append({{*x, *y}, *r});
        } else if (gleich(typ, "ARC")) {
            const auto w = werte(i);
            const auto x = zahl(w.value(10)), y = zahl(w.value(20)), r = zahl(w.value(40));
            const auto a = zahl(w.value(50)), b = zahl(w.value(51));
            if (x && y && r && a && b)
                in.boegen.append({{*x, *y}, *r, *a, *b});
        } else if (gleich(typ, "TEXT") || gleich(typ, "MTEXT")) {
            const auto w = werte(i);
            const auto x = zahl(w.value(10)), y = zahl(w.value(20));
            if (x && y && !w.value(1).empty())
                in.texte.append({*x, *y});
        } else {
            ++i;
        }
    }
    return in;
}

// The header's drawing unit in metres; none when it names none.
std::optional<double> meterJeEinheit(const QList<Paar> &p)
{
    for (qsizetype i = 0; i + 1 < p.size(); ++i) {
        if (p[i].code == 9 && gleich(p[i].wert, "$INSUNITS")) {
            const auto code = ganz(p[i + 1].wert);
            const auto e = p[i + 1].code == 70 && code ? einheitAusCode(*code) : std::nullopt;
            return e ? std::optional(e->meter) : std::nullopt;
        }
        if (p[i].code == 2 && gleich(p[i].wert, "ENTITIES"))
            break;
    }
    return std::nullopt;
}

// Drawn in metres, so a millimetre plan gets the stroke width and the resolution of a metre plan
// instead of hairlines a thousandth as wide.
void inMeter(Inhalt &in, double m)
{
    if (m == 1.0)
        return;
    for (QLineF &l : in.linien)
        l = QLineF(l.p1() * m, l.p2() * m);
    for (auto &pl : in.polylinien)
        for (QPointF &q : pl.punkte)
            q *= m;
    for (auto &k : in.kreise) {
        k.mitte *= m;
        k.radius *= m;
    }
    for (auto &b : in.boegen) {
        b.mitte *= m;
        b.radius *= m;
    }
    for (QPointF &t : in.texte)
        t *= m;
}

} // namespace

RasterErgebnis rastere(const QByteArray &datei)
{
    RasterErgebnis e;
    if (datei.size() > groessteDatei) {
        e.fehler = u"DXF-Datei konnte nicht gelesen werden: Datei zu groß"_s;
        return e;
    }
    const QList<Paar> p = paare(datei);
    Inhalt in = lies(p);
    const std::optional<double> einheit = meterJeEinheit(p);
    inMeter(in, einheit.value_or(1.0));
    if (in.linien.isEmpty() && in.polylinien.isEmpty() && in.kreise.isEmpty() && in.boegen.isEmpty()
        && in.texte.isEmpty()) {
        e.fehler = u"Keine Zeichnungselemente in der DXF-Datei gefunden."_s;
        return e;
    }
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool gesehen = false;
    const auto punkt = [&](QPointF p) {
        if (!gesehen) {
            x0 = x1 = p.x();
            y0 = y1 = p.y();
            gesehen = true;
            return;
        }
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    };
    for (const QLineF &l : std::as_const(in.linien)) {
        punkt(l.p1());
        punkt(l.p2());
    }
    for (const auto &pl : in.polylinien)
        for (const QPointF &q : pl.punkte)
            punkt(q);
    for (const auto &k : in.kreise) {
        punkt(k.mitte - QPointF(k.radius, k.radius));
        punkt(k.mitte + QPointF(k.radius, k.radius));
    }
    for (const auto &b : in.boegen) {
        punkt(b.mitte - QPointF(b.radius, b.radius));
        punkt(b.mitte + QPointF(b.radius, b.radius));
    }
    for (const QPointF &t : in.texte)
        punkt(t);
    const double breite = x1 - x0, hoehe = y1 - y0;
    if (!gesehen || !(breite >= 0.001) || !(hoehe >= 0.001) || !std::isfinite(breite)
        || !std::isfinite(hoehe)) {
        e.fehler = u"DXF-Inhalt hat keine sinnvolle Bounding-Box."_s;
        return e;
    }
    const double m = std::max(breite, hoehe);
    // A drawing that states its unit would be laid at its scale: one wider than any site would
    // lie as a speck far beyond what the plan can show.
    if (einheit && m > groessteAusdehnungM) {
        e.fehler = u"Die Zeichnung ist %1 km groß — größer als jedes Grundstück; als Plan nicht "
                   u"verwendbar."_s.arg(QLocale(QLocale::German).toString(m / 1000, 'g', 3));
        return e;
    }
    const double s =
        m * rasterPxProEinheit > laengsteSeitePx ? laengsteSeitePx / m : rasterPxProEinheit;
    const double rand = 0.05 * m;
    const double wPx = std::ceil((breite + 2 * rand) * s);
    const double hPx = std::ceil((hoehe + 2 * rand) * s);
    // the longer side is bounded by construction; anything else is a number gone wrong
    if (!(wPx > 0) || !(hPx > 0) || wPx > 2 * laengsteSeitePx || hPx > 2 * laengsteSeitePx) {
        e.fehler = u"Berechnete Bildmaße ungültig ("_s + QString::number(wPx) + u'×'
            + QString::number(hPx) + u")."_s;
        return e;
    }
    QImage bild(int(wPx), int(hPx), QImage::Format_RGB32);
    if (bild.isNull()) {
        e.fehler = u"Bild-Erzeugung fehlgeschlagen: zu wenig Speicher"_s;
        return e;
    }
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.translate(s * (rand - x0), s * (rand + y1));
    maler.scale(s, -s);
    QPen stift(QColor::fromRgba(0xFF1A2540), 0.025, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    maler.setPen(stift);
    maler.setBrush(Qt::NoBrush);
    // one call for all lines: the painter sets its pen up once, not per line
    maler.drawLines(in.linien);
    for (const auto &pl : in.polylinien) {
        QPainterPath pfad(pl.punkte.first());
        for (qsizetype i = 1; i < pl.punkte.size(); ++i)
            pfad.lineTo(pl.punkte[i]);
        if (pl.zu)
            pfad.closeSubpath();
        maler.drawPath(pfad);
    }
    for (const auto &k : in.kreise)
        maler.drawEllipse(k.mitte, k.radius, k.radius);
    for (const auto &b : in.boegen) {
        if (b.ende == b.start)
            continue;
        const double bogen = std::fmod(b.ende - b.start + 360.0, 360.0);
        const QRectF r(b.mitte - QPointF(b.radius, b.radius), QSizeF(2 * b.radius, 2 * b.radius));
        // the painter's angles run counter-clockwise on screen; the flipped y turns them
        QPainterPath pfad;
        pfad.arcMoveTo(r, -b.start);
        pfad.arcTo(r, -b.start, -bogen);
        maler.drawPath(pfad);
    }
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor::fromRgba(0xFF7A8B9A));
    for (const QPointF &t : in.texte)
        maler.drawEllipse(t, 0.05, 0.05);
    maler.end();
    e.bild = bild;
    // the picture's centre pixel back in the drawing, y turned downwards as the plan has it
    e.mitteM = QPointF(x0 - rand + wPx / (2 * s), -(y1 + rand - hPx / (2 * s)));
    if (einheit)
        e.pixelProMeter = s;
    if (in.linien.isEmpty() && in.polylinien.isEmpty() && in.kreise.isEmpty()
        && in.boegen.isEmpty())
        e.hinweise << u"Nur Texte gefunden — der gerenderte Plan enthält keine Geometrie."_s;
    if (s < rasterPxProEinheit)
        e.hinweise << u"Plan ist sehr groß — Auflösung reduziert auf "_s
                + QString::number(s, 'f', 1) + u" px/m."_s;
    return e;
}

} // namespace dxf
