#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/bericht/PdfLesen.h"
#include "logik/planblatt/Fluchtplan.h"
#include "logik/planblatt/PlanRenderer.h"
#include "logik/planblatt/PlanZeichnen.h"
#include "logik/planblatt/PlotBlatt.h"
#include "logik/planblatt/Skizzenblatt.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/projekt/ProjektModel.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace planblatttest {

constexpr double einheiten = 50;

RaumModel rechteck(const QString &name, double x, double y, double breiteM, double tiefeM)
{
    RaumModel r;
    r.id = name;
    r.bezeichnung = name;
    r.polygon = {QPointF(x, y) * einheiten,
                 QPointF(x + breiteM, y) * einheiten,
                 QPointF(x + breiteM, y + tiefeM) * einheiten,
                 QPointF(x, y + tiefeM) * einheiten};
    return r;
}

EtageModel etageMit(const QString &name, QList<RaumModel> raeume)
{
    EtageModel e;
    e.id = name;
    e.bezeichnung = name;
    e.raeume = std::move(raeume);
    return e;
}

void planBehalte(const QByteArray &pdf, const QString &name)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QFile f(QDir(ordner).filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(pdf);
}

RettungswegModel weg(QPointF a, QPointF b)
{
    RettungswegModel w;
    w.id = u"w"_s;
    w.bezeichnung = u"Weg"_s;
    RettungswegAst ast;
    ast.punkte = {a * einheiten, b * einheiten};
    w.aeste = {ast};
    return w;
}

} // namespace planblatttest

using namespace planblatttest;

// The raster fits the floor's longer side and never leaves 2400 × 3000 px, whatever its shape.
TEST(PlanRaster, GroesseBleibtBegrenzt)
{
    const struct
    {
        QString fall;
        double breiteM;
        double tiefeM;
        QSize erwartet;
    } faelle[] = {
        {u"Büro 10 × 5 m"_s, 10, 5, QSize(2400, 1280)},
        {u"Halle 200 × 100 m"_s, 200, 100, QSize(2400, 1280)},
        {u"Flur 2 × 100 m"_s, 2, 100, QSize(59, 3000)},
        {u"Flur 100 × 2 m"_s, 100, 2, QSize(2400, 128)},
        {u"Quadrat 1 × 1 m"_s, 1, 1, QSize(2400, 2480)},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall.toStdString());
        const EtageModel e = etageMit(u"EG"_s, {rechteck(u"R"_s, 0, 0, f.breiteM, f.tiefeM)});
        const auto a = planblatt::rasterAbbildung(e);
        ASSERT_TRUE(a);
        EXPECT_LE(a->groesse.width(), 2400);
        EXPECT_LE(a->groesse.height(), 3000);
        EXPECT_NEAR(a->groesse.width(), f.erwartet.width(), 1);
        EXPECT_NEAR(a->groesse.height(), f.erwartet.height(), 1);
        const QImage bild = planblatt::rendererFuer(planblatt::PlanArt::beleuchtung)->alsBild(e);
        EXPECT_EQ(bild.size(), a->groesse);
    }
    // no outline of three points, or none wider than a drawing unit: no plan
    RaumModel linie = rechteck(u"L"_s, 0, 0, 4, 3);
    linie.polygon.resize(2);
    EXPECT_FALSE(planblatt::rasterAbbildung(etageMit(u"EG"_s, {linie})));
    EXPECT_FALSE(planblatt::rasterAbbildung(etageMit(u"EG"_s, {rechteck(u"R"_s, 0, 0, 0.01, 3)})));
    EXPECT_TRUE(planblatt::rendererFuer(planblatt::PlanArt::notleuchten)
                    ->alsBild(etageMit(u"EG"_s, {}))
                    .isNull());
}

// Every plan kind paints the same floor through one mapping: a luminaire lands where the
// mapping puts it, in its kind's colour.
TEST(PlanRaster, JedeArtMaltUeberDieEineAbbildung)
{
    EtageModel e = etageMit(u"EG"_s, {rechteck(u"Büro"_s, 0, 0, 10, 5)});
    LeuchtenInstanz allgemein;
    allgemein.leuchtenId = u"t"_s;
    allgemein.position = QPointF(2, 2);
    LeuchtenInstanz not_;
    not_.leuchtenId = u"n"_s;
    not_.position = QPointF(8, 3);
    not_.kontext = LeuchtenKontext::notbeleuchtung;
    e.raeume[0].leuchten = {allgemein, not_};
    const auto a = planblatt::rasterAbbildung(e);
    ASSERT_TRUE(a);
    const QPoint p = a->ausMetern(QPointF(2, 2)).toPoint();
    const QImage licht = planblatt::rendererFuer(planblatt::PlanArt::beleuchtung)->alsBild(e);
    EXPECT_EQ(licht.pixelColor(p), planblatt::orange);
    const QImage notlicht = planblatt::rendererFuer(planblatt::PlanArt::notleuchten)->alsBild(e);
    EXPECT_NE(notlicht.pixelColor(p), planblatt::orange) << "nur Notleuchten";
    // right of the "N" inside the 14 px disc
    const QPoint n = a->ausMetern(QPointF(8, 3)).toPoint() + QPoint(11, 0);
    EXPECT_EQ(notlicht.pixelColor(n), planblatt::gruen);
    for (auto art : {planblatt::PlanArt::elektro,
                     planblatt::PlanArt::sensor,
                     planblatt::PlanArt::fluchtRettung,
                     planblatt::PlanArt::brandschutz})
        EXPECT_EQ(planblatt::rendererFuer(art)->alsBild(e).size(), a->groesse);
}

