#include "oberflaeche/seiten/start/StartBildschirm.h"

#include "../../FensterBlaettern.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "kern/json/Schema.h"
#include "models/kunden/KundeModel.h"
#include "oberflaeche/seiten/start/KachelRaster.h"
#include "oberflaeche/seiten/start/SyncErgebnisDialog.h"
#include "oberflaeche/seiten/start/ToolKachel.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/angebote/AuftragsAblage.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/backup/BackupBereich.h"
#include "provider/backup/BackupService.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/start/StartNachbarn.h"
#include "provider/sync/SyncRegister.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPromise>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct ZaehlendeMahnPruefung final : MahnPruefung
{
    int aufrufe = 0;
    QFuture<void> pruefeUndBenachrichtige(const std::optional<NutzerprofilModel> &) override
    {
        ++aufrufe;
        return QtFuture::makeReadyFuture();
    }
};

// The start screen of a signed-in user whose full sync answers only when the test says so.
struct StartUmgebung
{
    SeitenUmgebung u;
    ZaehlendeMahnPruefung mahn;
    int syncs = 0;
    std::shared_ptr<QPromise<SyncErgebnis>> lauf;
    std::unique_ptr<StartSeitenDienste> dienste;

    explicit StartUmgebung(bool angemeldet = true)
    {
        if (angemeldet)
            cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
        const StartSeitenDienste &d = u.startModul->dienste();
        dienste = std::make_unique<StartSeitenDienste>(StartSeitenDienste {
            d.konto,
            d.projekte,
            d.kunden,
            d.rechte,
            d.nachbarn,
            mahn,
            d.uhr,
            d.urlOeffner,
            d.dokumente,
            [this] {
                ++syncs;
                lauf = std::make_shared<QPromise<SyncErgebnis>>();
                lauf->start();
                return lauf->future();
            },
            d.synchronAnmelden,
            d.berichtOrdner,
        });
    }

    StartBildschirm *zeige(int breite, int hoehe = 800)
    {
        auto *seite = new StartBildschirm(*dienste, u.router.get());
        u.zeige(seite, breite, hoehe);
        return seite;
    }

    void beende(const SyncErgebnis &e)
    {
        lauf->addResult(e);
        lauf->finish();
    }
};

void drueckeF5(QWidget *seite)
{
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(seite, &druck);
}

SyncErgebnis ergebnisMit(const QString &fehlerModul, std::optional<QString> fehler)
{
    SyncErgebnis e;
    for (const QString &modul : vollSyncModule())
        e.ergebnisse << SyncModulErgebnis {
            modul, modul != fehlerModul, modul == fehlerModul ? fehler : std::nullopt, 80};
    e.dauerMs = 1234;
    return e;
}

SyncErgebnisDialog *offenerDialog(QWidget *seite)
{
    cloudtest::warteBis([&] { return seite->findChild<SyncErgebnisDialog *>() != nullptr; });
    return seite->findChild<SyncErgebnisDialog *>();
}

} // namespace

// The side panel takes 0.38 of the body within 300 to 440, the grid the rest; the grid's column
// rule counts the width the grid gets. Narrow windows show the task preview instead, and below
// 500 the header folds its actions into a menu.
TEST(StartBildschirm, BreiteTeiltPanelUndRaster)
{
    StartUmgebung s;
    struct Fall
    {
        int breite;
        bool panel;
        int panelBreite;
        int spalten;
        bool kompakt;
    };
    const Fall faelle[] = {{1000, true, 380, 3, false},
                           {1400, true, 440, 4, false},
                           {599, false, 0, 2, false},
                           {499, false, 0, 2, true},
                           {500, false, 0, 2, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.breite);
        StartBildschirm *seite = s.zeige(f.breite);
        ASSERT_EQ(seite->width(), f.breite);
        EXPECT_EQ(seite->seitenPanelSichtbar(), f.panel);
        if (f.panel) {
            EXPECT_EQ(seite->seitenPanelBreite(), f.panelBreite);
        }
        EXPECT_EQ(seite->raster()->spalten(), f.spalten);
        EXPECT_EQ(seite->raster()->kacheln().size(), 9);
        EXPECT_EQ(seite->findChild<QToolButton *>(u"startMenue"_s)->isVisibleTo(seite), f.kompakt);
        EXPECT_EQ(seite->findChild<QToolButton *>(u"startSync"_s)->isVisibleTo(seite), !f.kompakt);
        EXPECT_EQ(seite->findChild<QWidget *>(u"aufgabenVorschau"_s)->isVisibleTo(seite), !f.panel);
        s.u.stapel->removeWidget(seite);
        delete seite;
    }
}

