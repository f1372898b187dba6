#include "logik/planblatt/PlotBlatt.h"

#include "kern/Datum.h"
#include "logik/planblatt/PlanZeichnen.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace planblatt {

namespace {

constexpr double ptProMm = 72.0 / 25.4;
constexpr double bindeRandMm = 20;
constexpr double randMm = 10;
constexpr double kopfBreiteMm = 130;
constexpr double kopfHoeheMm = 74;
constexpr std::array massstaebe {50, 100, 200, 250, 500, 1000};

QString kurzVon(const QString &etage)
{
    QString k;
    for (const QChar c : etage)
        if (c.isLetterOrNumber())
            k.append(c.toUpper());
    return k.isEmpty() ? u"ET"_s : k;
}

// Points per drawing unit at 1:`massstab`.
double ptJeEinheit(const EtageModel &e, int massstab)
{
    const double einheiten = e.pixelProMeter > 0 ? e.pixelProMeter : 50;
    return 1000.0 / massstab * ptProMm / einheiten;
}

// The sheet's frame inside its binding and plain margins.
QRectF blattRahmen(const QSizeF &seitePt)
{
    return QRectF(bindeRandMm * ptProMm,
                  randMm * ptProMm,
                  seitePt.width() - (bindeRandMm + randMm) * ptProMm,
                  seitePt.height() - 2 * randMm * ptProMm);
}

// Where the plan goes: the frame left of the title block's column.
QRectF planFlaecheAuf(const QSizeF &seitePt)
{
    const QRectF rahmen = blattRahmen(seitePt);
    return QRectF(rahmen.left(),
                  rahmen.top(),
                  rahmen.width() - kopfBreiteMm * ptProMm,
                  rahmen.height())
        .adjusted(12, 12, -12, -12);
}

QString massstabText(int massstab)
{
    return massstab > 0 ? u"1:%1"_s.arg(massstab) : u"nicht maßstäblich"_s;
}

void schriftkopf(QPainter &m,
                 const QRectF &r,
                 const PlotSeite &s,
                 const PlotAngaben &a,
                 int massstab,
                 int blatt,
                 int blaetter)
{
    const auto oderStrich = [](const QString &t) { return t.trimmed().isEmpty() ? u"–"_s : t; };
    // the sheet number stands out: it is what a site asks for
    const QString planNr = u"Plan-Nr."_s;
    const QList<std::pair<QString, QString>> felder {
        {u"Bauherr"_s, oderStrich(a.bauherr)},
        {u"Bauvorhaben"_s, oderStrich(a.projekt)},
        {u"Adresse"_s, oderStrich(a.adresse)},
        {u"Plan-Art"_s, planTitel(s.art)},
        {u"Gebäude / Etage"_s, s.gebaeude + u" / "_s + s.etage.bezeichnung},
        {planNr, s.planNr},
        {u"Maßstab"_s, massstabText(massstab)},
        {u"Format"_s, formatText(s.format) + (s.quer ? u" q"_s : u" h"_s)},
        {u"Datum"_s, a.datum.toString(u"dd.MM.yyyy"_s)},
        {u"Index"_s, a.index},
        {u"Planung"_s, oderStrich(a.firma)},
        {u"Blatt"_s, u"%1 / %2"_s.arg(blatt).arg(blaetter)},
    };
    kasten(m, r, Qt::white, QColor(0x1A, 0x1A, 0x1A), 0.8);
    const double zeile = r.height() / felder.size();
    for (qsizetype i = 0; i < felder.size(); ++i) {
        const QRectF z(r.left(), r.top() + i * zeile, r.width(), zeile);
        if (i > 0) {
            m.setPen(QPen(QColor(0xCF, 0xD8, 0xDC), 0.4));
            m.drawLine(z.topLeft(), z.topRight());
        }
        schreibe(m,
                 z.adjusted(4, 0, 0, 0).intersected(QRectF(z.left() + 4, z.top(), 90, zeile)),
                 felder[i].first,
                 7,
                 false,
                 QColor(0x54, 0x6E, 0x7A));
        const bool nummer = felder[i].first == planNr;
        schreibe(m, z.adjusted(96, 0, -4, 0), felder[i].second, nummer ? 11 : 9, nummer || i < 2);
    }
}

// "Seite n / m" of the document the set is part of, under the frame.
void seitenZahl(QPainter &m, const QSizeF &seitePt, const PlotAngaben &a, int versatz)
{
    if (a.seitenGesamt <= 0)
        return;
    schreibe(
        m,
        QRectF(bindeRandMm * ptProMm, seitePt.height() - randMm * ptProMm, 200, randMm * ptProMm),
        u"Seite %1 / %2"_s.arg(a.ersteSeite + versatz).arg(a.seitenGesamt),
        8,
        false,
        QColor(0x54, 0x6E, 0x7A));
}

// North arrow and scale stamp in the plan's top right corner: an arrow turned by the floor's
// north angle (clockwise from the sheet's top) under an "N", beside it the scale the plan was
// drawn at.
void nordUndMassstab(QPainter &m, const QRectF &plan, double nordwinkelGrad, int massstab)
{
    const double r = 14;
    const QPointF mitte(plan.right() - r - 4, plan.top() + r + 14);
    m.save();
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), 0.8));
    m.setBrush(Qt::white);
    m.drawEllipse(mitte, r, r);
    m.translate(mitte);
    m.rotate(std::isfinite(nordwinkelGrad) ? nordwinkelGrad : 0);
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(0x1A, 0x1A, 0x1A));
    m.drawPolygon(QPolygonF {QPointF(0, -r + 2), QPointF(r * 0.45, r * 0.6), QPointF(0, r * 0.3)});
    m.setBrush(Qt::white);
    m.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), 0.6));
    m.drawPolygon(QPolygonF {QPointF(0, -r + 2), QPointF(-r * 0.45, r * 0.6), QPointF(0, r * 0.3)});
    schreibe(m,
             QRectF(-r, -r - 13, 2 * r, 11),
             u"N"_s,
             9,
             true,
             QColor(0x1A, 0x1A, 0x1A),
             Qt::AlignHCenter);
    m.restore();
    const QRectF stempel(mitte.x() - r - 78, mitte.y() - 9, 70, 18);
    kasten(m, stempel, Qt::white, QColor(0x1A, 0x1A, 0x1A), 0.8);
    schreibe(m,
             stempel,
             massstab > 0 ? u"M 1:%1"_s.arg(massstab) : u"ohne Maßstab"_s,
             9,
             true,
             QColor(0x1A, 0x1A, 0x1A),
             Qt::AlignHCenter);
}

} // namespace

