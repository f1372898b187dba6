#include "kern/Id.h"
#include "models/projekt/WandauslassInstanz.h"
#include "provider/projekte/EtageDuplizieren.h"
#include "provider/projekte/StrukturOperationen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/LeuchtenZugOperationen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/SicherheitsOperationen.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QHash>
#include <QPointF>

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace schreibwegtest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// Placements by id with their position, the part of a room both sides must agree on.
QHash<QString, QPointF> positionen(const QList<LeuchtenInstanz> &liste)
{
    QHash<QString, QPointF> p;
    for (const LeuchtenInstanz &l : liste)
        p.insert(l.id, l.position);
    return p;
}

QHash<QString, double> drehungen(const QList<LeuchtenInstanz> &liste)
{
    QHash<QString, double> d;
    for (const LeuchtenInstanz &l : liste)
        d.insert(l.id, l.rotationZ);
    return d;
}

// The placements of every room as the drawing shows them and as the floor stores them, and the
// room's name as its outline is labelled.
void erwarteGleich(const ZeichenUmgebung &u)
{
    for (const RaumModel &r : u.etage().raeume) {
        SCOPED_TRACE(r.id.toStdString());
        EXPECT_EQ(positionen(r.leuchten), positionen(u.z().leuchtenProRaum.value(r.id)));
        EXPECT_EQ(drehungen(r.leuchten), drehungen(u.z().leuchtenProRaum.value(r.id)));
        for (const CadPolygon &p : u.z().raumPolygone) {
            if (p.id == r.id) {
                EXPECT_EQ(p.bezeichnung.value_or(QString()), r.bezeichnung);
            }
        }
    }
}

EtageModel zweiteEtage()
{
    EtageModel e;
    e.id = u"e2"_s;
    e.etageNummer = 1;
    e.raeume = {zeichenRaum(u"o1"_s, 0)};
    return e;
}

} // namespace

// Random edits and undos while conflict checks are held back and let go at random moments:
// placements, emergency luminaires, moves, removals, drags, turns from the panel and renames.
// Afterwards the stored floor is what the drawing shows, and every step and every undo changed
// the store exactly once, never more (a list built twice) and never less (an undo not stored).
TEST(Schreibweg, ZufallsfolgeEndetWieDieZeichnung)
{
    for (const unsigned saat : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(saat);
        std::mt19937 zufall(saat);
        const auto wurf = [&](int n) { return static_cast<int>(zufall() % unsigned(n)); };
        ZeichenUmgebung u;
        int schritte = 0;
        const QString raeume[] = {u"r1"_s, u"r2"_s};
        const auto irgendeine = [&](const QString &raum) -> std::optional<QString> {
            const QList<LeuchtenInstanz> liste = u.z().leuchtenProRaum.value(raum);
            if (liste.isEmpty())
                return std::nullopt;
            return liste[wurf(int(liste.size()))].id;
        };
        for (int i = 0; i < 160; ++i) {
            if (wurf(4) == 0)
                u.store.zurueckhalten = true;
            if (wurf(5) == 0)
                u.store.freigeben();
            if (wurf(3) == 0)
                QCoreApplication::processEvents();
            const QString raum = raeume[wurf(2)];
            const double x = raum == u"r1"_s ? 20 : 320;
            switch (wurf(9)) {
            case 0:
                LeuchtenOperationen {u.n}.leuchteSetzen(
                    raum, {x + wurf(150), 20.0 + wurf(100)}, u"kat"_s, 2.5);
                ++schritte;
                break;
            case 1: {
                LeuchtenInstanz not_ = zeichenLeuchte(ids::uuid(), {x / 50 + 1, 1});
                not_.leuchtenId = u"not"_s;
                SicherheitsOperationen {u.n}.notleuchteEinzelSetzen(raum, not_);
                ++schritte;
                break;
            }
            case 2:
                if (const auto id = irgendeine(raum)) {
                    LeuchtenOperationen {u.n}.leuchteVerschieben(
                        *id, {x / 50 + 0.1 * wurf(30), 1.5}, raum);
                    ++schritte;
                }
                break;
            case 3:
                if (const auto id = irgendeine(raum)) {
                    (void)LeuchtenOperationen {u.n}.leuchteEntfernen(raum, *id);
                    ++schritte;
                }
                break;
            case 4:
                // a drag of a few updates changes the store once, at its end
                if (const auto id = irgendeine(raum)) {
                    const QPointF start =
                        QPointF(x + wurf(100), 40.0 + wurf(60)) + QPointF(0.5, 0.5);
                    // towards the room's middle: a drag stops at the room's edge
                    QPointF lage;
                    for (const LeuchtenInstanz &l : u.z().leuchtenProRaum.value(raum))
                        if (l.id == *id)
                            lage = l.position * 50;
                    const QPointF mitte(x + 80, 75);
                    const QPointF richtung(lage.x() < mitte.x() ? 10.0 : -10.0,
                                           lage.y() < mitte.y() ? 5.0 : -5.0);
                    u.n.leuchtenZug().leuchtenDragStarten(raum, *id, start);
                    for (int k = 1; k <= 1 + wurf(5); ++k)
                        u.n.leuchtenZug().leuchtenDragBewegen(start + richtung * k);
                    u.n.leuchtenZug().leuchtenDragBeenden();
                    ++schritte;
                }
                break;
            case 5:
                if (const auto id = irgendeine(raum)) {
                    LeuchtenEigenschaften {u.n}.leuchtenInstanzDrehungSetzen(
                        *id, 15.0 * wurf(24), std::nullopt, std::nullopt);
                    ++schritte;
                }
                break;
            case 6:
                PolygonOperationen {u.n}.polygonBezeichnungSetzen(raum, u"Raum %1"_s.arg(wurf(9)));
                ++schritte;
                break;
            default:
                if (u.n.kannUndo()) {
                    u.n.undo();
                    ++schritte;
                }
                break;
            }
        }
        u.store.freigeben();
        u.abwarten();
        EXPECT_FALSE(u.n.schreibtNoch());
        EXPECT_TRUE(u.hinweise.isEmpty());
        erwarteGleich(u);
        EXPECT_EQ(u.store.uebernahmen, schritte);
    }
}