TEST(StartBildschirm, KachelnFuehrenInIhreBereiche)
{
    StartUmgebung s;
    StartBildschirm *seite = s.zeige(1280);
    QStringList schluessel;
    for (const ToolKachel *k : seite->raster()->kacheln())
        schluessel << k->objectName();
    EXPECT_EQ(schluessel,
              (QStringList {u"tile_projekte"_s,
                            u"tile_aufgaben"_s,
                            u"tile_kunden"_s,
                            u"tile_hub_vertrieb"_s,
                            u"tile_hub_einkauf"_s,
                            u"tile_hub_lager"_s,
                            u"tile_buchhaltung"_s,
                            u"tile_personal"_s,
                            u"tile_meine_bibliothek"_s}));
    // the router's own start screen now lies on top of the one built above; its tile is pressed
    s.u.router->gehe(u"/"_s);
    QApplication::processEvents();
    QWidget *oben = s.u.router->aktuelleSeite();
    ASSERT_EQ(oben->objectName(), u"startBildschirm"_s);
    fenstereingabe::blaettereUndKlicke(oben->findChild<ToolKachel *>(u"tile_hub_vertrieb"_s));
    EXPECT_EQ(s.u.router->ort(), u"/hub-vertrieb"_s);
    EXPECT_EQ(s.u.router->aktuelleSeite()->objectName(), u"vertriebsHubSeite"_s);
    delete seite;
}

// The sales hub counts the quotes and orders there are, also those that arrive after it was
// drawn (a sync after the sign-in), and the start screen's tile with it.
TEST(StartBildschirm, VertriebZaehltAngeboteUndAuftraege)
{
    StartUmgebung s;
    StartBildschirm *start = s.zeige(1280);
    s.u.router->gehe(u"/hub-vertrieb"_s);
    ASSERT_EQ(s.u.router->aktuelleSeite()->objectName(), u"vertriebsHubSeite"_s);
    s.u.zeige(s.u.router->aktuelleSeite(), 1280, 800);
    // The router may build the shown page anew (a change of rights does): read the one shown
    // now, never a pointer kept from before.
    const auto hub = [&] { return s.u.router->aktuelleSeite(); };
    const auto untertitel = [](QWidget *seite, const QString &titel) {
        for (const ToolKachel *k : seite->findChildren<ToolKachel *>())
            if (k->kachel().titel == titel)
                return k->kachel().untertitel;
        return QString();
    };
    EXPECT_EQ(untertitel(hub(), u"Angebote"_s), u"Noch keine Angebote"_s);
    EXPECT_EQ(untertitel(hub(), u"Aufträge"_s), u"Noch keine Aufträge"_s);

    AngebotListeNotifier &angebote = s.u.kontext->angebote().angebote();
    QStringList ids;
    for (const QString &kunde : {u"Huber GmbH"_s, u"Maier KG"_s, u"Stadtwerke"_s, u"Kurz"_s}) {
        AngebotModel a = AngebotModel::entwurf(false, false, s.u.kontext->uhr().jetzt());
        a.kundenname = kunde;
        AngebotPosition p = AngebotPosition::neu(u"Panel LED"_s, AngebotKategorie::leuchten, 1);
        p.ekProEinheitInCent = 8000;
        a.positionen << p;
        ids << cloudtest::warte(angebote.angebotSpeichern(a)).id;
    }
    for (const QString &id : ids.mid(0, 2))
        (void)cloudtest::warte(angebote.inAuftragWandeln(id));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        return untertitel(hub(), u"Aufträge"_s) == u"2 gesamt · 2 offen"_s;
    })) << untertitel(hub(), u"Aufträge"_s).toStdString();
    EXPECT_EQ(untertitel(hub(), u"Angebote"_s), u"4 Angebote"_s);
    EXPECT_EQ(untertitel(start, u"Vertrieb"_s), u"4 Angebote · 2 offen"_s);
    // the quotes' own writes end before the context goes
    for (const QString &id : std::as_const(ids))
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !angebote.speichertNoch(id); }));
    delete start;
}