// A room's name keeps off what the plan marks in its middle: the fire extinguisher at the
// centre of "Empfang" on the escape and fire-protection plans, a luminaire disc on the
// electrical plan and an emergency luminaire on its plan keep their colour under the label
// spot, and the name is still painted (dark text somewhere in the room).
TEST(PlanRaster, NamenLiegenNichtUeberSymbolen)
{
    EtageModel e = etageMit(u"EG"_s, {rechteck(u"Empfang"_s, 0, 0, 5, 4)});
    e.brandschutzSymbole = {
        BrandschutzSymbolInstanz::neu(QPointF(2.5, 2), BrandschutzSymbol::feuerloescher)};
    LeuchtenInstanz leuchte;
    leuchte.leuchtenId = u"t"_s;
    leuchte.position = QPointF(2.5, 2);
    LeuchtenInstanz not_ = leuchte;
    not_.kontext = LeuchtenKontext::notbeleuchtung;
    const auto a = planblatt::rasterAbbildung(e);
    ASSERT_TRUE(a);
    const QPoint mitte = a->ausMetern(QPointF(2.5, 2)).toPoint();
    // the name's dark letters within a box of the floor (signs and discs hold none)
    const auto dunkel = [](const QImage &bild, const QRect &box) {
        int n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                n += bild.pixelColor(x, y).lightness() < 80;
        return n;
    };
    const QRect raum =
        QRect(a->ausMetern(QPointF(0, 0)).toPoint(), a->ausMetern(QPointF(5, 4)).toPoint())
            .adjusted(3, 3, -3, -3);
    const auto dunkleSchrift = [&](const QImage &bild) { return dunkel(bild, raum); };
    for (const auto art : {planblatt::PlanArt::fluchtRettung, planblatt::PlanArt::brandschutz}) {
        SCOPED_TRACE(static_cast<int>(art));
        const QImage bild = planblatt::rendererFuer(art)->alsBild(e);
        // the sign as it is drawn: 0.4 m, at least 2.4 symbol radii
        const int halb =
            int(std::max(1.2 * std::clamp(a->proMeter() * 0.2, 3.0, 14.0), 0.2 * a->proMeter()));
        EXPECT_EQ(dunkel(bild, QRect(mitte - QPoint(halb, halb), mitte + QPoint(halb, halb))), 0);
        EXPECT_GT(dunkleSchrift(bild), 20);
    }
    e.brandschutzSymbole.clear();
    e.raeume[0].leuchten = {leuchte};
    const QImage elektro = planblatt::rendererFuer(planblatt::PlanArt::elektro)->alsBild(e);
    EXPECT_EQ(elektro.pixelColor(mitte), planblatt::orange);
    EXPECT_GT(dunkleSchrift(elektro), 20);
    e.raeume[0].leuchten = {not_};
    const QImage notlicht = planblatt::rendererFuer(planblatt::PlanArt::notleuchten)->alsBild(e);
    // right of the "N" inside the disc
    EXPECT_EQ(notlicht.pixelColor(mitte + QPoint(11, 0)), planblatt::gruen);
}

// Two kinds that print the same sign code keep a legend row each.
TEST(PlanLegende, JeArtEineZeileAuchBeiGleichemCode)
{
    EtageModel e = etageMit(u"EG"_s, {rechteck(u"Flur"_s, 0, 0, 20, 3)});
    e.rettungswege = {weg(QPointF(1, 1.5), QPointF(19, 1.5))};
    e.brandschutzSymbole = {
        BrandschutzSymbolInstanz::neu(QPointF(2, 1), BrandschutzSymbol::krankentrage),
        BrandschutzSymbolInstanz::neu(QPointF(4, 1), BrandschutzSymbol::rettungswegPfeilOben),
        BrandschutzSymbolInstanz::neu(QPointF(5, 1), BrandschutzSymbol::feuerloescher),
        BrandschutzSymbolInstanz::neu(QPointF(6, 1), BrandschutzSymbol::feuerloescher),
        BrandschutzSymbolInstanz::neu(QPointF(7, 1), BrandschutzSymbol::notausgangLinks),
    };
    const auto zeilen = planblatt::rendererFuer(planblatt::PlanArt::fluchtRettung)->legende(e);
    // the route's line, then one row per kind sorted by code, a kind seen twice listed once
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[0].text, u"Flucht-/Rettungsweg"_s);
    EXPECT_EQ(zeilen[0].marke, planblatt::LegendenEintrag::Marke::linie);
    for (BrandschutzSymbol art : {BrandschutzSymbol::krankentrage,
                                  BrandschutzSymbol::rettungswegPfeilOben,
                                  BrandschutzSymbol::feuerloescher,
                                  BrandschutzSymbol::notausgangLinks}) {
        const QString label = elemente::anzeige(art);
        const auto gleich = std::count_if(zeilen.begin(), zeilen.end(), [&](const auto &z) {
            // a bare arrow has no registration number: its line is its name alone
            return z.code.isEmpty()
                ? z.text == label
                : label.startsWith(z.text) && label.endsWith(u"("_s + z.code + u")"_s);
        });
        EXPECT_EQ(gleich, 1) << label.toStdString();
    }
    for (qsizetype i = 2; i < zeilen.size(); ++i)
        EXPECT_LE(zeilen[i - 1].code, zeilen[i].code);
    EXPECT_EQ(zeilen.back().farbe, planblatt::rot);
}

