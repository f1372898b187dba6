#include "logik/plan/PlanMaler.h"

#include "AufzeichnungsGeraet.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr double malerToleranz = 1e-9;
// The door leaf is white at 85 %.
constexpr QRgb blattFarbe = 0xD9FFFFFF;

QStringList namen(const QList<const char *> &liste)
{
    QStringList n;
    for (const char *s : liste)
        n.append(QString::fromLatin1(s));
    return n;
}

plan::PlanEingabe raumMitTuer(double tuerBreiteM)
{
    plan::PlanEingabe e;
    e.ansicht = {{50, 50}, 1};
    e.raeume = {{u"r"_s, {{0, 0}, {400, 0}, {400, 300}, {0, 300}}, u"Büro"_s}};
    WandOeffnung t;
    t.typ = WandOeffnungsTyp::tuer;
    t.breiteM = tuerBreiteM;
    t.positionEntlangM = 4;
    t.kanteIndex = 0;
    e.raumOeffnungen.insert(u"r"_s, {t});
    return e;
}

isolux::LuxRaster rampe(const QString &raumId)
{
    isolux::LuxRaster r {raumId, {0, 0}, 50, 50, {}, 300};
    for (int j = 0; j < 7; ++j) {
        QList<double> zeile;
        for (int k = 0; k < 9; ++k)
            zeile.append(100 + 50 * k);
        r.werte.append(zeile);
    }
    return r;
}

} // namespace

TEST(PlanMaler, SchrittTabelle)
{
    const auto schritte = plan::planSchritte();
    ASSERT_EQ(schritte.size(), 38u);
    EXPECT_STREQ(schritte.front().name, "hintergrundbild");
    EXPECT_STREQ(schritte[1].name, "raster");
    EXPECT_STREQ(schritte[8].name, "luxgitter");
    EXPECT_STREQ(schritte.back().name, "auswahlRahmen");

    plan::PlanEingabe e;
    e.luxGitter = {rampe(u"r"_s)};
    plan::PlanMaler maler;
    QImage bild(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    maler.paint(p, e, bild.size());
    EXPECT_TRUE(namen(maler.gelaufeneSchritte()).contains(u"luxgitter"_s));
    // a layer switched off is left out; an absent entry counts as shown
    e.ausgeblendet.insert(plan::Ebene::heatmap);
    maler.paint(p, e, bild.size());
    EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(u"luxgitter"_s));
    EXPECT_TRUE(namen(maler.gelaufeneSchritte()).contains(u"raeume"_s));
    // installation layers never run outside installation mode, whatever the switches say
    for (const char *name : {"wandauslaesse", "sensoren", "verteilung", "kabelstraenge"})
        EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(QString::fromLatin1(name)));
    SensorInstanz s;
    s.position = {1, 1};
    e.sensorenProRaum.insert(u"r"_s, {s});
    maler.paint(p, e, bild.size());
    EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(u"sensoren"_s));
    e.installationsModus = true;
    maler.paint(p, e, bild.size());
    EXPECT_TRUE(namen(maler.gelaufeneSchritte()).contains(u"sensoren"_s));
    // exit-sign rows follow the escape-route layer, not the emergency luminaires
    e.rzlReihen = {{{0, 0}, {100, 0}}};
    e.ausgeblendet.insert(plan::Ebene::notleuchten);
    maler.paint(p, e, bild.size());
    EXPECT_TRUE(namen(maler.gelaufeneSchritte()).contains(u"rettungszeichenreihen"_s));
    e.ausgeblendet.insert(plan::Ebene::rettungsweg);
    maler.paint(p, e, bild.size());
    EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(u"rettungszeichenreihen"_s));
    // the previews of the board and manifold tools need the tool and a pointer
    e.werkzeug = plan::Werkzeug::uvSetzen;
    maler.paint(p, e, bild.size());
    EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(u"uvVorschau"_s));
    e.cursorPosition = QPointF(10, 10);
    maler.paint(p, e, bild.size());
    EXPECT_TRUE(namen(maler.gelaufeneSchritte()).contains(u"uvVorschau"_s));
    EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(u"hkvVorschau"_s));
    // without a background picture the grid is the first step that runs
    EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(u"hintergrundbild"_s));
    EXPECT_EQ(namen(maler.gelaufeneSchritte()).indexOf(u"raster"_s), 0);
}