// F5 twice starts one full sync; the second press while it runs does nothing.
TEST(StartBildschirm, F5ZweimalStartetEinenSync)
{
    StartUmgebung s;
    StartBildschirm *seite = s.zeige(1280);
    drueckeF5(seite);
    drueckeF5(seite);
    EXPECT_EQ(s.syncs, 1);
    EXPECT_TRUE(seite->syncLaeuft());
    EXPECT_FALSE(seite->findChild<QToolButton *>(u"startSync"_s)->isVisibleTo(seite));
    EXPECT_TRUE(seite->findChild<QWidget *>(u"startSyncLaeuft"_s)->isVisibleTo(seite));

    s.beende(ergebnisMit({}, std::nullopt));
    SyncErgebnisDialog *dialog = offenerDialog(seite);
    ASSERT_TRUE(dialog);
    drueckeF5(seite);
    EXPECT_EQ(s.syncs, 1) << "still running while its result is shown";
    fensterdruck::druecke(dialog->findChild<QPushButton *>(u"syncErgebnisSchliessen"_s));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(seite->syncLaeuft());
    drueckeF5(seite);
    EXPECT_EQ(s.syncs, 2);
    delete seite;
}

TEST(StartBildschirm, AbgemeldetKeinSync)
{
    StartUmgebung s(false);
    StartBildschirm *seite = s.zeige(1280);
    drueckeF5(seite);
    EXPECT_EQ(s.syncs, 0);
    EXPECT_FALSE(seite->syncLaeuft());
    EXPECT_EQ(s.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text(),
              u"Anmelden um zu synchronisieren."_s);
    delete seite;
}

// One failing module is counted; its error is listed; a failure without text reads "unbekannt".
TEST(StartBildschirm, ErgebnisDialogZaehltFehlschlaege)
{
    struct Fall
    {
        const char *titel;
        QString fehlerModul;
        std::optional<QString> fehler;
        QString ueberschrift;
        QString summe;
        QStringList fehlerZeilen;
    };
    const Fall faelle[] = {
        {"alle erfolgreich",
         {},
         std::nullopt,
         u"Synchronisiert"_s,
         u"15/15 Module · 1,2s gesamt"_s,
         {}},
        {"Aufträge scheitern",
         u"Aufträge"_s,
         u"[unavailable] Keine Verbindung"_s,
         u"Teilweise erfolgreich"_s,
         u"14/15 Module · 1,2s gesamt"_s,
         {u"Aufträge: [unavailable] Keine Verbindung"_s}},
        {"ohne Fehlertext",
         u"Kunden"_s,
         std::nullopt,
         u"Teilweise erfolgreich"_s,
         u"14/15 Module · 1,2s gesamt"_s,
         {u"Kunden: unbekannt"_s}},
    };
    StartUmgebung s;
    StartBildschirm *seite = s.zeige(1280);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.titel);
        seite->synchronisieren();
        s.beende(ergebnisMit(f.fehlerModul, f.fehler));
        SyncErgebnisDialog *dialog = offenerDialog(seite);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->findChild<QLabel *>(u"syncErgebnisTitel"_s)->text(), f.ueberschrift);
        EXPECT_EQ(dialog->findChild<QLabel *>(u"syncErgebnisSumme"_s)->text(), f.summe);
        EXPECT_EQ(dialog->findChildren<QLabel *>(u"syncModul"_s).size(), 15);
        QStringList fehlerZeilen;
        for (const QLabel *l : dialog->findChildren<QLabel *>(u"syncFehler"_s))
            fehlerZeilen << l->text();
        EXPECT_EQ(fehlerZeilen, f.fehlerZeilen);
        fensterdruck::druecke(dialog->findChild<QPushButton *>(u"syncErgebnisSchliessen"_s));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(seite->syncLaeuft());
    }
    delete seite;
}