// A sign of a kind this build does not know (a newer build's) is drawn as a neutral grey mark
// on every plan and named in the legend as unknown under its stored name: never as the escape
// route sign the reader used to fall back on, which on an escape plan would be a wrong sign.
TEST(PlanLegende, UnbekannteArtNeutralUndBenannt)
{
    EtageModel e = etageMit(u"EG"_s, {rechteck(u"Flur"_s, 0, 0, 20, 6)});
    e.rettungswege = {weg(QPointF(8, 1), QPointF(18, 1))};
    e.brandschutzSymbole = {json::lese<BrandschutzSymbolInstanz>(
        json::lies(R"({"symbol":"e099Neu","positionM":{"x":3,"y":4},"groesseM":1.0})"))};
    const QString name = u"Unbekanntes Zeichen „e099Neu“"_s;
    for (const auto art : {planblatt::PlanArt::fluchtRettung, planblatt::PlanArt::brandschutz}) {
        SCOPED_TRACE(int(art));
        const auto plan = planblatt::rendererFuer(art);
        const auto zeilen = plan->legende(e);
        const auto unbekannt = std::find_if(
            zeilen.begin(), zeilen.end(), [&](const auto &z) { return z.text == name; });
        ASSERT_NE(unbekannt, zeilen.end());
        EXPECT_EQ(unbekannt->zeichen, BrandschutzSymbol::unbekannt);
        EXPECT_TRUE(unbekannt->code.isEmpty());
        EXPECT_NE(unbekannt->farbe, planblatt::gruen);
        EXPECT_NE(unbekannt->farbe, planblatt::rot);
        EXPECT_TRUE(std::none_of(zeilen.begin(), zeilen.end(), [](const auto &z) {
            return z.zeichen == BrandschutzSymbol::notausgangRechts || z.code == u"E002"_s;
        }));
        const auto plot = planblatt::plotLegende(art, e);
        EXPECT_EQ(std::count_if(plot.begin(),
                                plot.end(),
                                [&](const auto &z) {
                                    return z.text == name
                                        && z.zeichen == BrandschutzSymbol::unbekannt;
                                }),
                  1);

        // over the sign: the grey mark, nothing of the green escape sign
        const auto a = planblatt::rasterAbbildung(e);
        ASSERT_TRUE(a);
        const QImage bild = plan->alsBild(e);
        const double seite = a->proMeter();
        const QPointF mitte = a->ausMetern(QPointF(3, 4));
        int grau = 0;
        int gruen = 0;
        int flaeche = 0;
        for (int y = int(mitte.y() - seite / 2) + 3; y < int(mitte.y() + seite / 2) - 3; ++y)
            for (int x = int(mitte.x() - seite / 2) + 3; x < int(mitte.x() + seite / 2) - 3; ++x) {
                const QColor p = bild.pixelColor(x, y);
                ++flaeche;
                grau += std::abs(p.red() - 0x8C) + std::abs(p.green() - 0x8C)
                        + std::abs(p.blue() - 0x8C)
                    < 30;
                gruen += p.green() > p.red() + 40;
            }
        EXPECT_GT(grau, flaeche / 2);
        EXPECT_EQ(gruen, 0);
    }
}

