#include "logik/planblatt/PlotLayout.h"

#include "logik/planblatt/BlattText.h"
#include "logik/planblatt/PlanZeichnen.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace planblatt {

namespace {

const QColor schwarz(Qt::black);
const QColor titelGrund(0xEE, 0xEE, 0xEE);
constexpr double duennPt = 0.4;
// inner distance of texts from the lines around them
constexpr double innenPt = 2;

// title block
constexpr double etikettSpalteMm = 25;
constexpr double zellenZeileMm = 10;
constexpr double titelInnenPt = 3;
constexpr qsizetype revisionenHoechstens = 5;
constexpr double revIndexPt = 12;
constexpr double revDatumPt = 50;
constexpr double revBearbeiterPt = 25;

// legend
constexpr double legendeInnenPt = 4;
constexpr double symbolZelleBreitePt = 18;
constexpr double symbolZelleHoehePt = 14;
constexpr double legendeAbstandPt = 4;
constexpr double zeilenLuftPt = 1;

// scale stamp
constexpr double stempelInnenPt = 3;
constexpr double strichHoehePt = 4;

QString plankopfDatum(const QDateTime &zeit)
{
    return plandaten::datumFormatiert(zeit);
}

// A label-and-value line of the title block: label in its 25 mm column, value beside it, both
// from the top.
void plankopfZeile(QPainter &m, const QRectF &r, const QString &etikett, const QString &wert)
{
    const double spalte = etikettSpalteMm * ptProMm;
    m.save();
    m.setClipRect(r);
    maleZeilen(m, r.topLeft() + QPointF(innenPt, innenPt), {etikett}, blattSchrift(6), blattGrau);
    const QFont f = blattSchrift(8, true);
    maleZeilen(m,
               QPointF(r.left() + spalte, r.top() + innenPt),
               umbrochen(wert, f, r.width() - spalte - innenPt),
               f,
               schwarz);
    m.restore();
    m.setPen(QPen(schwarz, duennPt));
    m.drawLine(r.bottomLeft(), r.bottomRight());
}

struct Zelle
{
    QString etikett;
    QString wert;
    int anteil;
};

// A row of cells, each taking its share of the width: label above value, lines along each
// cell's top and right edge.
void plankopfZellen(QPainter &m, const QRectF &r, const QList<Zelle> &zellen)
{
    int teile = 0;
    for (const Zelle &z : zellen)
        teile += z.anteil;
    double x = r.left();
    const QFont etikett = blattSchrift(6);
    const QFont wert = blattSchrift(9, true);
    for (const Zelle &z : zellen) {
        const double b = r.width() * z.anteil / std::max(1, teile);
        const QRectF zelle(x, r.top(), b, r.height());
        m.save();
        m.setClipRect(zelle);
        maleZeilen(m, zelle.topLeft() + QPointF(innenPt, innenPt), {z.etikett}, etikett, blattGrau);
        // a cell keeps its one line: the title band above wraps what is long
        const QString text = gekuerzt(z.wert, wert, b - 2 * innenPt);
        maleZeilen(m,
                   zelle.topLeft() + QPointF(innenPt, innenPt + zeilenAbstandPt(etikett)),
                   {text},
                   wert,
                   schwarz);
        m.restore();
        m.setPen(QPen(schwarz, duennPt));
        m.drawLine(zelle.topLeft(), zelle.topRight());
        m.drawLine(zelle.topRight(), zelle.bottomRight());
        x += b;
    }
}

struct RevisionsZeile
{
    QStringList anlass;
    QStringList bearbeiter;
    double hoehe = 0;
};

QList<RevisionsZeile> revisionsZeilen(const QList<RevisionsEintrag> &revisionen, double breitePt)
{
    const QFont f = blattSchrift(7);
    const double anlassBreite =
        std::max(10.0, breitePt - 2 * innenPt - revIndexPt - revDatumPt - revBearbeiterPt);
    QList<RevisionsZeile> zeilen;
    for (const RevisionsEintrag &r : revisionen) {
        RevisionsZeile z;
        z.anlass = umbrochen(r.anlass, f, anlassBreite - innenPt);
        z.bearbeiter = umbrochen(r.bearbeiter, f, revBearbeiterPt);
        z.hoehe = std::max(z.anlass.size(), z.bearbeiter.size()) * zeilenAbstandPt(f);
        zeilen.append(z);
    }
    return zeilen;
}

double revisionsHoehe(const plandaten::PlanMetadaten &p, double breitePt)
{
    const QList<RevisionsEintrag> gezeigt = gezeigteRevisionen(p);
    if (gezeigt.isEmpty())
        return 0;
    double h = 2 * innenPt + zeilenAbstandPt(blattSchrift(6));
    for (const RevisionsZeile &z : revisionsZeilen(gezeigt, breitePt))
        h += z.hoehe;
    return h;
}

void revisionsBlock(QPainter &m, const QRectF &r, const plandaten::PlanMetadaten &p)
{
    const QList<RevisionsEintrag> gezeigt = gezeigteRevisionen(p);
    m.setPen(QPen(schwarz, duennPt));
    m.drawLine(r.topLeft(), r.topRight());
    const QFont kopf = blattSchrift(6);
    maleZeilen(m, r.topLeft() + QPointF(innenPt, innenPt), {u"Revisionen"_s}, kopf, blattGrau);
    double y = r.top() + innenPt + zeilenAbstandPt(kopf);
    const QFont fett = blattSchrift(7, true);
    const QFont f = blattSchrift(7);
    const QList<RevisionsZeile> zeilen = revisionsZeilen(gezeigt, r.width());
    const double x = r.left() + innenPt;
    for (qsizetype i = 0; i < gezeigt.size(); ++i) {
        const RevisionsEintrag &e = gezeigt[i];
        maleZeilen(m, QPointF(x, y), {e.index}, fett, schwarz);
        maleZeilen(m, QPointF(x + revIndexPt, y), {plankopfDatum(e.datum)}, f, schwarz);
        maleZeilen(m, QPointF(x + revIndexPt + revDatumPt, y), zeilen[i].anlass, f, schwarz);
        maleZeilen(
            m, QPointF(r.right() - innenPt - revBearbeiterPt, y), zeilen[i].bearbeiter, f, schwarz);
        y += zeilen[i].hoehe;
    }
}

double titelBandHoehe(const QString &titel, double breitePt)
{
    const QFont f = blattSchrift(12, true);
    return 2 * titelInnenPt
        + umbrochen(titel, f, breitePt - 2 * titelInnenPt).size() * zeilenAbstandPt(f);
}

struct LegendenZeile
{
    QString beschreibung;
    QStringList zeilen;
    double hoehe = 0;
};

QList<LegendenZeile> legendenZeilen(const QList<LegendenEintrag> &eintraege)
{
    const QFont f = blattSchrift(7);
    const double textBreite =
        legendeBreiteMm * ptProMm - 2 * legendeInnenPt - symbolZelleBreitePt - legendeAbstandPt;
    QList<LegendenZeile> zeilen;
    for (const LegendenEintrag &e : eintraege) {
        LegendenZeile z;
        // a sign's row names its ISO code first, as the signs are ordered
        z.beschreibung = e.code.isEmpty() ? e.text : e.code + u"  "_s + e.text;
        z.zeilen = umbrochen(z.beschreibung, f, textBreite);
        z.hoehe =
            std::max(symbolZelleHoehePt, z.zeilen.size() * zeilenAbstandPt(f)) + 2 * zeilenLuftPt;
        zeilen.append(z);
    }
    return zeilen;
}

// A plan fitted to its sheet has no scale to name.
QString stempelText(std::optional<plandaten::PlanMassstab> massstab)
{
    return massstab ? u"Maßstab "_s + plandaten::bezeichnung(*massstab) : u"Nicht maßstäblich"_s;
}

QString nullText()
{
    return u"0"_s;
}

} // namespace

