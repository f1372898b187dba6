#include "provider/projekte/ProjektBerechnung.h"

#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/projekte/BeleuchtungsEingaben.h"
#include "provider/projekte/ErgebnisOperationen.h"
#include "provider/projekte/ProjektListeZugang.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/RaumBerechnung.h"

#include <QPromise>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

class BerechnungsListe final : public ProjektListeZugang
{
public:
    QList<ProjektModel> liste;
    int uebergaben = 0;

    const QList<ProjektModel> &projekte() const override { return liste; }
    bool geladen() const override { return true; }
    void uebernehmen(const QList<ProjektModel> &neu,
                     Sicherung,
                     const std::optional<ProjektModel> &) override
    {
        liste = neu;
        ++uebergaben;
    }
    // floors whose newer version the cloud holds
    QSet<QString> konfliktEtagen;
    QStringList gepruefteEtagen;

    QFuture<bool> konfliktPruefen(const QString &etageId, const QString &) override
    {
        gepruefteEtagen.append(etageId);
        return QtFuture::makeReadyFuture(konfliktEtagen.contains(etageId));
    }
};

// 1000 lm in every direction.
LeuchteModel kugel()
{
    LeuchteModel l;
    l.id = u"kugel"_s;
    l.lichtstromLm = 1000;
    l.lorl = 1;
    l.isym = 1;
    l.lichtaustrittLaengeM = 0.6;
    l.lichtaustrittBreiteM = 0.6;
    for (int c = 0; c <= 360; c += 90)
        l.cAngles.append(c);
    for (double g = 0; g <= 180; g += 5)
        l.gAngles.append(g);
    for (qsizetype i = 0; i < l.cAngles.size(); ++i)
        l.candelaMatrix.append(QList<double>(l.gAngles.size(), 1000.0 / (4 * std::numbers::pi)));
    return l;
}

RaumModel berechnungsRaum(const QString &id, bool mitLeuchte)
{
    RaumModel r;
    r.id = id;
    r.bezeichnung = u"Raum "_s + id;
    r.deckenhoehe = 3;
    r.polygon = {{0, 0}, {200, 0}, {200, 150}, {0, 150}};
    if (mitLeuchte) {
        LeuchtenInstanz l;
        l.id = id + u"-l"_s;
        l.leuchtenId = u"kugel"_s;
        l.position = {2, 1.5};
        l.montagehoeheM = 2.8;
        r.leuchten.append(l);
    }
    return r;
}

// Rooms a (lit), leer (none), b on floor e0; c on floor e1.
QList<ProjektModel> berechnungsProjekt()
{
    EtageModel e0;
    e0.id = u"e0"_s;
    e0.raeume = {berechnungsRaum(u"a"_s, true),
                 berechnungsRaum(u"leer"_s, false),
                 berechnungsRaum(u"b"_s, true)};
    EtageModel e1;
    e1.id = u"e1"_s;
    e1.etageNummer = 1;
    e1.raeume = {berechnungsRaum(u"c"_s, true)};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {e0, e1};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    ProjektModel p;
    p.id = u"p"_s;
    p.grundstuecke = {g};
    return {p};
}

const RaumModel &raumIn(const BerechnungsListe &l, int etage, int raum)
{
    return l.liste[0].grundstuecke[0].gebaeude[0].etagen[etage].raeume[raum];
}

struct Fortschritt
{
    int fertig;
    int gesamt;
    QString bezeichnung;
    bool operator==(const Fortschritt &) const = default;
};

struct BerechnungsUmgebung
{
    const logbuch::Mitschnitt still;
    BerechnungsListe store;
    TestUhr uhr;
    ProjektOperationen rahmen {store, uhr};
    ProjektBerechnung berechnung {rahmen};
};

} // namespace