// The escape plan draws each sign as its ISO 7010 artwork, the program's SVG, not a coloured
// square: the plan's pixels over the sign match the SVG rendered on its own, and the legend row
// carries the same sign. A floor's legend lists only what the floor holds. The route's arrow
// points along the route, towards its end.
TEST(PlanLegende, PiktogrammeWieIhreSvgUndNurWasDaIst)
{
    EtageModel e = etageMit(u"EG"_s, {rechteck(u"Flur"_s, 0, 0, 20, 6)});
    BrandschutzSymbolInstanz loescher =
        BrandschutzSymbolInstanz::neu(QPointF(3, 4), BrandschutzSymbol::feuerloescher);
    loescher.groesseM = 1.0;
    e.brandschutzSymbole = {loescher};
    e.rettungswege = {weg(QPointF(8, 1), QPointF(18, 1))};
    const auto plan = planblatt::rendererFuer(planblatt::PlanArt::fluchtRettung);
    const auto a = planblatt::rasterAbbildung(e);
    ASSERT_TRUE(a);
    const QImage bild = plan->alsBild(e);
    const double seite = a->proMeter();
    const QPointF mitte = a->ausMetern(QPointF(3, 4));
    const QRect feld(QPoint(int(mitte.x() - seite / 2) + 2, int(mitte.y() - seite / 2) + 2),
                     QSize(int(seite) - 4, int(seite) - 4));
    // the artwork from the resource file itself, not through the plan code
    QFile svgDatei(u":/assets/symbole/brandschutz/f001_feuerloescher.svg"_s);
    ASSERT_TRUE(svgDatei.open(QIODevice::ReadOnly));
    QSvgRenderer svg(svgDatei.readAll());
    ASSERT_TRUE(svg.isValid());
    QImage vorlage(bild.size(), QImage::Format_RGB32);
    vorlage.fill(Qt::white);
    {
        QPainter m(&vorlage);
        m.setRenderHint(QPainter::Antialiasing);
        const QSizeF g = svg.viewBoxF().size().scaled(seite, seite, Qt::KeepAspectRatio);
        svg.render(&m, QRectF(mitte - QPointF(g.width(), g.height()) / 2, g));
    }
    int abweichend = 0;
    int rot = 0;
    for (int y = feld.top(); y <= feld.bottom(); ++y)
        for (int x = feld.left(); x <= feld.right(); ++x) {
            const QColor p = bild.pixelColor(x, y);
            const QColor v = vorlage.pixelColor(x, y);
            if (std::abs(p.red() - v.red()) + std::abs(p.green() - v.green())
                    + std::abs(p.blue() - v.blue())
                > 60)
                ++abweichend;
            if (v.red() > 150 && v.green() < 80)
                ++rot;
        }
    const int flaeche = feld.width() * feld.height();
    EXPECT_GT(rot, flaeche / 10) << "the extinguisher sign is red";
    EXPECT_LT(abweichend, flaeche / 50) << "plan and SVG differ in " << abweichend << " px";

    const auto zeilen = plan->legende(e);
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[1].zeichen, BrandschutzSymbol::feuerloescher);
    EXPECT_TRUE(planblatt::rendererFuer(planblatt::PlanArt::sensor)->legende(e).isEmpty())
        << "a floor without sensors lists none";
    EXPECT_TRUE(planblatt::rendererFuer(planblatt::PlanArt::beleuchtung)->legende(e).isEmpty());

    // the head at the route's end reaches past the line's own width just before (18, 1)
    const QPointF ende = a->ausMetern(QPointF(18, 1));
    const double breite = std::max(2.0, a->proMeter() * 0.15);
    const double kopf = std::max(7.0, breite * 2.5);
    ASSERT_GT(kopf * 0.4, breite / 2 + 2);
    EXPECT_EQ(bild.pixelColor((ende - QPointF(kopf * 0.8, kopf * 0.4)).toPoint()),
              planblatt::gruen);
    // and nothing of it stands behind the route's start
    const QPointF anfang = a->ausMetern(QPointF(8, 1));
    EXPECT_NE(bild.pixelColor((anfang - QPointF(kopf * 0.8, kopf * 0.4)).toPoint()),
              planblatt::gruen);
}

// The sketch sheet decodes to 1600 × 1200 pixels, every one opaque white.
TEST(Skizzenblatt, WeissUndVollstaendig)
{
    const auto png = planblatt::leeresSkizzenblattPng();
    ASSERT_TRUE(png);
    ASSERT_TRUE(png->startsWith("\x89PNG"));
    const QImage bild = QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(bild.size(), QSize(1600, 1200));
    for (int y = 0; y < bild.height(); ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            ASSERT_EQ(zeile[x], 0xFFFFFFFFu) << x << "," << y;
    }
}

TEST(PlotBlatt, FormateUndMassstab)
{
    EXPECT_EQ(planblatt::formatAus(u"A1"_s), plandaten::NormPapierformat::a1);
    EXPECT_EQ(planblatt::formatAus(u"a0"_s), plandaten::NormPapierformat::a0);
    EXPECT_EQ(planblatt::formatAus(u"Letter"_s), plandaten::NormPapierformat::a3);
    EXPECT_NEAR(
        plandaten::hochkantMm(plandaten::NormPapierformat::a3).transposed().width(), 420, 0.5);
    EXPECT_NEAR(
        plandaten::hochkantMm(plandaten::NormPapierformat::a3).transposed().height(), 297, 0.5);
    EXPECT_NEAR(plandaten::hochkantMm(plandaten::NormPapierformat::a0).height(), 1189, 0.5);
    // 10 m at 1:100 are 100 mm = 283.5 pt
    const EtageModel e = etageMit(u"EG"_s, {rechteck(u"R"_s, 0, 0, 10, 5)});
    EXPECT_EQ(planblatt::massstabFuer(e, QSizeF(320, 200)), 100);
    EXPECT_EQ(planblatt::massstabFuer(e, QSizeF(200, 200)), 200);
    EXPECT_EQ(planblatt::massstabFuer(e, QSizeF(1, 1)), 0);
}