double plankopfBreiteMm(plandaten::NormPapierformat format)
{
    using plandaten::NormPapierformat;
    switch (format) {
    case NormPapierformat::a0:
    case NormPapierformat::a1:
    case NormPapierformat::a2:
        return 180;
    case NormPapierformat::a3:
    case NormPapierformat::a4:
        break;
    }
    return 130;
}

SkalierStrich skalierStrich(plandaten::PlanMassstab massstab)
{
    using plandaten::PlanMassstab;
    double laenge = 5;
    switch (massstab) {
    case PlanMassstab::m_1_5000:
        laenge = 100;
        break;
    case PlanMassstab::m_1_1000:
        laenge = 20;
        break;
    case PlanMassstab::m_1_500:
    case PlanMassstab::m_1_200:
        laenge = 10;
        break;
    case PlanMassstab::m_1_100:
        laenge = 5;
        break;
    case PlanMassstab::m_1_50:
        laenge = 2;
        break;
    case PlanMassstab::m_1_20:
        laenge = 1;
        break;
    case PlanMassstab::m_1_10:
        laenge = 0.5;
        break;
    case PlanMassstab::m_1_5:
        laenge = 0.2;
        break;
    case PlanMassstab::m_1_1:
        laenge = 0.1;
        break;
    }
    SkalierStrich s;
    s.laengeM = laenge;
    s.breiteMm = 1000 * laenge / plandaten::nenner(massstab);
    // the stamp writes lengths under a metre with a decimal point, as a drawing's scale does
    s.beschriftung =
        (laenge < 1 ? QString::number(laenge, 'f', 1) : QString::number(laenge, 'f', 0)) + u" m"_s;
    return s;
}

