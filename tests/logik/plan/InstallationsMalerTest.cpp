#include "logik/plan/InstallationsMaler.h"

#include "AufzeichnungsGeraet.h"
#include "logik/plan/PlanEingabe.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double instTestToleranz = 1e-9;

WandauslassInstanz instAuslass(std::optional<QString> nummer, QList<WandauslassFeldTyp> oben = {})
{
    WandauslassInstanz w;
    w.id = u"wa"_s;
    w.nummerLabel = std::move(nummer);
    w.felderOben = std::move(oben);
    return w;
}

// A 4 × 4 m room with one outlet on its top wall at x = 2 m.
plan::PlanEingabe instRaumMitAuslass(double scale, const WandauslassInstanz &w)
{
    plan::PlanEingabe e;
    e.ansicht.scale = scale;
    e.raeume = {{u"r"_s, {{0, 0}, {200, 0}, {200, 200}, {0, 200}}, {}}};
    WandauslassInstanz an = w;
    an.position = {2, 0};
    e.wandauslaesseProRaum.insert(u"r"_s, {an});
    return e;
}

} // namespace

TEST(InstallationsMaler, AuslassTexte)
{
    struct Fall
    {
        std::optional<QString> nummer;
        QList<WandauslassFeldTyp> felder;
        QString text;
    };
    const Fall faelle[] = {
        {u"WA 3"_s, {}, u"3"_s},
        {u"WA-12"_s, {}, u"12"_s},
        {u"wa 3"_s, {}, u"wa 3"_s},
        {u"WA"_s, {}, QString()},
        // without a number the kind's short text; a socket has none
        {std::nullopt, {WandauslassFeldTyp::raumthermostat}, u"RT"_s},
        {std::nullopt, {}, QString()},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.nummer.value_or(u"-"_s).toStdString());
        EXPECT_EQ(plan::wandauslassText(instAuslass(f.nummer, f.felder)), f.text);
    }
    EXPECT_EQ(plan::feldTexte(WandauslassFeldTyp::knxRaumthermostat),
              (plan::FeldTexte {u"RT"_s, u"KNX"_s}));
    EXPECT_EQ(plan::feldTexte(WandauslassFeldTyp::doppelNetzwerkdoseRj45).abzeichen, u"2× RJ45"_s);
    EXPECT_EQ(plan::feldTexte(WandauslassFeldTyp::wippschalter), plan::FeldTexte {});
    EXPECT_EQ(plan::symbolFeld(instAuslass(std::nullopt)), WandauslassFeldTyp::steckdose230V);
    WandauslassInstanz unten = instAuslass(std::nullopt);
    unten.felderUnten = {WandauslassFeldTyp::hdmiAvDose};
    EXPECT_EQ(plan::symbolFeld(unten), WandauslassFeldTyp::hdmiAvDose);
}

TEST(InstallationsMaler, AuslassInDenRaumGerueckt)
{
    const auto a = zeichneAuf([](QPainter &p) {
        plan::zeichneWandauslaesse(
            p, instRaumMitAuslass(1, instAuslass(u"WA-12"_s, {WandauslassFeldTyp::knxTaster})));
    });
    // 7.5 units from the wall point towards the room's centre, with a leader line
    EXPECT_EQ(a.linienIn(0xD9000000), (QList<QLineF> {{100, 0, 100, 7.5}}));
    const auto koerper = a.fuellungenIn(0xFF000000);
    ASSERT_EQ(koerper.size(), 1);
    EXPECT_NEAR(koerper.first().boundingRect().center().y(), 7.5, instTestToleranz);
    // the number without "WA-", the badge with its dark copy under it
    EXPECT_EQ(a.texte, (QStringList {u"12"_s, u"KNX"_s, u"KNX"_s}));
}

