#include "logik/planung/SonneneinstrahlungEngine.h"

#include "kern/Winkel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandOeffnung.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 sekundenJeTag = 86400;
constexpr int slotMinuten = 5;
// the wall clock of the ratings: UTC+1, no summer time
constexpr int wandUhrVersatzS = 3600;
// EN 17037 rates the view through the widest window from 2 m in front of it.
constexpr double betrachtungsAbstandM = 2;

double sonneModulo(double wert, double teiler)
{
    double r = std::fmod(wert, teiler);
    if (r < 0)
        r += teiler;
    return r;
}

const QDateTime &j2000()
{
    static const QDateTime t(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC);
    return t;
}

bool sonneIstFenster(const WandOeffnung &o)
{
    return o.typ == WandOeffnungsTyp::fenster;
}

} // namespace

double TageslichtProErgebnis::luckeLx() const
{
    return tageslicht::sollLux(stufe) - beleuchtungsstaerkeLx;
}

Sonnenposition SonneneinstrahlungEngine::sonnenstand(const QDateTime &zeitpunkt,
                                                     double breitengrad,
                                                     double laengengrad)
{
    // whole seconds, truncated towards zero as the almanac's day count expects
    const double n = static_cast<double>(j2000().secsTo(zeitpunkt)) / sekundenJeTag;
    const double l = sonneModulo(280.46 + 0.9856474 * n, 360);
    const double g = sonneModulo(357.528 + 0.9856003 * n, 360) * winkel::rad;
    const double lambda = (l + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * winkel::rad;
    const double epsilon = (23.439 - 0.0000004 * n) * winkel::rad;
    const double delta = std::asin(std::sin(epsilon) * std::sin(lambda));
    const double alpha = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));
    const double gmst = sonneModulo(18.697374558 + 24.06570982441908 * n, 24);
    double h = sonneModulo(gmst * 15 + laengengrad - alpha * winkel::grad, 360);
    if (h > 180)
        h -= 360;
    if (h < -180)
        h += 360;
    h *= winkel::rad;
    const double phi = breitengrad * winkel::rad;
    const double hoehe =
        std::asin(std::sin(delta) * std::sin(phi) + std::cos(delta) * std::cos(phi) * std::cos(h));
    double azimut =
        std::atan2(-std::sin(h), std::tan(delta) * std::cos(phi) - std::sin(phi) * std::cos(h))
        * winkel::grad;
    if (azimut < 0)
        azimut += 360;
    return {hoehe * winkel::grad, azimut};
}

SonnenTag SonneneinstrahlungEngine::sonnenTag(QDate datum, double breitengrad, double laengengrad)
{
    SonnenTag tag;
    const QDateTime mitternacht = QDateTime(datum, QTime(0, 0), Qt::UTC).addSecs(-wandUhrVersatzS);
    for (int i = 0; i < SonnenTag::anzahlSlots; ++i)
        tag.positionen[static_cast<std::size_t>(i)] = sonnenstand(
            mitternacht.addSecs(qint64 {i} * slotMinuten * 60), breitengrad, laengengrad);
    return tag;
}

SonnenTag SonneneinstrahlungEngine::sonnenTag(SonneneinstrahlungsReferenzDatum datum,
                                              double breitengrad,
                                              double laengengrad)
{
    return sonnenTag(elemente::fuerJahr(datum), breitengrad, laengengrad);
}

double SonneneinstrahlungEngine::fensterAzimutGrad(const WandOeffnung &fenster,
                                                   const RaumModel &raum,
                                                   double nordwinkelGrad)
{
    const QList<QPointF> &p = raum.polygon;
    const qsizetype n = p.size();
    if (n < 3)
        return 0;
    const auto k = static_cast<qsizetype>(sonneModulo(fenster.kanteIndex, static_cast<double>(n)));
    const QPointF a = p[k];
    const QPointF b = p[(k + 1) % n];
    const double laenge = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (laenge < 0.000001)
        return 0;
    const double tx = (b.x() - a.x()) / laenge;
    const double ty = (b.y() - a.y()) / laenge;
    QPointF schwerpunkt;
    for (const QPointF &q : p)
        schwerpunkt += q;
    schwerpunkt /= static_cast<double>(n);
    const QPointF mitte = (a + b) / 2;
    const QPointF zurMitte = schwerpunkt - mitte;
    const bool innenLinks = zurMitte.x() * -ty + zurMitte.y() * tx >= 0;
    const double nx = innenLinks ? ty : -ty;
    const double ny = innenLinks ? -tx : tx;
    const double planAzimut = std::atan2(nx, -ny) * winkel::grad;
    return sonneModulo(planAzimut - nordwinkelGrad, 360);
}

