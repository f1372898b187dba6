#include "logik/plan/AnnotationsMaler.h"

#include "AufzeichnungsGeraet.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/PlanText.h"

#include <QLineF>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double annoTestToleranz = 1e-9;
constexpr QRgb annoPfeilFarbe = 0xFF1A3340;
constexpr QRgb annoMasslinieFarbe = 0xCCFFFFFF;

PfeilLinieInstanz annoPfeil(double dickeMm, QPointF endeM)
{
    PfeilLinieInstanz l;
    l.id = u"p"_s;
    l.startM = {0, 0};
    l.endM = endeM;
    l.dickeMm = dickeMm;
    l.istPfeil = true;
    return l;
}

BemassungInstanz annoMass(QList<QPointF> punkteM, std::optional<QString> bezeichnung = {})
{
    BemassungInstanz b;
    b.id = u"m"_s;
    b.stuetzpunkteM = std::move(punkteM);
    b.offsetM = 0.5;
    b.bezeichnung = std::move(bezeichnung);
    return b;
}

} // namespace

TEST(AnnotationsMaler, PfeilBreiteUndKopf)
{
    struct Fall
    {
        double dickeMm;
        QPointF endeM;
        double breite;
        double kopf;
        qsizetype linien;
    };
    const Fall faelle[] = {
        {0.4, {2, 0}, 1.5, 8, 3},
        {2, {2, 0}, 5, 15, 3},
        // 1.5 units long: no head even as an arrow
        {1, {0.03, 0}, 2.5, 0, 1},
        // under one unit nothing at all
        {1, {0.01, 0}, 0, 0, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.dickeMm);
        plan::PlanEingabe e;
        e.pfeilLinien = {annoPfeil(f.dickeMm, f.endeM)};
        const auto a = zeichneAuf([&](QPainter &p) { plan::zeichnePfeilLinien(p, e); });
        const auto linien = a.linienIn(annoPfeilFarbe);
        ASSERT_EQ(linien.size(), f.linien);
        for (const auto &l : a.linien)
            EXPECT_NEAR(l.stift.widthF(), f.breite, annoTestToleranz);
        if (f.linien == 3) {
            EXPECT_NEAR(linien[1].length(), f.kopf, annoTestToleranz);
        }
    }
}

TEST(AnnotationsMaler, PfeilVorschauNurMitWerkzeug)
{
    plan::PlanEingabe e;
    e.pfeilLinieVorschauStartM = QPointF(0, 0);
    e.cursorPosition = QPointF(20, 0);
    EXPECT_TRUE(zeichneAuf([&](QPainter &p) { plan::zeichnePfeilLinien(p, e); }).leer());
    e.werkzeug = plan::Werkzeug::pfeilLinie;
    // dashes of 8 px and gaps of 4 px, the last one cut at the pointer
    EXPECT_EQ(zeichneAuf([&](QPainter &p) { plan::zeichnePfeilLinien(p, e); }).linienIn(0xB300ACC1),
              (QList<QLineF> {{0, 0, 8, 0}, {12, 0, 20, 0}}));
}

TEST(AnnotationsMaler, BemassungWegNachArt)
{
    EXPECT_EQ(plan::masslinienText(75), u"1,50 m"_s);
    struct Fall
    {
        const char *was;
        BemassungInstanz b;
        QString text;
    };
    BemassungInstanz schnitt = annoMass({{0, 0}, {1.5, 0}});
    schnitt.schnitt = BemassungEbene::nord;
    const Fall faelle[] = {
        {"einfach", annoMass({{0, 0}, {1.5, 0}}), u"1,50 m"_s},
        {"beschriftet", annoMass({{0, 0}, {1.5, 0}}, u"Achse"_s), u"1,50"_s},
        // below a metre a chain segment reads in whole centimetres
        {"kette", annoMass({{0, 0}, {1, 0}, {1.5, 0}}), u"50"_s},
        {"schnitt", schnitt, QString()},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        plan::PlanEingabe e;
        e.bemassungen = {f.b};
        const auto a = zeichneAuf([&](QPainter &p) { plan::zeichneBemassungen(p, e); });
        if (f.text.isEmpty()) {
            EXPECT_TRUE(a.leer());
        } else {
            EXPECT_TRUE(a.texte.contains(f.text)) << a.texte.join(u'|').toStdString();
        }
    }
}

TEST(AnnotationsMaler, MasslinieMitVersatz)
{
    plan::Ansicht a;
    const auto z = zeichneAuf([&](QPainter &p) {
        plan::zeichneMasslinie(p, a, {0, 0}, {100, 0}, plan::TextStil {}, 25);
    });
    // the normal of (1, 0) is (0, 1): the dimension line lies 25 units below
    const auto linien = z.linienIn(annoMasslinieFarbe);
    ASSERT_EQ(linien.size(), 3);
    EXPECT_EQ(linien[0], QLineF(0, 25, 100, 25));
    EXPECT_EQ(linien[1], QLineF(0, 21, 0, 29));
    EXPECT_EQ(z.linienIn(0x80FFFFFF), (QList<QLineF> {{0, 0, 0, 25}, {100, 0, 100, 25}}));
    EXPECT_EQ(z.texte, QStringList {u"2,00 m"_s});
}

TEST(AnnotationsMaler, BemassungsVorschauHaeltAbstand)
{
    plan::PlanEingabe e;
    e.bemassungVorschauP1 = QPointF(0, 0);
    e.massbandPunkt1 = QPointF(100, 0);
    // 5 px off the line on the normal's side: the dimension sits 20 px on that side
    e.cursorPosition = QPointF(50, 5);
    const auto nah = zeichneAuf([&](QPainter &p) { plan::zeichneBemassungen(p, e); });
    EXPECT_EQ(nah.linienIn(annoMasslinieFarbe).first(), QLineF(0, 20, 100, 20));
    e.cursorPosition = QPointF(50, -35);
    const auto fern = zeichneAuf([&](QPainter &p) { plan::zeichneBemassungen(p, e); });
    EXPECT_EQ(fern.linienIn(annoMasslinieFarbe).first(), QLineF(0, -35, 100, -35));
    // before the second point: the preview follows the pointer, 1 m off, from 5 units on
    e.massbandPunkt1.reset();
    e.cursorPosition = QPointF(3, 0);
    EXPECT_TRUE(zeichneAuf([&](QPainter &p) { plan::zeichneBemassungen(p, e); }).leer());
}

TEST(AnnotationsMaler, TextMitAuswahlrahmen)
{
    TextAnnotationInstanz t;
    t.id = u"t"_s;
    t.positionM = {1, 1};
    t.text = u"Notausgang"_s;
    TextAnnotationInstanz leer = t;
    leer.id = u"leer"_s;
    leer.text.clear();
    plan::PlanEingabe e;
    e.etage.textAnnotationen = {t, leer};
    e.auswahl.setze({ElementArt::textAnnotation, u"leer"_s});
    const auto ohneRahmen = zeichneAuf([&](QPainter &p) { plan::zeichneTextAnnotationen(p, e); });
    EXPECT_EQ(ohneRahmen.texte, QStringList {u"Notausgang"_s});
    EXPECT_TRUE(ohneRahmen.pfadeIn(0xFFF39C12).isEmpty());
    e.auswahl.setze({ElementArt::textAnnotation, u"t"_s});
    const auto rahmen =
        zeichneAuf([&](QPainter &p) { plan::zeichneTextAnnotationen(p, e); }).pfadeIn(0xFFF39C12);
    ASSERT_EQ(rahmen.size(), 1);
    EXPECT_EQ(rahmen.first().boundingRect().topLeft(), QPointF(46, 46));
}
