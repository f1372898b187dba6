#include "logik/austausch/DxfExport.h"

#include "kern/EnumText.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <QPointF>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace dxf {

namespace {

constexpr double pxProM = 50.0;

struct Ebene
{
    const char16_t *name;
    int farbe;
};

constexpr Ebene ebenen[] = {
    {u"GELAENDE", 3},
    {u"GEBAEUDE", 7},
    {u"RAUM", 7},
    {u"ZONE", 4},
    {u"ARBEITSPLATZ", 2},
    {u"LEUCHTE", 1},
    {u"NOTLEUCHTE", 6},
    {u"RETTUNGSZEICHEN", 5},
    {u"WANDOEFFNUNG", 3},
    {u"RETTUNGSWEG", 92},
    {u"WANDAUSLASS", 4},
    {u"SENSOR", 6},
    {u"UV", 2},
    {u"BESCHRIFTUNG", 7},
    {u"LEGENDE", 7},
    {u"STUECKLISTE", 7},
};

QString zahl(double w)
{
    return QString::number(std::isfinite(w) ? w : 0.0, 'f', 6);
}

QPointF pxZuM(QPointF p)
{
    return {p.x() / pxProM, -(p.y() / pxProM)};
}

QPointF mY(QPointF p)
{
    return {p.x(), -p.y()};
}

QPointF mittel(const QList<QPointF> &punkte)
{
    if (punkte.isEmpty())
        return {};
    QPointF s;
    for (const QPointF &p : punkte)
        s += p;
    return s / double(punkte.size());
}

class Schreiber
{
public:
    void gruppe(int code, const QString &wert)
    {
        m_text += QString::number(code).rightJustified(3, u' ');
        m_text += u'\n';
        m_text += wert;
        m_text += u'\n';
    }

    void linie(const QString &ebene, QPointF a, QPointF b)
    {
        gruppe(0, u"LINE"_s);
        gruppe(8, ebene);
        gruppe(10, zahl(a.x()));
        gruppe(20, zahl(a.y()));
        gruppe(30, u"0.0"_s);
        gruppe(11, zahl(b.x()));
        gruppe(21, zahl(b.y()));
        gruppe(31, u"0.0"_s);
    }

    void polylinie(const QString &ebene, const QList<QPointF> &punkte, bool zu, double breite = 0)
    {
        if (punkte.size() < 2)
            return;
        gruppe(0, u"POLYLINE"_s);
        gruppe(8, ebene);
        gruppe(66, u"1"_s);
        gruppe(70, zu ? u"1"_s : u"0"_s);
        gruppe(40, zahl(breite));
        gruppe(41, zahl(breite));
        for (const QPointF &p : punkte) {
            gruppe(0, u"VERTEX"_s);
            gruppe(8, ebene);
            gruppe(10, zahl(p.x()));
            gruppe(20, zahl(p.y()));
            gruppe(30, u"0.0"_s);
        }
        gruppe(0, u"SEQEND"_s);
        gruppe(8, ebene);
    }

    void text(const QString &ebene, QPointF p, const QString &t, double hoehe)
    {
        if (t.isEmpty())
            return;
        gruppe(0, u"TEXT"_s);
        gruppe(8, ebene);
        gruppe(10, zahl(p.x()));
        gruppe(20, zahl(p.y()));
        gruppe(30, u"0.0"_s);
        gruppe(40, zahl(hoehe));
        gruppe(1, escape(t));
    }

    void kreuz(const QString &ebene, QPointF c, double s)
    {
        linie(ebene, {c.x() - s, c.y()}, {c.x() + s, c.y()});
        linie(ebene, {c.x(), c.y() - s}, {c.x(), c.y() + s});
    }

    void quadrat(const QString &ebene, QPointF c, double s)
    {
        polylinie(ebene,
                  {{c.x() - s, c.y() - s},
                   {c.x() + s, c.y() - s},
                   {c.x() + s, c.y() + s},
                   {c.x() - s, c.y() + s}},
                  true);
    }

    void trenner(const QString &ebene, QPointF p, double l) { linie(ebene, p, {p.x() + l, p.y()}); }