// Rooms in tree order, one progress call before each room with luminaires; a catalogue without
// their types gives no values, and nothing is written.
TEST(ProjektBerechnung, FortschrittInBaumReihenfolge)
{
    BerechnungsUmgebung u;
    u.store.liste = berechnungsProjekt();
    QList<Fortschritt> aufrufe;
    ProjektBerechnungsOptionen optionen;
    optionen.onFortschritt = [&](int fertig, int gesamt, const QString &name) {
        aufrufe.append({fertig, gesamt, name});
    };
    const ProjektBerechnungsErgebnis e =
        cloudtest::warte(u.berechnung.projektBerechnen(u"p"_s, {}, optionen));
    EXPECT_EQ(e.ausgang, LaufAusgang::fertig);
    EXPECT_TRUE(e.raeume.isEmpty());
    EXPECT_EQ(aufrufe,
              (QList<Fortschritt> {{0, 3, u"Raum a"_s}, {1, 3, u"Raum b"_s}, {2, 3, u"Raum c"_s}}));
    EXPECT_EQ(u.store.uebergaben, 0);
    EXPECT_EQ(cloudtest::warte(u.berechnung.projektBerechnen(u"fehlt"_s, {}, optionen)).ausgang,
              LaufAusgang::fertig);
}

// The results go by room id into the project as it is at the end: an edit made while the run
// went on survives. A cancelled run writes nothing.
TEST(ProjektBerechnung, ErgebnisseNachRaumIdUndAbbruch)
{
    BerechnungsUmgebung u;
    u.store.liste = berechnungsProjekt();
    const beleuchtung::Katalog katalog {{u"kugel"_s, kugel()}};
    ProjektBerechnungsOptionen optionen;
    optionen.threads = 1;
    bool umbenannt = false;
    optionen.onFortschritt = [&](int, int, const QString &) {
        if (umbenannt)
            return;
        umbenannt = true;
        projekte::KnotenPfad pfad {u"p"_s};
        pfad.raumId = u"c"_s;
        (void)u.rahmen.aendereRaum(pfad, {}, [](RaumModel &r) { r.bezeichnung = u"Neu"_s; });
    };
    const ProjektBerechnungsErgebnis e =
        cloudtest::warte(u.berechnung.projektBerechnen(u"p"_s, katalog, optionen));
    EXPECT_EQ(e.ausgang, LaufAusgang::fertig);
    ASSERT_EQ(e.raeume.size(), 3);
    EXPECT_EQ(e.raeume[0].raumId, u"a"_s);
    EXPECT_GT(*raumIn(u.store, 0, 0).emMittelwert, 0);
    EXPECT_FALSE(raumIn(u.store, 0, 1).emMittelwert);
    EXPECT_GT(*raumIn(u.store, 1, 0).emMittelwert, 0);
    EXPECT_EQ(raumIn(u.store, 1, 0).bezeichnung, u"Neu"_s);

    BerechnungsUmgebung abbruch;
    abbruch.store.liste = berechnungsProjekt();
    QFuture<ProjektBerechnungsErgebnis> lauf;
    ProjektBerechnungsOptionen abbrechen;
    abbrechen.threads = 1;
    abbrechen.onFortschritt = [&](int fertig, int, const QString &) {
        if (fertig == 1)
            lauf.cancel();
    };
    lauf = abbruch.berechnung.projektBerechnen(u"p"_s, katalog, abbrechen);
    cloudtest::warteBis([&] { return lauf.isFinished(); });
    EXPECT_EQ(abbruch.store.uebergaben, 0);
    EXPECT_FALSE(raumIn(abbruch.store, 0, 0).emMittelwert);
}