// Leaving a floor while its writes still wait for the check loses none of them, undos and
// deletes included: each write carries the floor it was made on.
TEST(Schreibweg, EtagenwechselVerliertNichts)
{
    RaumModel r1 = zeichenRaum(u"r1"_s, 0);
    r1.leuchten = {zeichenLeuchte(u"alt"_s, {1, 1})};
    ZeichenUmgebung u({r1, zeichenRaum(u"r2"_s, 300)});
    u.store.liste[0].grundstuecke[0].gebaeude[0].etagen.append(zweiteEtage());
    u.n.etageOeffnen(ZeichenUmgebung::etagenPfad());

    u.store.zurueckhalten = true;
    LeuchtenOperationen {u.n}.leuchteSetzen(u"r1"_s, {60, 60}, u"kat"_s, 2.5);
    const QString neu = u.z().leuchtenProRaum.value(u"r1"_s).last().id;
    LeuchtenInstanz notleuchte = zeichenLeuchte(u"not"_s, {7, 1});
    SicherheitsOperationen {u.n}.notleuchteEinzelSetzen(u"r2"_s, notleuchte);
    u.n.undo();
    (void)LeuchtenOperationen {u.n}.leuchteEntfernen(u"r1"_s, u"alt"_s);
    LeuchtenOperationen {u.n}.leuchteSetzen(u"r2"_s, {350, 50}, u"kat"_s, 2.5);
    u.n.undo();
    const ZeichenZustand gezeichnet = u.z();

    u.n.commandStackLeeren();
    u.n.etageOeffnen({u"p"_s, u"g"_s, u"b"_s, u"e2"_s});
    u.store.freigeben();
    u.abwarten();
    EXPECT_TRUE(u.hinweise.isEmpty());
    EXPECT_EQ(idsIn(u.raum(0).leuchten), QStringList {neu});
    EXPECT_TRUE(u.raum(1).leuchten.isEmpty());
    EXPECT_EQ(positionen(u.raum(0).leuchten),
              positionen(gezeichnet.leuchtenProRaum.value(u"r1"_s)));
    const EtageModel &oben = u.store.liste[0].grundstuecke[0].gebaeude[0].etagen[1];
    EXPECT_TRUE(oben.raeume[0].leuchten.isEmpty());
}