    [[nodiscard]] QByteArray bytes() const { return m_text.toUtf8(); }

private:
    QString m_text;
};

struct Ausdehnung
{
    std::optional<double> maxX, minY, maxY;
    void sieh(QPointF p)
    {
        maxX = std::max(maxX.value_or(p.x()), p.x());
        minY = std::min(minY.value_or(p.y()), p.y());
        maxY = std::max(maxY.value_or(p.y()), p.y());
    }
};

QString ebeneFuer(LeuchtenKontext k)
{
    static constexpr std::array<QStringView, 3> ebenen {
        u"LEUCHTE", u"NOTLEUCHTE", u"RETTUNGSZEICHEN"};
    return enumText<LeuchtenKontext::rettungszeichen>(ebenen, k, ebenen.front());
}

class Export
{
public:
    Export(const QHash<QString, LeuchteModel> &leuchten)
        : m_leuchten(leuchten)
    {}

    QByteArray erstelle(const ProjektModel &p, const QDate &heute)
    {
        kopf(p);
        w.gruppe(0, u"SECTION"_s);
        w.gruppe(2, u"ENTITIES"_s);
        for (const auto &g : p.grundstuecke) {
            for (const auto &poly : g.gelaendePolygone)
                umriss(u"GELAENDE"_s, poly.punkte);
            for (const auto &b : g.gebaeude) {
                for (const auto &poly : b.gebaeudePolygone)
                    umriss(u"GEBAEUDE"_s, poly.punkte);
                for (const auto &e : b.etagen) {
                    for (const auto &r : e.raeume)
                        raum(r);
                    for (const auto &weg : e.rettungswege)
                        for (const auto &ast : weg.aeste)
                            if (ast.punkte.size() >= 2) {
                                QList<QPointF> m;
                                for (const QPointF &q : ast.punkte)
                                    m << pxZuM(q);
                                w.polylinie(u"RETTUNGSWEG"_s, m, false);
                            }
                    for (const auto &uv : e.unterverteilungen)
                        this->uv(uv);
                }
            }
        }
        const double y = legende();
        stueckliste(p, y - 0.6);
        QStringList fuss {u"Erstellt mit Quorvane"_s};
        if (!p.bearbeiterName.isEmpty())
            fuss << u"Bearbeiter: "_s + p.bearbeiterName;
        if (!p.name.isEmpty())
            fuss << u"Projekt: "_s + p.name;
        fuss << heute.toString(u"dd.MM.yyyy"_s);
        w.text(u"BESCHRIFTUNG"_s, {0, -m_aus.maxY.value_or(0) - 3.0}, fuss.join(u"  |  "_s), 0.3);
        w.gruppe(0, u"ENDSEC"_s);
        w.gruppe(0, u"EOF"_s);
        return w.bytes();
    }

private:
    void kopf(const ProjektModel &p)
    {
        double nord = 0;
        bool gefunden = false;
        for (const auto &g : p.grundstuecke)
            for (const auto &b : g.gebaeude)
                if (!gefunden && !b.etagen.isEmpty()) {
                    nord = b.etagen.first().nordwinkelGrad;
                    gefunden = true;
                }
        const QList<std::pair<int, QString>> gruppen {
            {0, u"SECTION"_s},      {2, u"HEADER"_s},
            {9, u"$ACADVER"_s},     {1, u"AC1009"_s},
            {9, u"$INSUNITS"_s},    {70, u"6"_s},
            {9, u"$MEASUREMENT"_s}, {70, u"1"_s},
            {9, u"$ANGBASE"_s},     {50, zahl((90 - nord) * std::numbers::pi / 180)},
            {9, u"$EXTMIN"_s},      {10, u"-100.0"_s},
            {20, u"-100.0"_s},      {9, u"$EXTMAX"_s},
            {10, u"1000.0"_s},      {20, u"1000.0"_s},
            {0, u"ENDSEC"_s},       {0, u"SECTION"_s},
            {2, u"TABLES"_s},       {0, u"TABLE"_s},
            {2, u"LAYER"_s},        {70, QString::number(std::size(ebenen))},
        };
        for (const auto &[code, wert] : gruppen)
            w.gruppe(code, wert);
        for (const Ebene &e : ebenen) {
            w.gruppe(0, u"LAYER"_s);
            w.gruppe(2, QString::fromUtf16(e.name));
            w.gruppe(70, u"0"_s);
            w.gruppe(62, QString::number(e.farbe));
            w.gruppe(6, u"CONTINUOUS"_s);
        }
        w.gruppe(0, u"ENDTAB"_s);
        w.gruppe(0, u"ENDSEC"_s);
    }

