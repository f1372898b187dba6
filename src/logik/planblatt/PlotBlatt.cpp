#include "logik/planblatt/PlotBlatt.h"

#include "logik/plan/Piktogramme.h"
#include "logik/planblatt/BlattText.h"
#include "logik/planblatt/PlanVerzeichnis.h"
#include "logik/planblatt/PlotLayout.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace planblatt {

namespace {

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

QSizeF seitePt(const plandaten::PlanMetadaten &p)
{
    return p.blattMm() * ptProMm;
}

BlattAufteilung aufteilungVon(const PlotSeite &s, std::optional<plandaten::PlanMassstab> massstab)
{
    return blattAufteilung(seitePt(s.plan), s.plan, plotLegende(s.art, s.etage), massstab);
}

// "Seite n / m" of the document the set is part of, in the bottom margin.
void seitenZahl(QPainter &m, const QSizeF &seite, const PlotAngaben &a, int versatz)
{
    if (a.seitenGesamt <= 0)
        return;
    const double rand = blattRandMm * ptProMm;
    const QFont f = blattSchrift(8);
    maleZeilen(m,
               QPointF(rand, seite.height() - rand + (rand - zeilenAbstandPt(f)) / 2),
               {u"Seite %1 / %2"_s.arg(a.ersteSeite + versatz).arg(a.seitenGesamt)},
               f,
               blattGrau);
}

// Whether the plan's own scale bar can stand below the rooms, inside the plan's box and clear of
// the corner blocks, instead of inside the plan's narrow margin where it would cross the rooms.
bool platzUnterPlan(const Abbildung &abb, const BlattAufteilung &a)
{
    const double unten = abb.ursprung.y() + abb.grenzen.height() * abb.s;
    // the bar stands 20 units below the plan, its label 12 px high beside it; a fifth of the
    // plan's width at most, and the label
    const QRectF band(abb.ursprung.x(), unten, abb.grenzen.width() * abb.s / 5 + 60, 34);
    if (!a.planBox.contains(band))
        return false;
    const QList<QRectF> bloecke = a.ueberPlan();
    return std::none_of(
        bloecke.begin(), bloecke.end(), [&](const QRectF &r) { return r.intersects(band); });
}

// Whether a plan of `gross` (its margin included) has a place in `box` where its rooms stand
// clear of every block; a block may cover the plan's white margin.
bool raeumeFrei(const QSizeF &gross, const QRectF &box, const QList<QRectF> &bloecke)
{
    if (gross.width() > box.width() || gross.height() > box.height())
        return false;
    const QSizeF raeume = gross / 1.1;
    const QRectF platz = freieFlaeche(box, bloecke, raeume);
    return raeume.width() <= platz.width() + 1e-6 && raeume.height() <= platz.height() + 1e-6;
}

// `frei` moved as little as it takes for a plan of `gross` centred in it to lie inside `box`
// while its rooms stay inside `frei`: the margin holds the plan's scale bar, which the box's
// edge would cut.
QRectF inDieBox(const QRectF &frei, const QSizeF &gross, const QRectF &box)
{
    const QSizeF raeume = gross / 1.1;
    const auto versatz = [](double freiLinks,
                            double freiRechts,
                            double innen,
                            double aussen,
                            double boxLinks,
                            double boxRechts) {
        // the rooms' and the plan's edges when centred in [freiLinks, freiRechts]
        const double mitte = (freiLinks + freiRechts) / 2;
        const double vonR = freiLinks - (mitte - innen / 2);
        const double bisR = freiRechts - (mitte + innen / 2);
        const double vonB = boxLinks - (mitte - aussen / 2);
        const double bisB = boxRechts - (mitte + aussen / 2);
        const double von = std::max(vonR, vonB);
        const double bis = std::min(bisR, bisB);
        return von > bis ? 0.0 : std::clamp(0.0, von, bis);
    };
    return frei.translated(
        versatz(frei.left(), frei.right(), raeume.width(), gross.width(), box.left(), box.right()),
        versatz(
            frei.top(), frei.bottom(), raeume.height(), gross.height(), box.top(), box.bottom()));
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

namespace {

QList<plandaten::PlanMetadaten> verzeichnisPlaene(const QList<PlotSeite> &seiten)
{
    QList<plandaten::PlanMetadaten> plaene;
    plaene.reserve(seiten.size());
    for (const PlotSeite &s : seiten)
        plaene.append(s.plan);
    return plaene;
}

// The directory names the scale each sheet is drawn at, "n. M." for a plan fitted to it.
QStringList verzeichnisMassstaebe(const QList<PlotSeite> &seiten)
{
    QStringList texte;
    for (const PlotSeite &s : seiten) {
        const auto m = gezeichneterMassstab(s);
        texte.append(massstabText(m));
    }
    return texte;
}

} // namespace

int verzeichnisSeiten(const QList<PlotSeite> &seiten, const QString &projekt)
{
    return int(
        verzeichnisSeitenAnfaenge(verzeichnisPlaene(seiten), projekt, verzeichnisMassstaebe(seiten))
            .size());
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
    QList<PlotSeite> seiten;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen) {
                if (!planGrenzen(e))
                    continue;
                const QString etage = e.bezeichnung.trimmed().isEmpty()
                    ? u"Etage %1"_s.arg(e.etageNummer)
                    : e.bezeichnung;
                for (PlanArt art : arten) {
                    const QString nr = u"P-%1-%2"_s.arg(etagenCode(e.etageNummer))
                                           .arg(seiten.size() + 1, 3, 10, QChar(u'0'));
                    plandaten::PlanOptionen optionen;
                    optionen.erstAusgabe = ausgabe;
                    const auto blatt = [&] {
                        return PlotSeite {
                            art,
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
                                                     optionen)};
                    };
                    // the blocks with the widest stamp a scale gives it
                    const BlattAufteilung a =
                        aufteilungVon(blatt(), plandaten::PlanMassstab::m_1_100);
                    // a floor too large for every scale is fitted and printed as not to scale
                    optionen.massstab =
                        plandaten::massstabMitNenner(massstabFuer(e, a.planBox, a.ueberPlan()))
                            .value_or(plandaten::PlanMassstab::m_1_100);
                    seiten.append(blatt());
                }
            }
    return seiten;
}

