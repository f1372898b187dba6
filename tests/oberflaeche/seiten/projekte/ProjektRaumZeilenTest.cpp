// The rows of a project's rooms and parts list: results, stale and emergency marks, columns by
// window width, and a large project opened in batches.

#include "../../BaumKnopfDruck.h"
#include "../../ErgebnisZeilen.h"
#include "../../FensterDruck.h"
#include "ProjektUmgebung.h"
#include "kern/json/Json.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "oberflaeche/seiten/projekte/ProjektSeiten.h"
#include "oberflaeche/seiten/projekte/RaumErgebnisZeile.h"
#include "oberflaeche/seiten/projekte/StuecklistePanel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace projektseiten {

using projektumgebung::ProjektUmgebung;

// The floors of the project page list their rooms with their results against the task's
// targets; a result marked stale shows the notice instead of old values, also once the mark
// arrives after the page was built, and a room without luminaires says it cannot be calculated.
TEST(ProjektSeiten, RaumZeilenMitErgebnisUndVeraltetMarke)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Verwaltung"_s, u.kontext->uhr().jetzt());
    GrundstueckModel g;
    g.id = u"g"_s;
    g.bezeichnung = u"Grundstück"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus A"_s;
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    const auto raum = [](const QString &id, std::optional<double> em, bool leuchte) {
        RaumModel r;
        r.id = id;
        r.bezeichnung = id;
        r.flaeche = 24;
        r.normBereich = u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s;
        r.emMittelwert = em;
        r.uniformitaet = 0.62;
        r.ugr = 18.2;
        if (leuchte)
            r.leuchten.append(LeuchtenInstanz {});
        return r;
    };
    RaumModel knapp = raum(u"Büro 1"_s, 499.6, true);
    RaumModel gut = raum(u"Büro 2"_s, 540, true);
    // a band of two 1.5 m modules 1.5 m apart: 3 m on one rail
    for (const double x : {1.0, 2.5}) {
        LeuchtenInstanz modul;
        modul.id = u"m"_s + QString::number(x);
        modul.lichtbandGruppenId = u"band"_s;
        modul.position = QPointF(x, 2);
        gut.leuchten.append(modul);
    }
    RaumModel leer = raum(u"Lager"_s, std::nullopt, false);
    leer.wandauslaesse.resize(2);
    e.raeume = {knapp, gut, leer};
    b.etagen.append(e);
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 1400);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto zeile = [&](const QString &id) {
        return seite->findChild<RaumErgebnisZeile *>(u"raumZeile_"_s + id);
    };
    ASSERT_TRUE(zeile(u"Büro 1"_s) && zeile(u"Büro 2"_s) && zeile(u"Lager"_s));
    const auto texte = [](QWidget *w, const QString &name) {
        QStringList t;
        for (auto *l : w->findChildren<QLabel *>(name))
            t << l->text();
        return t;
    };
    EXPECT_EQ(texte(zeile(u"Büro 1"_s), u"raumZeileIst"_s),
              (QStringList {u"500 lx"_s, u"0,62"_s, u"18,2"_s}));
    EXPECT_EQ(texte(zeile(u"Büro 1"_s), u"raumZeileNorm"_s), QStringList {u"Norm ✗"_s});
    EXPECT_EQ(texte(zeile(u"Büro 2"_s), u"raumZeileNorm"_s), QStringList {u"Norm OK"_s});
    EXPECT_TRUE(zeile(u"Lager"_s)->findChild<QWidget *>(u"raumZeileKeineLeuchten"_s));
    EXPECT_EQ(texte(zeile(u"Lager"_s), u"raumZeileEPlanung"_s), QStringList {u"2 Wandauslass…"_s});
    auto *stueckliste = seite->findChild<StuecklistePanel *>(u"stuecklistePanel"_s);
    ASSERT_TRUE(stueckliste);
    // the bill of materials: the two single luminaires, the band apart and not in the total
    using Art = StuecklistePanel::Zeile::Art;
    EXPECT_EQ(stueckliste->texte(Art::summe), QStringList {u"2 Stk."_s});
    EXPECT_TRUE(stueckliste->texte(Art::position).contains(u"Lichtband 3 m"_s));
    EXPECT_TRUE(stueckliste->texte(Art::teil).contains(u"  1×  Schiene 3 m"_s));
    u.fotosInBeidenThemen(u"projekt_raumzeilen"_s);
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            // the page builds its content anew on a theme change
            seite->findChild<QWidget *>(u"stuecklistePanel"_s)
                ->grab()
                .save(QDir(ordner).filePath(dunkel ? u"projekt_stueckliste_dunkel.png"_s
                                                   : u"projekt_stueckliste_hell.png"_s));
        }

    p.grundstuecke[0].gebaeude[0].etagen[0].raeume[1].ergebnisVeraltet = true;
    cloudtest::warte(u.liste().projektAktualisieren(p));
    cloudtest::warteBis([&] {
        return zeile(u"Büro 2"_s)
            && zeile(u"Büro 2"_s)->findChild<QWidget *>(u"raumZeileVeraltet"_s);
    });
    ASSERT_TRUE(zeile(u"Büro 2"_s));
    EXPECT_TRUE(texte(zeile(u"Büro 2"_s), u"raumZeileIst"_s).isEmpty());
    EXPECT_TRUE(texte(zeile(u"Büro 2"_s), u"raumZeileNorm"_s).isEmpty());
}