// A plot set of A3 to A0 sheets: numbered through the project, every sheet in the directory,
// fonts embedded, the file sound.
TEST(PlotBlatt, PlotsatzMitVerzeichnis)
{
    GebaeudeModel haus;
    haus.id = u"h"_s;
    haus.bezeichnung = u"Haus A"_s;
    haus.etagen = {etageMit(u"EG"_s, {rechteck(u"Foyer"_s, 0, 0, 30, 12)}),
                   etageMit(u"1. OG"_s, {rechteck(u"Büro"_s, 0, 0, 30, 12)}),
                   etageMit(u"Dach"_s, {})};
    haus.etagen[1].etageNummer = 1;
    haus.etagen[2].etageNummer = 2;
    GrundstueckModel gs;
    gs.gebaeude = {haus};
    ProjektModel p;
    p.grundstuecke = {gs};
    p.name = u"Rathaus"_s;
    p.kundenname = u"Stadt Musterhausen"_s;
    p.strasse = u"Marktplatz 1"_s;
    p.plz = u"12345"_s;
    p.ort = u"Musterhausen"_s;
    QList<planblatt::PlotSeite> seiten =
        planblatt::plotSeiten(p,
                              {planblatt::PlanArt::beleuchtung, planblatt::PlanArt::elektro},
                              plandaten::NormPapierformat::a3,
                              u"Elektro Muster"_s,
                              QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
    ASSERT_EQ(seiten.size(), 4);
    EXPECT_EQ(seiten[0].plan.planNr(), u"P-EG-001"_s);
    EXPECT_EQ(seiten[1].plan.planNr(), u"P-EG-002"_s);
    EXPECT_EQ(seiten[2].plan.planNr(), u"P-1OG-003"_s);
    EXPECT_EQ(seiten[3].plan.planNr(), u"P-1OG-004"_s);
    EXPECT_EQ(seiten[0].plan.titel(), u"EG — Beleuchtungsplan"_s);
    EXPECT_EQ(seiten[3].plan.titel(), u"1. OG — Elektroinstallationsplan"_s);
    EXPECT_EQ(seiten[3].plan.art(), plandaten::PlanArt::elektroplan);
    EXPECT_EQ(seiten[3].plan.etageId(), u"1. OG"_s);
    EXPECT_EQ(seiten[3].plan.gebaeudeId(), u"h"_s);
    // the same sheets on larger paper, each with the scale its floor fits there
    const auto auf = [&](plandaten::NormPapierformat f, qsizetype i) {
        return planblatt::plotSeiten(p,
                                     {planblatt::PlanArt::beleuchtung, planblatt::PlanArt::elektro},
                                     f,
                                     u"Elektro Muster"_s,
                                     QDateTime(QDate(2025, 3, 7), QTime(10, 0)))
            .at(i);
    };
    seiten[1] = auf(plandaten::NormPapierformat::a2, 1);
    seiten[2] = auf(plandaten::NormPapierformat::a1, 2);
    seiten[3] = auf(plandaten::NormPapierformat::a0, 3);
    EXPECT_EQ(seiten[3].plan.massstab(), plandaten::PlanMassstab::m_1_50);
    const planblatt::PlotAngaben angaben {u"Rathaus"_s};
    const auto pdf = planblatt::plotPdf(seiten, angaben);
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    planBehalte(*pdf.wert, u"plotsatz.pdf"_s);
    if (const auto c = pdflesen::qpdfCheck(*pdf.wert)) {
        EXPECT_EQ(*c, 0);
    }
    if (const auto schriften = pdflesen::schriften(*pdf.wert)) {
        ASSERT_FALSE(schriften->isEmpty());
        for (const QString &z : *schriften)
            EXPECT_TRUE(
                z.contains(QRegularExpression(u"\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+"_s)))
                << z.toStdString();
    }
    const auto text = pdflesen::seiten(*pdf.wert);
    if (!text)
        GTEST_SKIP() << "pdftotext fehlt";
    ASSERT_EQ(text->size(), 5);
    EXPECT_TRUE(text->at(0).contains(u"Plan-Verzeichnis"_s));
    // each directory row: the scale the sheet is drawn at, size with orientation, the index of
    // a sheet without revisions and its first issue
    const auto verzeichnisZeile = [&](const QString &nr) {
        for (const QString &z : text->at(0).split(u'\n'))
            if (z.contains(nr))
                return z.simplified();
        return QString();
    };
    EXPECT_TRUE(verzeichnisZeile(u"P-EG-001"_s).contains(u"1:100 A3q — 07.03.2025"_s))
        << verzeichnisZeile(u"P-EG-001"_s).toStdString();
    EXPECT_TRUE(verzeichnisZeile(u"P-1OG-004"_s).contains(u"1:50 A0q — 07.03.2025"_s))
        << verzeichnisZeile(u"P-1OG-004"_s).toStdString();
    for (qsizetype i = 0; i < seiten.size(); ++i) {
        const QString nr = seiten[i].plan.planNr();
        SCOPED_TRACE(nr.toStdString());
        EXPECT_TRUE(text->at(0).contains(nr));
        EXPECT_TRUE(text->at(i + 1).contains(nr));
        // the title block: client, scheme, address, planner and the sheet's size with its
        // orientation; no revision, so no revision block
        const QString kopf = text->at(i + 1).simplified();
        for (const QString &feld : {u"Bauherr"_s,
                                    u"Stadt Musterhausen"_s,
                                    u"Marktplatz 1, 12345 Musterhausen"_s,
                                    u"Elektro Muster"_s,
                                    plandaten::bezeichnung(seiten[i].plan.papierformat()) + u" q"_s,
                                    u"Index"_s,
                                    u"—"_s,
                                    u"07.03.2025"_s})
            EXPECT_TRUE(kopf.contains(feld)) << feld.toStdString() << "\n" << kopf.toStdString();
        EXPECT_FALSE(kopf.contains(u"Revisionen"_s));
        EXPECT_EQ(kopf.contains(u"Legende"_s),
                  !planblatt::rendererFuer(seiten[i].art)->legende(seiten[i].etage).isEmpty());
    }
    // 30 m take 1:100 on an A3 sheet clear of its corner blocks; an A0 sheet takes them at
    // 1:50; the scale stamp says the same
    EXPECT_TRUE(text->at(1).simplified().contains(u"Maßstab 1:100"_s));
    EXPECT_TRUE(text->at(4).simplified().contains(u"Maßstab 1:50"_s));
    const auto info =
        pdflesen::lauf(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"5"_s}, {}, *pdf.wert);
    if (info) {
        // A0 landscape: 3370 × 2384 pt
        EXPECT_TRUE(info->text.contains(QRegularExpression(u"Page\\s+5 size:\\s+3370 x 2384"_s)))
            << info->text.toStdString();
    }
}

