#include "logik/planung/TageslichtEngine.h"

#include "kern/EnumText.h"
#include "models/projekt/PolygonGeometrie.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandOeffnung.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The overcast sky the quotient is defined under.
constexpr double himmelLux = 10000;
// The average daylight factor D = Σ τ·W·θ·M / (A·(1 − R²)) %: a room stores no obstruction
// in front of its windows, so each sees the sky over the full 90°; M 0.9 for vertical glazing
// in a clean, non-industrial location; glass reflects 0.1.
constexpr double himmelswinkelGrad = 90;
constexpr double verglasungWartung = 0.9;
constexpr double glasReflexion = 0.1;
// a room without its own height, as the room's lighting calculation takes it
constexpr double ersatzRaumhoeheM = 3.0;
constexpr double ersatzFensterhoeheM = 1.2;
constexpr double ersatzFlaecheM2 = 20;
constexpr double ersatzSeiteM = 5;
constexpr double tlEinheitenJeMeter = 50;

double verschattungsFaktor(VerschattungsTyp typ)
{
    switch (typ) {
    case VerschattungsTyp::keine:
        return 1.0;
    case VerschattungsTyp::aussenRollo:
    case VerschattungsTyp::innenRollo:
        return 0.95;
    case VerschattungsTyp::raffstore:
        return 0.85;
    case VerschattungsTyp::vorhang:
        return 0.7;
    case VerschattungsTyp::markise:
        return 0.5;
    }
    return 1.0;
}

bool tlIstFenster(const WandOeffnung &o)
{
    return o.typ == WandOeffnungsTyp::fenster;
}

double fensterHoehe(const WandOeffnung &o)
{
    return o.fensterhoeheM > 0 ? o.fensterhoeheM : ersatzFensterhoeheM;
}

bool tlHatFenster(const RaumModel &raum)
{
    return std::any_of(raum.oeffnungen.cbegin(), raum.oeffnungen.cend(), tlIstFenster);
}

double umfangM(const RaumModel &raum, double bodenM2)
{
    if (raum.laengeM > 0 && raum.breiteM > 0)
        return 2 * (raum.laengeM + raum.breiteM);
    double umfang = 0;
    const qsizetype n = raum.polygon.size();
    if (n >= 3)
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF d = raum.polygon[(i + 1) % n] - raum.polygon[i];
            umfang += std::hypot(d.x(), d.y()) / tlEinheitenJeMeter;
        }
    // a room known only by its area is taken as a square
    return umfang > 0 ? umfang : 4 * std::sqrt(bodenM2);
}

// Unrounded quotient in percent. The area method that rated the window against the floor
// alone gave about twice what the total of the room's surfaces and their reflection give.
double quotientProzent(const RaumModel &raum)
{
    double glasM2 = 0;
    for (const WandOeffnung &o : raum.oeffnungen)
        if (tlIstFenster(o))
            glasM2 += std::max(0.0, o.breiteM) * fensterHoehe(o);
    const double bodenM2 = TageslichtEngine::bezugsflaecheM2(raum);
    const double hoeheM = raum.deckenhoehe > 0 ? raum.deckenhoehe : ersatzRaumhoeheM;
    const double wandM2 = umfangM(raum, bodenM2) * hoeheM;
    const double gesamtM2 = 2 * bodenM2 + std::max(wandM2, glasM2);
    const double reflexion =
        (raum.reflexionsgradDecke * bodenM2 + raum.reflexionsgradBoden * bodenM2
         + raum.reflexionsgradWand * std::max(0.0, wandM2 - glasM2) + glasReflexion * glasM2)
        / gesamtM2;
    const double nenner = gesamtM2 * (1 - reflexion * reflexion);
    if (!(nenner > 0))
        return 0;
    return TageslichtEngine::fensterFlaecheBerechnen(raum) * himmelswinkelGrad * verglasungWartung
        / nenner;
}

double grundwertLux(const RaumModel &raum)
{
    return quotientProzent(raum) / 100 * himmelLux;
}

} // namespace

double TageslichtEngine::effektiverTau(const WandOeffnung &fenster)
{
    return fenster.durchlassFaktor * verschattungsFaktor(fenster.verschattungsTyp);
}

double TageslichtEngine::fensterFlaecheBerechnen(const RaumModel &raum)
{
    double summe = 0;
    for (const WandOeffnung &o : raum.oeffnungen)
        if (tlIstFenster(o))
            summe += o.breiteM * fensterHoehe(o) * effektiverTau(o);
    return summe;
}

double TageslichtEngine::bezugsflaecheM2(const RaumModel &raum)
{
    if (raum.laengeM > 0 && raum.breiteM > 0)
        return raum.laengeM * raum.breiteM;
    // A drawn room has no length and width; rating it as 20 m² made a large room's quotient
    // several times too high.
    if (raum.flaeche > 0 && std::isfinite(raum.flaeche))
        return raum.flaeche;
    const double umriss =
        projekt::polygonFlaeche(raum.polygon) / (tlEinheitenJeMeter * tlEinheitenJeMeter);
    return umriss > 0 ? umriss : ersatzFlaecheM2;
}