    void umriss(const QString &ebene, const QList<QPointF> &px)
    {
        if (px.size() < 3)
            return;
        QList<QPointF> m;
        for (const QPointF &q : px) {
            m << pxZuM(q);
            m_aus.sieh(q / pxProM);
        }
        w.polylinie(ebene, m, true);
    }

    void raum(const RaumModel &r)
    {
        for (const QPointF &q : r.polygon)
            m_aus.sieh(q / pxProM);
        if (r.polygon.size() >= 3) {
            QList<QPointF> m;
            for (const QPointF &q : r.polygon)
                m << pxZuM(q);
            w.polylinie(u"RAUM"_s, m, true);
            w.text(u"BESCHRIFTUNG"_s, pxZuM(mittel(r.polygon)), r.bezeichnung, 0.3);
        }
        for (const auto &o : r.oeffnungen)
            oeffnung(r.polygon, o);
        for (const auto &z : r.zusatzZonen)
            zone(z);
        for (const auto &l : r.leuchten)
            leuchte(l);
        for (const auto &wa : r.wandauslaesse) {
            const QPointF c = mY(wa.position);
            w.quadrat(u"WANDAUSLASS"_s, c, 0.05);
            if (const auto n = wa.felderOben.size() + wa.felderUnten.size(); n > 0)
                w.text(u"BESCHRIFTUNG"_s, {c.x() + 0.1, c.y()}, QString::number(n) + u'x', 0.1);
        }
        for (const auto &s : r.sensoren)
            sensor(s);
    }

    void oeffnung(const QList<QPointF> &poly, const WandOeffnung &o)
    {
        const qsizetype n = poly.size();
        if (n < 2)
            return;
        const qsizetype k = std::clamp<qsizetype>(o.kanteIndex, 0, n - 1);
        const QPointF p0 = poly[k];
        const QPointF p1 = poly[(k + 1) % n];
        const double l = std::hypot(p1.x() - p0.x(), p1.y() - p0.y());
        if (l < 1e-6)
            return;
        const QPointF u = (p1 - p0) / l;
        // the position is the opening's centre on its edge, as everywhere else in the plan
        const QPointF a = p0 + u * ((o.positionEntlangM - o.breiteM / 2) * pxProM);
        const QPointF b = a + u * (o.breiteM * pxProM);
        w.polylinie(u"WANDOEFFNUNG"_s, {pxZuM(a), pxZuM(b)}, false, 0.1);
        const QString buchstabe = o.typ == WandOeffnungsTyp::tuer ? u"T"_s
            : o.typ == WandOeffnungsTyp::fenster                  ? u"F"_s
                                                                  : u"D"_s;
        w.text(u"BESCHRIFTUNG"_s,
               pxZuM((a + b) / 2),
               buchstabe + u' ' + QString::number(o.breiteM, 'f', 2) + u'm',
               0.12);
    }

    void zone(const ZonenModel &z)
    {
        if (z.geometrie.size() < 3)
            return;
        QList<QPointF> m;
        for (const QPointF &q : z.geometrie)
            m << pxZuM(q);
        w.polylinie(z.gruppenId ? u"ARBEITSPLATZ"_s : u"ZONE"_s, m, true);
        w.text(u"BESCHRIFTUNG"_s, pxZuM(mittel(z.geometrie)), z.name, 0.15);
    }

    void leuchte(const LeuchtenInstanz &l)
    {
        const QPointF c = mY(l.position);
        const QString ebene = ebeneFuer(l.kontext);
        const auto it = m_leuchten.constFind(l.leuchtenId);
        const LeuchteModel *typ = it == m_leuchten.cend() ? nullptr : &*it;
        const double laenge = typ ? typ->laengeM : 0.6;
        const double breite = typ ? typ->breiteM : 0.6;
        const double th = -l.rotationZ * std::numbers::pi / 180;
        QList<QPointF> ecken;
        for (const QPointF &e : {QPointF(-laenge / 2, -breite / 2),
                                 QPointF(laenge / 2, -breite / 2),
                                 QPointF(laenge / 2, breite / 2),
                                 QPointF(-laenge / 2, breite / 2)})
            ecken << QPointF(c.x() + e.x() * std::cos(th) - e.y() * std::sin(th),
                             c.y() + e.x() * std::sin(th) + e.y() * std::cos(th));
        w.polylinie(ebene, ecken, true);
        w.kreuz(ebene, c, 0.1);
        if (typ)
            w.text(u"BESCHRIFTUNG"_s,
                   {c.x(), c.y() + laenge / 2 + 0.15},
                   (typ->modellName.isEmpty() ? typ->hersteller : typ->modellName) + u" (h="_s
                       + QString::number(l.montagehoeheM, 'f', 1) + u"m)"_s,
                   0.12);
    }