TEST(InstallationsMaler, TexteErstUeberSchwellen)
{
    const WandauslassInstanz w = instAuslass(u"WA 1"_s, {WandauslassFeldTyp::steckdoseMitUsb});
    EXPECT_TRUE(zeichneAuf([&](QPainter &p) {
                    plan::zeichneWandauslaesse(p, instRaumMitAuslass(0.3, w));
                }).texte.isEmpty());
    EXPECT_EQ(zeichneAuf([&](QPainter &p) {
                  plan::zeichneWandauslaesse(p, instRaumMitAuslass(0.31, w));
              }).texte.size(),
              3);
    SensorInstanz s;
    s.position = {1, 1};
    s.protokoll = SensorProtokoll::dali;
    s.reichweiteM = 0.2;
    for (const double scale : {0.25, 1.0, 5.0}) {
        SCOPED_TRACE(scale);
        plan::PlanEingabe e;
        e.ansicht.scale = scale;
        e.sensorenProRaum.insert(u"r"_s, {s});
        const auto a = zeichneAuf([&](QPainter &p) { plan::zeichneSensoren(p, e); });
        EXPECT_EQ(a.texte.isEmpty(), scale <= 0.25);
        if (!a.texte.isEmpty()) {
            EXPECT_EQ(a.texte.last(), u"Sensor DALI"_s);
        }
        // a range of 5 units shows only beyond the body's diameter of 20 px
        EXPECT_EQ(a.pfadeIn(0x59E74C3C).size(), scale >= 5 ? 1 : 0);
    }
}

TEST(InstallationsMaler, DosenVonDerNaechstenUvVerkettet)
{
    plan::PlanEingabe e;
    UnterverteilungInstanz nah, fern;
    nah.id = u"nah"_s;
    nah.position = {0, 0};
    fern.id = u"fern"_s;
    fern.position = {10, 0};
    e.etage.unterverteilungen = {fern, nah};
    VerteilerdoseInstanz a, b;
    a.id = u"a"_s;
    a.position = {2, 1};
    b.id = u"b"_s;
    b.position = {1, 1};
    e.verteilerdosenProRaum.insert(u"r"_s, {a, b});
    const auto z = zeichneAuf([&](QPainter &p) { plan::zeichneVerteilung(p, e); });
    const auto laeufe = z.pfadeIn(0x6600838F);
    ASSERT_EQ(laeufe.size(), 2);
    // from the nearer board to the nearer box, first along x, then along y; then on to the next
    EXPECT_EQ(laeufe[0].elementAt(0), QPointF(0, 0));
    EXPECT_EQ(QPointF(laeufe[0].elementAt(1)), QPointF(50, 0));
    EXPECT_EQ(QPointF(laeufe[0].elementAt(2)), QPointF(50, 50));
    // a link already level with its box runs straight
    EXPECT_EQ(QPointF(laeufe[1].elementAt(0)), QPointF(50, 50));
    EXPECT_EQ(laeufe[1].currentPosition(), QPointF(100, 50));
    EXPECT_EQ(z.texte.count(u"UV"_s), 2);
    // without a board the boxes stand alone
    e.etage.unterverteilungen.clear();
    EXPECT_TRUE(zeichneAuf([&](QPainter &p) { plan::zeichneVerteilung(p, e); })
                    .pfadeIn(0x6600838F)
                    .isEmpty());
}

TEST(InstallationsMaler, GezogeneUvFolgtDemFang)
{
    plan::PlanEingabe e;
    UnterverteilungInstanz uv;
    uv.id = u"uv"_s;
    uv.position = {1, 1};
    e.etage.unterverteilungen = {uv};
    e.zug = ElementRef {ElementArt::unterverteilung, u"uv"_s};
    const auto mitte = [&e] {
        const auto a = zeichneAuf([&](QPainter &p) { plan::zeichneVerteilung(p, e); });
        return a.fuellungenIn(0xD900838F).first().boundingRect().center();
    };
    EXPECT_EQ(mitte(), QPointF(50, 50));
    e.cursorPosition = QPointF(80, 90);
    EXPECT_EQ(mitte(), QPointF(80, 90));
    e.snapAktiv = true;
    e.snapPosition = QPointF(70, 70);
    EXPECT_EQ(mitte(), QPointF(70, 70));
}
