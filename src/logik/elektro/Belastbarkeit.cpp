#include "logik/elektro/Belastbarkeit.h"

#include "kern/Fehler.h"
#include "kern/Zahl.h"
#include "kern/json/Json.h"
#include "logik/daten/EingebauteTabelle.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

using namespace Qt::StringLiterals;

namespace elektro {

namespace {

struct Stufe
{
    double bis;
    double faktor;
};

// A row per size, a column per method in the order of `Verlegeart`.
using Zeile = std::array<double, 6>;

// The capacity tables and their factors, as assets/tabellen/belastbarkeit.json holds them.
struct Tabellen
{
    QList<double> groessen;
    // by insulation, then two or three loaded conductors
    std::array<std::array<QList<Zeile>, 2>, 2> tafeln;
    std::array<QList<Stufe>, 2> temperaturStufen;
    QList<Stufe> haeufungsStufen;
};

QList<Stufe> stufenAus(const json::Json &liste)
{
    QList<Stufe> stufen;
    for (const json::Json &s : liste)
        stufen.append({s.at(0).get<double>(), s.at(1).get<double>()});
    return stufen;
}

Tabellen ladeTabellen()
{
    const json::Json j = tabellen::eingebaut(u"belastbarkeit"_s);
    Tabellen t;
    for (const json::Json &q : j.at("groessen"))
        t.groessen.append(q.get<double>());
    const std::array<const char *, 2> isolierung {"pvc", "vpe"};
    for (std::size_t i = 0; i < isolierung.size(); ++i) {
        for (std::size_t a = 0; a < 2; ++a)
            for (const json::Json &zeile :
                 j.at("belastbarkeit").at(isolierung[i]).at(a ? "3" : "2"))
                t.tafeln[i][a].append(zeile.get<Zeile>());
        t.temperaturStufen[i] = stufenAus(j.at("temperaturfaktoren").at(isolierung[i]));
    }
    t.haeufungsStufen = stufenAus(j.at("haeufungsfaktoren"));
    // a lookup indexes a table by the size's place, and every factor list ends in a last row
    for (const auto &tafeln : t.tafeln)
        for (const QList<Zeile> &tafel : tafeln)
            if (tafel.size() != t.groessen.size())
                throw Fehler(
                    u"Belastbarkeitstabelle: eine Tafel hat nicht je Querschnitt eine Zeile."_s);
    if (t.haeufungsStufen.isEmpty() || t.temperaturStufen[0].isEmpty()
        || t.temperaturStufen[1].isEmpty())
        throw Fehler(u"Belastbarkeitstabelle: eine Faktorliste ist leer."_s);
    return t;
}

const Tabellen &tabellen()
{
    static const Tabellen t = ladeTabellen();
    return t;
}

const QList<Stufe> &temperaturStufen(Isolierung i)
{
    return tabellen().temperaturStufen[i == Isolierung::vpe ? 1 : 0];
}

std::optional<qsizetype> groessenIndex(double q)
{
    const QList<double> &groessen = tabellen().groessen;
    for (qsizetype i = 0; i < groessen.size(); ++i)
        if (std::abs(groessen[i] - q) < 1e-9)
            return i;
    return std::nullopt;
}

} // namespace

namespace {

struct VerlegeartZeile
{
    Verlegeart art;
    QStringView kurz;
    QStringView text;
};
// in the enum's order; a value without a row reads as the last, E
constexpr std::array<VerlegeartZeile, 6> verlegeartZeilen {{
    {Verlegeart::a1, u"A1", u"A1 – Aderleitungen im Rohr in wärmegedämmter Wand"},
    {Verlegeart::a2, u"A2", u"A2 – Mantelleitung im Rohr in wärmegedämmter Wand"},
    {Verlegeart::b1, u"B1", u"B1 – Aderleitungen im Rohr auf oder in der Wand"},
    {Verlegeart::b2, u"B2", u"B2 – Mantelleitung im Rohr auf oder in der Wand"},
    {Verlegeart::c, u"C", u"C – Mantelleitung auf oder in der Wand"},
    {Verlegeart::e,
     u"E",
     u"E – Mantelleitung frei in Luft, auf gelochter Kabelwanne oder Konsolen"},
}};

const VerlegeartZeile &verlegeartZeile(Verlegeart art)
{
    const auto i = static_cast<std::size_t>(art);
    return verlegeartZeilen[i < verlegeartZeilen.size() ? i : verlegeartZeilen.size() - 1];
}

} // namespace

const QList<Verlegeart> &verlegearten()
{
    static const QList<Verlegeart> liste = [] {
        QList<Verlegeart> l;
        for (const VerlegeartZeile &z : verlegeartZeilen)
            l.append(z.art);
        return l;
    }();
    return liste;
}

QString verlegeartKurz(Verlegeart art)
{
    return verlegeartZeile(art).kurz.toString();
}

QString verlegeartText(Verlegeart art)
{
    return verlegeartZeile(art).text.toString();
}

const QList<Isolierung> &isolierungen()
{
    static const QList<Isolierung> liste {Isolierung::pvc, Isolierung::vpe};
    return liste;
}

QString isolierungKurz(Isolierung i)
{
    return i == Isolierung::vpe ? u"VPE/EPR"_s : u"PVC"_s;
}

QString isolierungText(Isolierung i)
{
    return i == Isolierung::vpe ? u"VPE/EPR (90 °C)"_s : u"PVC (70 °C)"_s;
}

double hoechsteUmgebungC(Isolierung i)
{
    return temperaturStufen(i).back().bis;
}

const QList<double> &tabellenQuerschnitte()
{
    return tabellen().groessen;
}

std::optional<double>
belastbarkeitTabelle(Verlegeart art, int belasteteAdern, double q, Isolierung isolierung)
{
    const auto i = groessenIndex(q);
    if (!i || (belasteteAdern != 2 && belasteteAdern != 3))
        return std::nullopt;
    const QList<Zeile> &tafel =
        tabellen().tafeln[isolierung == Isolierung::vpe ? 1 : 0][belasteteAdern == 2 ? 0 : 1];
    return tafel[*i][static_cast<std::size_t>(art)];
}

double temperaturFaktor(double umgebungC, Isolierung isolierung)
{
    if (!std::isfinite(umgebungC))
        return 0;
    for (const Stufe &s : temperaturStufen(isolierung))
        if (umgebungC <= s.bis)
            return s.faktor;
    return 0;
}

double haeufungsFaktor(int kreise)
{
    const QList<Stufe> &stufen = tabellen().haeufungsStufen;
    for (const Stufe &s : stufen)
        if (kreise <= s.bis)
            return s.faktor;
    return stufen.back().faktor;
}

std::optional<double> belastbarkeit(const Verlegung &v, int belasteteAdern, double q)
{
    const auto tabelle = belastbarkeitTabelle(v.art, belasteteAdern, q, v.isolierung);
    if (!tabelle)
        return std::nullopt;
    return *tabelle * temperaturFaktor(v.umgebungC, v.isolierung)
        * haeufungsFaktor(v.gehaeufteKreise);
}

const QList<int> &schutzNennstroeme()
{
    static const QList<int> liste {6, 10, 13, 16, 20, 25, 32, 35, 40, 50, 63, 80, 100, 125, 160};
    return liste;
}

std::optional<int> naechsterNennstrom(double stromA)
{
    if (!std::isfinite(stromA))
        return std::nullopt;
    for (const int n : schutzNennstroeme())
        if (n >= stromA - 1e-9)
            return n;
    return std::nullopt;
}

std::optional<Belastbarkeitswahl> querschnittNachBelastbarkeit(double stromA,
                                                               int belasteteAdern,
                                                               const Verlegung &v,
                                                               std::optional<int> schutzA)
{
    if (!std::isfinite(stromA) || stromA < 0)
        return std::nullopt;
    const std::optional<int> in = schutzA ? schutzA : naechsterNennstrom(stromA);
    if (!in || *in < stromA - 1e-9)
        return std::nullopt;
    for (const double q : tabellen().groessen) {
        const auto iz = belastbarkeit(v, belasteteAdern, q);
        if (iz && *iz >= *in - 1e-9)
            return Belastbarkeitswahl {*in, q, *iz};
    }
    return std::nullopt;
}

std::optional<double> mindestQuerschnitt(int schutzA, bool drehstrom, Verlegeart art)
{
    const auto w =
        querschnittNachBelastbarkeit(schutzA, drehstrom ? 3 : 2, Verlegung {art, 30, 1}, schutzA);
    if (!w)
        return std::nullopt;
    return w->querschnittMm2;
}

std::optional<double> querschnittFuerSchutz(int schutzA, bool drehstrom, double mindestMm2)
{
    const std::optional<double> q = mindestQuerschnitt(schutzA, drehstrom);
    if (!q)
        return std::nullopt;
    double mm2 = std::max(*q, mindestMm2);
    for (const double g : tabellen().groessen)
        if (g >= mm2 - 1e-9) {
            mm2 = g;
            break;
        }
    return mm2;
}

QString kabelFuerSchutz(int schutzA, bool drehstrom, double mindestMm2)
{
    const QString adern = drehstrom ? u"5×"_s : u"3×"_s;
    const std::optional<double> mm2 = querschnittFuerSchutz(schutzA, drehstrom, mindestMm2);
    if (!mm2)
        return u"NYM-J "_s + adern + u"? (Bemessung im Einzelfall)"_s;
    return (*mm2 > 35 ? u"NYY-J "_s : u"NYM-J "_s) + adern + zahl::anzeigeKurz(*mm2);
}

QString verbraucherKabel(int absicherungA, bool drehstrom)
{
    double mm2 = 2.5;
    if (drehstrom)
        mm2 = absicherungA <= 16 ? 2.5 : absicherungA <= 25 ? 4 : absicherungA <= 32 ? 6 : 10;
    return kabelFuerSchutz(absicherungA, drehstrom, mm2);
}

} // namespace elektro
