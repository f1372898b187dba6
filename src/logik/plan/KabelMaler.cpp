#include "logik/plan/KabelMaler.h"

#include "logik/plan/Ansicht.h"
#include "logik/plan/Beschriftung.h"
#include "logik/plan/HilfsMaler.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/Strichler.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <cmath>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

struct KabelArtZeile
{
    KabelArt art;
    QRgb farbe;
    const char16_t *text;
};

// The ordinary mains cable takes the amber of the plan's rooms, so it reads apart from DALI.
constexpr KabelArtZeile kabelArten[] = {
    {KabelArt::nym5x15, 0xFFF39C12, u"NYM-J 5×1,5"},
    {KabelArt::ycym2x05, 0xFF2ECC71, u"YCYM 2×0,5"},
    {KabelArt::cat6, 0xFFE74C3C, u"CAT 6"},
    {KabelArt::rg6, 0xFFE74C3C, u"RG-6"},
    {KabelArt::dali, 0xFF00ACC1, u"NYM-J 5×1,5 (DALI)"},
    {KabelArt::e30, 0xFFE74C3C, u"E30 Funktionserhalt"},
    {KabelArt::nym3x15, 0xFFF39C12, u"NYM-J 3×1,5"},
};

const KabelArtZeile &kabelZeile(KabelArt art)
{
    for (const KabelArtZeile &z : kabelArten)
        if (z.art == art)
            return z;
    return kabelArten[0];
}

bool kabelEnthaeltEines(const QString &text, std::initializer_list<const char16_t *> woerter)
{
    for (const char16_t *w : woerter)
        if (text.contains(QStringView(w)))
            return true;
    return false;
}

constexpr double strangBreitePx = 2;
constexpr double gewaehltBreitePx = 3.5;
constexpr double strangDeckkraft = 0.75;
constexpr double punktRadiusPx = 3;
constexpr QRgb kabelFarbeWanddurchbruch = 0xFFE74C3C;
constexpr QRgb kabelWeiss = 0xFFFFFFFF;
constexpr QRgb kabelEntwurfFarbe = 0xFF00ACC1;

void zeichneKabelRaute(
    QPainter &m, const Ansicht &a, const QPointF &p, double halbPx, QRgb fuellung, double randPx)
{
    const double h = a.px(halbPx);
    const QPolygonF raute {
        p + QPointF(0, -h), p + QPointF(h, 0), p + QPointF(0, h), p + QPointF(-h, 0)};
    m.setPen(QPen(QColor::fromRgba(mitAlpha(kabelWeiss, 0.6)), a.px(randPx)));
    m.setBrush(QColor::fromRgba(mitAlpha(fuellung, 0.85)));
    m.drawPolygon(raute);
}

} // namespace

KabelArt kabelArtAusBezeichnung(const QString &bezeichnung)
{
    const QString t = bezeichnung.toLower();
    if (kabelEnthaeltEines(t, {u"e30", u"funktionserhalt"}))
        return KabelArt::e30;
    if (t.contains(u"dali"_s))
        return KabelArt::dali;
    if (kabelEnthaeltEines(t, {u"5×1", u"5x1"}))
        return KabelArt::nym5x15;
    if (kabelEnthaeltEines(t, {u"knx", u"ycym", u"bus"}))
        return KabelArt::ycym2x05;
    if (kabelEnthaeltEines(t, {u"cat6", u"cat 6", u"netzwerk"}))
        return KabelArt::cat6;
    if (kabelEnthaeltEines(t, {u"rg", u"koax", u"antenne"}))
        return KabelArt::rg6;
    return KabelArt::nym3x15;
}

QRgb kabelFarbe(KabelArt art)
{
    return kabelZeile(art).farbe;
}

QString kabelText(KabelArt art)
{
    return QString::fromUtf16(kabelZeile(art).text);
}

QString kabelBeschriftung(const Kabelstrang &s)
{
    return s.verbraucherKabel ? *s.verbraucherKabel
                              : kabelText(kabelArtAusBezeichnung(s.bezeichnung));
}

