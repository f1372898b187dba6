#include "logik/plan/SchnittMaler.h"

#include "AufzeichnungsGeraet.h"
#include "logik/plan/SchnittProfile.h"
#include "models/elemente/MoebelInstanz.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

constexpr double schnittTestToleranz = 1e-9;

// A 4 × 3 m room seen from the south; the view maps drawing units to pixels one to one.
plan::SchnittEingabe schnittSuedRaum()
{
    plan::SchnittEingabe e;
    e.geometrie.richtung = schnitt::Richtung::sued;
    e.geometrie.raeume = {{u"r"_s, {{0, 0}, {200, 0}, {200, 150}, {0, 150}}}};
    e.geometrie.raumHoeheM = 2.8;
    return e;
}

// A window in the south room's cut edge, 1 m wide from 1 m along, sill at 0.9 m.
WandOeffnung schnittSuedFenster()
{
    WandOeffnung fenster;
    fenster.id = u"f"_s;
    fenster.typ = WandOeffnungsTyp::fenster;
    fenster.kanteIndex = 2;
    fenster.positionEntlangM = 1;
    fenster.breiteM = 1;
    fenster.bruestungshoeheM = 0.9;
    fenster.fensterhoeheM = 1.2;
    return fenster;
}

Aufzeichnung schnittGemalt(const plan::SchnittEingabe &e, plan::SchnittMaler *maler = nullptr)
{
    plan::SchnittMaler eigener;
    return zeichneAuf([&](QPainter &p) { (maler ? *maler : eigener).paint(p, e, {800, 600}); });
}

EtageModel schnittEtage(const QString &id, double hoeheM)
{
    EtageModel e;
    e.id = id;
    e.deckenhoehe = hoeheM;
    RaumModel r;
    r.id = id + u"r"_s;
    r.polygon = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
    e.raeume = {r};
    return e;
}

} // namespace

TEST(SchnittMaler, ModusNachListen)
{
    plan::SchnittEingabe e = schnittSuedRaum();
    plan::SchnittMaler maler;
    e.grundstueckGebaeude = QList<GebaeudeModel> {};
    (void)schnittGemalt(e, &maler);
    EXPECT_STREQ(maler.letzterModus(), "etage");
    e.geometrie.gebaeudeEtagen = QList<EtageModel> {schnittEtage(u"e"_s, 3)};
    (void)schnittGemalt(e, &maler);
    EXPECT_STREQ(maler.letzterModus(), "gebaeude");
    GebaeudeModel b;
    b.etagen = {schnittEtage(u"e"_s, 3)};
    e.grundstueckGebaeude = QList<GebaeudeModel> {b};
    (void)schnittGemalt(e, &maler);
    EXPECT_STREQ(maler.letzterModus(), "grundstueck");
}

TEST(SchnittMaler, FeinesRasterAb08)
{
    for (const double s : {0.8, 0.79}) {
        SCOPED_TRACE(s);
        plan::SchnittEingabe e = schnittSuedRaum();
        e.ansicht.scale = s;
        EXPECT_EQ(schnittGemalt(e).linienIn(0x08FFFFFF).isEmpty(), s < 0.8);
    }
}

TEST(SchnittMaler, HoehenAchseUnabhaengigVonDerEtage)
{
    plan::SchnittEingabe e = schnittSuedRaum();
    e.geometrie.raumHoeheM = 4.2;
    const auto a = schnittGemalt(e);
    const qsizetype i = a.texte.indexOf(u"3m"_s);
    ASSERT_GE(i, 0);
    // the baseline lies under the centre: the label's centre is on y = −150
    EXPECT_GT(a.textOrte[i].y(), -150);
    EXPECT_LT(a.textOrte[i].y(), -140);
}

TEST(SchnittMaler, LabelsGestaffelt)
{
    QList<QRectF> platziert;
    const QSizeF g(40, 10);
    const QRectF erster = plan::gestaffelt(platziert, g, {0, 0}, 2);
    const QRectF zweiter = plan::gestaffelt(platziert, g, {20, 0}, 2);
    EXPECT_EQ(zweiter.top(), erster.top() + 12);
    // a third overlapping both moves down until it is free of both
    const QRectF dritter = plan::gestaffelt(platziert, g, {10, 0}, 2);
    EXPECT_EQ(dritter.top(), erster.top() + 24);
    // touching is no overlap
    EXPECT_EQ(plan::gestaffelt(platziert, g, {60, 0}, 2).top(), erster.top());
}

