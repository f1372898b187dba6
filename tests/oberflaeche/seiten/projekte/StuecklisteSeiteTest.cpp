#include "oberflaeche/seiten/projekte/StuecklisteSeite.h"

#include "../../FensterEingabe.h"
#include "ProjektUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/kunden/KundeModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/WandauslassInstanz.h"
#include "oberflaeche/seiten/projekte/AngebotAusProjekt.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "oberflaeche/seiten/projekte/StuecklistenListe.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projektseiten/ProjektSeitenFakes.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace projektumgebung;

namespace stuecklisteseitetest {

// A planned house: one room with four panels of a catalogue type, a wall outlet with a
// socket, and a board with five circuit breakers.
ProjektModel geplant(ProjektUmgebung &u)
{
    ProjektModel p = neuesProjekt(u"Haus Ohm"_s, u.kontext->uhr().jetzt());
    p.kundenname = u"Familie Ohm"_s;
    RaumModel r;
    r.id = u"r1"_s;
    r.bezeichnung = u"Wohnen"_s;
    r.polygon = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    for (int i = 0; i < 4; ++i) {
        LeuchtenInstanz l;
        l.id = u"l%1"_s.arg(i);
        l.leuchtenId = u"panel-600"_s;
        l.position = QPointF(1 + i, 1);
        r.leuchten << l;
    }
    WandauslassInstanz w;
    w.id = u"w1"_s;
    w.felderOben = {WandauslassFeldTyp::steckdose230V};
    r.wandauslaesse = {w};
    EtageModel e;
    e.id = u"e1"_s;
    e.bezeichnung = u"EG"_s;
    e.raeume = {r};
    UnterverteilungInstanz uv;
    uv.id = u"uv1"_s;
    uv.bezeichnung = u"UV EG"_s;
    for (int i = 0; i < 5; ++i)
        uv.besteckung << SchaltschrankElement::neu(SchaltschrankElementTyp::lssB16);
    e.unterverteilungen = {uv};
    GebaeudeModel b;
    b.id = u"b1"_s;
    b.bezeichnung = u"Haus"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g1"_s;
    g.bezeichnung = u"Grundstück"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    return p;
}

QPoint mitteDesTabs(QTabBar *leiste, int index)
{
    return leiste->mapTo(leiste->window(), leiste->tabRect(index).center());
}

void klickeTab(QTabBar *leiste, int index)
{
    QTest::mouseClick(
        leiste->window()->windowHandle(), Qt::LeftButton, {}, mitteDesTabs(leiste, index));
    QApplication::processEvents();
}

// From the project page through "Stückliste öffnen" to seven tabs; each tab shows its lines;
// "Projekt → Angebot" stores a quote whose positions link the own articles with their prices,
// read back from the store's table.
TEST(StuecklisteSeite, VomProjektZuTabsUndAngebot)
{
    ProjektUmgebung u;
    ProjektModel p = geplant(u);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    NeuerAppArtikel steckdose;
    steckdose.bezeichnung = u"Schuko-Steckdose AS 500"_s;
    steckdose.hersteller = u"Jung"_s;
    steckdose.herstellerArtNr = u"A 1520 WW"_s;
    steckdose.manuellerEkInCent = 745;
    const AppArtikel artikel = cloudtest::warte(u.kontext->artikel().erstelleManuell(steckdose));

    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 1400);
    auto *projektSeite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(projektSeite);
    // the list's first sync may build the page's columns anew: the button is looked up again
    // until it outlives bringing it into view
    QPointer<QPushButton> oeffnen;
    cloudtest::warteBis([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        oeffnen = nullptr;
        for (auto *k : projektSeite->findChildren<QPushButton *>(u"stuecklisteOeffnen"_s))
            if (k->isVisible())
                oeffnen = k;
        if (!oeffnen)
            return false;
        for (QWidget *w = oeffnen->parentWidget(); w; w = w->parentWidget())
            if (auto *flaeche = qobject_cast<QScrollArea *>(w))
                flaeche->ensureWidgetVisible(oeffnen);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !oeffnen.isNull() && oeffnen->isVisible();
    });
    ASSERT_TRUE(oeffnen);
    fenstereingabe::klicke(oeffnen);
    cloudtest::warteBis(
        [&] { return dynamic_cast<StuecklisteSeite *>(u.router->aktuelleSeite()); });
    auto *seite = dynamic_cast<StuecklisteSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->tabs(),
              (QStringList {u"Leuchten"_s,
                            u"Elektro"_s,
                            u"Steuerung"_s,
                            u"Verteilung"_s,
                            u"Anschluss"_s,
                            u"Kabel"_s,
                            u"Schaltplan"_s}));
    QTabBar *leiste = seite->tabLeiste();
    auto *stapel = seite->findChild<QStackedWidget *>();
    ASSERT_TRUE(stapel);
    const QStringList schluessel {u"leuchten"_s,
                                  u"elektro"_s,
                                  u"steuerung"_s,
                                  u"verteilung"_s,
                                  u"anschluss"_s,
                                  u"kabel"_s,
                                  u"schaltplan"_s};
    for (int i = 0; i < leiste->count(); ++i) {
        klickeTab(leiste, i);
        EXPECT_EQ(leiste->currentIndex(), i);
        auto *flaeche = qobject_cast<QScrollArea *>(stapel->currentWidget());
        ASSERT_TRUE(flaeche);
        EXPECT_EQ(flaeche->objectName(), u"stuecklisteTab_"_s + schluessel[i]);
        auto *liste = dynamic_cast<StuecklistenListe *>(
            flaeche->findChild<QWidget *>(u"stuecklisteZeilen"_s));
        ASSERT_TRUE(liste) << i;
        EXPECT_FALSE(liste->zeilen().isEmpty()) << i;
        u.fotosInBeidenThemen(u"stueckliste_"_s + schluessel[i]);
    }
    klickeTab(leiste, 6);
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"stromlaufplanDrucken"_s))
        << "the circuit diagram's print lives in its tab";
    klickeTab(leiste, 0);
    const stueckliste::Zeilen leuchten = seite->zeilenDesTabs(0);
    ASSERT_GE(leuchten.size(), 2);
    EXPECT_EQ(leuchten[1].wert, u"4×"_s);

    auto *knopf = seite->findChild<QPushButton *>(u"projektZuAngebot"_s);
    ASSERT_TRUE(knopf);
    ASSERT_TRUE(knopf->isEnabled());
    fenstereingabe::klicke(knopf);
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    cloudtest::warteBis([&] { return !angebote.fuerProjekt(p.id).isEmpty(); });
    ASSERT_EQ(angebote.fuerProjekt(p.id).size(), 1);
    const QString id = angebote.fuerProjekt(p.id).first().id;
    // the quote as the next start reads it: from the store's table
    angebote.ladeJetzt();
    cloudtest::warteBis([&] { return !angebote.laedt() && angebote.angebot(id).has_value(); });
    const std::optional<AngebotModel> gespeichert = angebote.angebot(id);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->kundenname, u"Familie Ohm"_s);
    const AngebotPosition *dose = nullptr;
    QStringList ueberschriften;
    for (const AngebotPosition &pos : gespeichert->positionen) {
        if (pos.typ == AngebotPositionsTyp::ueberschrift)
            ueberschriften << pos.bezeichnung;
        if (pos.quellArtikelnummer == u"A 1520 WW"_s)
            dose = &pos;
    }
    EXPECT_TRUE(ueberschriften.contains(u"Wandauslässe / Steckdosen"_s));
    EXPECT_TRUE(ueberschriften.contains(u"Verteilung"_s));
    ASSERT_NE(dose, nullptr);
    EXPECT_EQ(dose->appArtikelId, artikel.id);
    EXPECT_EQ(dose->ekProEinheitInCent, 745);
    EXPECT_EQ(dose->menge, 1);
    // and the quote opened on its own page
    cloudtest::warteBis([&] { return u.router->aktuelleSeite() != seite; });
}

