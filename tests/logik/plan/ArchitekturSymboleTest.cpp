#include "AufzeichnungsGeraet.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/BauelementMaler.h"
#include "logik/plan/MoebelSymbole.h"

#include <QPainter>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb asFarbe = 0xFF00ACC1;

// Draws through `f` and checks that the painter's transform is as before.
Aufzeichnung asMale(const std::function<void(QPainter &)> &f)
{
    return zeichneAuf([&](QPainter &p) {
        const QTransform vorher = p.worldTransform();
        f(p);
        EXPECT_EQ(p.worldTransform(), vorher);
    });
}

} // namespace

TEST(ArchitekturSymbole, TreppeMitStufenBruchUndPfeil)
{
    TreppeInstanz t;
    t.antrittM = {0, 0};
    t.austrittM = {4, 0};
    t.laufbreiteM = 1;
    t.anzahlSteigungen = 16;
    const auto a = asMale([&](QPainter &p) { plan::architektur::zeichneTreppe(p, t, asFarbe); });
    // 15 treads across the full width, then the two arrow head strokes and the shaft
    int stufen = 0;
    for (const QLineF &l : a.linienIn(asFarbe))
        if (std::abs(l.dx()) < 1e-9 && std::abs(std::abs(l.dy()) - 50) < 1e-9)
            ++stufen;
    EXPECT_EQ(stufen, 15);
    EXPECT_EQ(a.texte, QStringList {u"AUF"_s});
    // a text leftwards is turned by a half turn more and so reads left to right above the shaft
    t.antrittM = {4, 0};
    t.austrittM = {0, 0};
    t.richtung = TreppenRichtung::zweiseitig;
    const auto links =
        asMale([&](QPainter &p) { plan::architektur::zeichneTreppe(p, t, asFarbe); });
    EXPECT_EQ(links.texte, QStringList {u"AUF/AB"_s});
    ASSERT_EQ(links.textOrte.size(), 1);
    EXPECT_LT(links.textOrte.first().y(), 0);

    for (int steigungen : {1, 0, -2})
        EXPECT_EQ(plan::architektur::stufenLinien(steigungen), 0);
    EXPECT_EQ(plan::architektur::stufenLinien(16), 15);
    // first and last point together: the outline only, no treads, break or arrow
    t.austrittM = t.antrittM;
    t.zwischenpunkteM = {{6, 0}};
    const auto zu = asMale([&](QPainter &p) { plan::architektur::zeichneTreppe(p, t, asFarbe); });
    EXPECT_TRUE(zu.linien.isEmpty());
    EXPECT_TRUE(zu.texte.isEmpty());
    EXPECT_EQ(zu.pfadeIn(asFarbe).size(), 1);
}

TEST(ArchitekturSymbole, SchornsteinZuegeUndStuetzenProfile)
{
    const auto zwei = plan::architektur::zugMitten(2, 25);
    ASSERT_EQ(zwei.size(), 2);
    EXPECT_NEAR(zwei[0], -25.0 / 6, 1e-12);
    EXPECT_NEAR(zwei[1], 25.0 / 6, 1e-12);
    EXPECT_EQ(plan::architektur::zugMitten(1, 25), QList<double> {0});
    EXPECT_TRUE(plan::architektur::zugMitten(0, 25).isEmpty());

    SchornsteinInstanz s;
    s.aussenBreiteM = 0.5;
    s.aussenTiefeM = 0.3;
    s.anzahlZuege = 2;
    s.lichterQuerschnittMm = 200;
    const auto k =
        asMale([&](QPainter &p) { plan::architektur::zeichneSchornstein(p, s, asFarbe); });
    const auto zuege = k.fuellungenIn(0xFFFFFFFF);
    ASSERT_EQ(zuege.size(), 2);
    EXPECT_NEAR(zuege[0].boundingRect().width(), 10, 1e-9);
    EXPECT_NEAR(zuege[1].boundingRect().center().x(), 4.1667, 1e-4);
    EXPECT_EQ(k.fuellungenIn(plan::mitAlpha(asFarbe, 0.2)).first().boundingRect(),
              QRectF(-12.5, -7.5, 25, 15));

    StuetzeInstanz st;
    st.abmessungXM = 0.3;
    st.abmessungYM = 0.5;
    EXPECT_EQ(asMale([&](QPainter &p) { plan::architektur::zeichneStuetze(p, st, asFarbe); })
                  .pfadeIn(asFarbe)
                  .first()
                  .boundingRect(),
              QRectF(-7.5, -12.5, 15, 25));
    // a round column has one diameter, its x size
    st.querschnitt = StuetzenQuerschnitt::rund;
    EXPECT_EQ(asMale([&](QPainter &p) { plan::architektur::zeichneStuetze(p, st, asFarbe); })
                  .pfadeIn(asFarbe)
                  .first()
                  .boundingRect(),
              QRectF(-7.5, -7.5, 15, 15));
}