    void sensor(const SensorInstanz &s)
    {
        const QPointF c = mY(s.position);
        w.kreuz(u"SENSOR"_s, c, 0.15);
        // a range beyond any room only draws a circle nobody can see; it is still a circle
        if (s.reichweiteM > 0 && std::isfinite(s.reichweiteM)) {
            QList<QPointF> kreis;
            for (int i = 0; i <= 24; ++i) {
                const double phi = i / 24.0 * 2 * std::numbers::pi;
                // the stored range is a diameter, as the canvas shows it
                kreis << c + s.reichweiteM / 2 * QPointF(std::cos(phi), std::sin(phi));
            }
            w.polylinie(u"SENSOR"_s, kreis, false);
        }
        const QString art = s.typ == SensorTyp::bewegungsmelder ? u"BWM"_s
            : s.typ == SensorTyp::praesenzmelder                ? u"PM"_s
                                                                : u"MS"_s;
        w.text(u"BESCHRIFTUNG"_s, {c.x() + 0.15, c.y() + 0.15}, art, 0.12);
    }

    void uv(const UnterverteilungInstanz &u)
    {
        m_aus.sieh(u.position);
        const QPointF c = mY(u.position);
        w.quadrat(u"UV"_s, c, 0.25);
        w.kreuz(u"UV"_s, c, 0.15);
        const QString name = u.bezeichnung && !u.bezeichnung->isEmpty() ? *u.bezeichnung : u"UV"_s;
        w.text(u"BESCHRIFTUNG"_s,
               {c.x(), c.y() - 0.45},
               name + (u.istHakErsatz ? u" (HAK)"_s : QString()),
               0.18);
    }

    double legende()
    {
        const double x0 = m_aus.maxX.value_or(0) + 1;
        const double y0 = -m_aus.minY.value_or(0);
        w.text(u"LEGENDE"_s, {x0, y0 - 0.3}, u"LEGENDE"_s, 0.35);
        w.trenner(u"LEGENDE"_s, {x0, y0 - 0.55}, 5);
        double y = y0 - 1.0;
        const auto zeile = [&](const QString &ebene, auto symbol, const QString &text) {
            symbol(ebene, QPointF(x0 + 0.2, y));
            w.text(u"BESCHRIFTUNG"_s, {x0 + 0.7, y - 0.08}, text, 0.22);
            y -= 0.45;
        };
        const auto leuchte = [this](const QString &e, QPointF c) {
            w.quadrat(e, c, 0.12);
            w.kreuz(e, c, 0.07);
        };
        zeile(u"LEUCHTE"_s, leuchte, u"Leuchte (allgemein)"_s);
        zeile(u"NOTLEUCHTE"_s, leuchte, u"Notleuchte (Sicherheit)"_s);
        zeile(u"RETTUNGSZEICHEN"_s, leuchte, u"Rettungszeichen"_s);
        zeile(
            u"WANDAUSLASS"_s,
            [this](const QString &e, QPointF c) { w.quadrat(e, c, 0.08); },
            u"Wandauslass / Steckdose"_s);
        zeile(
            u"SENSOR"_s,
            [this](const QString &e, QPointF c) { w.kreuz(e, c, 0.12); },
            u"Sensor (Bewegung/Praesenz)"_s);
        zeile(
            u"UV"_s,
            [this](const QString &e, QPointF c) {
                w.quadrat(e, c, 0.13);
                w.kreuz(e, c, 0.07);
            },
            u"UV / HKV (Unterverteilung)"_s);
        zeile(
            u"RETTUNGSWEG"_s,
            [this, x0](const QString &e, QPointF c) {
                w.linie(e, {x0 + 0.02, c.y()}, {x0 + 0.38, c.y()});
            },
            u"Rettungsweg / Fluchtroute"_s);
        w.text(u"BESCHRIFTUNG"_s,
               {x0 + 0.15, y - 0.08},
               u"T = Tuer  |  F = Fenster  |  D = Durchbruch"_s,
               0.22);
        return y - 0.45;
    }

