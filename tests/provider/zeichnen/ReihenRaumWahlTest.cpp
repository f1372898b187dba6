#include "logik/plan/Ansicht.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/zeichnen/ZeichenArten.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace reihenraumwahltest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// A floor whose rows are placed by the luminaire tool's linear mode, with a room picker that
// records what it was offered and answers `wahl`.
struct RaumWahlUmgebung : ZeichenUmgebung
{
    plan::Ansicht a;
    std::optional<QStringList> angeboten;
    std::optional<QString> wahl;
    QStringList meldungen;
    PlanBedienung bedienung {n, dienste()};

    explicit RaumWahlUmgebung(const QList<RaumModel> &raeume)
        : ZeichenUmgebung(raeume)
    {
        WerkzeugOperationen {n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
        LeuchtenOperationen {n}.leuchteVorbereitenFuerPlatzierung(u"kat"_s);
        n.aendere([](ZeichenZustand &z) { z.leuchtenLinearModus = true; });
    }

    PlanBedienung::Dienste dienste()
    {
        PlanBedienung::Dienste d;
        d.ansicht = [this] { return a; };
        d.setzeAnsicht = [this](const plan::Ansicht &neu) { a = neu; };
        d.melden = [this](const QString &t, PlanBedienung::HinweisArt, std::function<void()>) {
            meldungen.append(t);
        };
        d.reiheFragen = [](const PlanBedienung::ReihenFrage &, auto antwort) {
            antwort(PlanBedienung::ReihenAntwort {2, false});
        };
        d.raumWaehlen = [this](const QList<CadPolygon> &raeume, auto antwort) {
            QStringList ids;
            for (const CadPolygon &p : raeume)
                ids.append(p.id);
            angeboten = ids;
            antwort(wahl);
        };
        return d;
    }

    void reihe(QPointF start, QPointF ende)
    {
        bedienung.tippen(start);
        bedienung.tippen(ende);
        abwarten();
    }
    qsizetype anzahlIn(const QString &raum) const { return z().leuchtenProRaum.value(raum).size(); }
};

} // namespace

// Which room a row goes to: the one its ends lie in; asked among the rooms it touches when it
// touches several, among all rooms when it touches none; a floor of one room is never asked.
TEST(ReihenRaumWahl, ZielRaumNachDenEnden)
{
    const QList<RaumModel> zwei = {zeichenRaum(u"r1"_s, 0), zeichenRaum(u"r2"_s, 300)};
    struct Fall
    {
        const char *name;
        QList<RaumModel> raeume;
        QPointF start, ende;
        std::optional<QString> wahl;
        std::optional<QStringList> angeboten;
        QString ziel;
    };
    const Fall faelle[] = {
        {"beide Enden in einem Raum", zwei, {20, 50}, {180, 50}, u"r2"_s, std::nullopt, u"r1"_s},
        {"das Ende draußen", zwei, {20, 50}, {250, 50}, u"r2"_s, std::nullopt, u"r1"_s},
        {"der Anfang draußen", zwei, {250, 50}, {400, 50}, u"r1"_s, std::nullopt, u"r2"_s},
        // the rooms in the floor's order, not in the order of the taps
        {"über zwei Räume",
         zwei,
         {400, 50},
         {100, 50},
         u"r2"_s,
         QStringList {u"r1"_s, u"r2"_s},
         u"r2"_s},
        {"außerhalb aller Räume",
         zwei,
         {250, 200},
         {260, 400},
         u"r1"_s,
         QStringList {u"r1"_s, u"r2"_s},
         u"r1"_s},
        {"eine Etage mit einem Raum",
         {zeichenRaum(u"r1"_s, 0)},
         {250, 200},
         {260, 400},
         std::nullopt,
         std::nullopt,
         u"r1"_s},
    };
    for (const Fall &f : faelle) {
        RaumWahlUmgebung u(f.raeume);
        u.wahl = f.wahl;
        u.reihe(f.start, f.ende);
        EXPECT_EQ(u.angeboten, f.angeboten) << f.name;
        EXPECT_EQ(u.anzahlIn(f.ziel), 2) << f.name;
        EXPECT_EQ(u.n.commandStack().groesse(), 1u) << f.name;
        EXPECT_FALSE(u.z().leuchtenLinearModus || u.z().linearStartpunkt) << f.name;
    }
}

// Cancelling the picker places nothing and keeps the start: the next tap is again the end.
TEST(ReihenRaumWahl, AbgebrochenBleibtDerAnfang)
{
    RaumWahlUmgebung u({zeichenRaum(u"r1"_s, 0), zeichenRaum(u"r2"_s, 300)});
    u.reihe({100, 50}, {400, 50});
    ASSERT_TRUE(u.angeboten);
    EXPECT_EQ(u.n.commandStack().groesse(), 0u);
    EXPECT_EQ(u.anzahlIn(u"r1"_s) + u.anzahlIn(u"r2"_s), 0);
    EXPECT_EQ(u.z().linearStartpunkt, QPointF(100, 50));
    EXPECT_TRUE(u.z().leuchtenLinearModus);

    u.angeboten.reset();
    u.bedienung.tippen({150, 60});
    u.abwarten();
    EXPECT_FALSE(u.angeboten);
    EXPECT_EQ(u.anzahlIn(u"r1"_s), 2);
    EXPECT_EQ(u.raum(0).leuchten.size(), 2);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.anzahlIn(u"r1"_s), 0);
}

// A floor without rooms offers nothing to choose: the row is refused with a notice.
TEST(ReihenRaumWahl, OhneRaeumeKeineWahl)
{
    RaumWahlUmgebung u({});
    u.reihe({10, 10}, {200, 10});
    EXPECT_FALSE(u.angeboten);
    ASSERT_FALSE(u.meldungen.isEmpty());
    EXPECT_EQ(u.meldungen.last(), u"Bitte die Reihe in einem Raum beginnen oder beenden."_s);
    EXPECT_TRUE(u.z().linearStartpunkt);
}

} // namespace reihenraumwahltest