// Sheet numbers take the floor's code from its number, titles its name or "Etage n"; a floor
// without drawn rooms takes no number. The title block's address leaves out what is not given.
TEST(PlotBlatt, NummernTitelUndKopfAusDemProjekt)
{
    GebaeudeModel haus;
    haus.id = u"h"_s;
    haus.etagen = {etageMit(u"Erdgeschoss"_s, {rechteck(u"R"_s, 0, 0, 8, 6)}),
                   etageMit(u"Leer"_s, {}),
                   etageMit(QString(), {rechteck(u"R"_s, 0, 0, 8, 6)}),
                   etageMit(u"Keller"_s, {rechteck(u"R"_s, 0, 0, 8, 6)})};
    haus.etagen[1].etageNummer = 1;
    haus.etagen[2].etageNummer = 1;
    haus.etagen[3].etageNummer = -1;
    GrundstueckModel gs;
    gs.gebaeude = {haus};
    ProjektModel p;
    p.grundstuecke = {gs};
    p.name = u"Halle"_s;
    p.plz = u"12345"_s;
    p.ort = u"Ort"_s;
    const auto seiten =
        planblatt::plotSeiten(p,
                              {planblatt::PlanArt::beleuchtung, planblatt::PlanArt::sensor},
                              planblatt::formatAus(u"A4"_s));
    ASSERT_EQ(seiten.size(), 6);
    const struct
    {
        const char16_t *nr, *titel;
    } erwartet[] = {{u"P-EG-001", u"Erdgeschoss — Beleuchtungsplan"},
                    {u"P-EG-002", u"Erdgeschoss — Sensorplan"},
                    {u"P-1OG-003", u"Etage 1 — Beleuchtungsplan"},
                    {u"P-1OG-004", u"Etage 1 — Sensorplan"},
                    {u"P-1UG-005", u"Keller — Beleuchtungsplan"},
                    {u"P-1UG-006", u"Keller — Sensorplan"}};
    for (qsizetype i = 0; i < seiten.size(); ++i) {
        const plandaten::PlanMetadaten &m = seiten[i].plan;
        EXPECT_EQ(m.planNr(), QString::fromUtf16(erwartet[i].nr));
        EXPECT_EQ(m.titel(), QString::fromUtf16(erwartet[i].titel));
        EXPECT_EQ(m.papierformat(), plandaten::NormPapierformat::a4);
        EXPECT_EQ(m.orientierung(), plandaten::PapierOrientierung::quer);
        EXPECT_EQ(m.aktuellerIndex(), u"—"_s);
        EXPECT_EQ(m.plankopf().adresse, u"12345 Ort"_s);
        EXPECT_EQ(m.plankopf().bauvorhaben, u"Halle"_s);
        EXPECT_TRUE(m.plankopf().bauherr.isEmpty());
        // a sheet's record is one the archive could keep
        EXPECT_EQ(plandaten::PlanMetadaten::fromJson(m.toJson()), m);
    }
    EXPECT_EQ(seiten[1].plan.art(), plandaten::PlanArt::sensorplan);
}