TEST(SchnittMaler, OeffnungenImRaum)
{
    plan::SchnittEingabe e = schnittSuedRaum();
    const WandOeffnung fenster = schnittSuedFenster();
    WandOeffnung tuer = fenster;
    tuer.id = u"t"_s;
    tuer.typ = WandOeffnungsTyp::tuer;
    tuer.positionEntlangM = 3;
    tuer.tuerhoeheM = 2.0;
    WandOeffnung durchbruch = tuer;
    durchbruch.id = u"d"_s;
    durchbruch.typ = WandOeffnungsTyp::durchbruch;
    durchbruch.positionEntlangM = 2;
    e.geometrie.raumOeffnungen.insert(u"r"_s, {fenster, tuer, durchbruch});
    const auto a = schnittGemalt(e);
    const auto glas = a.pfadeIn(0xE600ACC1);
    ASSERT_EQ(glas.size(), 1);
    EXPECT_NEAR(glas.first().boundingRect().top(), -105, schnittTestToleranz);
    EXPECT_NEAR(glas.first().boundingRect().bottom(), -45, schnittTestToleranz);
    EXPECT_TRUE(a.texte.contains(u"0,90 m"_s));
    // the handle of a 2 m door at 1.05 m
    const auto griff = a.fuellungenIn(0xFFFFD54F);
    ASSERT_EQ(griff.size(), 1);
    EXPECT_NEAR(griff.first().boundingRect().center().y(), -52.5, schnittTestToleranz);
    // a breakthrough 2.8 m high is hatched from y = −140 in steps of 15: ten lines
    EXPECT_EQ(a.linienIn(0x80E74C3C).size(), 10);

    // the selected window has three grips, a selected door only the middle one
    e.auswahl = {{ElementArt::oeffnung, u"f"_s, u"r"_s}};
    EXPECT_EQ(schnittGemalt(e).fuellungenIn(0xFF2ECC71).size(), 2);
    e.auswahl = {{ElementArt::oeffnung, u"t"_s, u"r"_s}};
    EXPECT_TRUE(schnittGemalt(e).fuellungenIn(0xFF2ECC71).isEmpty());
}

TEST(SchnittMaler, DeckenLinieNurImEinzelgeschoss)
{
    plan::SchnittEingabe e = schnittSuedRaum();
    e.geometrie.raumHoeheM.reset();
    EXPECT_FALSE(schnittGemalt(e).texte.contains(u"2,80 m"_s));
    e.deckeWirdGezogen = true;
    const auto gezogen = schnittGemalt(e);
    EXPECT_TRUE(gezogen.texte.contains(u"2,80 m"_s));
    EXPECT_EQ(gezogen.linienIn(0xFF2ECC71).first(), QLineF(0, -140, 200, -140));
    // an empty building list still paints the floor, but without its ceiling line
    e.geometrie.gebaeudeEtagen = QList<EtageModel> {};
    EXPECT_FALSE(schnittGemalt(e).texte.contains(u"2,80 m"_s));
}

TEST(SchnittMaler, GeschosseGestapelt)
{
    plan::SchnittEingabe e = schnittSuedRaum();
    e.geometrie.gebaeudeEtagen =
        QList<EtageModel> {schnittEtage(u"a"_s, 3.0), schnittEtage(u"b"_s, 2.5)};
    const auto stapel = schnittGemalt(e).fuellungenIn(0x5900838F);
    ASSERT_EQ(stapel.size(), 2);
    EXPECT_EQ(stapel[0].boundingRect(), QRectF(QPointF(0, -150), QPointF(200, 0)));
    EXPECT_EQ(stapel[1].boundingRect(), QRectF(QPointF(0, -275), QPointF(200, -150)));
    // on a site, the building stands on its terrain offset
    GebaeudeModel b;
    b.id = u"b"_s;
    b.gelaendeversatzM = -1;
    b.etagen = {schnittEtage(u"a"_s, 3.0)};
    e.grundstueckGebaeude = QList<GebaeudeModel> {b};
    e.gezogenesGebaeudeId = u"b"_s;
    const auto gelaende = schnittGemalt(e);
    EXPECT_EQ(gelaende.fuellungenIn(0x5900838F).first().boundingRect(),
              QRectF(QPointF(0, -100), QPointF(200, 50)));
    EXPECT_TRUE(gelaende.texte.contains(u"Gelände -1,00 m"_s));
}

