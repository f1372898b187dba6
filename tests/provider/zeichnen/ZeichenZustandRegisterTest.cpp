#include "provider/zeichnen/ZeichenZustandRegister.h"

#include "hilfen/TestHilfen.h"
#include "provider/zeichnen/AnsichtsEinstellungen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace zeichenzustandregistertest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

// One drawing state per project, made by opening a floor, shared by every reader, and gone with
// the project; another floor of the same project keeps the state but not the old undo steps.
TEST(ZeichenRegister, EinZustandProProjekt)
{
    ZeichenUmgebung u;
    ZeichenZustandRegister reg {u.rahmen, &u.normen};
    EXPECT_EQ(reg.notifier(u"p"_s), nullptr);

    ZeichenZustandNotifier &n = reg.etageOeffnen(ZeichenUmgebung::etagenPfad());
    EXPECT_EQ(&reg.etageOeffnen(ZeichenUmgebung::etagenPfad()), &n);
    EXPECT_EQ(reg.notifier(u"p"_s), &n);
    EXPECT_EQ(n.zustand().raumPolygone.size(), 2);
    ASSERT_NE(reg.ansicht(u"p"_s), nullptr);
    EXPECT_EQ(reg.anzahl(), 1);

    PolygonOperationen {n}.polygonSpeichern(
        u"z"_s, ZeichenEbene::zone, std::nullopt, QList<QPointF> {{0, 0}, {10, 0}, {10, 10}});
    reg.etageOeffnen(ZeichenUmgebung::etagenPfad());
    EXPECT_TRUE(n.kannUndo());

    EtageModel zweite;
    zweite.id = u"e2"_s;
    u.store.liste[0].grundstuecke[0].gebaeude[0].etagen.append(zweite);
    projekte::KnotenPfad pfad2 = ZeichenUmgebung::etagenPfad();
    pfad2.etageId = u"e2"_s;
    EXPECT_EQ(&reg.etageOeffnen(pfad2), &n);
    EXPECT_FALSE(n.kannUndo());
    EXPECT_EQ(n.zustand().commandStackVerwurfAnzahl, 1);

    int geschlossen = 0;
    QObject::connect(&reg, &ZeichenZustandRegister::geschlossen, &reg, [&] { ++geschlossen; });
    QPointer<ZeichenZustandNotifier> weg = &n;
    reg.projektSchliessen(u"p"_s);
    EXPECT_EQ(geschlossen, 1);
    EXPECT_EQ(reg.notifier(u"p"_s), nullptr);
    EXPECT_EQ(reg.ansicht(u"p"_s), nullptr);
    EXPECT_TRUE(weg.isNull());
}

// A project closed while a write of its drawing still waits keeps its notifier until the
// answer came, so the answer never reaches a deleted object.
TEST(ZeichenRegister, SchliessenWartetAufOffeneSchreiben)
{
    ZeichenUmgebung u;
    ZeichenZustandRegister reg {u.rahmen};
    ZeichenZustandNotifier &n = reg.etageOeffnen(ZeichenUmgebung::etagenPfad());
    u.store.zurueckhalten = true;
    u.store.scheitert = true;
    n.geraete().sensorSetzen(u"r1"_s, SensorInstanz {});
    QPointer<ZeichenZustandNotifier> weg = &n;
    ASSERT_TRUE(n.schreibtNoch());
    reg.projektSchliessen(u"p"_s);
    EXPECT_EQ(reg.notifier(u"p"_s), nullptr);
    EXPECT_FALSE(weg.isNull());
    u.store.freigeben();
    u.abwarten();
    EXPECT_TRUE(weg.isNull());
}

TEST(ZeichenRegister, AnsichtMeldetNurAenderungen)
{
    AnsichtsEinstellungen a;
    EXPECT_EQ(a.zoom(), 1.0);
    EXPECT_EQ(a.ansicht(), 0);
    EXPECT_FALSE(a.zoomZiel());
    int geaendert = 0;
    QObject::connect(&a, &AnsichtsEinstellungen::geaendert, &a, [&] { ++geaendert; });
    a.zoomSetzen(1.0);
    a.etageKopierenAktivSetzen(false);
    EXPECT_EQ(geaendert, 0);
    a.zoomSetzen(2.5);
    a.nordwinkelSetzen(30);
    a.zoomZielSetzen(QList<QPointF> {{0, 0}, {1, 1}});
    a.zoomZielSetzen(std::nullopt);
    EXPECT_EQ(geaendert, 4);
    EXPECT_EQ(a.nordwinkelGrad(), 30.0);
}

} // namespace zeichenzustandregistertest
