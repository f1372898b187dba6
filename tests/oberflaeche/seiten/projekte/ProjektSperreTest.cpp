// A project another user edits: its page, app bar and planning menu included, takes no input.

#include "../../FensterDruck.h"
#include "ProjektUmgebung.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kollaboration/OeffnungsHalt.h"

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projektseiten {

using projektumgebung::ProjektUmgebung;

TEST(ProjektSeiten, FremdeSperreSperrtLeisteUndPlanungsmenue)
{
    ProjektUmgebung u(false, true);
    // Bernd, on a machine of his own against the same cloud, edits the shared project.
    auto bernd = std::make_unique<AppKontext>(AppKontextOptionen::unter(
        u.tmp.filePath(u"b"_s), std::make_unique<TestUhr>(), u.tmp.filePath(u"heim"_s)));
    bool bereit = false;
    bernd->starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    EXPECT_TRUE(
        cloudtest::warte(bernd->konto().auth().registrieren(u"bernd@licht.de"_s, u"geheim123"_s)));
    ProjektModel p = neuesProjekt(u"Halle 7"_s, u.kontext->uhr().jetzt());
    p.vollzugriffUids = {bernd->anmeldung().nutzer()->uid};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    auto berndsSeite = bernd->kollaboration().dokumentOeffnen(DokumentArt::projekt, p.id);
    DokumentSperre *bernds = bernd->kollaboration().dokumentSperre(DokumentArt::projekt, p.id);
    cloudtest::warteBis([&] { return bernds->zustand().hatLock; });

    u.zeigeSeite(u"/projekt/"_s + p.id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    auto *fremd = seite->findChild<QWidget *>(u"fremdLockBanner"_s);
    ASSERT_TRUE(fremd);
    for (int runde = 0; runde < 200 && !fremd->isVisible(); ++runde) {
        static_cast<TestUhr &>(u.kontext->uhr()).vorspulen(100);
        static_cast<TestUhr &>(bernd->uhr()).vorspulen(100);
        (void)cloudtest::warteBisHoechstens([&] { return fremd->isVisible(); },
                                            std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(fremd->isVisible());
    EXPECT_TRUE(seite->findChild<QLabel *>(u"fremdLockText"_s)
                    ->text()
                    .startsWith(u"bernd@licht.de bearbeitet dieses Projekt seit "_s));

    // "Projekt bearbeiten" in the app bar and the planning menu's round button, which leads to
    // the drawing: each press stays on the page and says why.
    const auto gesperrt = u"Aktion gesperrt — anderer Nutzer bearbeitet gerade."_s;
    for (const QString &name : {u"btn_bearbeiten"_s, u"fab_speed_dial"_s}) {
        SCOPED_TRACE(name.toStdString());
        auto *knopf = seite->findChild<QWidget *>(name);
        ASSERT_TRUE(knopf);
        if (auto *alt = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s))
            alt->hide();
        fensterdruck::druecke(knopf, fensterdruck::Verdeckt::erlaubt);
        QApplication::processEvents();
        EXPECT_EQ(u.router->aktuelleSeite(), seite);
        auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        ASSERT_TRUE(leiste);
        EXPECT_EQ(leiste->text(), gesperrt);
    }
    EXPECT_FALSE(seite->findChild<QWidget *>(u"speedDialSpalte"_s)->isVisible());
    // the app bar's actions look as closed as the body: drawn at 60 %
    const auto gedimmt = [seite](const QString &name) {
        for (QWidget *w = seite->findChild<QWidget *>(name); w && w != seite; w = w->parentWidget())
            if (auto *e = qobject_cast<QGraphicsOpacityEffect *>(w->graphicsEffect()))
                return e->isEnabled() && e->opacity() < 0.61;
        return false;
    };
    EXPECT_TRUE(gedimmt(u"btn_bearbeiten"_s));

    // Bernd leaves: the page and its menu open again.
    cloudtest::warte(bernds->uebernahmeAnnehmen());
    berndsSeite.reset();
    for (int runde = 0; runde < 200 && fremd->isVisible(); ++runde) {
        static_cast<TestUhr &>(u.kontext->uhr()).vorspulen(100);
        (void)cloudtest::warteBisHoechstens([&] { return !fremd->isVisible(); },
                                            std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(fremd->isVisible());
    EXPECT_TRUE(seite->findChild<QWidget *>(u"fab_speed_dial"_s)->isEnabled());
    EXPECT_TRUE(seite->findChild<QWidget *>(u"btn_bearbeiten"_s)->isEnabled());
    EXPECT_FALSE(gedimmt(u"btn_bearbeiten"_s));
}

} // namespace projektseiten