QPointF rotiert(QPointF mitte, QPointF punkt, double grad)
{
    const double a = -grad * std::numbers::pi / 180;
    const double x = punkt.x() * std::cos(a) - punkt.y() * std::sin(a);
    const double y = punkt.x() * std::sin(a) + punkt.y() * std::cos(a);
    return QPointF(mitte.x() + x, mitte.y() - y);
}

QString massstabText(std::optional<plandaten::PlanMassstab> massstab)
{
    // short enough for the title block's cell; the stamp spells it out
    return massstab ? plandaten::bezeichnung(*massstab) : u"n. M."_s;
}

QList<RevisionsEintrag> gezeigteRevisionen(const plandaten::PlanMetadaten &plan)
{
    const QList<RevisionsEintrag> &alle = plan.revisionen();
    return alle.size() > revisionenHoechstens ? alle.mid(alle.size() - revisionenHoechstens) : alle;
}

double plankopfHoehePt(const plandaten::PlanMetadaten &plan, double breitePt)
{
    return (14 + 14 + 12 + 18 + 2 * zellenZeileMm) * ptProMm
        + titelBandHoehe(plan.titel(), breitePt) + revisionsHoehe(plan, breitePt);
}

void malePlankopf(QPainter &m,
                  const QRectF &r,
                  const plandaten::PlanMetadaten &plan,
                  std::optional<plandaten::PlanMassstab> massstab)
{
    m.save();
    m.setPen(Qt::NoPen);
    m.setBrush(Qt::white);
    m.drawRect(r);
    const plandaten::Plankopf &k = plan.plankopf();
    double y = r.top();
    const auto zeile = [&](const QString &etikett, const QString &wert, double hoeheMm) {
        plankopfZeile(m, QRectF(r.left(), y, r.width(), hoeheMm * ptProMm), etikett, wert);
        y += hoeheMm * ptProMm;
    };
    zeile(u"Bauherr"_s, k.bauherr, 14);
    zeile(u"Bauvorhaben"_s, k.bauvorhaben, 14);
    zeile(u"Adresse"_s, k.adresse, 12);
    zeile(u"Planung"_s, k.planungsbuero + u'\n' + k.planungsbueroAnschrift, 18);
    const double band = titelBandHoehe(plan.titel(), r.width());
    m.setPen(Qt::NoPen);
    m.setBrush(titelGrund);
    m.drawRect(QRectF(r.left(), y, r.width(), band));
    const QFont titel = blattSchrift(12, true);
    maleZeilen(m,
               QPointF(r.left() + titelInnenPt, y + titelInnenPt),
               umbrochen(plan.titel(), titel, r.width() - 2 * titelInnenPt),
               titel,
               schwarz);
    y += band;
    const double zelle = zellenZeileMm * ptProMm;
    plankopfZellen(m,
                   QRectF(r.left(), y, r.width(), zelle),
                   {{u"Plan-Nr."_s, plan.planNr(), 35},
                    {u"Maßstab"_s, massstabText(massstab), 20},
                    {u"Format"_s,
                     plandaten::bezeichnung(plan.papierformat()) + u' '
                         + plandaten::kurzzeichen(plan.orientierung()),
                     20},
                    {u"Datum"_s, plankopfDatum(plan.aktuellesDatum()), 25}});
    y += zelle;
    plankopfZellen(m,
                   QRectF(r.left(), y, r.width(), zelle),
                   {{u"Index"_s, plan.aktuellerIndex(), 20},
                    {u"Plan-Art"_s, plandaten::bezeichnung(plan.art()), 80}});
    y += zelle;
    if (!plan.revisionen().isEmpty())
        revisionsBlock(m, QRectF(r.left(), y, r.width(), r.bottom() - y), plan);
    m.setBrush(Qt::NoBrush);
    m.setPen(QPen(schwarz, 1));
    m.drawRect(r);
    m.restore();
}

double legendenHoehePt(const QList<LegendenEintrag> &eintraege)
{
    if (eintraege.isEmpty())
        return 0;
    double h = 2 * legendeInnenPt + zeilenAbstandPt(blattSchrift(9, true)) + legendeAbstandPt;
    for (const LegendenZeile &z : legendenZeilen(eintraege))
        h += z.hoehe;
    return h;
}