// The bill's lines are painted in one widget in the order of the kinds: luminaires, emergency
// luminaires, the band with its parts, the total, then sensors and cable; its height is the lines'
// own, so the page's column scrolls over it. A project with nothing to list says so.
TEST(ProjektSeiten, StuecklisteAlsGemalteZeilen)
{
    ProjektUmgebung u;
    RaumModel r;
    r.id = u"r"_s;
    for (const auto &[id, kontext] : {std::pair {u"a"_s, LeuchtenKontext::allgemein},
                                      std::pair {u"b"_s, LeuchtenKontext::allgemein},
                                      std::pair {u"n"_s, LeuchtenKontext::notbeleuchtung}}) {
        LeuchtenInstanz l;
        l.id = id;
        l.leuchtenId = u"typ-"_s + id;
        l.kontext = kontext;
        r.leuchten.append(l);
    }
    for (const double x : {1.0, 2.5}) {
        LeuchtenInstanz modul;
        modul.id = u"m"_s + QString::number(x);
        modul.lichtbandGruppenId = u"band"_s;
        modul.position = QPointF(x, 2);
        r.leuchten.append(modul);
    }
    r.sensoren.resize(2);
    EtageModel e;
    e.raeume = {r};
    GebaeudeModel b;
    b.etagen = {e};
    GrundstueckModel g;
    g.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {g};

    StuecklistePanel panel(p, {});
    using Art = StuecklistePanel::Zeile::Art;
    QList<Art> arten;
    QStringList titel;
    for (const auto &z : panel.zeilen()) {
        arten << z.art;
        titel << z.titel + u"|"_s + z.wert;
    }
    EXPECT_EQ(arten,
              (QList<Art> {Art::abschnitt,
                           Art::position,
                           Art::position,
                           Art::abschnitt,
                           Art::position,
                           Art::abschnitt,
                           Art::position,
                           Art::teil,
                           Art::teil,
                           Art::teil,
                           Art::teil,
                           Art::teil,
                           Art::teil,
                           Art::summe,
                           Art::abschnitt,
                           Art::position,
                           Art::abschnitt,
                           Art::position,
                           Art::position}));
    EXPECT_EQ(titel.first(), u"Leuchten|2 Pos."_s);
    EXPECT_EQ(titel[3], u"Notleuchten|1 Pos."_s);
    EXPECT_EQ(titel[6], u"Lichtband 3 m|1×"_s);
    EXPECT_EQ(titel[13], u"Gesamt Leuchten|3 Stk."_s);
    EXPECT_EQ(titel[15], u"Deckensensoren|2×"_s);
    // the floor's estimated luminaire cable and its conduit last; the one three-core cable
    // fits an M20
    EXPECT_EQ(titel[16], u"Kabel und Verlegematerial (gesamt)|2 Pos."_s);
    EXPECT_TRUE(titel[17].startsWith(u"Leerrohr M20|"_s)) << titel[17].toStdString();
    EXPECT_TRUE(titel.last().startsWith(u"Leuchtenkreis (NYM-J 3×1,5)|"_s))
        << titel.last().toStdString();
    // one painted widget for all lines, as high as they are at any width
    auto *liste = panel.findChild<QWidget *>(u"stuecklisteZeilen"_s);
    ASSERT_TRUE(liste);
    EXPECT_TRUE(liste->findChildren<QWidget *>().isEmpty());
    EXPECT_TRUE(panel.findChildren<QLabel *>(u"stuecklisteUnterzeile"_s).isEmpty());
    const int hoehe = liste->sizeHint().height();
    EXPECT_GT(hoehe, 16 * 12);
    panel.resize(300, panel.sizeHint().height());
    panel.show();
    QApplication::processEvents();
    EXPECT_EQ(liste->height(), hoehe);
    panel.resize(600, panel.sizeHint().height());
    QApplication::processEvents();
    EXPECT_EQ(liste->height(), hoehe);

    StuecklistePanel leer(ProjektModel {}, {});
    EXPECT_TRUE(leer.zeilen().isEmpty());
    ASSERT_TRUE(leer.findChild<QLabel *>(u"stuecklisteLeer"_s));
    EXPECT_EQ(leer.findChild<QLabel *>(u"stuecklisteLeer"_s)->text(),
              u"Noch keine Materialien erfasst."_s);
}