QList<LegendenEintrag> plotLegende(PlanArt art, const EtageModel &etage)
{
    if (art != PlanArt::fluchtRettung && art != PlanArt::brandschutz)
        return {};
    // "Feuerlöscher (F001)": the kind's text and its code
    static const QRegularExpression muster(u"^(.*\\S)\\s*\\(([A-Z]\\d{3})\\)\\s*$"_s);
    QList<LegendenEintrag> zeilen;
    QStringList codes;
    QStringList unbekannte;
    for (const BrandschutzSymbolInstanz &s : etage.brandschutzSymbole) {
        // a kind this build does not know: named as unknown under its stored name, on every
        // plan that shows signs, as its neutral mark
        if (s.symbol == BrandschutzSymbol::unbekannt) {
            if (!unbekannte.contains(s.unbekannteArt)) {
                unbekannte.append(s.unbekannteArt);
                zeilen.append({elemente::anzeige(s),
                               QColor::fromRgba(plan::unbekanntGrau),
                               LegendenEintrag::Marke::quadrat,
                               {},
                               s.symbol,
                               {}});
            }
            continue;
        }
        const auto t = muster.match(elemente::anzeige(s.symbol));
        if (!t.hasMatch())
            continue;
        const QString code = t.captured(2);
        if (codes.contains(code) || (art == PlanArt::brandschutz && !code.startsWith(u'F')))
            continue;
        codes.append(code);
        zeilen.append({t.captured(1),
                       elemente::istRettungszeichen(s.symbol) ? zeichenGruen : zeichenRot,
                       LegendenEintrag::Marke::quadrat,
                       code,
                       s.symbol,
                       {}});
    }
    return zeilen;
}

int massstabFuer(const EtageModel &etage, const QSizeF &flaechePt)
{
    return massstabFuer(etage, QRectF(QPointF(0, 0), flaechePt), {});
}

int massstabFuer(const EtageModel &etage, const QRectF &box, const QList<QRectF> &frei)
{
    const auto g = planGrenzen(etage);
    if (!g)
        return 0;
    int passt = 0;
    for (int m : massstaebe) {
        const double s = ptJeEinheit(etage, m);
        const QSizeF gross = g->size() * s;
        if (gross.width() > box.width() || gross.height() > box.height())
            continue;
        if (passt == 0)
            passt = m;
        if (raeumeFrei(gross, box, frei))
            return m;
    }
    return frei.isEmpty() ? passt : 0;
}