// "Projekt → Angebot" looks the lines' source numbers up in the wholesaler's DATANORM catalogue
// before the quote is stored: the cable line links the own article the trade article becomes,
// at the wholesaler's price; the socket keeps the own article it matched.
TEST(StuecklisteSeite, ZuAngebotSuchtImGrosshandelskatalog)
{
    ProjektUmgebung u;
    ProjektModel p = geplant(u);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    const QString datei = u.tmp.filePath(u"datanorm.001"_s);
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("V 050326Elektro Nord\r\n"
                "A;N;NYM-315;;Mantelleitung NYM-J 3x1,5;Ring 100 m;1;0;M;123;R1;G1;\r\n"
                "B;N;NYM-315;NYM;NYMJ315;;;;;4012345678901\r\n");
    }
    ASSERT_TRUE(cloudtest::warte(u.grosshandel->importiereDateien(
                                     {datei}, u"z1"_s, std::make_shared<std::atomic_bool>(false)))
                    .erfolgreich);
    u.grosshandel->zaehle();
    cloudtest::warteBis([&] { return u.grosshandelQuelle->verfuegbar(); });

    u.zeigeSeite(u"/projekt/"_s + p.id + u"/stueckliste"_s, 1000, 1400);
    cloudtest::warteBis(
        [&] { return dynamic_cast<StuecklisteSeite *>(u.router->aktuelleSeite()) != nullptr; });
    auto *seite = dynamic_cast<StuecklisteSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    auto *knopf = seite->findChild<QPushButton *>(u"projektZuAngebot"_s);
    ASSERT_TRUE(knopf && knopf->isEnabled());
    fenstereingabe::klicke(knopf);
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    cloudtest::warteBis([&] { return !angebote.fuerProjekt(p.id).isEmpty(); });
    const QString id = angebote.fuerProjekt(p.id).first().id;
    angebote.ladeJetzt();
    cloudtest::warteBis([&] { return !angebote.laedt() && angebote.angebot(id).has_value(); });
    const QList<AppArtikel> eigene = cloudtest::warte(u.kontext->artikel().alle());
    ASSERT_EQ(eigene.size(), 1);
    EXPECT_EQ(eigene[0].ean, u"4012345678901"_s);
    int kabel = 0;
    for (const AngebotPosition &pos : angebote.angebot(id)->positionen)
        if (pos.appArtikelId == eigene[0].id) {
            ++kabel;
            EXPECT_TRUE(pos.quellArtikelnummer.startsWith(u"NYM-J 3"_s))
                << pos.quellArtikelnummer.toStdString();
            EXPECT_EQ(pos.ekProEinheitInCent, 123);
        }
    EXPECT_EQ(kabel, 1);
}