void maleLegendenBlock(QPainter &m, const QRectF &r, const QList<LegendenEintrag> &eintraege)
{
    m.save();
    m.setPen(QPen(schwarz, 0.5));
    m.setBrush(Qt::white);
    m.drawRect(r);
    m.setBrush(Qt::NoBrush);
    const QFont kopf = blattSchrift(9, true);
    maleZeilen(
        m, r.topLeft() + QPointF(legendeInnenPt, legendeInnenPt), {u"Legende"_s}, kopf, schwarz);
    double y = r.top() + legendeInnenPt + zeilenAbstandPt(kopf) + legendeAbstandPt;
    const QFont f = blattSchrift(7);
    const QList<LegendenZeile> zeilen = legendenZeilen(eintraege);
    const double x = r.left() + legendeInnenPt;
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const double oben = y + zeilenLuftPt;
        zeichneLegendenSymbol(
            m, eintraege[i], QPointF(x + symbolZelleBreitePt / 2, oben + symbolZelleHoehePt / 2));
        const double textHoehe = zeilen[i].zeilen.size() * zeilenAbstandPt(f);
        // a one-line description stands level with its symbol
        const double versatz = std::max(0.0, (symbolZelleHoehePt - textHoehe) / 2);
        maleZeilen(m,
                   QPointF(x + symbolZelleBreitePt + legendeAbstandPt, oben + versatz),
                   zeilen[i].zeilen,
                   f,
                   schwarz);
        y += zeilen[i].hoehe;
    }
    m.restore();
}

void maleNordpfeil(QPainter &m, const QRectF &r, double nordwinkelGrad)
{
    const double grad = std::isfinite(nordwinkelGrad) ? nordwinkelGrad : 0;
    const QPointF c = r.center();
    const double halb = r.width() / 2;
    const double rad = 0.85 * halb;
    m.save();
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(schwarz, 0.6));
    m.setBrush(Qt::white);
    m.drawEllipse(c, rad, rad);
    const QPolygonF pfeil {rotiert(c, QPointF(0, 0.9 * rad), grad),
                           rotiert(c, QPointF(-0.25 * rad, -0.6 * rad), grad),
                           rotiert(c, QPointF(0, -0.2 * rad), grad),
                           rotiert(c, QPointF(0.25 * rad, -0.6 * rad), grad)};
    m.setPen(Qt::NoPen);
    m.setBrush(schwarz);
    m.drawPolygon(pfeil);
    // the letter at the top of the box, turned with the arrow so the tip points at it; the
    // box leaves it less room than its height beside the ring, so it stands on white
    const QFont n = blattSchrift(10, true);
    const double gross = versalHoehePt(n);
    const double breite = textBreitePt(n, u"N"_s);
    const QPointF ort = rotiert(c, QPointF(0, halb - gross / 2), grad);
    m.translate(ort);
    m.rotate(grad);
    m.setBrush(Qt::white);
    m.drawRect(QRectF(-breite / 2 - 0.5, -gross / 2 - 0.5, breite + 1, gross + 1));
    m.setFont(n);
    m.setPen(schwarz);
    m.drawText(QPointF(-breite / 2, gross / 2), u"N"_s);
    m.restore();
}

QSizeF stempelGroesse(std::optional<plandaten::PlanMassstab> massstab)
{
    const QFont kopf = blattSchrift(8, true);
    const double text = textBreitePt(kopf, stempelText(massstab));
    double breite = text;
    double hoehe = zeilenAbstandPt(kopf);
    if (massstab) {
        breite = std::max(breite, skalierStrich(*massstab).breiteMm * ptProMm);
        hoehe += 2 + strichHoehePt + 1 + zeilenAbstandPt(blattSchrift(6));
    }
    return QSizeF(breite + 2 * stempelInnenPt, hoehe + 2 * stempelInnenPt);
}