TEST(ArchitekturSymbole, GelaenderAufzugUndSchacht)
{
    GelaenderInstanz g;
    g.punkteM = {{0, 0}};
    EXPECT_TRUE(
        asMale([&](QPainter &p) { plan::architektur::zeichneGelaender(p, g, asFarbe); }).leer());
    // 1 m of balusters: ticks at 0 and 0.5 m, none at the end
    g.punkteM = {{0, 0}, {1, 0}};
    const auto stab =
        asMale([&](QPainter &p) { plan::architektur::zeichneGelaender(p, g, asFarbe); });
    EXPECT_EQ(stab.linienIn(plan::mitAlpha(asFarbe, 0.5)).size(), 2);
    g.typ = GelaenderTyp::handlauf;
    EXPECT_TRUE(asMale([&](QPainter &p) { plan::architektur::zeichneGelaender(p, g, asFarbe); })
                    .linienIn(plan::mitAlpha(asFarbe, 0.5))
                    .isEmpty());

    AufzugInstanz a;
    a.schachtPolygon = {{0, 0}, {100, 0}, {100, 80}, {0, 80}};
    for (int kante : {4, -1})
        EXPECT_TRUE(asMale([&](QPainter &p) {
                        a.tuerKanteIndex = kante;
                        plan::architektur::zeichneAufzug(p, a, asFarbe);
                    })
                        .linienIn(0xFFFFFFFF)
                        .isEmpty())
            << kante;
    a.tuerKanteIndex = 3;
    const auto tuer = asMale([&](QPainter &p) {
                          plan::architektur::zeichneAufzug(p, a, asFarbe);
                      }).linienIn(0xFFFFFFFF);
    // the closing edge back to the first point, its middle half
    ASSERT_EQ(tuer.size(), 1);
    EXPECT_EQ(tuer.first(), QLineF(0, 60, 0, 20));

    SchachtInstanz s;
    s.polygon = {{0, 0}, {0.8, 0}, {0.8, 40}, {0, 40}};
    s.typ = SchachtTyp::muell;
    const auto schmal =
        asMale([&](QPainter &p) { plan::architektur::zeichneSchacht(p, s, asFarbe); });
    EXPECT_TRUE(schmal.linienIn(plan::mitAlpha(asFarbe, 0.4)).isEmpty());
    EXPECT_EQ(schmal.texte, QStringList {u"Müll"_s});
    s.polygon = {{0, 0}, {20, 0}, {20, 40}, {0, 40}};
    EXPECT_FALSE(asMale([&](QPainter &p) { plan::architektur::zeichneSchacht(p, s, asFarbe); })
                     .linienIn(plan::mitAlpha(asFarbe, 0.4))
                     .isEmpty());
}