// Several rooms are calculated at once, yet come back in tree order with the values of a run on
// one thread. A luminaire above the ceiling is left out and named in a notice.
TEST(ProjektBerechnung, MehrereRaeumeZugleichUndHinweisAufLeuchtenAusserhalb)
{
    const beleuchtung::Katalog katalog {{u"kugel"_s, kugel()}};
    QList<ProjektModel> projekt = berechnungsProjekt();
    LeuchtenInstanz darueber;
    darueber.id = u"b-oben"_s;
    darueber.leuchtenId = u"kugel"_s;
    darueber.position = {2, 1.5};
    darueber.montagehoeheM = 3.2;
    projekt[0].grundstuecke[0].gebaeude[0].etagen[0].raeume[2].leuchten.append(darueber);

    QList<ProjektBerechnungsErgebnis> ergebnisse;
    for (const int threads : {1, 4}) {
        BerechnungsUmgebung u;
        u.store.liste = projekt;
        ProjektBerechnungsOptionen optionen;
        optionen.threads = threads;
        ergebnisse.append(
            cloudtest::warte(u.berechnung.projektBerechnen(u"p"_s, katalog, optionen)));
    }
    for (const auto &e : ergebnisse) {
        EXPECT_EQ(e.ausgang, LaufAusgang::fertig);
        ASSERT_EQ(e.raeume.size(), 3);
        EXPECT_EQ(e.raeume[0].raumId, u"a"_s);
        EXPECT_EQ(e.raeume[1].raumId, u"b"_s);
        EXPECT_EQ(e.raeume[2].raumId, u"c"_s);
        EXPECT_EQ(e.hinweise,
                  QStringList {u"Raum „Raum b“: 1 Leuchte liegt außerhalb des Raums. Sie wurde "
                               u"nicht berechnet – bitte Montagehöhe und Position prüfen."_s});
    }
    EXPECT_EQ(ergebnisse[0].raeume, ergebnisse[1].raeume);
    // the room with the luminaire left out is lit like the others
    EXPECT_EQ(ergebnisse[0].raeume[1].emMaximum, ergebnisse[0].raeume[0].emMaximum);
}

// A room large enough for the engine to split starts first on all threads, the small rooms
// around it one thread each; the results still come in tree order with the values and the
// cylindrical values of a run on one thread.
TEST(ProjektBerechnung, GrosserRaumZuerstAufAllenThreads)
{
    const beleuchtung::Katalog katalog {{u"kugel"_s, kugel()}};
    QList<ProjektModel> projekt = berechnungsProjekt();
    RaumModel halle = berechnungsRaum(u"halle"_s, true);
    halle.polygon = {{0, 0}, {700, 0}, {700, 600}, {0, 600}};
    projekt[0].grundstuecke[0].gebaeude[0].etagen[1].raeume.append(halle);

    QList<ProjektBerechnungsErgebnis> ergebnisse;
    QList<std::optional<double>> zylindrisch;
    for (const int threads : {1, 3}) {
        BerechnungsUmgebung u;
        u.store.liste = projekt;
        ProjektBerechnungsOptionen optionen;
        optionen.threads = threads;
        QStringList fortschritt;
        optionen.onFortschritt = [&](int, int, const QString &name) { fortschritt.append(name); };
        ergebnisse.append(
            cloudtest::warte(u.berechnung.projektBerechnen(u"p"_s, katalog, optionen)));
        EXPECT_EQ(fortschritt,
                  (QStringList {u"Raum a"_s, u"Raum b"_s, u"Raum c"_s, u"Raum halle"_s}));
        zylindrisch.append(raumIn(u.store, 1, 1).zylindrischEm);
        EXPECT_TRUE(raumIn(u.store, 0, 0).zylindrischEm.has_value());
    }
    for (const auto &e : ergebnisse) {
        EXPECT_EQ(e.ausgang, LaufAusgang::fertig);
        ASSERT_EQ(e.raeume.size(), 4);
        EXPECT_EQ(e.raeume[0].raumId, u"a"_s);
        EXPECT_EQ(e.raeume[3].raumId, u"halle"_s);
    }
    EXPECT_EQ(ergebnisse[0].raeume, ergebnisse[1].raeume);
    ASSERT_TRUE(zylindrisch[0].has_value());
    EXPECT_GT(*zylindrisch[0], 0);
    EXPECT_EQ(zylindrisch[0], zylindrisch[1]);
}

