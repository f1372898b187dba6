/*
 * Drives the lock banner, the guard, the floor badge and the conflict dialog in Anna's window
 * while Bernd works on the same cloud home from a context of his own. Bernd takes or requests
 * locks through his area or its service, and the tests wait until Anna's widgets show the result;
 * conflicts are reported straight to Anna's notifier. A write from the other machine arrives when
 * the test clocks move, so those waits go through ZweiNutzer::bis. Widgets are looked up by object
 * name, which makes these names part of what the tests rely on.
 */
#include "../../Bildschirmfotos.h"
#include "../../FensterEingabe.h"
#include "ZweiNutzer.h"
#include "oberflaeche/SeitenUmgebung.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/seiten/sperren/DokumentLockBanner.h"
#include "oberflaeche/seiten/sperren/EtagenSperrPlakette.h"
#include "oberflaeche/seiten/sperren/KonfliktDialog.h"
#include "oberflaeche/seiten/sperren/KonfliktWaechter.h"
#include "oberflaeche/seiten/sperren/LockGuard.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kollaboration/KollaborationsNotifier.h"
#include "provider/kollaboration/KollaborationsService.h"
#include "provider/kollaboration/Sperren.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using sperrseiten::ZweiNutzer;

// The window of `w` in the dark and the light theme, where pictures are wanted.
void fotoInBeidenThemen(QWidget *w, const QString &name)
{
    // Dark comes first and light second, so a run with pictures goes on in the light theme. The
    // name "sperre_fremd" yields sperre_fremd_dunkel.png and sperre_fremd_hell.png.
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            // The new theme has to reach the widgets before the grab, or the picture could still
            // show the old one.
            QApplication::processEvents();
            // An empty variable skips the saving, though the themes are still switched.
            if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
                !ordner.isEmpty())
                w->window()->grab().save(
                    QDir(ordner).filePath(name + (dunkel ? u"_dunkel"_s : u"_hell"_s) + u".png"_s));
        }
}

// A document page as the areas build it: banner around guard around the body.
QWidget *dokumentSeite(KollaborationsBereich &bereich, const QString &id)
{
    auto *seite = new QWidget;
    auto *spalte = new QVBoxLayout(seite);
    auto *koerper = new QWidget;
    auto *k = new QVBoxLayout(koerper);
    k->addWidget(design::text(u"Angebot A-2026-014"_s, TextStil::titel, koerper));
    k->addWidget(design::text(u"Beleuchtung Halle 3, 42 Positionen"_s, TextStil::koerper, koerper));
    auto *knopf = design::primaerKnopf(u"Speichern"_s, koerper);
    // The name lets the test fetch the button inside the guarded body and check that a click does
    // not reach it.
    knopf->setObjectName(u"speichern"_s);
    k->addWidget(knopf);
    k->addStretch();
    // the app bar's actions, outside the body, in a row of their own as the pages build them
    auto *leiste = new QWidget(seite);
    auto *reihe = new QHBoxLayout(leiste);
    auto *bearbeiten = design::textKnopf(u"Bearbeiten"_s, leiste);
    bearbeiten->setObjectName(u"leisteBearbeiten"_s);
    reihe->addWidget(bearbeiten);
    spalte->addWidget(leiste);
    auto *waechter = new LockGuard(bereich, DokumentArt::angebot, id, koerper);
    // The guard is built around the body alone; the row outside it has to be handed over here to
    // be closed along with it.
    waechter->mitSperren(leiste);
    // an action the page adds once the lock is known
    auto *spaeter = design::textKnopf(u"Teilen"_s, leiste);
    // Joins the row after mitSperren has run, so the guard must also cover children that come
    // later.
    spaeter->setObjectName(u"leisteTeilen"_s);
    reihe->addWidget(spaeter);
    // The guard goes into the banner and the banner into the column, which gives the page one lock
    // state for both.
    spalte->addWidget(new DokumentLockBanner(bereich, DokumentArt::angebot, id, waechter));
    return seite;
}

// Searches the whole tree below `w`, hidden widgets included, and answers null when no child has
// both the name and the type. The conflict test uses that null to show that a line was not built
// at all.
template <typename T> T *kind(QWidget *w, const QString &name)
{
    return w->findChild<T *>(name);
}

} // namespace