TEST(PlanMaler, TuerFluegelAufgezeichnet)
{
    struct Fall
    {
        double breiteM;
        qsizetype blaetter;
        double laenge;
    };
    for (const Fall f : {Fall {1.20, 2, 30}, Fall {1.19, 1, 59.5}}) {
        SCOPED_TRACE(f.breiteM);
        AufzeichnungsGeraet geraet;
        plan::PlanMaler maler;
        {
            QPainter p(&geraet);
            maler.paint(p, raumMitTuer(f.breiteM), {800, 600});
        }
        QList<QLineF> blaetter;
        for (const auto &l : std::as_const(geraet.motor().linien))
            if (l.stift.color().rgba() == blattFarbe)
                blaetter.append(l.linie);
        ASSERT_EQ(blaetter.size(), f.blaetter);
        for (const QLineF &b : blaetter) {
            EXPECT_NEAR(b.length(), f.laenge, malerToleranz);
            // the room lies at y > 0: the open leaf points into it
            EXPECT_GT(b.p2().y(), b.p1().y());
        }
        // the wall is broken where the door sits
        const auto kanteOben = std::count_if(
            geraet.motor().linien.begin(), geraet.motor().linien.end(), [](const auto &l) {
                return l.linie.p1().y() == 0 && l.linie.p2().y() == 0
                    && l.stift.color().rgb() == 0xFFF39C12;
            });
        EXPECT_EQ(kanteOben, 2);
    }
}

TEST(PlanMaler, GeisterGestricheltProSeite)
{
    plan::PlanEingabe e;
    e.geister = {{u"g"_s, {{0, 0}, {15, 0}, {15, 15}, {0, 15}}, {}}};
    AufzeichnungsGeraet geraet;
    plan::PlanMaler maler;
    {
        QPainter p(&geraet);
        maler.paint(p, e, {800, 600});
    }
    QList<QLineF> striche;
    for (const auto &l : std::as_const(geraet.motor().linien))
        if (l.stift.color().rgba() == 0x4D90CAF9)
            striche.append(l.linie);
    // every side restarts with a dash: 0–6 and 10–15 on each of the four
    ASSERT_EQ(striche.size(), 8);
    EXPECT_EQ(striche[0], QLineF(0, 0, 6, 0));
    EXPECT_EQ(striche[1], QLineF(10, 0, 15, 0));
    EXPECT_EQ(striche[2], QLineF(15, 0, 15, 6));
}

// A room or building in the middle of its site: the site's name gives way to theirs instead
// of being written across them.
TEST(PlanMaler, GrundstuecksNameWeichtRaumUndGebaeude)
{
    plan::PlanEingabe e;
    e.gelaende = {{u"g"_s, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, u"Nordgrundstueck"_s}};
    e.gebaeude = {{u"b"_s, {{300, 300}, {700, 300}, {700, 700}, {300, 700}}, u"Halle"_s}};
    e.raeume = {{u"r"_s, {{400, 400}, {600, 400}, {600, 600}, {400, 600}}, u"Buero"_s}};
    AufzeichnungsGeraet geraet;
    plan::PlanMaler maler;
    {
        QPainter p(&geraet);
        maler.paint(p, e, {1000, 1000});
    }
    const auto &motor = geraet.motor();
    const auto ort = [&](const QString &text) -> std::optional<QPointF> {
        const qsizetype i = motor.texte.indexOf(text);
        return i < 0 ? std::nullopt : std::optional<QPointF>(motor.textOrte.value(i));
    };
    const auto grundstueck = ort(u"Nordgrundstueck"_s);
    const auto halle = ort(u"Halle"_s);
    const auto buero = ort(u"Buero"_s);
    ASSERT_TRUE(grundstueck && halle && buero) << motor.texte.join(u'|').toStdString();
    // 12 px labels: a line apart at least, measured between their baselines
    constexpr double zeile = 12;
    for (const QPointF &anderes : {*halle, *buero})
        EXPECT_GE(std::abs(grundstueck->y() - anderes.y()), zeile)
            << grundstueck->y() << " / " << anderes.y();
    EXPECT_GE(std::abs(halle->y() - buero->y()), zeile) << halle->y() << " / " << buero->y();
}