QPageSize::PageSizeId seitenGroesse(BlattFormat format)
{
    switch (format) {
    case BlattFormat::a4:
        return QPageSize::A4;
    case BlattFormat::a3:
        return QPageSize::A3;
    case BlattFormat::a2:
        return QPageSize::A2;
    case BlattFormat::a1:
        return QPageSize::A1;
    case BlattFormat::a0:
        return QPageSize::A0;
    }
    return QPageSize::A3;
}

QString formatText(BlattFormat format)
{
    return QPageSize::name(seitenGroesse(format));
}

BlattFormat formatAus(const QString &text)
{
    for (BlattFormat f :
         {BlattFormat::a4, BlattFormat::a3, BlattFormat::a2, BlattFormat::a1, BlattFormat::a0})
        if (text.trimmed().compare(formatText(f), Qt::CaseInsensitive) == 0)
            return f;
    return BlattFormat::a3;
}

QSizeF blattMm(BlattFormat format, bool quer)
{
    const QSizeF hoch = QPageSize(seitenGroesse(format)).size(QPageSize::Millimeter);
    return quer ? hoch.transposed() : hoch;
}

int verzeichnisSeiten(qsizetype blaetter)
{
    return int(std::max<qsizetype>(
        1, (blaetter + verzeichnisZeilenJeSeite - 1) / verzeichnisZeilenJeSeite));
}

QList<PlotSeite>
plotSeiten(const ProjektModel &projekt, const QList<PlanArt> &arten, BlattFormat format)
{
    QList<PlotSeite> seiten;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen) {
                if (!planGrenzen(e))
                    continue;
                for (PlanArt art : arten) {
                    PlotSeite s;
                    s.art = art;
                    s.gebaeude = b.bezeichnung;
                    s.etage = e;
                    s.format = format;
                    s.planNr = u"P-%1-%2"_s.arg(kurzVon(e.bezeichnung))
                                   .arg(seiten.size() + 1, 3, 10, QChar(u'0'));
                    seiten.append(s);
                }
            }
    return seiten;
}

int massstabFuer(const EtageModel &etage, const QSizeF &flaechePt)
{
    const auto g = planGrenzen(etage);
    if (!g)
        return 0;
    for (int m : massstaebe) {
        const double s = ptJeEinheit(etage, m);
        if (g->width() * s <= flaechePt.width() && g->height() * s <= flaechePt.height())
            return m;
    }
    return 0;
}