// The project page by the window's width: one column on a narrow window, the results beside
// the building tree from 700 px of content, the bill of materials in a third column from 1000.
// Made narrower again, it goes back to one column.
TEST(ProjektSeiten, SpaltenNachFensterbreite)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Schule"_s, u.kontext->uhr().jetzt());
    GrundstueckModel g;
    g.id = u"g"_s;
    g.bezeichnung = u"Campus"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus B"_s;
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    for (const QString &name : {u"Klasse 1"_s, u"Klasse 2"_s}) {
        RaumModel r;
        r.id = name;
        r.bezeichnung = name;
        r.flaeche = 60;
        r.normBereich = u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s;
        r.emMittelwert = 512;
        r.uniformitaet = 0.64;
        r.ugr = 17.5;
        r.leuchten.append(LeuchtenInstanz {});
        e.raeume.append(r);
    }
    b.etagen.append(e);
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 900);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    using projektseiten::SeitenSpalten;
    const auto spalteVon = [&](const QString &name) {
        auto *w = seite->findChild<QWidget *>(name);
        return w && w->parentWidget() ? w->parentWidget()->objectName() : QString();
    };
    EXPECT_EQ(seite->spalten(), SeitenSpalten::eine);
    EXPECT_EQ(spalteVon(u"stuecklistePanel"_s), u"projektSpalteGebaeude"_s);

    struct Fall
    {
        int fensterBreite;
        SeitenSpalten spalten;
        const char *ergebnisse;
        const char *stueckliste;
    };
    const Fall faelle[] = {
        {1000, SeitenSpalten::zwei, "projektSpalteErgebnisse", "projektSpalteErgebnisse"},
        {1440, SeitenSpalten::drei, "projektSpalteErgebnisse", "projektSpalteStueckliste"},
        {640, SeitenSpalten::eine, "projektSpalteGebaeude", "projektSpalteGebaeude"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.fensterBreite);
        u.fenster.resize(f.fensterBreite, 900);
        cloudtest::warteBis([&] { return seite->spalten() == f.spalten; });
        EXPECT_EQ(seite->spalten(), f.spalten);
        EXPECT_EQ(spalteVon(u"ergebnisUebersicht"_s), QString::fromLatin1(f.ergebnisse));
        EXPECT_EQ(spalteVon(u"stuecklistePanel"_s), QString::fromLatin1(f.stueckliste));
        EXPECT_TRUE(seite->findChild<QWidget *>(u"gebaeude_b"_s));
        if (f.spalten == SeitenSpalten::drei)
            u.fotosInBeidenThemen(u"projekt_drei_spalten"_s);
        if (f.spalten == SeitenSpalten::zwei)
            u.fotosInBeidenThemen(u"projekt_zwei_spalten"_s);
    }
}