TEST(PlanMaler, IsoluxEinmalBerechnetUndGezeichnet)
{
    plan::PlanEingabe e;
    e.raeume = {{u"r"_s, {{0, 0}, {400, 0}, {400, 300}, {0, 300}}, {}}};
    e.luxGitter = {rampe(u"r"_s)};
    AufzeichnungsGeraet geraet;
    plan::PlanMaler maler;
    {
        QPainter p(&geraet);
        maler.paint(p, e, {800, 600});
        maler.paint(p, e, {800, 600});
    }
    EXPECT_EQ(maler.isoluxBerechnungen(), 1);
    // a ramp 100..500 lx across columns: straight vertical lines, the target one in orange
    qsizetype soll = 0;
    for (const auto &p : std::as_const(geraet.motor().pfade))
        if (p.stift.color().rgba() == 0xF2F39C12) {
            ++soll;
            const QRectF r = p.pfad.boundingRect();
            EXPECT_NEAR(r.left(), 200, 1e-6);
            EXPECT_NEAR(r.right(), 200, 1e-6);
            EXPECT_NEAR(r.height(), 300, 1e-6);
        }
    EXPECT_EQ(soll, 2);
    // the arrow may come from the fallback face, so the text can arrive in pieces
    EXPECT_TRUE(geraet.motor().texte.join(QString()).contains(u"300 lx ← Norm"_s));
    // a changed grid is computed again
    e.luxGitter[0].werte[0][0] = 120;
    QImage bild(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    maler.paint(p, e, bild.size());
    EXPECT_EQ(maler.isoluxBerechnungen(), 2);
}

TEST(PlanMaler, FeinesRasterAbSkalierung08)
{
    for (const double s : {0.8, 0.79}) {
        SCOPED_TRACE(s);
        plan::PlanEingabe e;
        e.ansicht = {{0, 0}, s};
        AufzeichnungsGeraet geraet;
        plan::PlanMaler maler;
        {
            QPainter p(&geraet);
            maler.paint(p, e, {800, 600});
        }
        const bool fein =
            std::any_of(geraet.motor().linien.begin(),
                        geraet.motor().linien.end(),
                        [](const auto &l) { return l.stift.color().rgba() == 0x0AFFFFFF; });
        EXPECT_EQ(fein, s >= 0.8);
    }
}

TEST(PlanMaler, RaumFlaecheImBild)
{
    QImage bild(800, 600, QImage::Format_ARGB32_Premultiplied);
    bild.fill(0xFF0E1117);
    {
        QPainter p(&bild);
        plan::PlanMaler maler;
        maler.paint(p, raumMitTuer(0.9), bild.size());
    }
    // inside the room the orange fill lifts the red channel; outside only the faint grid
    EXPECT_GT(qRed(bild.pixel(300, 300)), qRed(bild.pixel(700, 500)) + 10);
}

namespace {

QImage gemalt(plan::PlanMaler &maler, const plan::PlanEingabe &e)
{
    QImage bild(400, 300, QImage::Format_ARGB32_Premultiplied);
    bild.fill(0xFF0E1117);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    maler.paint(p, e, bild.size());
    return bild;
}

int groessteAbweichung(const QImage &a, const QImage &b)
{
    int d = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            d = std::max({d,
                          std::abs(qRed(p) - qRed(q)),
                          std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
        }
    return d;
}

} // namespace

TEST(PlanMaler, BildPufferNurBeiGeaendertenEingaben)
{
    plan::PlanEingabe e = raumMitTuer(0.9);
    e.ansicht = {{20, 20}, 0.8};
    e.luxGitter = {rampe(u"r"_s)};
    MoebelInstanz tisch;
    tisch.id = u"t"_s;
    tisch.positionM = {2, 2};
    tisch.breiteM = 1.6;
    tisch.tiefeM = 0.8;
    e.etage.moebel = {tisch};
    plan::PlanMaler direkt;
    plan::PlanMaler gepuffert;
    gepuffert.setzeBildPuffer(true);

    // the kept picture looks like the plan drawn directly, whatever moves the pointer
    EXPECT_LE(groessteAbweichung(gemalt(gepuffert, e), gemalt(direkt, e)), 2);
    e.massbandPunkt1 = QPointF(0, 0);
    e.cursorPosition = QPointF(300, 0);
    e.auswahlRahmen = QRectF(10, 10, 50, 50);
    EXPECT_LE(groessteAbweichung(gemalt(gepuffert, e), gemalt(direkt, e)), 2);
    EXPECT_EQ(gepuffert.pufferZeichnungen(), 1);

    // an edit that only reached the store, a selection, a view or a layer switch draws anew
    struct Fall
    {
        const char *was;
        std::function<void(plan::PlanEingabe &)> aendere;
    };
    const Fall faelle[] = {
        {"moebel",
         [](plan::PlanEingabe &x) {
             x.etage.moebel[0].positionM = {5, 4};
         }},
        {"auswahl",
         [](plan::PlanEingabe &x) {
             x.auswahl.setze({ElementArt::moebel, u"t"_s});
         }},
        {"ansicht", [](plan::PlanEingabe &x) { x.ansicht.offset += QPointF(7, 0); }},
        {"ebene", [](plan::PlanEingabe &x) { x.ausgeblendet.insert(plan::Ebene::heatmap); }},
        {"luxwert", [](plan::PlanEingabe &x) { x.luxGitter[0].werte[3][3] = 900; }},
    };
    int zeichnungen = gepuffert.pufferZeichnungen();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        f.aendere(e);
        const QImage bild = gemalt(gepuffert, e);
        EXPECT_EQ(gepuffert.pufferZeichnungen(), ++zeichnungen);
        EXPECT_LE(groessteAbweichung(bild, gemalt(direkt, e)), 2);
    }
    // a pointer that moves on draws only what follows it
    e.cursorPosition = QPointF(200, 100);
    e.auswahlRahmen = QRectF(20, 20, 80, 30);
    (void)gemalt(gepuffert, e);
    EXPECT_EQ(gepuffert.pufferZeichnungen(), zeichnungen);

    // while a kept step draws a rubber band to the pointer, the pointer belongs to the picture
    e.aktiverRettungswegAst = {{10, 10}};
    (void)gemalt(gepuffert, e);
    zeichnungen = gepuffert.pufferZeichnungen();
    e.cursorPosition = QPointF(150, 120);
    EXPECT_LE(groessteAbweichung(gemalt(gepuffert, e), gemalt(direkt, e)), 2);
    EXPECT_EQ(gepuffert.pufferZeichnungen(), zeichnungen + 1);
}

// The canvas's repaint with the ground in the kept picture looks like the ground filled and the
// plan drawn over it, through pointer moves, a pan by whole pixels that reuses the grid's picture,
// a selection and a change of the ground; a ground that shows through falls back to the fill.
TEST(PlanMaler, BildPufferAufGrundWieGefuelltUndGezeichnet)
{
    plan::PlanEingabe e = raumMitTuer(0.9);
    e.ansicht = {{20, 20}, 0.8};
    e.luxGitter = {rampe(u"r"_s)};
    MoebelInstanz tisch;
    tisch.id = u"t"_s;
    tisch.positionM = {2, 2};
    tisch.breiteM = 1.6;
    tisch.tiefeM = 0.8;
    e.etage.moebel = {tisch};
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.position = {3, 1.5};
    e.leuchten = {l};
    plan::PlanMaler direkt;
    plan::PlanMaler gepuffert;
    gepuffert.setzeBildPuffer(true);
    const auto aufGrund = [&](QRgb grund) {
        QImage bild(400, 300, QImage::Format_ARGB32_Premultiplied);
        // what the surface held before must not show
        bild.fill(Qt::red);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        gepuffert.paintAufGrund(p, e, bild.size(), grund);
        return bild;
    };
    const auto gefuellt = [&](QRgb grund) {
        QImage bild(400, 300, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::red);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(bild.rect(), QColor::fromRgba(grund));
        direkt.paint(p, e, bild.size());
        return bild;
    };
    struct Fall
    {
        const char *was;
        std::function<void(plan::PlanEingabe &)> aendere;
        QRgb grund;
        int zeichnungen;
        int schuebe;
        // the transparent picture blended over the ground rounds as the kept picture without a
        // ground
        int abweichung = 1;
    };
    const Fall faelle[] = {
        {"erstes Bild", [](plan::PlanEingabe &) {}, 0xFF0E1117, 1, 0},
        {"zeiger",
         [](plan::PlanEingabe &x) {
             x.massbandPunkt1 = QPointF(0, 0);
             x.cursorPosition = QPointF(300, 0);
         },
         0xFF0E1117,
         1,
         0},
        // the tape drawn before is gone from the frame
        {"zeiger weiter",
         [](plan::PlanEingabe &x) { x.cursorPosition = QPointF(120, 240); },
         0xFF0E1117,
         1,
         0},
        // whole pixels: the picture moves and only the uncovered strips are drawn
        {"schwenk",
         [](plan::PlanEingabe &x) { x.ansicht.offset += QPointF(3, -2); },
         0xFF0E1117,
         2,
         1},
        {"schwenk zurueck",
         [](plan::PlanEingabe &x) { x.ansicht.offset += QPointF(-40, 25); },
         0xFF0E1117,
         3,
         2},
        {"halber pixel",
         [](plan::PlanEingabe &x) { x.ansicht.offset += QPointF(0.5, 0); },
         0xFF0E1117,
         4,
         2},
        {"weiter als halb",
         [](plan::PlanEingabe &x) { x.ansicht.offset += QPointF(250, 0); },
         0xFF0E1117,
         5,
         2},
        {"auswahl",
         [](plan::PlanEingabe &x) {
             x.auswahl.setze({ElementArt::moebel, u"t"_s});
         },
         0xFF0E1117,
         6,
         2},
        {"schwenk mit auswahl",
         [](plan::PlanEingabe &x) { x.ansicht.offset += QPointF(-21, 7); },
         0xFF0E1117,
         7,
         3},
        {"heller grund", [](plan::PlanEingabe &) {}, 0xFFF4F6F8, 8, 3},
        {"durchscheinend", [](plan::PlanEingabe &) {}, 0x80F4F6F8, 9, 3, 2},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        f.aendere(e);
        const QImage bild = aufGrund(f.grund);
        EXPECT_EQ(gepuffert.pufferZeichnungen(), f.zeichnungen);
        EXPECT_EQ(gepuffert.pufferSchuebe(), f.schuebe);
        EXPECT_LE(groessteAbweichung(bild, gefuellt(f.grund)), f.abweichung);
    }
}

// Selecting one luminaire instead of another draws only around the two (symbol, labels and the
// footprint the selection shows) and looks like the plan drawn anew; a selection of another kind,
// of a luminaire the floor lacks, or the turning mode's handle draws the whole picture.
TEST(PlanMaler, BildPufferZeichntBeiLeuchtenauswahlNurDerenUmgebung)
{
    plan::PlanEingabe e = raumMitTuer(0.9);
    e.ansicht = {{20, 20}, 0.8};
    e.leuchtenLabels = true;
    LeuchteModel typ;
    typ.id = u"typ"_s;
    typ.laengeM = 0.6;
    typ.breiteM = 0.6;
    typ.artikelNummer = u"PL-625"_s;
    typ.cAngles = {0, 90, 180, 270, 360};
    typ.gAngles = {0, 30, 60, 90};
    for (int c = 0; c < 5; ++c)
        typ.candelaMatrix.append({500, c % 2 == 0 ? 420.0 : 200.0, 90, 0});
    e.leuchtenTypen.insert(typ.id, typ);
    for (int i = 0; i < 6; ++i) {
        LeuchtenInstanz l;
        l.id = u"l%1"_s.arg(i);
        l.leuchtenId = typ.id;
        l.position = {0.8 + (i % 3) * 1.2, 1 + (i / 3) * 1.5};
        l.neigungTilt = i == 4 ? 30 : 0;
        if (i == 2)
            l.kontext = LeuchtenKontext::notbeleuchtung;
        e.leuchten.append(l);
    }
    plan::PlanMaler direkt;
    plan::PlanMaler gepuffert;
    gepuffert.setzeBildPuffer(true);
    const QRgb grund = 0xFF0E1117;
    const auto male = [&](plan::PlanMaler &maler, bool aufGrund) {
        QImage bild(400, 300, QImage::Format_ARGB32_Premultiplied);
        bild.fill(grund);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        if (aufGrund)
            maler.paintAufGrund(p, e, bild.size(), grund);
        else
            maler.paint(p, e, bild.size());
        return bild;
    };
    (void)male(gepuffert, true);
    struct Fall
    {
        const char *was;
        std::function<void(plan::PlanEingabe &)> aendere;
        int ausschnitte;
    };
    const Fall faelle[] = {
        {"erste",
         [](plan::PlanEingabe &x) {
             x.auswahl.setze({ElementArt::leuchte, u"l0"_s});
         },
         1},
        {"geneigte",
         [](plan::PlanEingabe &x) {
             x.auswahl.setze({ElementArt::leuchte, u"l4"_s});
         },
         2},
        {"notleuchte",
         [](plan::PlanEingabe &x) {
             x.auswahl.setze({ElementArt::leuchte, u"l2"_s});
         },
         3},
        {"keine", [](plan::PlanEingabe &x) { x.auswahl.leere(ElementArt::leuchte); }, 4},
        {"moebel dazu",
         [](plan::PlanEingabe &x) {
             x.auswahl.setze({ElementArt::moebel, u"t"_s});
         },
         4},
        {"fehlende",
         [](plan::PlanEingabe &x) {
             x.auswahl.setze({ElementArt::leuchte, u"weg"_s});
         },
         4},
        {"drehen",
         [](plan::PlanEingabe &x) {
             x.transformModus = plan::TransformModus::rotate;
             x.auswahl.setze({ElementArt::leuchte, u"l1"_s});
         },
         4},
        {"alle footprints",
         [](plan::PlanEingabe &x) {
             x.transformModus = plan::TransformModus::move;
             x.alleFootprints = true;
         },
         4},
        {"mit allen footprints",
         [](plan::PlanEingabe &x) {
             x.auswahl.setze({ElementArt::leuchte, u"l5"_s});
         },
         5},
    };
    int zeichnungen = gepuffert.pufferZeichnungen();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        f.aendere(e);
        const QImage bild = male(gepuffert, true);
        EXPECT_EQ(gepuffert.pufferZeichnungen(), ++zeichnungen);
        EXPECT_EQ(gepuffert.pufferAusschnitte(), f.ausschnitte);
        EXPECT_LE(groessteAbweichung(bild, male(direkt, false)), 1);
    }
}