void maleBlatt(QPainter &m,
               const QSizeF &seitePt,
               const PlotSeite &seite,
               const PlotAngaben &angaben,
               int blatt,
               int blaetter)
{
    const QRectF rahmen = blattRahmen(seitePt);
    m.setPen(QPen(Qt::black, 1));
    m.setBrush(Qt::NoBrush);
    m.drawRect(rahmen);
    const double spalte = kopfBreiteMm * ptProMm;
    const QRectF kopf(rahmen.right() - spalte,
                      rahmen.bottom() - kopfHoeheMm * ptProMm,
                      spalte,
                      kopfHoeheMm * ptProMm);
    const QRectF legendeBox(kopf.left(), rahmen.top(), spalte, kopf.top() - rahmen.top() - 6);
    const QRectF planFlaeche = planFlaecheAuf(seitePt);
    const int massstab = massstabFuer(seite.etage, planFlaeche.size());
    const auto renderer = rendererFuer(seite.art);
    // a floor too large for every scale is fitted and said to be not to scale
    double s = massstab > 0 ? ptJeEinheit(seite.etage, massstab) : 0;
    if (s <= 0)
        if (const auto g = planGrenzen(seite.etage))
            s = std::min(planFlaeche.width() / g->width(), planFlaeche.height() / g->height());
    if (const auto a = abbildungIn(seite.etage, planFlaeche, s)) {
        m.save();
        m.setClipRect(planFlaeche);
        renderer->male(m, *a, seite.etage);
        m.restore();
    }
    nordUndMassstab(m, planFlaeche, seite.etage.nordwinkelGrad, massstab);
    legende(m, legendeBox, renderer->legende(seite.etage));
    schriftkopf(m, kopf, seite, angaben, massstab, blatt, blaetter);
}

Ergebnis<QByteArray> plotPdf(const QList<PlotSeite> &seiten, const PlotAngaben &angaben)
{
    if (seiten.isEmpty())
        return Ergebnis<QByteArray>::fehlgeschlagen(
            u"Keine Etage mit Raumumrissen für einen Plan."_s);
    QByteArray daten;
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::WriteOnly))
        return Ergebnis<QByteArray>::fehlgeschlagen(u"PDF-Puffer nicht beschreibbar"_s);
    QPdfWriter schreiber(&puffer);
    schreiber.setTitle(u"Planverzeichnis – "_s + angaben.projekt);
    schreiber.setCreator(u"Quorvane"_s);
    schreiber.setResolution(72);
    schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
    schreiber.setPageSize(QPageSize(QPageSize::A4));
    schreiber.setPageOrientation(QPageLayout::Portrait);
    const int verzeichnis = angaben.mitVerzeichnis ? verzeichnisSeiten(seiten.size()) : 0;
    const int blaetter = int(seiten.size()) + verzeichnis;
    // the writer's first page takes the layout set before painting begins
    if (verzeichnis == 0) {
        schreiber.setPageSize(QPageSize(seitenGroesse(seiten.constFirst().format)));
        schreiber.setPageOrientation(seiten.constFirst().quer ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
    }
    QPainter m;
    if (!m.begin(&schreiber))
        return Ergebnis<QByteArray>::fehlgeschlagen(u"PDF-Schreiber startet nicht"_s);
    QList<QStringList> zeilen;
    for (qsizetype i = 0; i < seiten.size(); ++i) {
        const PlotSeite &s = seiten[i];
        // the scale the sheet is drawn at, found as the sheet finds it
        const int massstab =
            massstabFuer(s.etage, planFlaecheAuf(blattMm(s.format, s.quer) * ptProMm).size());
        zeilen.append({s.planNr,
                       planTitel(s.art),
                       s.gebaeude + u" / "_s + s.etage.bezeichnung,
                       massstab > 0 ? massstabText(massstab) : u"n. M."_s,
                       formatText(s.format) + (s.quer ? u"q"_s : u"h"_s),
                       angaben.index,
                       angaben.datum.toString(u"dd.MM.yyyy"_s),
                       QString::number(verzeichnis + i + 1)});
    }
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    for (int v = 0; v < verzeichnis; ++v) {
        if (v > 0 && !schreiber.newPage()) {
            m.end();
            return Ergebnis<QByteArray>::fehlgeschlagen(u"Neue PDF-Seite fehlgeschlagen"_s);
        }
        planverzeichnis(
            m,
            a4,
            angaben.projekt,
            angaben.datum,
            zeilen.mid(qsizetype(v) * verzeichnisZeilenJeSeite, verzeichnisZeilenJeSeite),
            v + 1,
            blaetter);
        seitenZahl(m, a4, angaben, v);
    }
    for (qsizetype i = 0; i < seiten.size(); ++i) {
        const PlotSeite &s = seiten[i];
        schreiber.setPageSize(QPageSize(seitenGroesse(s.format)));
        schreiber.setPageOrientation(s.quer ? QPageLayout::Landscape : QPageLayout::Portrait);
        // without a directory the first sheet is the writer's first page
        if ((verzeichnis > 0 || i > 0) && !schreiber.newPage()) {
            m.end();
            return Ergebnis<QByteArray>::fehlgeschlagen(u"Neue PDF-Seite fehlgeschlagen"_s);
        }
        const QSizeF mm = blattMm(s.format, s.quer);
        maleBlatt(m, mm * ptProMm, s, angaben, verzeichnis + int(i) + 1, blaetter);
        seitenZahl(m, mm * ptProMm, angaben, verzeichnis + int(i));
    }
    m.end();
    Ergebnis<QByteArray> e;
    e.wert = daten;
    return e;
}

} // namespace planblatt
