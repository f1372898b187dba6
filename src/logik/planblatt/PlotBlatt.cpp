#include "logik/planblatt/PlotBlatt.h"

#include "kern/Datum.h"
#include "logik/planblatt/PlanZeichnen.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>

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
// every one a scale a plan record can carry
constexpr std::array massstaebe {50, 100, 200, 500, 1000};

// "EG", "2OG", "1UG"
QString etagenCode(int nummer)
{
    if (nummer == 0)
        return u"EG"_s;
    return nummer > 0 ? QString::number(nummer) + u"OG"_s
                      : QString::number(-qint64(nummer)) + u"UG"_s;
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

QString massstabText(std::optional<plandaten::PlanMassstab> massstab)
{
    return massstab ? plandaten::bezeichnung(*massstab) : u"nicht maßstäblich"_s;
}

QString formatMitLage(const plandaten::PlanMetadaten &p, const QString &zwischen)
{
    return plandaten::bezeichnung(p.papierformat()) + zwischen
        + plandaten::kurzzeichen(p.orientierung());
}

void schriftkopf(QPainter &m,
                 const QRectF &r,
                 const PlotSeite &s,
                 std::optional<plandaten::PlanMassstab> massstab,
                 int blatt,
                 int blaetter)
{
    const auto oderStrich = [](const QString &t) { return t.trimmed().isEmpty() ? u"–"_s : t; };
    // the sheet number stands out: it is what a site asks for
    const QString planNr = u"Plan-Nr."_s;
    const plandaten::PlanMetadaten &p = s.plan;
    const plandaten::Plankopf &k = p.plankopf();
    const QString planung = QStringList {k.planungsbuero, k.planungsbueroAnschrift}
                                .filter(QRegularExpression(u"\\S"_s))
                                .join(u", "_s);
    const QList<std::pair<QString, QString>> felder {
        {u"Bauherr"_s, oderStrich(k.bauherr)},
        {u"Bauvorhaben"_s, oderStrich(k.bauvorhaben)},
        {u"Adresse"_s, oderStrich(k.adresse)},
        {u"Plan-Art"_s, plandaten::bezeichnung(p.art())},
        {u"Titel"_s, p.titel()},
        {planNr, p.planNr()},
        {u"Maßstab"_s, massstabText(massstab)},
        {u"Format"_s, formatMitLage(p, u" "_s)},
        {u"Datum"_s, plandaten::datumFormatiert(p.aktuellesDatum())},
        {u"Index"_s, p.aktuellerIndex()},
        {u"Planung"_s, oderStrich(planung)},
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
void nordUndMassstab(QPainter &m,
                     const QRectF &plan,
                     double nordwinkelGrad,
                     std::optional<plandaten::PlanMassstab> massstab)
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
             massstab ? u"M "_s + plandaten::bezeichnung(*massstab) : u"ohne Maßstab"_s,
             9,
             true,
             QColor(0x1A, 0x1A, 0x1A),
             Qt::AlignHCenter);
}

} // namespace

QPageSize::PageSizeId seitenGroesse(plandaten::NormPapierformat format)
{
    using plandaten::NormPapierformat;
    switch (format) {
    case NormPapierformat::a4:
        return QPageSize::A4;
    case NormPapierformat::a3:
        return QPageSize::A3;
    case NormPapierformat::a2:
        return QPageSize::A2;
    case NormPapierformat::a1:
        return QPageSize::A1;
    case NormPapierformat::a0:
        return QPageSize::A0;
    }
    return QPageSize::A3;
}

plandaten::NormPapierformat formatAus(const QString &text)
{
    return plandaten::papierformatAus(text.trimmed().toLower());
}

plandaten::PlanArt planArtVon(PlanArt art)
{
    switch (art) {
    case PlanArt::beleuchtung:
        return plandaten::PlanArt::beleuchtungsplan;
    case PlanArt::elektro:
        return plandaten::PlanArt::elektroplan;
    case PlanArt::sensor:
        return plandaten::PlanArt::sensorplan;
    case PlanArt::fluchtRettung:
        return plandaten::PlanArt::fluchtRettung;
    case PlanArt::brandschutz:
        return plandaten::PlanArt::brandschutz;
    case PlanArt::notleuchten:
        return plandaten::PlanArt::notleuchten;
    }
    return plandaten::PlanArt::werkplan;
}

int verzeichnisSeiten(qsizetype blaetter)
{
    return int(std::max<qsizetype>(
        1, (blaetter + verzeichnisZeilenJeSeite - 1) / verzeichnisZeilenJeSeite));
}