TEST(PlanMaler, BildPufferNieAufVektorGeraeten)
{
    // plan sheets and the geometry tests need every line, so no picture is kept for them
    plan::PlanMaler maler;
    maler.setzeBildPuffer(true);
    AufzeichnungsGeraet geraet;
    {
        QPainter p(&geraet);
        maler.paint(p, raumMitTuer(1.20), {800, 600});
    }
    EXPECT_EQ(maler.pufferZeichnungen(), 0);
    EXPECT_FALSE(geraet.motor().linien.isEmpty());
}

// The building outline opens where a facade door or window of the floor's rooms lies on it.
TEST(PlanMaler, AussenwandOeffnungenInDerGebaeudeKontur)
{
    plan::PlanEingabe e;
    e.ansicht = {{0, 0}, 1};
    // the building 0..500 × 0..400, the room's north edge 0.3 m (15 units) inside it
    const plan::Umriss haus {u"b"_s, {{0, 0}, {500, 0}, {500, 400}, {0, 400}}, u"Haus"_s};
    e.gebaeude = {haus};
    e.raeume = {{u"r"_s, {{15, 15}, {300, 15}, {300, 200}, {15, 200}}, u"Büro"_s}};
    WandOeffnung fenster;
    fenster.typ = WandOeffnungsTyp::fenster;
    fenster.breiteM = 1.2;
    fenster.kanteIndex = 0;
    fenster.positionEntlangM = 2;
    WandOeffnung gekoppelt = fenster;
    gekoppelt.typ = WandOeffnungsTyp::tuer;
    gekoppelt.kanteIndex = 2;
    gekoppelt.gekoppelterRaumId = u"nachbar"_s;
    // a window on the west edge beyond its end: 0.5 m past the building's corner (y = -25)
    WandOeffnung ueberEnde = fenster;
    ueberEnde.kanteIndex = 3;
    ueberEnde.positionEntlangM = 4.2;
    e.raumOeffnungen.insert(u"r"_s, {fenster, gekoppelt, ueberEnde});

    const auto luecken = plan::aussenwandOeffnungen(haus, e);
    ASSERT_EQ(luecken.size(), 2);
    ASSERT_EQ(luecken.value(0).size(), 1);
    EXPECT_EQ(luecken.value(0)[0].kanteIndex, 0);
    EXPECT_NEAR(luecken.value(0)[0].positionEntlangM, 2.3, malerToleranz);
    EXPECT_EQ(luecken.value(0)[0].breiteM, 1.2);
    // the west edge runs from (0, 400) up to (0, 0): y = -25 is 425 along it, clipped at 8 m
    ASSERT_EQ(luecken.value(3).size(), 1);
    EXPECT_NEAR(luecken.value(3)[0].positionEntlangM, 8, malerToleranz);

    // the gap shows: the north facade is drawn as two lines around the 1.2 m window
    const auto bild = zeichneAuf([&](QPainter &p) {
        plan::PlanMaler maler;
        plan::PlanEingabe nurHaus = e;
        nurHaus.ausgeblendet.insert(plan::Ebene::raum);
        maler.paint(p, nurHaus, {800, 600});
    });
    const QList<QLineF> kontur = bild.linienIn(plan::mitAlpha(0xFF00838F, 0.85));
    QList<QLineF> nord;
    for (const QLineF &l : kontur)
        if (std::abs(l.y1()) < 1e-9 && std::abs(l.y2()) < 1e-9)
            nord.append(l);
    ASSERT_EQ(nord.size(), 2);
    EXPECT_NEAR(std::min(nord[0].x2(), nord[1].x1()), 85, 1e-6);
    EXPECT_NEAR(std::max(nord[0].x2(), nord[1].x1()), 145, 1e-6);

    // a room window 0.6 m off the facade, or one on a perpendicular edge, opens nothing
    e.raeume = {{u"r"_s, {{30, 30}, {300, 30}, {300, 200}, {30, 200}}, u"Büro"_s}};
    e.raumOeffnungen.insert(u"r"_s, {fenster});
    EXPECT_TRUE(plan::aussenwandOeffnungen(haus, e).isEmpty());
    EXPECT_TRUE(plan::aussenwandOeffnungen({u"x"_s, {{0, 0}, {10, 0}}, {}}, e).isEmpty());
}