TEST(MoebelSymbole, ZaehlungenNachBreite)
{
    struct Fall
    {
        const char *was;
        std::function<int(double)> zahl;
        double w;
        int erwartet;
    };
    const Fall faelle[] = {
        {"sofa 1,80 m", moebelsymbol::sofaKissen, 90, 2},
        {"sofa 1,82 m", moebelsymbol::sofaKissen, 91, 3},
        {"heizkörper 0,9 m", moebelsymbol::heizkoerperGlieder, 45, 9},
        {"heizkörper 0,1 m", moebelsymbol::heizkoerperGlieder, 5, 4},
        {"heizkörper 3 m", moebelsymbol::heizkoerperGlieder, 150, 20},
        {"heizkörper halbe", moebelsymbol::heizkoerperGlieder, 32.5, 7},
        {"küche 0,5 m", moebelsymbol::kuechenFronten, 25, 2},
        {"küche 6 m", moebelsymbol::kuechenFronten, 300, 8},
        {"rinne 2 m", moebelsymbol::pissoirBecken, 100, 3},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(f.zahl(f.w), f.erwartet) << f.was;
}

TEST(MoebelSymbole, SofaSpueleLabelUndDusche)
{
    MoebelInstanz sofa;
    sofa.typ = MoebelTyp::sofa3sitzer;
    sofa.breiteM = 1.82;
    sofa.tiefeM = 0.9;
    const auto a = asMale([&](QPainter &p) { moebelsymbol::zeichneMoebel(p, sofa, asFarbe); });
    // frame, backrest and three cushions; the first 2 units off the left end, the last 4 off
    // the right
    const auto rahmen = a.pfadeIn(asFarbe);
    ASSERT_EQ(rahmen.size(), 5);
    EXPECT_NEAR(rahmen[2].boundingRect().left(), -45.5 + 2, 1e-9);
    EXPECT_NEAR(rahmen[4].boundingRect().right(), 45.5 - 4, 1e-9);
    EXPECT_EQ(a.texte, QStringList {u"Sofa 3-Sitzer"_s});

    // 0.5 m deep: no label however wide
    MoebelInstanz schmal;
    schmal.typ = MoebelTyp::sideboard;
    schmal.breiteM = 3;
    schmal.tiefeM = 0.5;
    EXPECT_TRUE(asMale([&](QPainter &p) {
                    moebelsymbol::zeichneMoebel(p, schmal, asFarbe);
                }).texte.isEmpty());
    schmal.tiefeM = 0.52;
    schmal.breiteM = 0.52;
    const auto kurz = asMale([&](QPainter &p) { moebelsymbol::zeichneMoebel(p, schmal, asFarbe); });
    ASSERT_EQ(kurz.texte.size(), 1);
    EXPECT_TRUE(kurz.texte.first() == u"Sideboard"_s || kurz.texte.first().endsWith(u'…'));

    MoebelInstanz spuele;
    spuele.typ = MoebelTyp::spuele;
    spuele.tiefeM = 0.6;
    for (const auto &[breite, becken] : {std::pair {1.4, 1}, std::pair {1.42, 2}}) {
        spuele.breiteM = breite;
        // frame plus basins
        EXPECT_EQ(asMale([&](QPainter &p) { moebelsymbol::zeichneMoebel(p, spuele, asFarbe); })
                      .pfadeIn(asFarbe)
                      .size(),
                  1 + becken)
            << breite;
    }

    // a walk-in shower is white with dashes only, each side starting with a dash at its corner
    SanitaerInstanz dusche;
    dusche.typ = SanitaerTyp::begehbareDusche;
    dusche.breiteM = 1.0;
    dusche.tiefeM = 0.9;
    const auto d = asMale([&](QPainter &p) { moebelsymbol::zeichneSanitaer(p, dusche, asFarbe); });
    const auto striche = d.linienIn(asFarbe);
    ASSERT_FALSE(striche.isEmpty());
    EXPECT_EQ(striche.first().p1(), QPointF(-25, -22.5));
    EXPECT_NEAR(striche.first().length(), 4, 1e-9);
    for (const auto &pfad : d.pfadeIn(asFarbe))
        EXPECT_LT(pfad.boundingRect().width(), 10);
}