// An escape route is judged by its minimum and by Emax:Emin, so the run stores the maximum
// beside the minimum: without it no page could apply the 40:1 rule.
TEST(ProjektBerechnung, RettungswegBehaeltMaximum)
{
    const beleuchtung::Katalog katalog {{u"kugel"_s, kugel()}};
    QList<ProjektModel> projekt = berechnungsProjekt();
    EtageModel &etage = projekt[0].grundstuecke[0].gebaeude[0].etagen[0];
    RettungswegModel weg;
    weg.id = u"w"_s;
    weg.parentId = etage.id;
    weg.breiteM = 1.0;
    RettungswegAst ast;
    ast.id = u"ast"_s;
    ast.punkte = {{0, 75}, {200, 75}};
    weg.aeste = {ast};
    etage.rettungswege = {weg};
    LeuchtenInstanz not_;
    not_.id = u"n"_s;
    not_.leuchtenId = u"kugel"_s;
    not_.kontext = LeuchtenKontext::notbeleuchtung;
    not_.rettungswegId = u"w"_s;
    not_.position = {1, 1.5};
    not_.montagehoeheM = 2.8;
    etage.raeume[0].leuchten.append(not_);

    BerechnungsUmgebung u;
    u.store.liste = projekt;
    ProjektBerechnungsOptionen optionen;
    optionen.threads = 1;
    EXPECT_EQ(cloudtest::warte(u.berechnung.projektBerechnen(u"p"_s, katalog, optionen)).ausgang,
              LaufAusgang::fertig);
    const RettungswegModel &gespeichert =
        u.store.liste[0].grundstuecke[0].gebaeude[0].etagen[0].rettungswege.at(0);
    ASSERT_TRUE(gespeichert.emMinimum && gespeichert.emMaximum);
    const beleuchtung::BerechnungsErgebnis direkt =
        beleuchtung::BeleuchtungsEngine::berechneRettungsweg(
            {projekte::engineUmriss(ast.punkte, projekte::engineEinheitenJeMeter)},
            katalog,
            projekte::leuchtenEingabe({not_}),
            weg.breiteM);
    EXPECT_GT(*gespeichert.emMaximum, *gespeichert.emMinimum);
    EXPECT_DOUBLE_EQ(*gespeichert.emMaximum, direkt.emMaximum);
    EXPECT_DOUBLE_EQ(*gespeichert.emMinimum, direkt.emMinimum);
}

namespace projektberechnunglauf {

// Floor e0 with a route along room a, lit by an emergency luminaire of room b; room a holds
// the values of an earlier run.
QList<ProjektModel> projektMitWeg()
{
    QList<ProjektModel> projekt = berechnungsProjekt();
    EtageModel &etage = projekt[0].grundstuecke[0].gebaeude[0].etagen[0];
    etage.bezeichnung = u"EG"_s;
    RettungswegModel weg;
    weg.id = u"w"_s;
    weg.parentId = etage.id;
    weg.bezeichnung = u"Flucht"_s;
    weg.breiteM = 1.2;
    RettungswegAst ast;
    ast.id = u"ast"_s;
    ast.punkte = {{0, 75}, {200, 75}};
    weg.aeste = {ast};
    etage.rettungswege = {weg};
    LeuchtenInstanz not_;
    not_.id = u"n"_s;
    not_.leuchtenId = u"kugel"_s;
    not_.kontext = LeuchtenKontext::notbeleuchtung;
    not_.rettungswegId = u"w"_s;
    not_.position = {1, 1.5};
    not_.montagehoeheM = 2.8;
    etage.raeume[2].leuchten.append(not_);
    RaumModel &a = etage.raeume[0];
    a.emMittelwert = 123;
    a.ergebnisVeraltet = false;
    return projekt;
}

} // namespace projektberechnunglauf