// Bernd holds the document before Anna's page opens. The test follows her through the closed page,
// the request for takeover and his consent, which opens the page.
TEST(SperrAnzeigen, FremdeSperreSperrtDieSeite)
{
    ZweiNutzer z;
    auto berndsSeite = z.bernd->kollaboration().dokumentOeffnen(DokumentArt::angebot, u"Q1"_s);
    DokumentSperre *bernds = z.bernd->kollaboration().dokumentSperre(DokumentArt::angebot, u"Q1"_s);
    // Anna's page would take a free document for herself, as the test with Q2 shows, so Bernd's
    // lock must be held before her page is built.
    cloudtest::warteBis([&] { return bernds->zustand().hatLock; });

    QWidget *seite = dokumentSeite(z.u.kontext->kollaboration(), u"Q1"_s);
    z.u.zeige(seite, 900, 520);
    auto *fremd = kind<QWidget>(seite, u"fremdLockBanner"_s);
    // Anna's machine learns of the lock when its cloud home looks on its own clock. The helper
    // moves both clocks by 100 ms in up to 200 rounds, which is at most 20 seconds of test time.
    z.bis([&] { return fremd->isVisible(); });
    // Neither account has a profile name here, so the address stands in. The text is compared up
    // to "seit " because the time follows it.
    EXPECT_TRUE(kind<QLabel>(seite, u"fremdLockText"_s)
                    ->text()
                    .startsWith(u"bernd@licht.de bearbeitet dieses Angebot seit "_s));
    EXPECT_FALSE(kind<QWidget>(seite, u"eigenerLockIndikator"_s)->isVisible());
    auto *guard = kind<LockGuard>(seite, u"lockGuard"_s);
    EXPECT_TRUE(guard->gesperrt());

    // The app bar lies outside the body: closed all the same, and a press on it through the
    // window says why instead of doing nothing.
    auto *bearbeiten = kind<QPushButton>(seite, u"leisteBearbeiten"_s);
    bool bearbeitet = false;
    QObject::connect(bearbeiten, &QPushButton::clicked, [&] { bearbeitet = true; });
    EXPECT_FALSE(bearbeiten->isEnabled());
    // The notice bar may not exist before the first notice. If it does, it must be empty, so that
    // the text read after the press comes from that press.
    if (auto *vorher = z.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)) {
        EXPECT_TRUE(vorher->text().isEmpty());
    }
    fenstereingabe::klicke(bearbeiten);
    EXPECT_FALSE(bearbeitet);
    auto *leiste = z.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    // The pointer is used from here to the end of the test, so a missing bar has to stop it.
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(leiste->text(), u"Aktion gesperrt — anderer Nutzer bearbeitet gerade."_s);
    leiste->hide();
    fenstereingabe::klicke(kind<QPushButton>(seite, u"leisteTeilen"_s));
    EXPECT_EQ(leiste->text(), u"Aktion gesperrt — anderer Nutzer bearbeitet gerade."_s);

    // The body takes no clicks; the click explains why.
    bool gespeichert = false;
    QObject::connect(kind<QPushButton>(seite, u"speichern"_s), &QPushButton::clicked, [&] {
        gespeichert = true;
    });
    auto *knopf = kind<QPushButton>(seite, u"speichern"_s);
    // Sent straight to the button, the click would bypass whatever lies over it. childAt picks the
    // widget that is uppermost at the button's centre, as a real click would.
    QTest::mouseClick(guard->childAt(knopf->mapTo(guard, knopf->rect().center())),
                      Qt::LeftButton,
                      {},
                      guard->mapFromGlobal(knopf->mapToGlobal(knopf->rect().center())));
    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(leiste->text(), u"Aktion gesperrt — anderer Nutzer bearbeitet gerade."_s);
    fotoInBeidenThemen(seite, u"sperre_fremd"_s);

    fenstereingabe::klicke(kind<QPushButton>(seite, u"lockUebernahmeAnfordern"_s));
    // The request has to travel from Anna's machine to Bernd's before his owner info can show it.
    z.bis([&] { return bernds->ownerInfo().uebernahmeAngefordert; });
    EXPECT_EQ(bernds->ownerInfo().uebernahmeAnforderungName, u"anna@licht.de"_s);
    z.bis([&] { return leiste->text().startsWith(u"Übernahme-Anforderung gesendet"_s); });

    // Bernd gives it up: the page opens.
    cloudtest::warte(bernds->uebernahmeAnnehmen());
    // Bernd's consent is a write on his side; Anna's guard opens once her cloud home has seen it.
    z.bis([&] { return !guard->gesperrt(); });
    EXPECT_FALSE(fremd->isVisible());
    EXPECT_TRUE(bearbeiten->isEnabled());
    // The page was built on a reference to the collaboration area in `z`. It is taken off the
    // stack and deleted while `z` still lives.
    z.u.stapel->removeWidget(seite);
    delete seite;
}