TEST(SchnittMaler, LeuchtenKoerper)
{
    struct Fall
    {
        const char *was;
        std::optional<double> typHoeheM;
        double montageM;
        double breite;
        double hoehe;
        double oben;
    };
    const Fall faelle[] = {
        {"ohneTyp", std::nullopt, 2.5, 15, 3, -125},
        {"hoch", 0.8, 2.5, 10, 25, -125},
        {"flach", 0.01, 0.1, 10, 1, -140},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        plan::SchnittEingabe e = schnittSuedRaum();
        LeuchtenInstanz l;
        l.id = u"l"_s;
        l.leuchtenId = u"t"_s;
        l.position = {2, 1};
        l.montagehoeheM = f.montageM;
        e.geometrie.leuchten = {l};
        if (f.typHoeheM) {
            LeuchteModel t;
            t.id = u"t"_s;
            t.durchmesserM = 0.2;
            t.hoeheM = *f.typHoeheM;
            e.leuchtenTypen.insert(t.id, t);
        }
        const auto koerper = schnittGemalt(e).fuellungenIn(0xFFF39C12);
        ASSERT_EQ(koerper.size(), 1);
        const QRectF r = koerper.first().boundingRect();
        EXPECT_NEAR(r.width(), f.breite, schnittTestToleranz);
        EXPECT_NEAR(r.height(), f.hoehe, schnittTestToleranz);
        EXPECT_NEAR(r.top(), f.oben, schnittTestToleranz);
    }
    // across the section axis a tilt leaves the cone upright; along it, it turns the cone
    LeuchtenInstanz geneigt;
    geneigt.neigungTilt = 30;
    geneigt.rotationZ = 90;
    EXPECT_NEAR(plan::kegelNeigung(geneigt, schnitt::Richtung::nord), 0, schnittTestToleranz);
    geneigt.rotationZ = 0;
    geneigt.neigungTilt = -30;
    EXPECT_NEAR(plan::kegelNeigung(geneigt, schnitt::Richtung::sued),
                std::atan2(0.5, std::cos(std::numbers::pi / 6)),
                schnittTestToleranz);
    EXPECT_NEAR(
        plan::schnittBreite(0.2, 0.2, 45, schnitt::Richtung::sued), 0.2 * std::sqrt(2) * 50, 1e-9);
}

TEST(SchnittMaler, PendelLeuchteHaengtVonDerDecke)
{
    plan::SchnittEingabe e = schnittSuedRaum();
    e.geometrie.raumHoeheM = 3.0;
    LeuchtenInstanz l;
    l.position = {2, 1};
    l.montagehoeheM = 2.4;
    l.montageArtInstanz = MontageArt::pendel;
    e.geometrie.leuchten = {l};
    EXPECT_EQ(schnittGemalt(e).linienIn(0x99F39C12), (QList<QLineF> {{100, -150, 100, -120}}));
    e.geometrie.leuchten[0].montagehoeheM = 3.0;
    EXPECT_TRUE(schnittGemalt(e).linienIn(0x99F39C12).isEmpty());
}

TEST(SchnittMaler, MassbandUndBemassungsEbene)
{
    plan::SchnittEingabe e = schnittSuedRaum();
    e.werkzeug = plan::Werkzeug::massband;
    e.massbandPunkt1 = QPointF(0, -50);
    e.massbandPunkt2 = QPointF(49, -50);
    EXPECT_TRUE(schnittGemalt(e).texte.contains(u"98 cm"_s));
    e.massbandPunkt2 = QPointF(1, -50);
    EXPECT_TRUE(schnittGemalt(e).linienIn(0xD900ACC1).isEmpty());

    EXPECT_EQ(plan::bemassungsEbene(schnitt::Richtung::nord), BemassungEbene::nord);
    EXPECT_EQ(plan::bemassungsEbene(schnitt::Richtung::iso), BemassungEbene::draufsicht);
    BemassungInstanz b =
        BemassungInstanz::zweiPunkte(u"b"_s, true, {0, -1}, {1, -1}, 0.5, BemassungEbene::nord);
    plan::SchnittEingabe nord = schnittSuedRaum();
    nord.bemassungen = {b};
    EXPECT_FALSE(schnittGemalt(nord).texte.contains(u"1,00"_s));
    nord.geometrie.richtung = schnitt::Richtung::nord;
    EXPECT_TRUE(schnittGemalt(nord).texte.contains(u"1,00"_s));
}

namespace {

// WCAG's relative luminance of a pixel.
double leuchtdichte(QRgb c)
{
    const auto kanal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
}

} // namespace