TEST(PlanMaler, HintergrundBildUndSchaltgruppen)
{
    plan::PlanEingabe e;
    e.ansicht = {{0, 0}, 1};
    HintergrundBildModel b;
    b.bildBreitePx = 200;
    b.bildHoehePx = 100;
    // both reference points on one pixel: one drawing unit per pixel
    b.p1 = b.p2 = {10, 10};
    b.distanzM = 3;
    b.zentrum = {2, 1};
    b.opazitaet = 7;
    e.hintergrundBild = b;
    QImage bild(50, 25, QImage::Format_ARGB32);
    bild.fill(Qt::gray);
    e.hintergrundBildImage = bild;
    const auto gemalt = zeichneAuf([&](QPainter &p) { plan::zeichneHintergrundBild(p, e); });
    // the decoded image is stretched to the stored size around the centre
    ASSERT_EQ(gemalt.bilder.size(), 1);
    EXPECT_EQ(gemalt.bilder[0], QRectF(0, 0, 200, 100));
    EXPECT_TRUE(gemalt.pfade.isEmpty());
    e.hintergrundBildAusgewaehlt = true;
    const auto gewaehlt = zeichneAuf([&](QPainter &p) { plan::zeichneHintergrundBild(p, e); });
    ASSERT_EQ(gewaehlt.fuellungenIn(plan::mitAlpha(0xFFF39C12, 0.18)).size(), 1);
    EXPECT_EQ(gewaehlt.fuellungenIn(plan::mitAlpha(0xFFF39C12, 0.18))[0].boundingRect(),
              QRectF(0, 0, 200, 100));
    // without a decoded image nothing, not even the frame
    e.hintergrundBildImage = QImage();
    EXPECT_TRUE(zeichneAuf([&](QPainter &p) { plan::zeichneHintergrundBild(p, e); }).leer());

    // switch-group colours by number, held to the list's ends
    EXPECT_EQ(plan::schaltgruppenFarbe(0), 0xFF00838Fu);
    EXPECT_EQ(plan::schaltgruppenFarbe(1), 0xFF00838Fu);
    EXPECT_EQ(plan::schaltgruppenFarbe(3), 0xFFE74C3Cu);
    EXPECT_EQ(plan::schaltgruppenFarbe(7), 0xFF9B59B6u);
    // a luminaire with a group entry gets its numbered disc 8 px up and right (the plan is
    // drawn at scale 2: 54, 46 drawing units are 108, 92 on the device)
    plan::PlanEingabe mitGruppe;
    mitGruppe.ansicht = {{0, 0}, 2};
    LeuchtenInstanz l;
    l.id = u"l1"_s;
    l.position = {1, 1};
    LeuchtenInstanz ohne = l;
    ohne.id = u"l2"_s;
    ohne.position = {3, 1};
    mitGruppe.leuchten = {l, ohne};
    mitGruppe.schaltgruppeJeLeuchte.insert(u"l1"_s, 4);
    const auto badge = zeichneAuf([&](QPainter &q) {
        plan::PlanMaler m;
        m.paint(q, mitGruppe, {400, 300});
    });
    const auto scheiben = badge.fuellungenIn(0xFF2ECC71);
    ASSERT_EQ(scheiben.size(), 1);
    EXPECT_NEAR(scheiben[0].boundingRect().center().x(), 108, 1e-6);
    EXPECT_NEAR(scheiben[0].boundingRect().center().y(), 92, 1e-6);
    EXPECT_NEAR(scheiben[0].boundingRect().width(), 10, 1e-6);
    EXPECT_TRUE(badge.texte.contains(u"4"_s));
}