// Opened in a window shown already, the page has the columns of the window's width from its
// first build on, before it is laid out: built for no width first, a large project's page was
// built twice as it opened.
TEST(ProjektSeiten, SpaltenDerFensterbreiteSchonBeimErstenAufbau)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Schule"_s, u.kontext->uhr().jetzt());
    EtageModel e;
    e.id = u"e"_s;
    RaumModel r;
    r.id = u"r"_s;
    r.bezeichnung = u"Klasse 1"_s;
    r.leuchten.append(LeuchtenInstanz {});
    e.raeume.append(r);
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen.append(e);
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    using projektseiten::SeitenSpalten;
    const std::pair<int, SeitenSpalten> faelle[] = {
        {640, SeitenSpalten::eine}, {1000, SeitenSpalten::zwei}, {1440, SeitenSpalten::drei}};
    for (const auto &[breite, spalten] : faelle) {
        SCOPED_TRACE(breite);
        u.fenster.resize(breite, 900);
        u.fenster.show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        u.router->push(u"/projekt/"_s + p.id);
        auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
        ASSERT_TRUE(seite);
        EXPECT_EQ(seite->spalten(), spalten);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(seite->spalten(), spalten);
        u.router->pop();
    }
}

// A project of 150 rooms opens with its floors closed and the results in batches of 100: the
// page stays quick however large the project is, and everything is a tap away.
TEST(ProjektSeiten, GrossesProjektOeffnetGeschlossenUndSchubweise)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Klinik"_s, u.kontext->uhr().jetzt());
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    for (int i = 0; i < 150; ++i) {
        RaumModel r;
        r.id = u"r%1"_s.arg(i);
        r.bezeichnung = u"Zimmer %1"_s.arg(i);
        r.emMittelwert = 520;
        r.uniformitaet = 0.7;
        r.ugr = 17;
        r.leuchten.append(LeuchtenInstanz {});
        e.raeume.append(r);
    }
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus C"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 900);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto zeilen = [&](const QString &praefix) {
        qsizetype n = 0;
        for (QWidget *w : seite->findChildren<QWidget *>())
            if (w->objectName().startsWith(praefix))
                ++n;
        return n;
    };
    EXPECT_EQ(zeilen(u"raumZeile_"_s), 0);
    // The page syncs its project when it opens and is built once more from what comes back,
    // sooner or later on a busy machine: a sync asked for after it ends after it, and the
    // button a user taps is the one that is still there a moment later.
    cloudtest::warte(u.liste().einzelnesProjektSyncen(p.id));
    const auto sichtbarerKnopf = [&]() -> QPushButton * {
        for (QPushButton *k : seite->findChildren<QPushButton *>(u"ergebnisWeitere"_s))
            if (k->isVisible())
                return k;
        return nullptr;
    };
    QPointer<QPushButton> weitere;
    for (int versuch = 0; versuch < 50; ++versuch) {
        QPushButton *jetzt = sichtbarerKnopf();
        if (jetzt && jetzt == weitere)
            break;
        weitere = jetzt;
        QTest::qWait(100);
    }
    ASSERT_TRUE(weitere && weitere->isVisible());
    EXPECT_EQ(ergebniszeilen::raeume(seite).size(), 100);
    EXPECT_EQ(weitere->text(), u"Weitere 50 von 50 anzeigen"_s);
    fensterdruck::druecke(weitere);
    // A rebuild from the sync that lands after the press shows the first 100 again under a
    // new button: the user presses that one.
    for (int versuch = 0; versuch < 20 && ergebniszeilen::raeume(seite).size() != 150; ++versuch) {
        QTest::qWait(100);
        if (ergebniszeilen::raeume(seite).size() == 150)
            break;
        if (QPushButton *neu = sichtbarerKnopf())
            fensterdruck::druecke(neu);
    }
    EXPECT_EQ(ergebniszeilen::raeume(seite).size(), 150);
    EXPECT_EQ(sichtbarerKnopf(), nullptr);

    ASSERT_TRUE(baumknopf::da(seite, u"etageKlappe_e"_s));
    EXPECT_EQ(baumknopf::tipp(seite, u"etageKlappe_e"_s), u"Räume zeigen"_s);
    baumknopf::druecke(seite, u"etageKlappe_e"_s);
    cloudtest::warteBis([&] { return zeilen(u"raumZeile_"_s) == 150; });
    EXPECT_EQ(zeilen(u"raumZeile_"_s), 150);
    ASSERT_TRUE(baumknopf::da(seite, u"etageKlappe_e"_s));
    EXPECT_EQ(baumknopf::tipp(seite, u"etageKlappe_e"_s), u"Räume ausblenden"_s);
    u.fotosInBeidenThemen(u"projekt_etage_offen"_s);
}