// One room: no quote button, only the luminaire and electrical tabs; an unknown project says so.
TEST(StuecklisteSeite, EinzelraumUndUnbekannt)
{
    ProjektUmgebung u;
    ProjektModel p = geplant(u);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    // from the room's page, as the quick planning opens it
    u.zeigeSeite(u"/projekt/"_s + p.id + u"/raum/r1"_s, 480, 900);
    QPointer<QPushButton> raumKnopf;
    cloudtest::warteBis([&] {
        raumKnopf = u.router->aktuelleSeite()->findChild<QPushButton *>(u"raumDetailStueckliste"_s);
        return !raumKnopf.isNull();
    });
    ASSERT_TRUE(raumKnopf);
    for (QWidget *w = raumKnopf->parentWidget(); w; w = w->parentWidget())
        if (auto *flaeche = qobject_cast<QScrollArea *>(w))
            flaeche->ensureWidgetVisible(raumKnopf);
    QApplication::processEvents();
    fenstereingabe::klicke(raumKnopf);
    cloudtest::warteBis(
        [&] { return dynamic_cast<StuecklisteSeite *>(u.router->aktuelleSeite()) != nullptr; });
    auto *seite = dynamic_cast<StuecklisteSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->tabs(), (QStringList {u"Leuchten"_s, u"Elektro"_s}));
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"projektZuAngebot"_s));
    EXPECT_FALSE(seite->findChild<QToolButton *>(u"stuecklisteCsv"_s)) << "no CSV for one room";
    const stueckliste::Zeilen leuchten = seite->zeilenDesTabs(0);
    ASSERT_GE(leuchten.size(), 2);
    EXPECT_EQ(leuchten[1].wert, u"4×"_s) << "the room's own luminaires";
    u.fotosInBeidenThemen(u"stueckliste_einzelraum"_s);

    u.zeigeSeite(u"/projekt/gibtsnicht/stueckliste"_s, 1000, 800);
    auto *leer = dynamic_cast<StuecklisteSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(leer);
    auto *hinweis = leer->findChild<QLabel *>(u"stuecklisteNichtGefunden"_s);
    ASSERT_TRUE(hinweis);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(), u"Projekt nicht gefunden."_s);
}