// The grid is kept as a picture per view: blitted, it looks as drawn line by line (to the
// rounding of one blend), and it is drawn anew only when the view moves by part of a pixel.
// A pan by whole device pixels cuts the grid from the kept picture where it now lies: the
// same pixels as a grid drawn for the new view, up to the picture's margin; past it, after a
// fractional pan or a zoom, the grid is drawn anew.
TEST(PlanMaler, RasterNachVerschiebenWieNeuGezeichnet)
{
    struct Fall
    {
        QPointF start;
        double scale;
        qreal dpr;
        QPointF schritt;
        int zeichnungen;
    };
    const Fall faelle[] = {
        {{13.5, -7.25}, 0.9, 1, {1, 0}, 1},
        {{13.5, -7.25}, 0.9, 1, {-37, 19}, 1},
        {{40, 40}, 0.5, 1, {64, -64}, 1},
        {{40, 40}, 0.5, 1, {65, 0}, 2},
        {{0.3, 0.6}, 2.75, 2, {0.5, -3}, 1},
        {{0.3, 0.6}, 2.75, 2, {0.25, 0}, 2},
        {{5, 5}, 0.07, 1, {0.5, 0}, 2},
    };
    const QSize groesse(300, 180);
    for (const Fall &fall : faelle) {
        const auto male = [&](plan::PlanMaler &maler, const QPointF &offset) {
            plan::PlanEingabe e;
            e.ansicht = {offset, fall.scale};
            QImage bild(groesse * fall.dpr, QImage::Format_ARGB32_Premultiplied);
            bild.setDevicePixelRatio(fall.dpr);
            bild.fill(QColor(0x1A, 0x1F, 0x2E));
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            maler.setzeBildPuffer(true);
            maler.paint(p, e, QSizeF(groesse));
            p.end();
            return bild;
        };
        plan::PlanMaler verschoben;
        (void)male(verschoben, fall.start);
        const QImage nachher = male(verschoben, fall.start + fall.schritt);
        plan::PlanMaler frisch;
        EXPECT_EQ(nachher, male(frisch, fall.start + fall.schritt))
            << fall.scale << " " << fall.schritt.x() << " " << fall.schritt.y();
        EXPECT_EQ(verschoben.rasterZeichnungen(), fall.zeichnungen)
            << fall.scale << " " << fall.schritt.x() << " " << fall.schritt.y();
    }
}