// 120 sheets: the directory runs over as many A4 pages as its rows take and lists every sheet
// once, none closed by a count; unticked it is left out and the first sheet is page 1. "A4"
// gives A4 sheets, not A3 ones.
TEST(PlotBlatt, LangesVerzeichnisUndA4OhneVerzeichnis)
{
    EXPECT_EQ(planblatt::formatAus(u"A4"_s), plandaten::NormPapierformat::a4);
    EXPECT_NEAR(
        plandaten::hochkantMm(plandaten::NormPapierformat::a4).transposed().width(), 297, 0.5);
    GebaeudeModel haus;
    haus.id = u"h"_s;
    haus.bezeichnung = u"Haus A"_s;
    for (int i = 0; i < 20; ++i)
        haus.etagen.append(etageMit(u"E%1"_s.arg(i), {rechteck(u"R"_s, 0, 0, 8, 6)}));
    GrundstueckModel gs;
    gs.gebaeude = {haus};
    ProjektModel p;
    p.grundstuecke = {gs};
    const QList<planblatt::PlanArt> sechs {planblatt::PlanArt::beleuchtung,
                                           planblatt::PlanArt::elektro,
                                           planblatt::PlanArt::sensor,
                                           planblatt::PlanArt::fluchtRettung,
                                           planblatt::PlanArt::brandschutz,
                                           planblatt::PlanArt::notleuchten};
    const auto seiten = planblatt::plotSeiten(p, sechs, plandaten::NormPapierformat::a4);
    ASSERT_EQ(seiten.size(), 120);
    const auto pdf = planblatt::plotPdf(seiten, {u"Turm"_s});
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    const auto text = pdflesen::seiten(*pdf.wert);
    if (!text)
        GTEST_SKIP() << "pdftotext fehlt";
    // the pages the report's contents counts are the pages written
    const int v = planblatt::verzeichnisSeiten(seiten, u"Turm"_s);
    EXPECT_GE(v, 3);
    ASSERT_EQ(text->size(), v + 120);
    QString verzeichnis;
    for (int i = 0; i < v; ++i)
        verzeichnis += text->at(i);
    EXPECT_FALSE(verzeichnis.contains(u"weitere Pläne"_s));
    EXPECT_TRUE(text->at(1).contains(u"Plan-Verzeichnis (Fortsetzung)"_s));
    for (const planblatt::PlotSeite &s : seiten)
        EXPECT_EQ(verzeichnis.count(s.plan.planNr()), 1) << s.plan.planNr().toStdString();
    EXPECT_TRUE(text->at(v).contains(seiten.first().plan.planNr()));
    if (const auto info =
            pdflesen::lauf(u"pdfinfo"_s,
                           {u"-f"_s, QString::number(v + 1), u"-l"_s, QString::number(v + 1)},
                           {},
                           *pdf.wert)) {
        // A4 landscape: 842 × 595 pt
        EXPECT_TRUE(info->text.contains(
            QRegularExpression(u"Page\\s+%1 size:\\s+(841.89|842) x 595"_s.arg(v + 1))))
            << info->text.toStdString();
    }

    planblatt::PlotAngaben ohne {u"Turm"_s};
    ohne.mitVerzeichnis = false;
    const auto zwei = planblatt::plotPdf(seiten.mid(0, 2), ohne);
    ASSERT_TRUE(zwei.ok());
    const auto nurBlaetter = pdflesen::seiten(*zwei.wert);
    ASSERT_TRUE(nurBlaetter);
    ASSERT_EQ(nurBlaetter->size(), 2);
    EXPECT_FALSE(nurBlaetter->at(0).contains(u"Plan-Verzeichnis"_s));
    EXPECT_TRUE(nurBlaetter->at(0).contains(u"P-EG-001"_s));
}

// Three floors in two buildings become R-01 to R-03; a floor with signs but no outline and
// one with fire walls alone make no page and take no number.
TEST(Fluchtplan, DreiEtagenNummeriert)
{
    const auto flur = [](const QString &name) {
        EtageModel e = etageMit(name, {rechteck(u"Flur "_s + name, 0, 0, 24, 4)});
        e.rettungswege = {weg(QPointF(1, 2), QPointF(23, 2))};
        e.brandschutzSymbole = {
            BrandschutzSymbolInstanz::neu(QPointF(3, 1), BrandschutzSymbol::feuerloescher),
            BrandschutzSymbolInstanz::neu(QPointF(23, 2), BrandschutzSymbol::notausgangLinks)};
        return e;
    };
    EtageModel ohneUmriss = etageMit(u"Keller"_s, {});
    ohneUmriss.brandschutzSymbole = {
        BrandschutzSymbolInstanz::neu(QPointF(1, 1), BrandschutzSymbol::feuerloescher)};
    EtageModel nurBrandwand = etageMit(u"Technik"_s, {rechteck(u"T"_s, 0, 0, 5, 5)});
    Brandwand wand;
    wand.punkteM = {QPointF(0, 0), QPointF(5, 0)};
    nurBrandwand.brandwaende = {wand};
    GebaeudeModel a;
    a.bezeichnung = u"Haus A"_s;
    a.etagen = {ohneUmriss, flur(u"EG"_s), nurBrandwand, flur(u"1. OG"_s)};
    GebaeudeModel b;
    b.bezeichnung = u"Haus B"_s;
    b.etagen = {flur(u"EG"_s)};
    GrundstueckModel gs;
    gs.gebaeude = {a, b};
    ProjektModel p;
    p.grundstuecke = {gs};

    EXPECT_EQ(planblatt::fluchtplanNummer(1), u"R-01"_s);
    EXPECT_EQ(planblatt::fluchtplanNummer(100), u"R-100"_s);
    EXPECT_FALSE(planblatt::fluchtplanPdf(ProjektModel {}, QDate(2025, 3, 7)));

    const auto pdf = planblatt::fluchtplanPdf(p, QDate(2025, 3, 7));
    ASSERT_TRUE(pdf);
    planBehalte(*pdf, u"fluchtplan.pdf"_s);
    if (const auto c = pdflesen::qpdfCheck(*pdf)) {
        EXPECT_EQ(*c, 0);
    }
    const auto text = pdflesen::seiten(*pdf);
    if (!text)
        GTEST_SKIP() << "pdftotext fehlt";
    ASSERT_EQ(text->size(), 3);
    const QStringList erwartet[] = {{u"R-01"_s, u"Haus A"_s, u"EG"_s},
                                    {u"R-02"_s, u"Haus A"_s, u"1. OG"_s},
                                    {u"R-03"_s, u"Haus B"_s, u"EG"_s}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (const QString &w : erwartet[i])
            EXPECT_TRUE(text->at(i).contains(w)) << text->at(i).toStdString();
        EXPECT_TRUE(text->at(i).contains(u"Plan %1 von 3"_s.arg(i + 1)));
        EXPECT_TRUE(text->at(i).contains(u"Flucht-/Rettungsweg"_s));
        EXPECT_TRUE(text->at(i).contains(u"Feuerlöscher"_s));
        EXPECT_TRUE(text->at(i).contains(u"VERHALTEN IM BRANDFALL"_s));
        // the longest rule wraps instead of losing its end
        EXPECT_TRUE(text->at(i).contains(u"Aufzüge!"_s));
        EXPECT_FALSE(text->at(i).contains(u"Keller"_s) || text->at(i).contains(u"Technik"_s));
        // A 24 m floor fitted into the plan box of an A3 sheet (420 mm wide, the plan about
        // two thirds of it): the footer names the fit's ratio beside the scale bar, somewhere
        // between 24 m / 420 mm and 24 m / 210 mm.
        EXPECT_FALSE(text->at(i).contains(u"nicht bemaßt"_s));
        static const QRegularExpression verhaeltnis(u"Maßstab ca\\. 1:(\\d+)"_s);
        const auto treffer = verhaeltnis.match(text->at(i));
        ASSERT_TRUE(treffer.hasMatch()) << text->at(i).toStdString();
        EXPECT_GT(treffer.captured(1).toInt(), 24000 / 420);
        EXPECT_LT(treffer.captured(1).toInt(), 24000 / 210);
    }
}