// A step for a room the project does not hold (a strip or luminaire in an outline that was
// never stored) is not kept as if it were: it leaves the stack, says so and the drawing shows
// the stored floor again.
TEST(Schreibweg, RaumOhneSpeicherNimmtDenSchrittZurueck)
{
    LeuchteModel variante;
    variante.id = u"stripe"_s;
    struct Fall
    {
        const char *name;
        std::function<void(ZeichenUmgebung &)> schritt;
    };
    const Fall faelle[] = {
        {"Leuchte",
         [](ZeichenUmgebung &u) {
             LeuchtenInstanz l = zeichenLeuchte(u"x"_s, {1, 1});
             LeuchtenOperationen {u.n}.leuchtenMassenSetzen(u"r9"_s, {l});
         }},
        {"Notleuchte",
         [](ZeichenUmgebung &u) {
             SicherheitsOperationen {u.n}.notleuchteEinzelSetzen(u"r9"_s,
                                                                 zeichenLeuchte(u"n"_s, {1, 1}));
         }},
        {"Lichtband",
         [&variante](ZeichenUmgebung &u) {
             u.n.stripes().stripeAbschliessen(u"r9"_s, {}, {{0, 0}, {50, 0}}, variante);
         }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        ZeichenUmgebung u;
        f.schritt(u);
        u.abwarten();
        EXPECT_FALSE(u.n.kannUndo());
        EXPECT_TRUE(u.z().leuchtenProRaum.value(u"r9"_s).isEmpty());
        EXPECT_EQ(u.store.uebernahmen, 0);
        ASSERT_EQ(u.hinweise.size(), 1);
        EXPECT_TRUE(u.hinweise[0].contains(u"nicht gespeichert"_s));
    }
}

// A removal answers only once it is stored: under a conflict the answer says so and the
// luminaire is back; a placement that is not in the room answers at once, with no step and no
// write.
TEST(Schreibweg, EntfernenAntwortetNachDemSpeichern)
{
    RaumModel r1 = zeichenRaum(u"r1"_s, 0);
    r1.leuchten = {zeichenLeuchte(u"a"_s, {1, 1}), zeichenLeuchte(u"n"_s, {2, 1})};
    ZeichenUmgebung u({r1, zeichenRaum(u"r2"_s, 300)});

    u.store.zurueckhalten = true;
    u.store.konflikt = true;
    const QFuture<Aenderung> weg = LeuchtenOperationen {u.n}.leuchteEntfernen(u"r1"_s, u"a"_s);
    EXPECT_FALSE(weg.isFinished());
    EXPECT_EQ(idsIn(u.z().leuchtenProRaum.value(u"r1"_s)), QStringList {u"n"_s});
    u.store.freigeben();
    u.abwarten();
    ASSERT_TRUE(weg.isFinished());
    EXPECT_EQ(weg.result().ausgang, Ausgang::konflikt);
    EXPECT_FALSE(u.n.kannUndo());
    EXPECT_EQ(idsIn(u.z().leuchtenProRaum.value(u"r1"_s)).size(), 2);
    EXPECT_EQ(idsIn(u.raum(0).leuchten).size(), 2);

    u.store.konflikt = false;
    const int vorher = u.store.uebernahmen;
    for (const QFuture<Aenderung> &f :
         {LeuchtenOperationen {u.n}.leuchteEntfernen(u"r1"_s, u"fehlt"_s),
          SicherheitsOperationen {u.n}.notleuchteEntfernen(u"r1"_s, u"fehlt"_s),
          LeuchtenOperationen {u.n}.leuchteEntfernen(u"r2"_s, u"a"_s)}) {
        ASSERT_TRUE(f.isFinished());
        EXPECT_EQ(f.result().ausgang, Ausgang::keinZiel);
    }
    EXPECT_FALSE(u.n.kannUndo());
    EXPECT_EQ(u.store.uebernahmen, vorher);

    const QFuture<Aenderung> notWeg =
        SicherheitsOperationen {u.n}.notleuchteEntfernen(u"r1"_s, u"n"_s);
    u.abwarten();
    ASSERT_TRUE(notWeg.isFinished());
    EXPECT_EQ(notWeg.result().ausgang, Ausgang::angewendet);
    EXPECT_EQ(idsIn(u.raum(0).leuchten), QStringList {u"a"_s});
    // the undo of a removal is stored too
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(idsIn(u.raum(0).leuchten).size(), 2);
}

// A drag changes only the drawing while the pointer moves: no store change and no conflict
// check per update, then one write, one check and one undo step when it ends.
TEST(Schreibweg, ZugSchreibtEinmalAmEnde)
{
    RaumModel r1 = zeichenRaum(u"r1"_s, 0);
    r1.leuchten = {zeichenLeuchte(u"a"_s, {1, 1})};
    ZeichenUmgebung u({r1, zeichenRaum(u"r2"_s, 300)});
    u.store.zurueckhalten = true;
    u.n.leuchtenZug().leuchtenDragStarten(u"r1"_s, u"a"_s, {50, 50});
    for (int i = 1; i <= 100; ++i) {
        u.n.leuchtenZug().leuchtenDragBewegen({50.0 + i, 50.0 + i / 2.0});
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(u.store.uebernahmen, 0);
    EXPECT_TRUE(u.store.offenePruefungen.isEmpty());
    u.n.leuchtenZug().leuchtenDragBeenden();
    EXPECT_EQ(u.store.offenePruefungen.size(), 1);
    u.store.freigeben();
    u.abwarten();
    EXPECT_EQ(u.store.uebernahmen, 1);
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    erwarteGleich(u);
    EXPECT_NE(u.raum(0).leuchten[0].position, QPointF(1, 1));
}

// Two sensors of one room dragged one after the other while the first check still waits: the
// second write changes the room as the first left it, so both positions are stored.
TEST(Schreibweg, ZweiSensorzuegeGegenVerzoegertePruefung)
{
    ZeichenUmgebung u;
    for (const QString &id : {u"s"_s, u"t"_s}) {
        SensorInstanz s;
        s.id = id;
        s.raumId = u"r1"_s;
        s.position = {1, 1};
        u.gespeicherteEtage().raeume[0].sensoren.append(s);
    }
    u.store.zurueckhalten = true;
    const auto ziehen = [&u](const QString &id, QPointF px) {
        u.n.geraete().sensorDragStarten(u"r1"_s, id);
        u.n.aendere([px](ZeichenZustand &z) { z.cursorPosition = px; });
        u.n.geraete().sensorDragBeenden();
    };
    ziehen(u"s"_s, {100, 25});
    ziehen(u"t"_s, {150, 50});
    EXPECT_EQ(u.store.uebernahmen, 0);
    u.store.freigeben();
    u.abwarten();
    ASSERT_EQ(u.raum(0).sensoren.size(), 2);
    EXPECT_NEAR(u.raum(0).sensoren[0].position.x(), 2, zeichenToleranz);
    EXPECT_NEAR(u.raum(0).sensoren[1].position.x(), 3, zeichenToleranz);
    EXPECT_EQ(u.n.commandStack().groesse(), 2u);
}

// A closed cable branch, its laying method and a strand's removal reach the floor, and undo
// reaches it too: a removed strand comes back as it was stored, with its branch ids, settings,
// end objects, outlet link and flags, not rebuilt from the drawing.
TEST(Schreibweg, KabelstraengeWerdenGespeichert)
{
    ZeichenUmgebung u;
    KabelstrangModel alt;
    alt.id = u"alt"_s;
    alt.bezeichnung = u"Kabelstrang 1"_s;
    KabelstrangAst ast;
    ast.id = u"ast-a"_s;
    ast.punkte = {{0, 0}, {0, 100}};
    ast.verlegungsart = KabelVerlegungsart::kabelkanal;
    ast.kabelkanalGroesse = KabelkanalGroesse::k40x25;
    ast.startObjektId = u"uv"_s;
    ast.endObjektId = u"wa"_s;
    ast.abgangVonWaId = u"wa0"_s;
    ast.istEintrittsAst = true;
    ast.istWandDurchbruch = true;
    alt.aeste = {ast};
    u.gespeicherteEtage().kabelstraenge = {alt};
    u.n.etageOeffnen(ZeichenUmgebung::etagenPfad());
    KabelOperationen &k = u.n.kabel();

    u.store.zurueckhalten = true;
    k.kabelstrangPunktHinzufuegen({0, 0}, u"uv"_s);
    k.kabelstrangPunktHinzufuegen({100, 0}, u"wa"_s);
    k.kabelstrangVerlegungsartSetzen(
        KabelVerlegungsart::decke, std::nullopt, std::nullopt, std::nullopt);
    k.kabelstrangLoeschen(u"alt"_s);
    u.store.freigeben();
    u.abwarten();
    ASSERT_EQ(u.etage().kabelstraenge.size(), 1);
    const KabelstrangModel neu = u.etage().kabelstraenge[0];
    EXPECT_EQ(neu.id, u.z().kabelstrangPolylines[0].id);
    ASSERT_EQ(neu.aeste.size(), 1);
    EXPECT_EQ(neu.aeste[0].punkte, (QList<QPointF> {{0, 0}, {100, 0}}));
    EXPECT_EQ(neu.aeste[0].startObjektId, u"uv"_s);
    EXPECT_EQ(neu.aeste[0].endObjektId, u"wa"_s);
    EXPECT_EQ(neu.aeste[0].verlegungsart, KabelVerlegungsart::decke);

    u.n.undo();
    u.abwarten();
    ASSERT_EQ(u.etage().kabelstraenge.size(), 2);
    EXPECT_EQ(u.etage().kabelstraenge[0], alt);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.etage().kabelstraenge, QList<KabelstrangModel> {alt});
    EXPECT_TRUE(u.hinweise.isEmpty());

    // what is stored is what a floor opened anew shows
    ZeichenZustandNotifier wieder(u"p"_s, u.rahmen, &u.normen);
    wieder.etageOeffnen(ZeichenUmgebung::etagenPfad());
    EXPECT_EQ(wieder.zustand().kabelstrangPolylines, u.z().kabelstrangPolylines);
}

// A floor copied while the drawing's writes still wait for the check copies the floor as the
// drawing shows it: the copy runs after them, so the new luminaire, the move and the removal
// are in the copy too, under new ids.
TEST(Schreibweg, EtagenkopieNachDenWartendenSchritten)
{
    RaumModel r1 = zeichenRaum(u"r1"_s, 0);
    r1.leuchten = {zeichenLeuchte(u"alt"_s, {1, 1}), zeichenLeuchte(u"weg"_s, {2, 1})};
    ZeichenUmgebung u({r1, zeichenRaum(u"r2"_s, 300)});
    u.store.zurueckhalten = true;
    LeuchtenOperationen {u.n}.leuchteSetzen(u"r2"_s, {350, 50}, u"kat"_s, 2.5);
    LeuchtenOperationen {u.n}.leuchteVerschieben(u"alt"_s, {3, 2}, u"r1"_s);
    (void)LeuchtenOperationen {u.n}.leuchteEntfernen(u"r1"_s, u"weg"_s);
    EtageDuplizierOptionen optionen;
    optionen.bezeichnung = u"OG (Kopie)"_s;
    const QFuture<EtagenKopie> kopie =
        StrukturOperationen(u.rahmen).etageDuplizieren(ZeichenUmgebung::etagenPfad(), optionen);
    EXPECT_FALSE(kopie.isFinished());
    u.store.freigeben();
    u.abwarten();
    ASSERT_TRUE(kopie.isFinished());
    ASSERT_TRUE(kopie.result().etage);
    const QList<EtageModel> &etagen = u.store.liste[0].grundstuecke[0].gebaeude[0].etagen;
    ASSERT_EQ(etagen.size(), 2);
    const EtageModel &neu = etagen[1];
    EXPECT_EQ(neu.bezeichnung, u"OG (Kopie)"_s);
    ASSERT_EQ(neu.raeume.size(), 2);
    ASSERT_EQ(neu.raeume[0].leuchten.size(), 1);
    EXPECT_EQ(neu.raeume[0].leuchten[0].position, QPointF(3, 2));
    EXPECT_NE(neu.raeume[0].leuchten[0].id, u"alt"_s);
    EXPECT_EQ(neu.raeume[1].leuchten.size(), 1);
    EXPECT_TRUE(u.hinweise.isEmpty());
}

// Renaming a room on the canvas renames it in the project, also while its own write still waits;
// a floor opened again shows the new name.
TEST(Schreibweg, RaumnameWirdGespeichert)
{
    ZeichenUmgebung u;
    u.store.zurueckhalten = true;
    RaumModel neu;
    neu.id = u"r3"_s;
    neu.bezeichnung = u"Raum 3"_s;
    PolygonOperationen {u.n}.raumAnlegen(
        u"g"_s, u"b"_s, u"e"_s, neu, {{600, 0}, {800, 0}, {800, 150}, {600, 150}});
    PolygonOperationen {u.n}.polygonBezeichnungSetzen(u"r3"_s, u"Lager"_s);
    PolygonOperationen {u.n}.polygonBezeichnungSetzen(u"r1"_s, u"Empfang"_s);
    u.store.freigeben();
    u.abwarten();
    EXPECT_EQ(u.raum(0).bezeichnung, u"Empfang"_s);
    ASSERT_EQ(u.etage().raeume.size(), 3);
    EXPECT_EQ(u.raum(2).bezeichnung, u"Lager"_s);
    ZeichenZustandNotifier wieder(u"p"_s, u.rahmen, &u.normen);
    wieder.etageOeffnen(ZeichenUmgebung::etagenPfad());
    QStringList namen;
    for (const CadPolygon &p : wieder.zustand().raumPolygone)
        namen.append(p.bezeichnung.value_or(QString()));
    EXPECT_EQ(namen, (QStringList {u"Empfang"_s, u"r2"_s, u"Lager"_s}));
}

// A floor opened under the site and building another view had chosen is still written where
// the project holds it: the address comes from the tree, not from the caller's choice.
TEST(Schreibweg, AdresseAusDemBaum)
{
    ZeichenUmgebung u;
    GrundstueckModel s2;
    s2.id = u"s2"_s;
    GebaeudeModel b2;
    b2.id = u"b2"_s;
    EtageModel andere;
    andere.id = u"e2"_s;
    andere.raeume = {zeichenRaum(u"x1"_s, 0)};
    b2.etagen = {andere};
    s2.gebaeude = {b2};
    u.store.liste[0].grundstuecke.append(s2);
    u.n.etageOeffnen({u"p"_s, u"s2"_s, u"b2"_s, u"e"_s});
    EXPECT_EQ(u.n.etagenKontext(), ZeichenUmgebung::etagenPfad());

    RaumModel neu;
    neu.id = u"r3"_s;
    PolygonOperationen {u.n}.raumAnlegen(
        u"g"_s, u"b"_s, u"e"_s, neu, {{600, 0}, {800, 0}, {800, 150}, {600, 150}});
    LeuchtenOperationen {u.n}.leuchteSetzen(u"r1"_s, {60, 60}, u"kat"_s, 2.5);
    LeuchtenOperationen {u.n}.leuchteVerschieben(
        u.z().leuchtenProRaum.value(u"r1"_s)[0].id, {2, 2}, u"r1"_s);
    u.abwarten();
    EXPECT_TRUE(u.hinweise.isEmpty());
    EXPECT_EQ(u.etage().raeume.size(), 3);
    ASSERT_EQ(u.raum(0).leuchten.size(), 1);
    EXPECT_EQ(u.raum(0).leuchten[0].position, QPointF(2, 2));
    EXPECT_EQ(u.store.liste[0].grundstuecke[1].gebaeude[0].etagen[0].raeume.size(), 1);
}

// Zones saved from their sheet while the conflict check is held back: each write lands on the
// room's zone list as it then stands, so two new zones and a rename of the first all arrive,
// with the outlines labelled as the zones are named.
TEST(Schreibweg, ZonenBlaetterGehenAufDieListeNachDerPruefung)
{
    ZeichenUmgebung u;
    ZonenModel a;
    a.id = u"za"_s;
    a.name = u"Tisch"_s;
    a.geometrie = {{10, 10}, {40, 10}, {40, 40}};
    ZonenModel b = a;
    b.id = u"zb"_s;
    b.name = u"Regal"_s;
    u.store.zurueckhalten = true;
    PolygonOperationen {u.n}.zoneSpeichern(u"r1"_s, a);
    PolygonOperationen {u.n}.zoneSpeichern(u"r1"_s, b);
    a.name = u"Schreibtisch"_s;
    PolygonOperationen {u.n}.zoneSpeichern(u"r1"_s, a);
    u.store.freigeben();
    u.store.zurueckhalten = false;
    for (int i = 0; i < 10; ++i) {
        u.store.freigeben();
        u.abwarten();
    }
    const QList<ZonenModel> &zonen = u.raum(0).zusatzZonen;
    ASSERT_EQ(zonen.size(), 2);
    EXPECT_EQ(zonen[0].name, u"Schreibtisch"_s);
    EXPECT_EQ(zonen[1].id, u"zb"_s);
    EXPECT_EQ(u.z().raumZonenZuordnung.value(u"r1"_s).count(u"za"_s), 1);
    int beschriftet = 0;
    for (const CadPolygon &p : u.z().zonenPolygone)
        if (p.id == u"za"_s) {
            EXPECT_EQ(p.bezeichnung, std::optional(u"Schreibtisch"_s));
            ++beschriftet;
        }
    EXPECT_EQ(beschriftet, 1);
}

// A wall outlet dragged onto another wall takes that wall's direction with its position: on
// the outline (0,0), (100,0), (100,50), (0,50) the point (0,25) on edge 3 is (0, 0.5) m facing
// −π/2; edge 7 of the same outline is edge 3 again. Undo gives position and angle back.
TEST(Schreibweg, WandauslassNimmtDieRichtungSeinerWand)
{
    RaumModel r = zeichenRaum(u"r1"_s, 0);
    r.polygon = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    WandauslassInstanz wa;
    wa.id = u"wa"_s;
    wa.raumId = u"r1"_s;
    wa.position = {1, 0};
    r.wandauslaesse = {wa};
    ZeichenUmgebung u({r});
    struct Fall
    {
        int kante;
        QPointF punkt;
        QPointF positionM;
        double winkel;
    };
    const Fall faelle[] = {
        {3, {0, 25}, {0, 0.5}, -1.5708},
        {1, {100, 25}, {2, 0.5}, 1.5708},
        {7, {0, 10}, {0, 0.2}, -1.5708},
        {-2, {50, 50}, {1, 1}, 3.14159},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.kante);
        u.store.zurueckhalten = true;
        u.n.geraete().wandauslassDragStarten(u"r1"_s, u"wa"_s);
        u.n.aendere([&f](ZeichenZustand &z) {
            z.wandSnap = WandSnap {f.kante, 0, u"r1"_s, f.punkt};
        });
        u.n.geraete().wandauslassDragBeenden();
        u.store.freigeben();
        u.abwarten();
        ASSERT_EQ(u.raum(0).wandauslaesse.size(), 1);
        EXPECT_NEAR(u.raum(0).wandauslaesse[0].position.x(), f.positionM.x(), 1e-9);
        EXPECT_NEAR(u.raum(0).wandauslaesse[0].position.y(), f.positionM.y(), 1e-9);
        EXPECT_NEAR(u.raum(0).wandauslaesse[0].wandWinkelRad, f.winkel, 1e-4);
    }
    EXPECT_EQ(u.n.commandStack().groesse(), 4u);
    for (int i = 0; i < 4; ++i) {
        u.n.undo();
        u.abwarten();
    }
    EXPECT_EQ(u.raum(0).wandauslaesse[0].position, QPointF(1, 0));
    EXPECT_DOUBLE_EQ(u.raum(0).wandauslaesse[0].wandWinkelRad, 0);
    EXPECT_TRUE(u.hinweise.isEmpty());
}

} // namespace schreibwegtest