std::optional<plandaten::PlanMassstab> gezeichneterMassstab(const PlotSeite &seite)
{
    const auto g = planGrenzen(seite.etage);
    if (!g)
        return std::nullopt;
    // the blocks as they stand with this scale's stamp and bar
    const BlattAufteilung a = aufteilungVon(seite, seite.plan.massstab());
    const double s = ptJeEinheit(seite.etage, plandaten::nenner(seite.plan.massstab()));
    if (raeumeFrei(g->size() * s, a.planBox, a.ueberPlan()))
        return seite.plan.massstab();
    return std::nullopt;
}

std::optional<Abbildung> blattAbbildung(const QSizeF &seitePt, const PlotSeite &seite)
{
    const auto massstab = gezeichneterMassstab(seite);
    const BlattAufteilung a =
        blattAufteilung(seitePt, seite.plan, plotLegende(seite.art, seite.etage), massstab);
    double s = massstab ? ptJeEinheit(seite.etage, plandaten::nenner(*massstab)) : 0;
    QRectF ziel = a.planBox;
    if (const auto g = planGrenzen(seite.etage)) {
        // the rooms where no block covers them: at scale the margin may lie under a block,
        // fitted the whole plan stays clear
        ziel = a.freiFuer(s > 0 ? g->size() * s / 1.1 : g->size());
        if (s <= 0)
            s = std::min(ziel.width() / g->width(), ziel.height() / g->height());
        else
            ziel = inDieBox(ziel, g->size() * s, a.planBox);
    }
    auto abb = abbildungIn(seite.etage, ziel, s);
    if (abb)
        abb->mitBand = platzUnterPlan(*abb, a);
    return abb;
}

void maleBlatt(QPainter &m, const QSizeF &seitePt, const PlotSeite &seite)
{
    const auto massstab = gezeichneterMassstab(seite);
    const auto renderer = rendererFuer(seite.art);
    const QList<LegendenEintrag> legende = plotLegende(seite.art, seite.etage);
    const BlattAufteilung a = blattAufteilung(seitePt, seite.plan, legende, massstab);
    m.save();
    m.setClipRect(a.flaeche);
    if (const auto abb = blattAbbildung(seitePt, seite)) {
        m.save();
        // the plan's own scale bar stands in its margin and its label a little below it: a
        // plan as tall as the box keeps the label in the foot, where no block stands over it
        m.setClipRect(a.planBox.adjusted(0, 0, 0, 8 * ptProMm), Qt::IntersectClip);
        renderer->male(m, *abb, seite.etage);
        m.restore();
    }
    // in the order they cover one another: title block, stamp, north arrow, legend
    malePlankopf(m, a.plankopf, seite.plan, massstab);
    maleStempel(m, a.stempel, massstab);
    maleNordpfeil(m, a.nordpfeil, seite.etage.nordwinkelGrad);
    if (a.legende)
        maleLegendenBlock(m, *a.legende, legende);
    m.restore();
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
    schreiber.setTitle(u"Plan-Verzeichnis – "_s + angaben.projekt);
    schreiber.setCreator(u"Quorvane"_s);
    schreiber.setResolution(72);
    schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
    schreiber.setPageSize(QPageSize(QPageSize::A4));
    schreiber.setPageOrientation(QPageLayout::Portrait);
    const QList<plandaten::PlanMetadaten> plaene = verzeichnisPlaene(seiten);
    const QStringList massstaebe = verzeichnisMassstaebe(seiten);
    const QList<qsizetype> anfaenge = angaben.mitVerzeichnis
        ? verzeichnisSeitenAnfaenge(plaene, angaben.projekt, massstaebe)
        : QList<qsizetype> {};
    const int verzeichnis = int(anfaenge.size());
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
    for (int v = 0; v < verzeichnis; ++v) {
        if (v > 0 && !schreiber.newPage()) {
            m.end();
            return Ergebnis<QByteArray>::fehlgeschlagen(u"Neue PDF-Seite fehlgeschlagen"_s);
        }
        maleVerzeichnisSeite(m, plaene, angaben.projekt, anfaenge, v, massstaebe);
        seitenZahl(m, verzeichnisSeitePt(), angaben, v);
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
        maleBlatt(m, seitePt(p), seiten[i]);
        seitenZahl(m, seitePt(p), angaben, verzeichnis + int(i));
    }
    m.end();
    Ergebnis<QByteArray> e;
    e.wert = daten;
    return e;
}

} // namespace planblatt
