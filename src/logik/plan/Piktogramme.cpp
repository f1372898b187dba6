#include "logik/plan/Piktogramme.h"

#include "logik/plan/MalZustand.h"
#include "logik/plan/PiktogrammCache.h"
#include "logik/plan/PlanText.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QRegularExpression>

#include <array>
#include <numbers>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

constexpr double piktoPi = std::numbers::pi;

// The arrow of an arrow-only sign fills most of it; the badge of a sign with artwork is small
// and sits towards its lower right corner.
constexpr double pfeilZentriert = 0.72;
constexpr double pfeilZentriertLinie = 0.04;
constexpr double pfeilPlakette = 0.4;
constexpr double pfeilPlaketteVersatz = 0.27;
constexpr double pfeilPlaketteLinie = 0.025;
constexpr double fallbackEcke = 0.08;
constexpr double fallbackLinie = 0.03;
constexpr double unbekanntZeichen = 0.7;

// The badge disc keeps 2 canvas units off the corner whatever the sign's size.
constexpr double plaketteEinzug = 2;
constexpr double plaketteRadiusAnteil = 0.18;
constexpr double plaketteSchriftAnteil = 1.1;
constexpr QRgb plaketteFarbe = 0xFF1A1A1A;
constexpr QRgb plaketteText = 0xFFFFFFFF;

using PP = PiktogrammPfeil;

const std::array<PiktogrammDarstellung, 27> &piktoDarstellungen()
{
    static const std::array<PiktogrammDarstellung, 27> t {{
        {u"assets/symbole/brandschutz/e001_notausgang_links.svg", true, PP::keiner},
        {u"assets/symbole/brandschutz/e002_notausgang_rechts.svg", true, PP::keiner},
        {u"assets/symbole/brandschutz/e003_erste_hilfe.svg", true, PP::keiner},
        {u"assets/symbole/brandschutz/e007_sammelstelle.svg", true, PP::keiner},
        {{}, true, PP::oben},
        {{}, true, PP::rechts},
        {u"assets/symbole/brandschutz/e004_notruftelefon.svg", true, PP::keiner},
        {u"assets/symbole/brandschutz/e012_notdusche.svg", true, PP::keiner},
        {u"assets/symbole/brandschutz/e011_augenspuelung.svg", true, PP::keiner},
        {u"assets/symbole/brandschutz/e010_defibrillator.svg", true, PP::keiner},
        {u"assets/symbole/brandschutz/f001_feuerloescher.svg", false, PP::keiner},
        {u"assets/symbole/brandschutz/f002_wandhydrant.svg", false, PP::keiner},
        {u"assets/symbole/brandschutz/f005_feuermelder.svg", false, PP::keiner},
        {u"assets/symbole/brandschutz/f006_brandmeldetelefon.svg", false, PP::keiner},
        {u"assets/symbole/brandschutz/f004_brandbekaempfung.svg", false, PP::keiner},
        {u"assets/symbole/brandschutz/f003_feuerleiter.svg", false, PP::keiner},
        {u"assets/symbole/brandschutz/e013_krankentrage.svg", true, PP::keiner},
        {u"assets/symbole/brandschutz/e024_schutzbereich_evakuierung.svg", true, PP::keiner},
        {u"assets/symbole/brandschutz/e030_notausgang_gehbehinderte.svg", true, PP::keiner},
        {u"assets/symbole/brandschutz/e015_trinkwasser.svg", true, PP::keiner},
        {u"assets/symbole/brandschutz/f012_loescheinrichtung.svg", false, PP::keiner},
        {u"assets/symbole/brandschutz/w001_allgemeines_warn.svg", false, PP::keiner},
        {u"assets/symbole/brandschutz/w012_elektrizitaet.svg", false, PP::keiner},
        {u"assets/symbole/brandschutz/w021_brandgefahr.svg", false, PP::keiner},
        {u"assets/symbole/brandschutz/p003_feuer_verboten.svg", false, PP::keiner},
        {u"assets/symbole/brandschutz/p011_wasser_loeschen_verboten.svg", false, PP::keiner},
        {u"assets/symbole/brandschutz/m001_allgemeines_gebot.svg", false, PP::keiner},
    }};
    return t;
}

void piktoPfeil(QPainter &m, double winkelRad, double groesse, double linie)
{
    const MalZustand zustand(m);
    m.rotate(winkelRad * 180 / piktoPi);
    QPen stift(QColor::fromRgba(piktogrammKontur), linie);
    stift.setJoinStyle(Qt::RoundJoin);
    m.setPen(stift);
    m.setBrush(QColor::fromRgba(0xFFFFFFFF));
    m.drawPath(pfeilPfad(groesse));
}

} // namespace

double pfeilWinkelRad(PiktogrammPfeil pfeil)
{
    switch (pfeil) {
    case PP::keiner:
    case PP::oben:
        return 0;
    case PP::unten:
        return piktoPi;
    case PP::links:
        return 3 * piktoPi / 2;
    case PP::rechts:
        return piktoPi / 2;
    case PP::obenLinks:
        return 7 * piktoPi / 4;
    case PP::obenRechts:
        return piktoPi / 4;
    case PP::untenLinks:
        return 5 * piktoPi / 4;
    case PP::untenRechts:
        return 3 * piktoPi / 4;
    }
    return 0;
}

const PiktogrammDarstellung &darstellungFuer(BrandschutzSymbol symbol)
{
    static const PiktogrammDarstellung unbekannt {{}, false, PP::keiner, true};
    const auto i = static_cast<std::size_t>(symbol);
    const auto &t = piktoDarstellungen();
    return i < t.size() ? t[i] : unbekannt;
}