// Accounts made by sign-up carry no name: the banner names the holder, and the holder's notice
// the requester, as the pages name them elsewhere (here by their profiles), not by address.
TEST(SperrAnzeigen, SperreNenntDieNamenDerPersonen)
{
    ZweiNutzer z;
    const auto benenne = [](AppKontext &k, const QString &name) {
        // The profile is read, changed and saved as a whole, so it has to be loaded first. Without
        // one the change starts from an empty model.
        cloudtest::warteBis([&] { return !k.konto().nutzerprofil().laedt(); });
        NutzerprofilModel p = k.konto().nutzerprofil().profil().value_or(NutzerprofilModel {});
        p.name = name;
        k.konto().nutzerprofil().speichern(p);
    };
    benenne(*z.bernd, u"Bernd Krämer"_s);
    // The blanks around the name are deliberate input: Bernd must later see "Anna Licht" without
    // them.
    benenne(*z.u.kontext, u" Anna Licht "_s);
    auto berndsSeite = z.bernd->kollaboration().dokumentOeffnen(DokumentArt::angebot, u"Q6"_s);
    DokumentSperre *bernds = z.bernd->kollaboration().dokumentSperre(DokumentArt::angebot, u"Q6"_s);
    cloudtest::warteBis([&] { return bernds->zustand().hatLock; });

    QWidget *seite = dokumentSeite(z.u.kontext->kollaboration(), u"Q6"_s);
    z.u.zeige(seite, 900, 520);
    auto *fremd = kind<QWidget>(seite, u"fremdLockBanner"_s);
    z.bis([&] { return fremd->isVisible(); });
    EXPECT_TRUE(kind<QLabel>(seite, u"fremdLockText"_s)
                    ->text()
                    .startsWith(u"Bernd Krämer bearbeitet dieses Angebot seit "_s))
        << kind<QLabel>(seite, u"fremdLockText"_s)->text().toStdString();

    fenstereingabe::klicke(kind<QPushButton>(seite, u"lockUebernahmeAnfordern"_s));
    z.bis([&] { return bernds->ownerInfo().uebernahmeAngefordert; });
    EXPECT_EQ(bernds->ownerInfo().uebernahmeAnforderungName, u"Anna Licht"_s);
    cloudtest::warte(bernds->uebernahmeAnnehmen());
    z.u.stapel->removeWidget(seite);
    delete seite;
}

// Here Anna is the holder and Bernd asks twice. His first request must show, the repeated one must
// stay silent, and her release must remove the lock from the cloud.
TEST(SperrAnzeigen, EigeneSperreMeldetJedeAnfrageEinmal)
{
    ZweiNutzer z;
    QWidget *seite = dokumentSeite(z.u.kontext->kollaboration(), u"Q2"_s);
    z.u.zeige(seite, 900, 520);
    auto *eigen = kind<QWidget>(seite, u"eigenerLockIndikator"_s);
    // Nobody holds Q2, so showing the page is enough to take the lock for Anna.
    z.bis([&] { return eigen->isVisible(); });
    auto *anfrage = kind<QWidget>(seite, u"uebernahmeAnfrage"_s);
    EXPECT_FALSE(anfrage->isVisible());

    // Bernd asks through the service without a page of his own. The name passed with the request
    // is what Anna's banner shows.
    KollaborationsService &service = z.bernd->kollaboration().service();
    cloudtest::warte(
        service.uebernahmeAnfordern(DokumentArt::angebot, u"Q2"_s, u"Bernd"_s, z.uidBernd));
    z.bis([&] { return anfrage->isVisible(); });
    EXPECT_EQ(kind<QLabel>(seite, u"uebernahmeAnfrageText"_s)->text(),
              u"Bernd möchte das Angebot übernehmen"_s);
    fotoInBeidenThemen(seite, u"sperre_eigen_anfrage"_s);

    // The same requester asking again is not announced a second time.
    fenstereingabe::klicke(kind<QPushButton>(seite, u"uebernahmeSchliessen"_s));
    cloudtest::warte(
        service.uebernahmeAnfordern(DokumentArt::angebot, u"Q2"_s, u"Bernd"_s, z.uidBernd));
    // That something does not appear cannot be awaited, so a fixed span passes instead: 10 steps
    // of 100 ms, one second on Anna's clock.
    for (int i = 0; i < 10; ++i) {
        static_cast<TestUhr &>(z.u.kontext->uhr()).vorspulen(100);
        QApplication::processEvents();
    }
    EXPECT_FALSE(anfrage->isVisible());

    fenstereingabe::klicke(kind<QPushButton>(seite, u"lockFreigeben"_s));
    z.bis([&] { return !eigen->isVisible(); });
    // Read from Bernd's machine, this shows that the lock document itself is gone and not just
    // Anna's indicator.
    EXPECT_FALSE(cloudtest::warte(z.bernd->dokumente().lies(kollaboration::dokumentLockPfad(
                                      DokumentArt::angebot, u"Q2"_s)))
                     .existiert);
    z.u.stapel->removeWidget(seite);
    delete seite;
}

