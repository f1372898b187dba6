#include "provider/zeichnen/OeffnungsOperationen.h"
#include "provider/zeichnen/OeffnungsPanelInhalt.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace tuerfensteruebernahmetest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

WandOeffnung oeffnung(const QString &id, WandOeffnungsTyp typ)
{
    WandOeffnung o;
    o.id = id;
    o.typ = typ;
    o.breiteM = 0.9;
    return o;
}

// A door coupled to its twin in the next room, and a window beside it.
ZeichenUmgebung umgebung()
{
    RaumModel a = zeichenRaum(u"r1"_s, 0);
    RaumModel b = zeichenRaum(u"r2"_s, 300);
    WandOeffnung tuer = oeffnung(u"t"_s, WandOeffnungsTyp::tuer);
    tuer.kopplungsId = u"k"_s;
    WandOeffnung zwilling = oeffnung(u"t2"_s, WandOeffnungsTyp::tuer);
    zwilling.kopplungsId = u"k"_s;
    zwilling.gekoppelterRaumId = u"r1"_s;
    zwilling.anschlagSeite = AnschlagSeite::links;
    zwilling.durchbruchHoeheM = 2.0;
    a.oeffnungen = {tuer, oeffnung(u"f"_s, WandOeffnungsTyp::fenster)};
    b.oeffnungen = {zwilling};
    return ZeichenUmgebung({a, b});
}

} // namespace

// The editor's answer replaces the door in place; the twin takes its lengths only, and the
// whole change is one step that undo and redo take back and bring again in both rooms.
TEST(TuerFensterUebernahme, ErsetztKoppeltUndIstEinSchritt)
{
    ZeichenUmgebung u = umgebung();
    const WandOeffnung vorherTuer = u.raum(0).oeffnungen[0];
    const WandOeffnung vorherZwilling = u.raum(1).oeffnungen[0];
    WandOeffnung neu = vorherTuer;
    neu.breiteM = 1.05;
    neu.tuerhoeheM = 2.25;
    neu.tuerTyp = TuerTyp::notausgang;
    neu.anschlagSeite = AnschlagSeite::rechts;
    neu.feuerwiderstand = u"T30"_s;
    neu.oberlichtHoeheM = 0.4;

    const std::size_t schritte = u.n.commandStack().groesse();
    auto antwort = panel::oeffnungUebernehmen(u.n, u"r1"_s, neu);
    u.abwarten();
    ASSERT_TRUE(antwort.isFinished());
    EXPECT_EQ(antwort.result(), panel::SchreibErgebnis::geschrieben);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);

    const auto pruefeNeu = [&] {
        ASSERT_EQ(u.raum(0).oeffnungen.size(), 2);
        const WandOeffnung &t = u.raum(0).oeffnungen[0];
        EXPECT_EQ(t.id, u"t"_s);
        EXPECT_DOUBLE_EQ(t.breiteM, 1.05);
        EXPECT_EQ(t.tuerTyp, TuerTyp::notausgang);
        EXPECT_EQ(t.feuerwiderstand, u"T30"_s);
        EXPECT_DOUBLE_EQ(t.oberlichtHoeheM, 0.4);
        const WandOeffnung &z = u.raum(1).oeffnungen[0];
        EXPECT_DOUBLE_EQ(z.breiteM, 1.05);
        EXPECT_DOUBLE_EQ(z.tuerhoeheM, 2.25);
        // the door has no breakthrough height, so the twin's is cleared with the lengths
        EXPECT_FALSE(z.durchbruchHoeheM);
        EXPECT_EQ(z.anschlagSeite, AnschlagSeite::links);
        EXPECT_FALSE(z.tuerTyp);
        EXPECT_FALSE(z.feuerwiderstand);
        EXPECT_EQ(u.raum(0).oeffnungen[1].id, u"f"_s);
    };
    pruefeNeu();

    u.n.undo();
    u.abwarten();
    EXPECT_DOUBLE_EQ(u.raum(0).oeffnungen[0].breiteM, vorherTuer.breiteM);
    EXPECT_FALSE(u.raum(0).oeffnungen[0].tuerTyp);
    EXPECT_FALSE(u.raum(0).oeffnungen[0].feuerwiderstand);
    EXPECT_DOUBLE_EQ(u.raum(1).oeffnungen[0].breiteM, vorherZwilling.breiteM);
    EXPECT_EQ(u.raum(1).oeffnungen[0].durchbruchHoeheM, 2.0);

    u.n.redo();
    u.abwarten();
    pruefeNeu();
}

// An opening deleted while the editor was open is told, not written back; an answer that changes
// nothing makes no step.
TEST(TuerFensterUebernahme, VerschwundenOderUnveraendert)
{
    ZeichenUmgebung u = umgebung();
    const std::size_t schritte = u.n.commandStack().groesse();
    WandOeffnung fenster = u.raum(0).oeffnungen[1];
    auto gleich = panel::oeffnungUebernehmen(u.n, u"r1"_s, fenster);
    u.abwarten();
    EXPECT_EQ(gleich.result(), panel::SchreibErgebnis::geschrieben);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte);

    fenster.fluegelTyp = FluegelTyp::kipp;
    EXPECT_FALSE(panel::oeffnungErsetzen(u.etage(), u"r2"_s, fenster));
    EXPECT_FALSE(panel::oeffnungErsetzen(u.etage(), u"weg"_s, fenster));
    const auto a = panel::oeffnungErsetzen(u.etage(), u"r1"_s, fenster);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->nachbarRaumId);

    // the store no longer holds the window when the answer comes
    u.gespeicherteEtage().raeume[0].oeffnungen.removeLast();
    QStringList meldungen;
    QObject kontext;
    panel::Absicht absicht;
    absicht.speicher = [&] { return panel::oeffnungUebernehmen(u.n, u"r1"_s, fenster); };
    panel::fuehreAus(absicht, u.n, &kontext, [&](const QString &t) { meldungen.append(t); });
    u.abwarten();
    EXPECT_EQ(meldungen.size(), 1);
}

} // namespace tuerfensteruebernahmetest