QString zeichenCode(BrandschutzSymbol symbol)
{
    static const QRegularExpression registernummer(u"\\(([EFMPW]\\d{3})\\)\\s*$"_s);
    const auto treffer = registernummer.match(elemente::anzeige(symbol));
    return treffer.hasMatch() ? treffer.captured(1) : QString();
}

QList<ZeichenGruppe> zeichenGruppen()
{
    QList<ZeichenGruppe> gruppen {
        {u'E', u"Rettungszeichen (E, grün)"_s, {}},
        {u'F', u"Brandschutzzeichen (F, rot)"_s, {}},
        {u'W', u"Warnzeichen (W, gelb)"_s, {}},
        {u'P', u"Verbotszeichen (P, rot durchgestrichen)"_s, {}},
        {u'M', u"Gebotszeichen (M, blau)"_s, {}},
    };
    for (std::size_t i = 0; i < piktoDarstellungen().size(); ++i) {
        const auto art = static_cast<BrandschutzSymbol>(i);
        const QString code = zeichenCode(art);
        for (ZeichenGruppe &g : gruppen)
            if (code.startsWith(g.buchstabe))
                g.arten.append(art);
    }
    gruppen.removeIf([](const ZeichenGruppe &g) { return g.arten.isEmpty(); });
    return gruppen;
}

QPainterPath pfeilPfad(double a)
{
    QPainterPath p;
    p.addPolygon(QPolygonF({{0, -0.45 * a},
                            {0.38 * a, 0.05 * a},
                            {0.15 * a, 0.05 * a},
                            {0.15 * a, 0.45 * a},
                            {-0.15 * a, 0.45 * a},
                            {-0.15 * a, 0.05 * a},
                            {-0.38 * a, 0.05 * a}}));
    p.closeSubpath();
    return p;
}

QSizeF zeichnePiktogramm(QPainter &m,
                         const PiktogrammDarstellung &d,
                         double s,
                         const PiktogrammCache *cache)
{
    const QImage *bild =
        cache && !d.assetPfad.isEmpty() ? cache->bild(d.assetPfad.toString()) : nullptr;
    QSizeF box(s, s);
    if (bild && bild->height() >= 1) {
        const double r = static_cast<double>(bild->width()) / bild->height();
        box = r >= 1 ? QSizeF(s, s / r) : QSizeF(s * r, s);
    }
    const QRectF rahmen(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    {
        const MalZustand zustand(m);
        if (bild && bild->height() >= 1) {
            m.setRenderHint(QPainter::SmoothPixmapTransform);
            m.drawImage(rahmen, *bild);
        } else if (d.unbekannt) {
            m.setPen(QPen(QColor::fromRgba(piktogrammKontur), fallbackLinie * s));
            m.setBrush(QColor::fromRgba(unbekanntGrau));
            m.drawRoundedRect(rahmen, fallbackEcke * s, fallbackEcke * s);
            zeichneTextInEinheiten(
                m, {0, 0}, 0, u"?"_s, unbekanntZeichen * s, QFont::Bold, 0xFFFFFFFF);
        } else {
            m.setPen(QPen(QColor::fromRgba(piktogrammKontur), fallbackLinie * s));
            m.setBrush(QColor::fromRgba(d.istGruen ? sicherheitsGruen : signalRot));
            m.drawRoundedRect(rahmen, fallbackEcke * s, fallbackEcke * s);
        }
    }
    if (d.pfeil != PP::keiner) {
        if (d.assetPfad.isEmpty()) {
            piktoPfeil(m,
                       pfeilWinkelRad(d.pfeil),
                       pfeilZentriert * s,
                       pfeilZentriertLinie * pfeilZentriert * s);
        } else {
            const MalZustand zustand(m);
            m.translate(pfeilPlaketteVersatz * s, pfeilPlaketteVersatz * s);
            piktoPfeil(m, pfeilWinkelRad(d.pfeil), pfeilPlakette * s, pfeilPlaketteLinie * s);
        }
    }
    return box;
}

std::optional<ZaehlPlakette> zaehlPlakette(int anzahl, double s)
{
    if (anzahl <= 1)
        return std::nullopt;
    const double r = plaketteRadiusAnteil * s;
    return ZaehlPlakette {
        QPointF(s / 2 - plaketteEinzug, -s / 2 + plaketteEinzug), r, plaketteSchriftAnteil * r};
}

void zeichneBrandschutzSymbol(QPainter &m,
                              const BrandschutzSymbolInstanz &symbol,
                              double massstab,
                              const PiktogrammCache *cache)
{
    const MalZustand zustand(m);
    m.translate(symbol.positionM * massstab);
    m.rotate(symbol.drehungGrad);
    const double s = symbol.groesseM * massstab;
    zeichnePiktogramm(m, darstellungFuer(symbol.symbol), s, cache);
    const auto plakette = zaehlPlakette(symbol.anzahl, s);
    if (!plakette || !(plakette->schriftGroesse > 0))
        return;
    m.setPen(Qt::NoPen);
    m.setBrush(QColor::fromRgba(plaketteFarbe));
    m.drawEllipse(plakette->mitte, plakette->radius, plakette->radius);
    zeichneTextInEinheiten(m,
                           plakette->mitte,
                           0,
                           QString::number(symbol.anzahl),
                           plakette->schriftGroesse,
                           QFont::Bold,
                           plaketteText);
}

void zeichneBrandschutzVorschau(QPainter &m,
                                BrandschutzSymbol art,
                                const QSizeF &groesse,
                                const PiktogrammCache *cache)
{
    constexpr double massstab = 50;
    BrandschutzSymbolInstanz s;
    s.symbol = art;
    s.positionM = QPointF(groesse.width() / 2, groesse.height() / 2) / massstab;
    s.groesseM = groesse.width() / massstab;
    zeichneBrandschutzSymbol(m, s, massstab, cache);
}

} // namespace plan