TEST(PlanMaler, RasterAlsBildWieGezeichnet)
{
    plan::PlanEingabe e;
    e.ansicht = {{13.5, -7.25}, 0.9};
    const QSize groesse(320, 200);
    plan::PlanMaler maler;
    const auto male = [&](bool direkt) {
        QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(QColor(0x1A, 0x1F, 0x2E));
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        if (direkt) {
            p.translate(e.ansicht.offset);
            p.scale(e.ansicht.scale, e.ansicht.scale);
            plan::zeichneRaster(p, e.ansicht, QSizeF(groesse));
        } else {
            maler.paint(p, e, QSizeF(groesse));
        }
        return bild;
    };
    const QImage gezeichnet = male(true);
    const QImage geblittet = male(false);
    int abweichung = 0;
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x) {
            const QColor a = gezeichnet.pixelColor(x, y), b = geblittet.pixelColor(x, y);
            abweichung = std::max({abweichung,
                                   std::abs(a.red() - b.red()),
                                   std::abs(a.green() - b.green()),
                                   std::abs(a.blue() - b.blue())});
        }
    EXPECT_LE(abweichung, 2);
    EXPECT_EQ(maler.rasterZeichnungen(), 1);
    male(false);
    EXPECT_EQ(maler.rasterZeichnungen(), 1);
    e.ansicht.offset.rx() += 1;
    male(false);
    EXPECT_EQ(maler.rasterZeichnungen(), 1);
    e.ansicht.offset.rx() += 0.5;
    male(false);
    EXPECT_EQ(maler.rasterZeichnungen(), 2);
    // on a vector device the lines are drawn
    const auto vektor = zeichneAuf([&](QPainter &p) { maler.paint(p, e, QSizeF(groesse)); });
    EXPECT_FALSE(vektor.linien.isEmpty());
    EXPECT_TRUE(vektor.bilder.isEmpty());
}