// The dunning check runs once after the first frame, not on every redraw.
TEST(StartBildschirm, PruefungenEinmalNachDemErstenBild)
{
    StartUmgebung s;
    StartBildschirm *seite = s.zeige(1280);
    cloudtest::warteBis([&] { return s.mahn.aufrufe == 1; });
    seite->hide();
    seite->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(s.mahn.aufrufe, 1);
    delete seite;
}

// The automatic backup after the first frame is the one the backup page makes: with the
// customers; the start screen kept a backup service of its own that knew no area's list.
TEST(StartBildschirm, AutomatischesBackupHaeltDieKunden)
{
    StartUmgebung s;
    AppKontext &k = *s.u.kontext;
    cloudtest::warte(k.kunden().liste().kundeHinzufuegen(
        KundeModel::neu(u"K-1"_s, u"Seeblick GmbH"_s, k.uhr().jetzt())));
    cloudtest::warteBis([&] { return k.konto().nutzerprofil().profil().has_value(); });
    BackupService &dienst = k.backup().dienst();
    QTemporaryDir ordner;
    dienst.speichereBackupOrdner(ordner.path());
    dienst.speichereIntervall(BackupIntervall::taeglich);

    auto *seite = new StartBildschirm(s.u.startModul->dienste(), s.u.router.get());
    s.u.zeige(seite, 1280, 800);
    cloudtest::warteBis([&] { return !dienst.ladeBackupListe(ordner.path()).isEmpty(); });
    const BackupInhalt inhalt =
        dienst.ladeBackupInhalt(dienst.ladeBackupListe(ordner.path())[0].pfad);
    ASSERT_FALSE(inhalt.fehler);
    ASSERT_TRUE(inhalt.teil(u"kunden"_s));
    ASSERT_EQ(inhalt.teil(u"kunden"_s)->size(), 1u);
    EXPECT_EQ(json::lese<KundeModel>((*inhalt.teil(u"kunden"_s))[0]).firma, u"Seeblick GmbH"_s);
    EXPECT_TRUE(inhalt.nutzerprofil);
    delete seite;
}

// The calculators that need no project are reached from the start screen's header, pressed as
// a user presses; before, nothing led to them.
TEST(StartBildschirm, WerkzeugeUndRechnerImKopf)
{
    StartUmgebung s;
    s.u.fenster.resize(1280, 800);
    s.u.fenster.show();
    s.u.router->gehe(u"/"_s);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QWidget *seite = s.u.router->aktuelleSeite();
    ASSERT_TRUE(seite);
    auto *knopf = seite->findChild<QToolButton *>(u"start_werkzeuge-rechner"_s);
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->toolTip(), u"Werkzeuge & Rechner"_s);
    ASSERT_TRUE(knopf->isVisible());
    EXPECT_EQ(knopf->width(), 40);
    QWidget *fenster = knopf->window();
    QTest::mouseClick(
        fenster->windowHandle(), Qt::LeftButton, {}, knopf->mapTo(fenster, knopf->rect().center()));
    QApplication::processEvents();
    EXPECT_EQ(s.u.router->ort(), u"/werkzeuge-rechner"_s);

    // the narrow header's menu lists them too
    StartBildschirm *schmal = s.zeige(480);
    auto *menue = schmal->findChild<QToolButton *>(u"startMenue"_s);
    ASSERT_TRUE(menue && menue->menu());
    QStringList ziele;
    for (const QAction *a : menue->menu()->actions())
        ziele << a->property("ziel").toString();
    EXPECT_TRUE(ziele.contains(u"/werkzeuge-rechner"_s));
    delete schmal;
}