// A luminaire deleted and a route widened while the run goes on are not undone by it: the room
// keeps its earlier values with the stale mark and is not handed back as current, the route keeps
// its new width and gets no values of the old one; the unchanged room is written. Every floor
// is written through its own conflict check.
TEST(ProjektBerechnung, AenderungWaehrendDesLaufsBleibtVeraltet)
{
    using namespace projektberechnunglauf;
    const beleuchtung::Katalog katalog {{u"kugel"_s, kugel()}};
    BerechnungsUmgebung u;
    u.store.liste = projektMitWeg();
    ProjektBerechnungsOptionen optionen;
    optionen.threads = 1;
    bool geaendert = false;
    optionen.onFortschritt = [&](int, int, const QString &) {
        if (std::exchange(geaendert, true))
            return;
        projekte::KnotenPfad raum {u"p"_s, u"g"_s, u"b"_s, u"e0"_s, u"a"_s};
        (void)u.rahmen.aendereRaum(raum, {}, [](RaumModel &r) { r.leuchten.clear(); });
        projekte::KnotenPfad etage {u"p"_s, u"g"_s, u"b"_s, u"e0"_s};
        (void)u.rahmen.aendereEtage(
            etage, {}, [](EtageModel &e) { e.rettungswege[0].breiteM = 2.0; });
    };
    const ProjektBerechnungsErgebnis e =
        cloudtest::warte(u.berechnung.projektBerechnen(u"p"_s, katalog, optionen));
    ASSERT_TRUE(geaendert);
    EXPECT_EQ(e.ausgang, LaufAusgang::fertig);
    QStringList zurueck;
    for (const RaumBerechnungsErgebnis &r : e.raeume)
        zurueck.append(r.raumId);
    EXPECT_EQ(zurueck, (QStringList {u"b"_s, u"c"_s}));

    const RaumModel &a = raumIn(u.store, 0, 0);
    EXPECT_TRUE(a.leuchten.isEmpty());
    EXPECT_EQ(a.emMittelwert, 123);
    EXPECT_TRUE(a.ergebnisVeraltet);
    EXPECT_GT(*raumIn(u.store, 0, 2).emMittelwert, 0);
    EXPECT_FALSE(raumIn(u.store, 0, 2).ergebnisVeraltet);
    const RettungswegModel &weg =
        u.store.liste[0].grundstuecke[0].gebaeude[0].etagen[0].rettungswege.at(0);
    EXPECT_EQ(weg.breiteM, 2.0);
    EXPECT_FALSE(weg.emMinimum);
    EXPECT_EQ(e.hinweise,
              (QStringList {u"Raum „Raum a“: während der Berechnung geändert – Ergebnis nicht "
                            u"übernommen, bitte erneut berechnen."_s,
                            u"Rettungsweg „Flucht“: während der Berechnung geändert – Ergebnis "
                            u"nicht übernommen, bitte erneut berechnen."_s}));
    EXPECT_EQ(u.store.gepruefteEtagen, (QStringList {u"e0"_s, u"e1"_s}));
}

// A floor whose newer version lies in the cloud is not written; the others are, and the notice
// names the floor.
TEST(ProjektBerechnung, EtageMitKonfliktBleibtUngeschrieben)
{
    using namespace projektberechnunglauf;
    const beleuchtung::Katalog katalog {{u"kugel"_s, kugel()}};
    BerechnungsUmgebung u;
    u.store.liste = projektMitWeg();
    u.store.konfliktEtagen = {u"e0"_s};
    ProjektBerechnungsOptionen optionen;
    optionen.threads = 1;
    const ProjektBerechnungsErgebnis e =
        cloudtest::warte(u.berechnung.projektBerechnen(u"p"_s, katalog, optionen));
    EXPECT_EQ(e.ausgang, LaufAusgang::fertig);
    ASSERT_EQ(e.raeume.size(), 1);
    EXPECT_EQ(e.raeume[0].raumId, u"c"_s);
    EXPECT_EQ(raumIn(u.store, 0, 0).emMittelwert, 123);
    EXPECT_FALSE(raumIn(u.store, 0, 2).emMittelwert);
    EXPECT_FALSE(u.store.liste[0].grundstuecke[0].gebaeude[0].etagen[0].rettungswege[0].emMinimum);
    EXPECT_GT(*raumIn(u.store, 1, 0).emMittelwert, 0);
    EXPECT_EQ(e.hinweise,
              QStringList {u"Etage „EG“: nicht gespeichert – eine neuere Fassung des Projekts "
                           u"liegt in der Cloud."_s});
}