// The viewer's position: a blue mark that reads on the posted plan, a legend row only where
// the floor has one, and both in the escape-plan PDF.
TEST(Fluchtplan, StandortBlauMindestensSiebenMillimeterUndInDerLegende)
{
    // DIN ISO 23601:2020, size of the plan's elements: the position symbol is at least 7 mm
    // across; 7 mm at 72 pt per inch are 19,84 pt.
    EXPECT_NEAR(planblatt::standortMindestens, 19.84, 0.01);

    EtageModel e = etageMit(u"EG"_s, {rechteck(u"Halle"_s, 0, 0, 100, 20)});
    e.rettungswege = {weg(QPointF(1, 10), QPointF(99, 10))};
    const auto renderer = planblatt::rendererFuer(planblatt::PlanArt::fluchtRettung);
    const auto hatStandortZeile = [&](const EtageModel &etage) {
        return std::ranges::any_of(
            renderer->legende(etage),
            [](const planblatt::LegendenEintrag &z) { return z.text == u"Standort"_s; });
    };
    EXPECT_FALSE(hatStandortZeile(e));
    e.standortM = QPointF(30, 10);
    EXPECT_TRUE(hatStandortZeile(e));

    // an A3 plan box in points, one pixel a point: a 100 m hall leaves 0,8 m far under 7 mm
    QImage bild(820, 300, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const auto g = planblatt::planGrenzen(e);
    ASSERT_TRUE(g);
    const QRectF ziel(0, 0, bild.width(), bild.height());
    const double s = std::min(ziel.width() / g->width(), ziel.height() / g->height());
    const auto a = planblatt::abbildungIn(e, ziel, s);
    ASSERT_TRUE(a);
    ASSERT_LT(0.8 * a->proMeter(), planblatt::standortMindestens);
    {
        QPainter m(&bild);
        m.setRenderHint(QPainter::Antialiasing);
        renderer->male(m, *a, e);
    }
    const QPointF mitte = a->ausMetern(*e.standortM);
    const auto blau = [](QRgb p) { return qBlue(p) > 110 && qRed(p) < 60 && qGreen(p) < 120; };
    int links = bild.width();
    int rechts = -1;
    const int zeile = int(std::lround(mitte.y()));
    for (int x = 0; x < bild.width(); ++x)
        if (blau(bild.pixel(x, zeile))) {
            links = std::min(links, x);
            rechts = std::max(rechts, x);
        }
    ASSERT_GE(rechts, 0) << "kein blauer Standort";
    EXPECT_GE(rechts - links + 1, 20);
    EXPECT_LE(rechts - links + 1, 60);
    // the white centre stays on top of the route beneath it
    EXPECT_EQ(bild.pixel(mitte.toPoint()), qRgb(255, 255, 255));

    GebaeudeModel b;
    b.bezeichnung = u"Haus A"_s;
    b.etagen = {e};
    GrundstueckModel gs;
    gs.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {gs};
    const auto pdf = planblatt::fluchtplanPdf(p, QDate(2025, 3, 7));
    ASSERT_TRUE(pdf);
    planBehalte(*pdf, u"fluchtplan-standort.pdf"_s);
    const auto text = pdflesen::seiten(*pdf);
    if (!text)
        GTEST_SKIP() << "pdftotext fehlt";
    ASSERT_EQ(text->size(), 1);
    EXPECT_TRUE(text->at(0).contains(u"Standort"_s)) << text->at(0).toStdString();
}