void maleStempel(QPainter &m, const QRectF &r, std::optional<plandaten::PlanMassstab> massstab)
{
    m.save();
    m.setPen(QPen(schwarz, 0.5));
    m.setBrush(Qt::white);
    m.drawRect(r);
    const QFont kopf = blattSchrift(8, true);
    const double innenBreite = r.width() - 2 * stempelInnenPt;
    const QPointF oben = r.topLeft() + QPointF(stempelInnenPt, stempelInnenPt);
    maleZeilen(m, oben, {stempelText(massstab)}, kopf, schwarz, innenBreite, true);
    if (massstab) {
        const SkalierStrich s = skalierStrich(*massstab);
        const double b = s.breiteMm * ptProMm;
        const QRectF strich(
            r.center().x() - b / 2, oben.y() + zeilenAbstandPt(kopf) + 2, b, strichHoehePt);
        m.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            m.setBrush(i % 2 == 0 ? schwarz : QColor(Qt::white));
            m.drawRect(QRectF(strich.left() + i * b / 4, strich.top(), b / 4, strich.height()));
        }
        m.setBrush(Qt::NoBrush);
        m.setPen(QPen(schwarz, duennPt));
        m.drawRect(strich);
        const QFont f = blattSchrift(6);
        const double y = strich.bottom() + 1;
        maleZeilen(m, QPointF(strich.left(), y), {nullText()}, f, schwarz);
        maleZeilen(m,
                   QPointF(strich.right() - textBreitePt(f, s.beschriftung), y),
                   {s.beschriftung},
                   f,
                   schwarz);
    }
    m.restore();
}

QList<QRectF> BlattAufteilung::ueberPlan() const
{
    QList<QRectF> bloecke {plankopf, stempel, nordpfeil};
    if (legende)
        bloecke.append(*legende);
    return bloecke;
}

QRectF BlattAufteilung::freiFuer(const QSizeF &inhalt) const
{
    return freieFlaeche(planBox, ueberPlan(), inhalt);
}

QRectF freieFlaeche(const QRectF &planBox, const QList<QRectF> &bloecke, const QSizeF &inhalt)
{
    if (!(inhalt.width() > 0 && inhalt.height() > 0))
        return planBox;
    // every free rectangle that matters has its edges on the box's or a block's edges
    QList<double> xs {planBox.left(), planBox.right()};
    QList<double> ys {planBox.top(), planBox.bottom()};
    for (const QRectF &b : bloecke) {
        xs << std::clamp(b.left(), planBox.left(), planBox.right())
           << std::clamp(b.right(), planBox.left(), planBox.right());
        ys << std::clamp(b.top(), planBox.top(), planBox.bottom())
           << std::clamp(b.bottom(), planBox.top(), planBox.bottom());
    }
    QRectF beste;
    double besterFaktor = -1;
    for (double x1 : xs)
        for (double x2 : xs)
            for (double y1 : ys)
                for (double y2 : ys) {
                    if (x2 <= x1 || y2 <= y1)
                        continue;
                    const QRectF r(QPointF(x1, y1), QPointF(x2, y2));
                    // touching a block's edge is clear of it
                    const QRectF innen = r.adjusted(0.01, 0.01, -0.01, -0.01);
                    if (std::any_of(bloecke.begin(), bloecke.end(), [&](const QRectF &b) {
                            return b.intersects(innen);
                        }))
                        continue;
                    const double f =
                        std::min(r.width() / inhalt.width(), r.height() / inhalt.height());
                    if (f > besterFaktor) {
                        besterFaktor = f;
                        beste = r;
                    }
                }
    return besterFaktor > 0 ? beste : planBox;
}

BlattAufteilung blattAufteilung(const QSizeF &seitePt,
                                const plandaten::PlanMetadaten &plan,
                                const QList<LegendenEintrag> &legende,
                                std::optional<plandaten::PlanMassstab> massstab)
{
    BlattAufteilung a;
    const double rand = blattRandMm * ptProMm;
    a.flaeche = QRectF(QPointF(0, 0), seitePt).adjusted(rand, rand, -rand, -rand);
    a.planBox = a.flaeche.adjusted(0, 0, 0, -planFussMm * ptProMm);
    const double kopfBreite = plankopfBreiteMm(plan.papierformat()) * ptProMm;
    const double kopfHoehe = plankopfHoehePt(plan, kopfBreite);
    a.plankopf = QRectF(
        a.flaeche.right() - kopfBreite, a.flaeche.bottom() - kopfHoehe, kopfBreite, kopfHoehe);
    const QSizeF stempel = stempelGroesse(massstab);
    a.stempel = QRectF(QPointF(a.flaeche.left(), a.flaeche.bottom() - stempel.height()), stempel);
    const double pfeil = nordpfeilSeiteMm * ptProMm;
    a.nordpfeil = QRectF(a.flaeche.right() - pfeil, a.flaeche.top(), pfeil, pfeil);
    if (!legende.isEmpty())
        a.legende = QRectF(a.flaeche.topLeft(),
                           QSizeF(legendeBreiteMm * ptProMm, legendenHoehePt(legende)));
    return a;
}

} // namespace planblatt