// The app bar's download symbol puts the whole project's bill of materials on the clipboard
// and says so.
TEST(StuecklisteSeite, CsvInDieZwischenablage)
{
    ProjektUmgebung u;
    ProjektModel p = geplant(u);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    QGuiApplication::clipboard()->clear();
    u.zeigeSeite(u"/projekt/"_s + p.id + u"/stueckliste"_s, 480, 900);
    auto *seite = dynamic_cast<StuecklisteSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    auto *csv = seite->findChild<QToolButton *>(u"stuecklisteCsv"_s);
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv->toolTip(), u"Als CSV exportieren"_s);
    fenstereingabe::klicke(csv);
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(u"sep=;\nStückliste;Haus Ohm\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"\n;panel-600;;;;4;0\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"\nHaus · EG;UV EG;Unterverteilung;"_s)) << text.toStdString();
    auto *hinweis = u.fenster.findChild<QLabel *>(u"hinweisText"_s);
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->text(), u"CSV in Zwischenablage kopiert"_s);
    u.fotosInBeidenThemen(u"stueckliste_csv"_s);
}

// The quote from the project names the customer the office made on another computer after
// this one last pulled the customers: "Projekt → Angebot" pulls them before it calls the
// customer missing, and the stored quote carries his id.
TEST(StuecklisteSeite, AngebotFindetDenKundenVomAnderenGeraet)
{
    ProjektUmgebung u(true);
    auto optionen = AppKontextOptionen::unter(
        u.tmp.filePath(u"buero"_s), std::make_unique<TestUhr>(), u.tmp.filePath(u"heim"_s));
    AppKontext buero(std::move(optionen));
    bool bereit = false;
    buero.starteCloud([&] { bereit = true; });
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
    cloudtest::warte(buero.anmeldung().anmelden(u"anna@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] { return buero.firma().rechte().darf(Modul::kunden, Recht::anlegen); });
    KundenListeNotifier &hier = u.kontext->kunden().liste();
    cloudtest::warteBis([&] { return !hier.laedt() && !buero.kunden().liste().laedt(); });
    cloudtest::warte(hier.synchronisiere());
    const KundeModel kunde =
        KundeModel::neu(u"K-2027-007"_s, u"Familie Ohm"_s, buero.uhr().jetzt());
    cloudtest::warte(buero.kunden().liste().kundeHinzufuegen(kunde));
    cloudtest::warte(buero.kunden().liste().synchronisiere());
    ASSERT_FALSE(hier.kunde(kunde.id)) << "this computer has not pulled yet";

    ProjektModel p = geplant(u);
    p.kundennummer = u"K-2027-007"_s;
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id + u"/stueckliste"_s, 1000, 1400);
    auto *seite = dynamic_cast<StuecklisteSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    auto *knopf = seite->findChild<QPushButton *>(u"projektZuAngebot"_s);
    ASSERT_TRUE(knopf && knopf->isEnabled());
    fenstereingabe::klicke(knopf);
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    cloudtest::warteBis([&] { return !angebote.fuerProjekt(p.id).isEmpty(); });
    const QString id = angebote.fuerProjekt(p.id).first().id;
    angebote.ladeJetzt();
    cloudtest::warteBis([&] { return !angebote.laedt() && angebote.angebot(id).has_value(); });
    EXPECT_EQ(angebote.angebot(id)->kundeId, kunde.id);
    auto *hinweis = u.fenster.findChild<QLabel *>(u"hinweisText"_s);
    ASSERT_TRUE(hinweis);
    EXPECT_TRUE(hinweis->text().startsWith(u"✓ Angebot erstellt"_s))
        << hinweis->text().toStdString();
    EXPECT_FALSE(hinweis->text().contains(u"Kein gespeicherter Kunde"_s));
}

} // namespace stuecklisteseitetest