    void stueckliste(const ProjektModel &p, double y0)
    {
        struct Zeile
        {
            int anzahl = 0;
            QString leuchtenId;
            double hoehe = 0;
            LeuchtenKontext kontext = LeuchtenKontext::allgemein;
        };
        QList<Zeile> zeilen;
        QHash<QString, qsizetype> nachSchluessel;
        for (const auto &g : p.grundstuecke)
            for (const auto &b : g.gebaeude)
                for (const auto &e : b.etagen)
                    for (const auto &r : e.raeume)
                        for (const auto &l : r.leuchten) {
                            const QString schluessel = l.leuchtenId + u'|'
                                + QString::number(l.montagehoeheM, 'f', 2) + u'|'
                                + namensTabelle(LeuchtenKontext {}).name(l.kontext);
                            const auto it = nachSchluessel.constFind(schluessel);
                            if (it == nachSchluessel.cend()) {
                                nachSchluessel.insert(schluessel, zeilen.size());
                                zeilen << Zeile {1, l.leuchtenId, l.montagehoeheM, l.kontext};
                            } else {
                                Zeile &z = zeilen[*it];
                                ++z.anzahl;
                                z.hoehe = l.montagehoeheM;
                                z.kontext = l.kontext;
                            }
                        }
        if (zeilen.isEmpty())
            return;
        const double x0 = m_aus.maxX.value_or(0) + 1;
        w.text(u"STUECKLISTE"_s, {x0, y0 - 0.32}, u"STUECKLISTE"_s, 0.32);
        w.trenner(u"STUECKLISTE"_s, {x0, y0 - 0.52}, 5);
        w.text(u"STUECKLISTE"_s, {x0 + 0.05, y0 - 0.87}, u"Stk"_s, 0.2);
        w.text(u"STUECKLISTE"_s, {x0 + 0.75, y0 - 0.87}, u"Modell"_s, 0.2);
        w.text(u"STUECKLISTE"_s, {x0 + 3.75, y0 - 0.87}, u"Hoehe"_s, 0.2);
        w.trenner(u"STUECKLISTE"_s, {x0, y0 - 1.02}, 5);
        std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile &a, const Zeile &b) {
            return a.anzahl > b.anzahl;
        });
        double y = y0 - 1.37;
        int summe = 0;
        for (const Zeile &z : zeilen) {
            const auto it = m_leuchten.constFind(z.leuchtenId);
            const QString modell = it == m_leuchten.cend() ? u"Unbekannt"_s
                : !it->modellName.isEmpty()                ? it->modellName
                                                           : it->hersteller;
            const QString zusatz = z.kontext == LeuchtenKontext::notbeleuchtung ? u" (Not)"_s
                : z.kontext == LeuchtenKontext::rettungszeichen                 ? u" (RZ)"_s
                                                                                : QString();
            w.text(u"BESCHRIFTUNG"_s, {x0 + 0.05, y}, QString::number(z.anzahl), 0.2);
            w.text(u"BESCHRIFTUNG"_s, {x0 + 0.75, y}, modell + zusatz, 0.2);
            w.text(u"BESCHRIFTUNG"_s,
                   {x0 + 3.75, y},
                   u"h="_s + QString::number(z.hoehe, 'f', 2) + u" m"_s,
                   0.2);
            summe += z.anzahl;
            y -= 0.35;
        }
        w.trenner(u"STUECKLISTE"_s, {x0, y - 0.1}, 5);
        w.text(u"STUECKLISTE"_s,
               {x0 + 0.05, y - 0.45},
               u"Gesamt: "_s + QString::number(summe) + u" Leuchten"_s,
               0.22);
    }

    Schreiber w;
    Ausdehnung m_aus;
    const QHash<QString, LeuchteModel> &m_leuchten;
};

} // namespace

QString escape(const QString &text)
{
    QString aus;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text[i].unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (cp <= 127)
            aus += QChar(char16_t(cp));
        else
            aus += u"\\U+"_s + QString::number(uint(cp), 16).toUpper().rightJustified(4, u'0');
    }
    return aus;
}

QByteArray erstelleDxf(const ProjektModel &projekt,
                       const QHash<QString, LeuchteModel> &leuchten,
                       const QDate &heute)
{
    return Export(leuchten).erstelle(projekt, heute);
}

} // namespace dxf