// A room's emergency lighting on its row: the route's luminaires against 1 lx in red at 0.8 lx,
// the anti-panic area without luminaires and not calculated, the exit signs by pictogram.
TEST(ProjektSeiten, RaumZeileMitNotbeleuchtung)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Halle"_s, u.kontext->uhr().jetzt());
    RettungswegModel weg;
    weg.id = u"w1"_s;
    weg.bezeichnung = u"Flur Nord"_s;
    weg.emMittelwert = 0.8;
    weg.emMinimum = 0.3;
    RaumModel r;
    r.id = u"lager"_s;
    r.bezeichnung = u"Lager"_s;
    r.flaeche = 120;
    r.hatAntipanikBereich = true;
    for (const QString &id : {u"n1"_s, u"n2"_s}) {
        LeuchtenInstanz l;
        l.id = id;
        l.kontext = LeuchtenKontext::notbeleuchtung;
        l.rettungswegId = u"w1"_s;
        r.leuchten.append(l);
    }
    for (const auto bild :
         {RettungszeichenPiktogramm::fluchtLinks, RettungszeichenPiktogramm::notausgang}) {
        LeuchtenInstanz l;
        l.id = u"z%1"_s.arg(int(bild));
        l.kontext = LeuchtenKontext::rettungszeichen;
        l.piktogramm = bild;
        l.betriebsdauer = RzlBetriebsdauer::h3;
        r.leuchten.append(l);
    }
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    e.rettungswege = {weg};
    e.raeume = {r};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Halle 1"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 1200);
    auto *zeile = u.router->aktuelleSeite()->findChild<RaumErgebnisZeile *>(u"raumZeile_lager"_s);
    ASSERT_TRUE(zeile);
    const auto texte = [&](const QString &name) {
        QStringList t;
        for (auto *l : zeile->findChildren<QLabel *>(name))
            t << l->text();
        return t;
    };
    EXPECT_EQ(texte(u"raumZeileNotTitel"_s),
              (QStringList {u"Flur Nord"_s, u"Antipanik-Bereich"_s}));
    EXPECT_EQ(texte(u"raumZeileNotAnzahl"_s),
              (QStringList {u"2 Notleuchten"_s, u"0 Notleuchten"_s}));
    EXPECT_EQ(texte(u"raumZeileNotIst"_s), (QStringList {u"0,8 lx"_s, u"0,3 lx"_s}));
    for (auto *l : zeile->findChildren<QLabel *>(u"raumZeileNotIst"_s))
        EXPECT_EQ(l->property("ton").toString(), AppDesign::name(Ton::fehler));
    EXPECT_EQ(texte(u"raumZeileNotOffen"_s), QStringList {u"Keine Leuchten"_s});
    EXPECT_EQ(texte(u"raumZeileNotLeer"_s), QStringList {u"Keine Notleuchten platziert"_s});
    EXPECT_EQ(texte(u"raumZeileRzlAnzahl"_s), QStringList {u"2 Stück"_s});
    EXPECT_EQ(texte(u"raumZeileRzl"_s),
              (QStringList {u"<b>1 × </b>Flucht ←"_s, u"<b>1 × </b>Notausgang"_s}));
    EXPECT_EQ(texte(u"raumZeileRzlDetails"_s),
              (QStringList {u"Erkennungsweite 20 m  ·  3 h"_s, u"Erkennungsweite 20 m  ·  3 h"_s}));
    u.fotosInBeidenThemen(u"projekt_notbeleuchtung"_s);
}