void zeichneKabelstraenge(QPainter &m,
                          const Ansicht &a,
                          const QList<Kabelstrang> &straenge,
                          const std::optional<QString> &ausgewaehlt,
                          bool ebeneAktiv)
{
    for (const Kabelstrang &s : straenge) {
        const QString beschriftung = kabelBeschriftung(s);
        const QRgb k = kabelFarbe(kabelArtAusBezeichnung(beschriftung));
        const bool gewaehlt = ausgewaehlt && *ausgewaehlt == s.id;
        const QColor farbe = QColor::fromRgba(gewaehlt ? k : mitAlpha(k, strangDeckkraft));
        QPen stift(farbe, a.px(gewaehlt ? gewaehltBreitePx : strangBreitePx));
        stift.setCapStyle(Qt::RoundCap);
        stift.setJoinStyle(Qt::RoundJoin);
        for (qsizetype i = 0; i < s.aeste.size(); ++i) {
            const QList<QPointF> &ast = s.aeste[i];
            if (ast.size() < 2)
                continue;
            const int index = static_cast<int>(i);
            if (s.eintrittsAstIndizes.contains(index)) {
                if (s.wandDurchbruchAstIndizes.contains(index))
                    zeichneKabelRaute(m, a, ast.first(), 7, kabelFarbeWanddurchbruch, 1.4);
                else
                    zeichneKabelRaute(m, a, ast.first(), 5, k, 1);
                continue;
            }
            for (qsizetype j = 0; j + 1 < ast.size(); ++j) {
                zeichneGestrichelt(m, ast[j], ast[j + 1], stift);
                if (!ebeneAktiv)
                    continue;
                const QPointF von = ast[j], bis = ast[j + 1];
                const double d = QLineF(von, bis).length();
                if (const auto laenge = kantenLaengeText(d)) {
                    const QPointF u = (bis - von) / d;
                    zeichneText(m,
                                a,
                                (von + bis) / 2 + QPointF(-u.y(), u.x()) * a.px(16),
                                aufrecht(std::atan2(u.y(), u.x())),
                                *laenge,
                                TextStil {11, QFont::Bold, kabelWeiss, 0xA6000000, 5});
                }
                zeichneText(
                    m, a, (von + bis) / 2, 0, beschriftung, TextStil {8, QFont::DemiBold, k});
            }
            m.setPen(Qt::NoPen);
            m.setBrush(farbe);
            const double r = a.px(punktRadiusPx);
            for (const QPointF &p : ast)
                m.drawEllipse(p, r, r);
        }
    }
}

void zeichneKabelAstEntwurf(QPainter &m,
                            const Ansicht &a,
                            const QList<QPointF> &ast,
                            const std::optional<QPointF> &ziel)
{
    if (ast.isEmpty())
        return;
    QPen stift(QColor::fromRgba(mitAlpha(kabelEntwurfFarbe, 0.5)), a.px(2));
    stift.setCapStyle(Qt::RoundCap);
    for (qsizetype j = 0; j + 1 < ast.size(); ++j)
        zeichneGestrichelt(m, ast[j], ast[j + 1], stift);
    m.setPen(Qt::NoPen);
    m.setBrush(QColor::fromRgba(mitAlpha(kabelEntwurfFarbe, 0.7)));
    const double r = a.px(punktRadiusPx);
    for (const QPointF &p : ast)
        m.drawEllipse(p, r, r);
    for (qsizetype j = 0; j + 1 < ast.size(); ++j)
        zeichneVorschauLaenge(m, a, ast[j], ast[j + 1], kabelEntwurfFarbe);
    if (!ziel)
        return;
    QPen gummi(QColor::fromRgba(mitAlpha(kabelEntwurfFarbe, 0.35)), a.px(1.5));
    gummi.setCapStyle(Qt::RoundCap);
    zeichneGestrichelt(m, ast.last(), *ziel, gummi);
    zeichneVorschauLaenge(m, a, ast.last(), *ziel, kabelEntwurfFarbe);
}

} // namespace plan