QList<PlotSeite> plotSeiten(const ProjektModel &projekt,
                            const QList<PlanArt> &arten,
                            plandaten::NormPapierformat format,
                            const QString &planungsbuero,
                            const QDateTime &erstAusgabe)
{
    plandaten::Plankopf kopf;
    kopf.bauherr = projekt.kundenname;
    kopf.bauvorhaben = projekt.name;
    // parts not given leave no stray comma
    const QString ort = QStringList {projekt.plz, projekt.ort}.join(u' ').trimmed();
    kopf.adresse = QStringList {projekt.strasse.trimmed(), ort}
                       .filter(QRegularExpression(u"\\S"_s))
                       .join(u", "_s);
    kopf.planungsbuero = planungsbuero;
    const QDateTime ausgabe = erstAusgabe.isValid() ? erstAusgabe : QDateTime::currentDateTime();
    const QSizeF flaeche =
        planFlaecheAuf(plandaten::hochkantMm(format).transposed() * ptProMm).size();
    QList<PlotSeite> seiten;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen) {
                if (!planGrenzen(e))
                    continue;
                const QString etage = e.bezeichnung.trimmed().isEmpty()
                    ? u"Etage %1"_s.arg(e.etageNummer)
                    : e.bezeichnung;
                plandaten::PlanOptionen optionen;
                optionen.erstAusgabe = ausgabe;
                // the largest that fits; a floor too large for every one is fitted and printed
                // as not to scale
                optionen.massstab = plandaten::massstabMitNenner(massstabFuer(e, flaeche))
                                        .value_or(plandaten::PlanMassstab::m_1_100);
                for (PlanArt art : arten) {
                    const QString nr = u"P-%1-%2"_s.arg(etagenCode(e.etageNummer))
                                           .arg(seiten.size() + 1, 3, 10, QChar(u'0'));
                    seiten.append(
                        PlotSeite {art,
                                   b.bezeichnung,
                                   e,
                                   plandaten::PlanMetadaten(planArtVon(art),
                                                            nr,
                                                            etage + u" — "_s + planTitel(art),
                                                            format,
                                                            plandaten::PapierOrientierung::quer,
                                                            kopf,
                                                            e.id,
                                                            b.id,
                                                            optionen)});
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

std::optional<plandaten::PlanMassstab> gezeichneterMassstab(const PlotSeite &seite)
{
    const auto g = planGrenzen(seite.etage);
    if (!g)
        return std::nullopt;
    const QSizeF flaeche = planFlaecheAuf(seite.plan.blattMm() * ptProMm).size();
    const double s = ptJeEinheit(seite.etage, plandaten::nenner(seite.plan.massstab()));
    if (g->width() * s <= flaeche.width() && g->height() * s <= flaeche.height())
        return seite.plan.massstab();
    return std::nullopt;
}

void maleBlatt(QPainter &m, const QSizeF &seitePt, const PlotSeite &seite, int blatt, int blaetter)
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
    const auto massstab = gezeichneterMassstab(seite);
    const auto renderer = rendererFuer(seite.art);
    // a floor too large for its scale is fitted and said to be not to scale
    double s = massstab ? ptJeEinheit(seite.etage, plandaten::nenner(*massstab)) : 0;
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
    schriftkopf(m, kopf, seite, massstab, blatt, blaetter);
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
        const plandaten::PlanMetadaten &erstes = seiten.constFirst().plan;
        schreiber.setPageSize(QPageSize(seitenGroesse(erstes.papierformat())));
        schreiber.setPageOrientation(erstes.orientierung() == plandaten::PapierOrientierung::quer
                                         ? QPageLayout::Landscape
                                         : QPageLayout::Portrait);
    }
    QPainter m;
    if (!m.begin(&schreiber))
        return Ergebnis<QByteArray>::fehlgeschlagen(u"PDF-Schreiber startet nicht"_s);
    QList<QStringList> zeilen;
    QDateTime stand;
    for (qsizetype i = 0; i < seiten.size(); ++i) {
        const plandaten::PlanMetadaten &p = seiten[i].plan;
        const auto massstab = gezeichneterMassstab(seiten[i]);
        stand = stand.isValid() ? std::max(stand, p.aktuellesDatum()) : p.aktuellesDatum();
        zeilen.append({p.planNr(),
                       p.titel(),
                       plandaten::bezeichnung(p.art()),
                       massstab ? plandaten::bezeichnung(*massstab) : u"n. M."_s,
                       formatMitLage(p, QString()),
                       p.aktuellerIndex(),
                       plandaten::datumFormatiert(p.aktuellesDatum()),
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
            stand,
            zeilen.mid(qsizetype(v) * verzeichnisZeilenJeSeite, verzeichnisZeilenJeSeite),
            v + 1,
            blaetter);
        seitenZahl(m, a4, angaben, v);
    }
    for (qsizetype i = 0; i < seiten.size(); ++i) {
        const plandaten::PlanMetadaten &p = seiten[i].plan;
        schreiber.setPageSize(QPageSize(seitenGroesse(p.papierformat())));
        schreiber.setPageOrientation(p.orientierung() == plandaten::PapierOrientierung::quer
                                         ? QPageLayout::Landscape
                                         : QPageLayout::Portrait);
        // without a directory the first sheet is the writer's first page
        if ((verzeichnis > 0 || i > 0) && !schreiber.newPage()) {
            m.end();
            return Ergebnis<QByteArray>::fehlgeschlagen(u"Neue PDF-Seite fehlgeschlagen"_s);
        }
        const QSizeF mm = p.blattMm();
        maleBlatt(m, mm * ptProMm, seiten[i], verzeichnis + int(i) + 1, blaetter);
        seitenZahl(m, mm * ptProMm, angaben, verzeichnis + int(i));
    }
    m.end();
    Ergebnis<QByteArray> e;
    e.wert = daten;
    return e;
}

} // namespace planblatt