// The room page and the canvas's run calculate a room from one input, the floor's furniture
// included: the stored grids of both are the same.
TEST(ProjektBerechnung, RaumseiteUndLaufRechnenGleich)
{
    const beleuchtung::Katalog katalog {{u"kugel"_s, kugel()}};
    QList<ProjektModel> projekt = berechnungsProjekt();
    EtageModel &etage = projekt[0].grundstuecke[0].gebaeude[0].etagen[0];
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {1.5, 1.0};
    tisch.breiteM = 1.2;
    tisch.tiefeM = 0.8;
    tisch.hoeheM = 0.75;
    etage.moebel = {tisch};
    const projekte::RaumRechenEingabe eingabe = projekte::raumRechenEingabe(etage, etage.raeume[0]);
    ASSERT_EQ(eingabe.etage.moebel.size(), 1);

    BerechnungsUmgebung u;
    u.store.liste = projekt;
    ProjektBerechnungsOptionen optionen;
    optionen.threads = 1;
    EXPECT_EQ(cloudtest::warte(u.berechnung.projektBerechnen(u"p"_s, katalog, optionen)).ausgang,
              LaufAusgang::fertig);
    const RaumModel &lauf = raumIn(u.store, 0, 0);
    const RaumBerechnungsAusgang seite =
        cloudtest::warte(projekte::raumBerechnen(etage, etage.raeume[0], katalog, {}));
    ASSERT_TRUE(seite.werte);
    ASSERT_TRUE(seite.werte->moebelLuxGitter);
    EXPECT_TRUE(seite.werte->moebelLuxGitter->contains(u"tisch"_s));
    EXPECT_EQ(seite.werte->moebelLuxGitter, lauf.moebelLuxGitter);
    EXPECT_EQ(seite.werte->luxGitterDaten, lauf.luxGitterDaten);
    EXPECT_EQ(seite.werte->bodenLuxGitter, lauf.bodenLuxGitter);
    EXPECT_EQ(seite.werte->deckenLuxGitter, lauf.deckenLuxGitter);
    EXPECT_EQ(seite.werte->wandLuxGitter, lauf.wandLuxGitter);
    EXPECT_EQ(seite.werte->emMittelwert, lauf.emMittelwert);
}

// The room page's values are stored only while the room is as they were calculated from: a
// luminaire moved meanwhile refuses them with a notice and leaves the room as it is.
TEST(ProjektBerechnung, RaumseiteSpeichertNurFuerDenBerechnetenStand)
{
    BerechnungsUmgebung u;
    u.store.liste = berechnungsProjekt();
    const EtageModel etage = u.store.liste[0].grundstuecke[0].gebaeude[0].etagen[0];
    const projekte::RaumRechenEingabe stand = projekte::raumRechenEingabe(etage, etage.raeume[0]);
    const projekte::KnotenPfad pfad {u"p"_s, u"g"_s, u"b"_s, u"e0"_s, u"a"_s};
    RaumErgebnisWerte werte;
    werte.emMittelwert = 321;
    ErgebnisOperationen ergebnisse(u.rahmen);

    (void)u.rahmen.aendereRaum(pfad, {}, [](RaumModel &r) { r.leuchten[0].position = {1, 1}; });
    const Aenderung verschoben =
        cloudtest::warte(ergebnisse.raumErgebnisseSpeichern(pfad, stand, werte));
    EXPECT_EQ(verschoben.ausgang, Ausgang::fehlgeschlagen);
    EXPECT_EQ(verschoben.fehler,
              u"Der Raum wurde während der Berechnung geändert – bitte erneut berechnen."_s);
    EXPECT_FALSE(raumIn(u.store, 0, 0).emMittelwert);

    const EtageModel jetzt = u.store.liste[0].grundstuecke[0].gebaeude[0].etagen[0];
    EXPECT_EQ(
        cloudtest::warte(ergebnisse.raumErgebnisseSpeichern(
                             pfad, projekte::raumRechenEingabe(jetzt, jetzt.raeume[0]), werte))
            .ausgang,
        Ausgang::angewendet);
    EXPECT_EQ(raumIn(u.store, 0, 0).emMittelwert, 321);
}
