// A project another user edits: its page, app bar and planning menu included, takes no input.
// The user's own lock and presence outlive the page until he gives the lock up.

#include "../../FensterDruck.h"
#include "ProjektUmgebung.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/AppKontext.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kollaboration/OeffnungsHalt.h"
#include "provider/kollaboration/Sperren.h"

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>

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

// Leaving the project's page through "Zurück" gives nothing up: while the user is on the list,
// the project's lock is renewed and his presence beats on. Back on the page the lock is still
// his, without a second request, and "Freigeben" in the banner releases it; the presence stays.
TEST(ProjektSeiten, VerlassenBehaeltSperreUndAnwesenheit)
{
    ProjektUmgebung u(false, true);
    const QString id = u.projekt(u"Halle 8"_s);
    const QString uid = u.kontext->anmeldung().nutzer()->uid;
    const QString sperrPfad = kollaboration::dokumentLockPfad(DokumentArt::projekt, id);
    const QString presence = kollaboration::presencePfad(id, uid);
    const auto lies = [&](const QString &pfad) {
        return cloudtest::warte(u.kontext->dokumente().lies(pfad));
    };
    const auto zeit = [&](const QString &pfad, const QString &feld) {
        const Dokument d = lies(pfad);
        return d.existiert ? d.daten.value(feld).zeit().value_or(Zeitstempel {}) : Zeitstempel {};
    };
    auto &uhr = static_cast<TestUhr &>(u.kontext->uhr());

    u.zeigeSeite(u"/projekte"_s);
    QWidget *liste = u.router->aktuelleSeite();
    QPointer<QWidget> seite = u.gehe(u"/projekt/"_s + id);
    ASSERT_TRUE(qobject_cast<ProjektDetailSeite *>(seite.data()));
    auto *eigen = seite->findChild<QWidget *>(u"eigenerLockIndikator"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return eigen->isVisible(); }));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return lies(presence).existiert; }));
    const Zeitstempel seit = zeit(sperrPfad, u"gehaltenSeit"_s);

    fensterdruck::druecke(seite->findChild<QWidget *>(u"zurueckKnopf"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return u.router->aktuelleSeite() == liste; }));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return seite.isNull(); }));

    // Twice past the lock's 60 s: renewed each time, and the presence beats.
    for (int runde = 0; runde < 4; ++runde) {
        const Zeitstempel bis = zeit(sperrPfad, u"heartbeatBis"_s);
        const Zeitstempel schlag = zeit(presence, u"letzteAktivitaet"_s);
        uhr.vorspulen(30'000);
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return zeit(sperrPfad, u"heartbeatBis"_s) > bis
                && zeit(presence, u"letzteAktivitaet"_s) > schlag;
        })) << "Runde "
            << runde;
    }
    ASSERT_EQ(lies(sperrPfad).daten.value(u"gehaltenVonUid"_s).textOder(), uid);

    seite = u.gehe(u"/projekt/"_s + id);
    ASSERT_TRUE(qobject_cast<ProjektDetailSeite *>(seite.data()));
    eigen = seite->findChild<QWidget *>(u"eigenerLockIndikator"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return eigen->isVisible(); }));
    EXPECT_EQ(zeit(sperrPfad, u"gehaltenSeit"_s), seit) << "kein zweites Nehmen";

    fensterdruck::druecke(seite->findChild<QWidget *>(u"lockFreigeben"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !lies(sperrPfad).existiert; }));
    // the banner follows the lock document's listener, a turn or more after the release
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !eigen->isVisible(); }));
    uhr.vorspulen(30'000);
    QApplication::processEvents();
    EXPECT_FALSE(lies(sperrPfad).existiert) << "nicht wieder genommen";
    EXPECT_TRUE(lies(presence).existiert);
}

} // namespace projektseiten