SonneneinstrahlungsErgebnis
SonneneinstrahlungEngine::bewerteRaum(const RaumModel &raum,
                                      const SonnenTag &tag,
                                      SonneneinstrahlungsZielStufe stufe,
                                      double nordwinkelGrad)
{
    SonneneinstrahlungsErgebnis e;
    e.zielStufe = stufe;
    QList<double> azimute;
    for (const WandOeffnung &o : raum.oeffnungen)
        if (sonneIstFenster(o))
            azimute.append(fensterAzimutGrad(o, raum, nordwinkelGrad));
    e.anzahlFenster = static_cast<int>(azimute.size());
    if (azimute.isEmpty() || raum.polygon.size() < 3)
        return e;
    int sonnig = 0;
    for (const Sonnenposition &s : tag.positionen) {
        if (!(s.hoehenwinkelGrad > 0))
            continue;
        // a slot counts once however many windows see the sun in it
        const bool gesehen = std::any_of(azimute.cbegin(), azimute.cend(), [&](double w) {
            double d = sonneModulo(std::abs(s.azimutGrad - w), 360);
            if (d > 180)
                d = 360 - d;
            return d < 90;
        });
        sonnig += gesehen ? 1 : 0;
    }
    e.stundenH = sonnig * slotMinuten / 60.0;
    e.erfuellt = e.stundenH >= elemente::sollStundenH(stufe);
    return e;
}

SonneneinstrahlungsErgebnis
SonneneinstrahlungEngine::bewerteRaum(const RaumModel &raum,
                                      SonneneinstrahlungsReferenzDatum datum,
                                      SonneneinstrahlungsZielStufe stufe,
                                      double breitengrad,
                                      double laengengrad,
                                      double nordwinkelGrad)
{
    return bewerteRaum(raum, sonnenTag(datum, breitengrad, laengengrad), stufe, nordwinkelGrad);
}

AusblickErgebnis SonneneinstrahlungEngine::bewerteAusblick(const RaumModel &raum,
                                                           int schichten,
                                                           AusblickStufe stufe,
                                                           double sichtweiteM)
{
    AusblickErgebnis e;
    e.sichtweiteM = sichtweiteM;
    e.schichten = schichten;
    e.zielStufe = stufe;
    const WandOeffnung *breitestes = nullptr;
    for (const WandOeffnung &o : raum.oeffnungen)
        if (sonneIstFenster(o) && (!breitestes || o.breiteM > breitestes->breiteM))
            breitestes = &o;
    if (!breitestes)
        return e;
    e.horizontalWinkelGrad =
        2 * std::atan(breitestes->breiteM / 2 / betrachtungsAbstandM) * winkel::grad;
    for (const AusblickStufe s :
         {AusblickStufe::hoch, AusblickStufe::mittel, AusblickStufe::mindest})
        if (elemente::sollSichtweiteM(s) <= sichtweiteM
            && elemente::sollHorizontalWinkelGrad(s) <= e.horizontalWinkelGrad
            && elemente::sollSchichten(s) <= schichten) {
            e.erreichteStufe = s;
            break;
        }
    return e;
}

TageslichtZielStufe TageslichtProEngine::standardStufeFuer(const RaumModel &raum)
{
    if (raum.nutzungsProfil
        && static_cast<int>(raum.nutzungsProfil->typ)
            >= static_cast<int>(RaumNutzungsTyp::einzelbuero))
        return TageslichtZielStufe::mittel;
    return TageslichtZielStufe::mindest;
}

TageslichtProErgebnis TageslichtProEngine::bewerteRaum(const RaumModel &raum,
                                                       std::optional<TageslichtZielStufe> stufe)
{
    TageslichtProErgebnis e;
    e.tageslichtquotient = TageslichtEngine::tageslichtquotientBerechnen(raum);
    e.stufe = stufe.value_or(standardStufeFuer(raum));
    e.beleuchtungsstaerkeLx = 100 * e.tageslichtquotient;
    e.erfuellt = e.beleuchtungsstaerkeLx >= tageslicht::sollLux(e.stufe);
    return e;
}