// While a corner of a body is dragged its sizes stand beside it on a box of their own: the text
// must stand out from that box over the dark drawing surface (at least WCAG's 4.5 : 1).
TEST(SchnittMaler, MassTexteBeimSkalierenLesbar)
{
    plan::SchnittEingabe e = schnittSuedRaum();
    e.ansicht.offset = {100, 400};
    MoebelInstanz m;
    m.id = u"t"_s;
    m.positionM = {2, 1};
    m.breiteM = 1.2;
    m.tiefeM = 0.6;
    m.hoeheM = 0.8;
    e.geometrie.moebel = {m};
    e.ausgewaehltesObjektId = m.id;
    e.transformModus = plan::TransformModus::scale;
    e.skalierungLaeuft = true;
    EXPECT_TRUE(schnittGemalt(e).texte.contains(u"0,800 m"_s));
    EXPECT_TRUE(schnittGemalt(e).texte.contains(u"1,200 m"_s));

    QImage bild(800, 600, QImage::Format_ARGB32_Premultiplied);
    // the drawing surface's own dark, as the canvas fills it before the painter runs
    bild.fill(QColor::fromRgba(0xFF0E1117));
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        plan::SchnittMaler().paint(p, e, QSizeF(bild.size()));
    }
    // the body spans 70 … 130 units along and 0 … 40 up: the height beside its right side, the
    // width above its top
    for (const QPointF mitte : {QPointF(130 + 16, -20), QPointF(100, -40 - 14)}) {
        SCOPED_TRACE(mitte.x());
        const QPoint b = e.ansicht.zuBildschirm(mitte).toPoint();
        QList<double> werte;
        for (int y = b.y() - 6; y <= b.y() + 6; ++y)
            for (int x = b.x() - 22; x <= b.x() + 22; ++x)
                werte.append(leuchtdichte(bild.pixel(x, y)));
        std::ranges::sort(werte);
        const double grund = werte[werte.size() / 2];
        const double text = werte.last();
        EXPECT_GE((text + 0.05) / (grund + 0.05), 4.5) << grund << " " << text;
    }
}

// Over its ground the section drawn apart and copied is the section drawn in place, pixel for
// pixel: on both surface formats a screen gives, at two zooms, on a finer screen, and through a
// painter that does not map onto whole pixels (drawn in place).
TEST(SchnittMaler, AufGrundWieAmOrtGemalt)
{
    plan::SchnittEingabe e = schnittSuedRaum();
    const WandOeffnung fenster = schnittSuedFenster();
    e.geometrie.raumOeffnungen.insert(u"r"_s, {fenster});
    e.auswahl = {{ElementArt::oeffnung, u"f"_s, u"r"_s}};
    constexpr QRgb grund = 0xFF0E1117;
    const struct
    {
        QImage::Format format;
        double scale;
        qreal dpr;
        QPointF verschoben;
    } faelle[] = {
        {QImage::Format_RGB32, 1.5, 1, {}},
        {QImage::Format_ARGB32_Premultiplied, 1.5, 1, {}},
        {QImage::Format_ARGB32_Premultiplied, 0.7, 1, {}},
        {QImage::Format_RGB32, 1.5, 2, {}},
        {QImage::Format_RGB32, 1.5, 1, {0.5, 0.25}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.scale);
        SCOPED_TRACE(f.dpr);
        e.ansicht = {{120, 420}, f.scale};
        const QSizeF groesse(400, 300);
        const auto gemalt = [&](bool aufGrund) {
            QImage bild((groesse * f.dpr).toSize(), f.format);
            bild.setDevicePixelRatio(f.dpr);
            bild.fill(Qt::white);
            QPainter p(&bild);
            p.translate(f.verschoben);
            p.setRenderHint(QPainter::Antialiasing);
            plan::SchnittMaler maler;
            if (aufGrund) {
                maler.paintAufGrund(p, e, groesse, grund);
            } else {
                p.fillRect(QRectF(QPointF(0, 0), groesse), QColor::fromRgba(grund));
                maler.paint(p, e, groesse);
            }
            p.end();
            return bild;
        };
        const QImage amOrt = gemalt(false);
        EXPECT_EQ(gemalt(true), amOrt);
        // the section was drawn at all
        QImage nurGrund(amOrt.size(), amOrt.format());
        nurGrund.setDevicePixelRatio(f.dpr);
        nurGrund.fill(QColor::fromRgba(grund));
        EXPECT_NE(amOrt, nurGrund);
    }
}
