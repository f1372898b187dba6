#include "AufzeichnungsGeraet.h"
#include "PlanEingaben.h"
#include "logik/plan/PlanMaler.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

using namespace Qt::StringLiterals;

// The kept picture's tests share their helpers' names with the painter's other tests, so their
// body has a namespace of its own for the batch both are compiled in.
namespace planmalerbildpuffertest {

using planmalertest::rampe;
using planmalertest::raumMitTuer;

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
        {"luxwert",
         [](plan::PlanEingabe &x) { x.luxGitter[0].werte.beschreibbareZeile(3)[3] = 900; }},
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

// A pan's strips and a selection's surroundings are drawn over the kept picture with the rooms
// in bands and left out beside them; the picture is the one drawn anew at that view, pixel for
// pixel: strips that cross rooms' fills and edges, strips beside them, both directions at once,
// a door's gap, and a luminaire selected in a room that reaches beyond its surroundings.
TEST(PlanMaler, BildPufferSchwenkUndAuswahlWieNeuGezeichnet)
{
    plan::PlanEingabe e;
    e.ansicht = {{-30, 15}, 0.5};
    for (int i = 0; i < 6; ++i) {
        const QPointF o((i % 3) * 375.0, (i / 3) * 375.0);
        e.raeume.append({u"r%1"_s.arg(i),
                         {o, o + QPointF(375, 0), o + QPointF(375, 375), o + QPointF(0, 375)},
                         u"Raum %1"_s.arg(i)});
    }
    // a door in the top edge of the first room, its gap near the left strips
    WandOeffnung tuer;
    tuer.typ = WandOeffnungsTyp::tuer;
    tuer.breiteM = 0.9;
    tuer.positionEntlangM = 1.2;
    tuer.kanteIndex = 0;
    e.raumOeffnungen.insert(u"r0"_s, {tuer});
    for (int i = 0; i < 4; ++i) {
        LeuchtenInstanz l;
        l.id = u"l%1"_s.arg(i);
        l.position = {1 + i * 2.5, 3};
        e.leuchten.append(l);
    }
    const QRgb grund = 0xFF0E1117;
    plan::PlanMaler gepuffert;
    gepuffert.setzeBildPuffer(true);
    const auto male = [&](plan::PlanMaler &maler) {
        QImage bild(400, 300, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::red);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        maler.paintAufGrund(p, e, bild.size(), grund);
        return bild;
    };
    (void)male(gepuffert);
    struct Fall
    {
        const char *was;
        std::function<void(plan::PlanEingabe &)> aendere;
        bool schwenk = true;
    };
    const Fall faelle[] = {
        // the left strip runs through a column of rooms and along their edges
        {"durch raeume", [](plan::PlanEingabe &x) { x.ansicht.offset += QPointF(3, 0); }},
        {"ueber kanten", [](plan::PlanEingabe &x) { x.ansicht.offset += QPointF(-7, 0); }},
        {"beide richtungen", [](plan::PlanEingabe &x) { x.ansicht.offset += QPointF(-5, 4); }},
        {"hoch", [](plan::PlanEingabe &x) { x.ansicht.offset += QPointF(0, -40); }},
        // the right strip lies beyond the floor
        {"neben raeumen",
         [](plan::PlanEingabe &x) {
             x.ansicht = {{-220, 15}, 0.5};
         }},
        {"daneben weiter", [](plan::PlanEingabe &x) { x.ansicht.offset += QPointF(-3, 0); }},
        {"auswahl",
         [](plan::PlanEingabe &x) {
             x.auswahl.setze({ElementArt::leuchte, u"l1"_s});
         },
         false},
        {"andere auswahl",
         [](plan::PlanEingabe &x) {
             x.auswahl.setze({ElementArt::leuchte, u"l3"_s});
         },
         false},
    };
    int schuebe = gepuffert.pufferSchuebe();
    int ausschnitte = gepuffert.pufferAusschnitte();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        f.aendere(e);
        const QImage bild = male(gepuffert);
        plan::PlanMaler frisch;
        frisch.setzeBildPuffer(true);
        EXPECT_EQ(bild, male(frisch));
        EXPECT_EQ(gepuffert.pufferSchuebe(), schuebe += f.schwenk ? 1 : 0);
        EXPECT_EQ(gepuffert.pufferAusschnitte(), ausschnitte += f.schwenk ? 0 : 1);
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

} // namespace planmalerbildpuffertest