double TageslichtEngine::fensterFlaechenanteilBerechnen(const RaumModel &raum)
{
    const double a = bezugsflaecheM2(raum);
    return a > 0 ? tageslicht::aufZehntel(fensterFlaecheBerechnen(raum) / a * 100) : 0;
}

double TageslichtEngine::tageslichtquotientBerechnen(const RaumModel &raum)
{
    if (!tlHatFenster(raum))
        return 0;
    return tageslicht::aufZehntel(quotientProzent(raum));
}

TageslichtKlasse TageslichtEngine::klasse(double q)
{
    if (q >= 5.0)
        return TageslichtKlasse::hoch;
    if (q >= 3.0)
        return TageslichtKlasse::mittel;
    if (q >= 1.8)
        return TageslichtKlasse::minimum;
    return TageslichtKlasse::unzureichend;
}

QList<QList<double>> TageslichtEngine::tageslichtGitter(
    QPointF originM, QPointF schrittM, int spalten, int zeilen, const RaumModel &raum)
{
    if (!tlHatFenster(raum) || spalten < 1 || zeilen < 1)
        return {};
    const double l = raum.laengeM > 0 ? raum.laengeM : ersatzSeiteM;
    const double b = raum.breiteM > 0 ? raum.breiteM : ersatzSeiteM;
    const double diagonale = std::hypot(l, b);
    const double e0 = grundwertLux(raum);

    QList<QPointF> fensterPunkte;
    const qsizetype n = raum.polygon.size();
    if (n >= 2) {
        for (const WandOeffnung &o : raum.oeffnungen) {
            if (!tlIstFenster(o))
                continue;
            const auto k = static_cast<qsizetype>(std::clamp<qsizetype>(o.kanteIndex, 0, n - 1));
            const QPointF p = raum.polygon[k] / tlEinheitenJeMeter;
            const QPointF q = raum.polygon[(k + 1) % n] / tlEinheitenJeMeter;
            const double laenge = std::hypot(q.x() - p.x(), q.y() - p.y());
            if (laenge < 0.01)
                continue;
            fensterPunkte.append(p + (q - p) / laenge * o.positionEntlangM);
        }
    }
    if (fensterPunkte.isEmpty())
        return {};

    QList<QList<double>> gitter;
    gitter.reserve(zeilen);
    for (int j = 0; j < zeilen; ++j) {
        QList<double> zeile;
        zeile.reserve(spalten);
        for (int i = 0; i < spalten; ++i) {
            const QPointF punkt(originM.x() + i * schrittM.x(), originM.y() + j * schrittM.y());
            double d = std::numeric_limits<double>::max();
            for (const QPointF &f : std::as_const(fensterPunkte))
                d = std::min(d, std::hypot(punkt.x() - f.x(), punkt.y() - f.y()));
            zeile.append(e0 * std::clamp(1 - d / diagonale, 0.0, 1.0));
        }
        gitter.append(zeile);
    }
    return gitter;
}

namespace tageslicht {

QString anzeige(TageslichtKlasse klasse)
{
    static constexpr std::array<QStringView, 4> texte {
        u"Hoch (≥ 5,0%)", u"Mittel (≥ 3,0%)", u"Minimum (≥ 1,8%)", u"Unzureichend"};
    return enumText<TageslichtKlasse::unzureichend>(texte, klasse);
}

std::uint32_t farbe(TageslichtKlasse klasse)
{
    switch (klasse) {
    case TageslichtKlasse::hoch:
    case TageslichtKlasse::mittel:
        return 0xFF2ECC71;
    case TageslichtKlasse::minimum:
        return 0xFFF39C12;
    case TageslichtKlasse::unzureichend:
        break;
    }
    return 0xFFE74C3C;
}

QString anzeige(TageslichtZielStufe stufe)
{
    static constexpr std::array<QStringView, 3> texte {
        u"EN 17037 mindest", u"EN 17037 mittel", u"EN 17037 hoch"};
    return enumText<TageslichtZielStufe::hoch>(texte, stufe);
}

double sollLux(TageslichtZielStufe stufe)
{
    constexpr double werte[] = {300, 500, 750};
    return werte[static_cast<int>(stufe)];
}

double mindestSollLux(TageslichtZielStufe stufe)
{
    constexpr double werte[] = {100, 300, 500};
    return werte[static_cast<int>(stufe)];
}

double tqSollProzent(TageslichtZielStufe stufe)
{
    constexpr double werte[] = {3.0, 5.0, 7.5};
    return werte[static_cast<int>(stufe)];
}

double aufZehntel(double wert)
{
    return std::round(wert * 10) / 10;
}

} // namespace tageslicht