TEST(SperrAnzeigen, ZweiKonflikteEinDialog)
{
    ZweiNutzer z;
    KollaborationsBereich &bereich = z.u.kontext->kollaboration();
    auto *waechter =
        new KonfliktWaechter(bereich, u"P1"_s, design::text(u"Projekt Halle 3"_s, TextStil::titel));
    z.u.zeige(waechter, 900, 560);
    KollaborationsNotifier *n = bereich.kollaboration(u"P1"_s);
    ASSERT_NE(n, nullptr);

    // Both conflicts are reported before the test waits for a dialog. The first names two rooms
    // and the second three, so "3 Räume betroffen." further down proves that the later report
    // counts.
    n->konfliktMelden(
        {{u"R1"_s, u"R2"_s},
         u"Server-Version 4 > lokale Version 3. Eigener Lock auf Etage \"E1\" aktiv."_s,
         std::nullopt});
    n->konfliktMelden(
        {{u"R1"_s, u"R2"_s, u"R3"_s},
         u"Server-Version 5 > lokale Version 3. Eigener Lock auf Etage \"E1\" aktiv."_s,
         std::nullopt});
    cloudtest::warteBis(
        [&] { return waechter->offenerDialog() != static_cast<KonfliktDialog *>(nullptr); });
    QApplication::processEvents();
    // findChildren also returns hidden widgets, so a second dialog would be counted even if it
    // were not on screen.
    const auto dialoge = waechter->findChildren<KonfliktDialog *>();
    EXPECT_EQ(dialoge.size(), 1);
    KonfliktDialog *dialog = waechter->offenerDialog();
    EXPECT_EQ(kind<QLabel>(dialog, u"konfliktRaeume"_s)->text(), u"3 Räume betroffen."_s)
        << "der zuletzt gemeldete";
    fotoInBeidenThemen(dialog, u"schreibkonflikt"_s);
    // Escape does not choose.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());

    fenstereingabe::klicke(kind<QPushButton>(dialog, u"konfliktServerLaden"_s));
    QApplication::processEvents();
    EXPECT_EQ(waechter->offenerDialog(), nullptr);
    // The choice must clear the conflict in the notifier's state as well as close the dialog.
    EXPECT_FALSE(n->zustand().konflikt.has_value());

    // The next conflict opens it again; without rooms or notice those lines are left out.
    n->konfliktMelden({{}, {}, std::nullopt});
    cloudtest::warteBis(
        [&] { return waechter->offenerDialog() != static_cast<KonfliktDialog *>(nullptr); });
    // The lookup finds hidden labels too, so null means the line was never created.
    EXPECT_EQ(kind<QLabel>(waechter->offenerDialog(), u"konfliktRaeume"_s), nullptr);
    EXPECT_EQ(kind<QWidget>(waechter->offenerDialog(), u"konfliktHinweis"_s), nullptr);
    // The other choice has to clear the conflict just as loading the server version did.
    fenstereingabe::klicke(
        kind<QPushButton>(waechter->offenerDialog(), u"konfliktEigeneDurchsetzen"_s));
    QApplication::processEvents();
    EXPECT_FALSE(n->zustand().konflikt.has_value());
    z.u.stapel->removeWidget(waechter);
    delete waechter;
}