// 499.6 lx in an office whose task was chosen in the room sheet (its plain label): the project
// page shows "500 lx" in the error tone in the room row and in the results overview, 540 lx in
// the success tone.
TEST(ProjektSeiten, KnappUnterDemZielInRot)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Kanzlei"_s, u.kontext->uhr().jetzt());
    const auto raum = [](const QString &id, double em) {
        RaumModel r;
        r.id = id;
        r.bezeichnung = id;
        r.flaeche = 20;
        r.normBereich = u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s;
        r.emMittelwert = em;
        r.uniformitaet = 0.65;
        r.ugr = 18.0;
        r.leuchten.append(LeuchtenInstanz {});
        return r;
    };
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    e.raeume = {raum(u"knapp"_s, 499.6), raum(u"gut"_s, 540)};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 1400);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const QString fehler = AppDesign::name(Ton::fehler);
    const QString erfolg = AppDesign::name(Ton::erfolg);
    const auto ton = [](QWidget *in, const QString &name, const QString &text) {
        if (in)
            for (const QLabel *l : in->findChildren<QLabel *>(name))
                if (l->text() == text)
                    return l->property("ton").toString();
        return QString();
    };
    EXPECT_EQ(ton(seite->findChild<RaumErgebnisZeile *>(u"raumZeile_knapp"_s),
                  u"raumZeileIst"_s,
                  u"500 lx"_s),
              fehler);
    EXPECT_EQ(ton(seite->findChild<RaumErgebnisZeile *>(u"raumZeile_gut"_s),
                  u"raumZeileIst"_s,
                  u"540 lx"_s),
              erfolg);
    auto *uebersicht = seite->findChild<QWidget *>(u"ergebnisUebersicht"_s);
    ASSERT_TRUE(uebersicht);
    EXPECT_EQ(ergebniszeilen::chipTon(uebersicht, u"knapp"_s, u"Em  500 lx"_s), fehler);
    EXPECT_EQ(ergebniszeilen::chipTon(uebersicht, u"gut"_s, u"Em  540 lx"_s), erfolg);
}

// A project of many floors opens with the first rows of its tree and the results' card saying
// "Wird berechnet …"; the later floors follow in the tree's order and the card's rows come from
// the worker with the figures the room's own row shows. A floor built later opens as any other.
TEST(ProjektSeiten, GrossesProjektBautBaumUndErgebnisseNachDemOeffnen)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Klinikum"_s, u.kontext->uhr().jetzt());
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus"_s;
    // more rooms than the page judges as it is built, on more floors than it builds at once
    constexpr int etagen = 40;
    constexpr int raeumeJeEtage = 6;
    for (int i = 0; i < etagen; ++i) {
        EtageModel e;
        e.id = u"e%1"_s.arg(i);
        e.bezeichnung = u"Ebene %1"_s.arg(i);
        for (int j = 0; j < raeumeJeEtage; ++j) {
            RaumModel r;
            r.id = u"r%1_%2"_s.arg(i).arg(j);
            r.bezeichnung = r.id;
            r.flaeche = 20;
            r.normBereich = u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s;
            r.emMittelwert = j == 0 ? 499.6 : 540.0;
            r.uniformitaet = 0.65;
            r.ugr = 18.0;
            r.leuchten.append(LeuchtenInstanz {});
            e.raeume.append(r);
        }
        b.etagen.append(e);
    }
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.fenster.resize(1000, 900);
    u.fenster.show();
    // as the router builds it, before any event: what the user sees first
    u.router->push(u"/projekt/"_s + p.id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto zaehler = [&] {
        auto *l = seite->findChild<QLabel *>(u"ergebnisZaehler"_s);
        return l ? l->text() : QString();
    };
    const QString letzte = u"etage_e%1"_s.arg(etagen - 1);
    EXPECT_EQ(zaehler(), u"Wird berechnet …"_s);
    EXPECT_TRUE(seite->findChild<QWidget *>(u"etage_e0"_s));
    EXPECT_FALSE(seite->findChild<QWidget *>(letzte));

    cloudtest::warteBis([&] { return seite->findChild<QWidget *>(letzte) != nullptr; });
    cloudtest::warteBis([&] { return zaehler() != u"Wird berechnet …"_s; });
    EXPECT_EQ(zaehler(), u"%1/%1 berechnet"_s.arg(etagen * raeumeJeEtage));
    // every floor once, top to bottom, and "Etage anlegen" under the last
    const auto oben = [&](const QString &name) {
        auto *w = seite->findChild<QWidget *>(name);
        return w ? w->mapTo(seite, QPoint(0, 0)).y() : -1;
    };
    // laid out once the last part is shown
    cloudtest::warteBis([&] { return oben(u"etageAnlegen_b"_s) > oben(letzte); });
    for (int i = 0; i < etagen; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seite->findChildren<QWidget *>(u"etage_e%1"_s.arg(i)).size(), 1);
        if (i > 0) {
            EXPECT_GT(oben(u"etage_e%1"_s.arg(i)), oben(u"etage_e%1"_s.arg(i - 1)));
        }
    }
    ASSERT_TRUE(seite->findChild<QPushButton *>(u"etageAnlegen_b"_s));
    EXPECT_GT(oben(u"etageAnlegen_b"_s), oben(letzte));
    // Tab walks the floors in their order, the later built ones too, and nothing outside the
    // tree comes between them
    auto *baum = seite->findChild<QWidget *>(u"bimBaum"_s);
    ASSERT_TRUE(baum);
    QStringList tabReihe;
    QStringList fremde;
    QWidget *w = seite->findChild<QWidget *>(u"etage_e0"_s);
    for (int schritt = 0; w && schritt < 5000 && !w->objectName().startsWith(u"etageAnlegen_"_s);
         ++schritt, w = w->nextInFocusChain()) {
        if (w->objectName().startsWith(u"etage_"_s))
            tabReihe << w->objectName();
        else if ((w->focusPolicy() & Qt::TabFocus) && !baum->isAncestorOf(w))
            fremde << w->objectName();
    }
    QStringList etagenReihe;
    for (int i = 0; i < etagen; ++i)
        etagenReihe << u"etage_e%1"_s.arg(i);
    EXPECT_EQ(tabReihe, etagenReihe);
    EXPECT_EQ(fremde, QStringList {});

    // the card's rows: the first room of each floor misses its 500 lx, as its own row says
    const QString fehler = AppDesign::name(Ton::fehler);
    const QString erfolg = AppDesign::name(Ton::erfolg);
    const auto chipTon = [&](const QString &raumId, const QString &text) {
        return ergebniszeilen::chipTon(
            seite->findChild<QWidget *>(u"ergebnisUebersicht"_s), raumId, text);
    };
    EXPECT_EQ(chipTon(u"r0_0"_s, u"Em  500 lx"_s), fehler);
    EXPECT_EQ(chipTon(u"r0_1"_s, u"Em  540 lx"_s), erfolg);

    // a floor built after the page opened opens its rooms on a press, and its row judges alike
    const QString klappe = u"etageKlappe_e%1"_s.arg(etagen - 1);
    ASSERT_TRUE(baumknopf::da(seite, klappe));
    baumknopf::druecke(seite, klappe);
    const QString raumName = u"raumZeile_r%1_0"_s.arg(etagen - 1);
    cloudtest::warteBis([&] { return seite->findChild<RaumErgebnisZeile *>(raumName) != nullptr; });
    auto *raumZeile = seite->findChild<RaumErgebnisZeile *>(raumName);
    ASSERT_TRUE(raumZeile);
    QString ton;
    for (const QLabel *l : raumZeile->findChildren<QLabel *>(u"raumZeileIst"_s))
        if (l->text() == u"500 lx"_s)
            ton = l->property("ton").toString();
    EXPECT_EQ(ton, fehler);
}

} // namespace projektseiten