TEST(SperrAnzeigen, EtagenPlakette)
{
    ZweiNutzer z;
    KollaborationsBereich &bereich = z.u.kontext->kollaboration();
    // The service takes the floor before the project, while the badge takes the project first.
    // Both are strings, so a swap would compile.
    EXPECT_TRUE(cloudtest::warte(z.bernd->kollaboration().service().etageLockAnfordern(
        u"Bernd"_s, u"E2"_s, u"P1"_s, z.uidBernd)));

    auto *seite = new QWidget;
    auto *spalte = new QVBoxLayout(seite);
    auto *eins = new EtagenSperrPlakette(bereich, u"P1"_s, u"E1"_s);
    auto *zwei = new EtagenSperrPlakette(bereich, u"P1"_s, u"E2"_s);
    spalte->addWidget(eins);
    spalte->addWidget(zwei);
    spalte->addStretch();
    z.u.zeige(seite, 520, 300);
    // Both texts are awaited together: E1 is free and stays free although its badge is on screen,
    // while E2 shows Bernd's name.
    z.bis([&] {
        return kind<QLabel>(eins, u"etagenSperrText"_s)->text() == u"Etage nicht gesperrt"_s
            && kind<QLabel>(zwei, u"etagenSperrText"_s)->text()
            == u"Bernd bearbeitet diese Etage"_s;
    });
    EXPECT_TRUE(kind<QWidget>(zwei, u"etageNurLesen"_s)->isVisible());
    EXPECT_FALSE(kind<QWidget>(zwei, u"etageBearbeiten"_s)->isVisible());

    // A floor is not locked by showing its badge, unlike a document by its page; it takes this
    // press.
    fenstereingabe::klicke(kind<QPushButton>(eins, u"etageBearbeiten"_s));
    z.bis([&] {
        return kind<QLabel>(eins, u"etagenSperrText"_s)->text() == u"Du bearbeitest diese Etage"_s;
    });
    EXPECT_TRUE(kind<QWidget>(eins, u"etageFreigeben"_s)->isVisible());
    fotoInBeidenThemen(seite, u"etagen_plakette"_s);

    // The canvas closes: the floor stays the user's and is renewed; the badge of the canvas
    // opened again shows it as his.
    const QString etagenPfad = kollaboration::etagenLockPfad(u"P1"_s, u"E1"_s);
    // Reads the end of the lock's term from the cloud document, so the check does not depend on a
    // badge being there.
    const auto etagenBis = [&] {
        return cloudtest::warte(z.u.kontext->dokumente().lies(etagenPfad))
            .daten.value(u"heartbeatBis"_s)
            .zeit();
    };
    delete eins;
    // Read after the badge is gone, so a later value can only come from a renewal that runs
    // without it.
    const auto vorher = etagenBis();
    ASSERT_TRUE(vorher.has_value());
    static_cast<TestUhr &>(z.u.kontext->uhr()).vorspulen(30'000);
    // The clock has just jumped 30 seconds ahead. An empty optional compares less than a set one,
    // so a lock that vanished would not pass for a renewed one.
    z.bis([&] { return etagenBis() > vorher; });
    // The new badge takes the old one's place in the column and must show the floor as Anna's
    // without another press.
    eins = new EtagenSperrPlakette(bereich, u"P1"_s, u"E1"_s);
    spalte->insertWidget(0, eins);
    z.bis([&] {
        return kind<QLabel>(eins, u"etagenSperrText"_s)->text() == u"Du bearbeitest diese Etage"_s;
    });

    fenstereingabe::klicke(kind<QPushButton>(eins, u"etageFreigeben"_s));
    z.bis([&] {
        return kind<QLabel>(eins, u"etagenSperrText"_s)->text() == u"Etage nicht gesperrt"_s;
    });
    // The release must delete the lock document, not merely change the text of the badge.
    EXPECT_FALSE(cloudtest::warte(z.u.kontext->dokumente().lies(etagenPfad)).existiert);
    z.u.stapel->removeWidget(seite);
    delete seite;
}
