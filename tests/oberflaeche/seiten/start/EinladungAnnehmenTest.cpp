// Accepting a project invitation on the start screen brings the project into the list at once;
// one that cannot be fetched yet is told as such and comes with the next sync.

#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "models/firma/EinladungModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/start/EinladungenDialog.h"
#include "oberflaeche/seiten/start/StartBildschirm.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dateien.h"
#include "provider/AppKontext.h"
#include "provider/NeuesKonto.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/firma/EinladungStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/ProjektSyncService.h"

#include <QLabel>
#include <QPromise>
#include <QPushButton>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The "Annehmen" of the dialog's entry that names `name`.
QPushButton *annehmenFuer(QWidget *dialog, const QString &name)
{
    for (QPushButton *knopf : dialog->findChildren<QPushButton *>()) {
        if (knopf->text() != u"Annehmen"_s || !knopf->isVisible())
            continue;
        for (const QLabel *l : knopf->parentWidget()->findChildren<QLabel *>())
            if (l->text() == name)
                return knopf;
    }
    return nullptr;
}

} // namespace

TEST(EinladungAnnehmen, ProjektStehtSofortInDerListe)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    const QString annaUid = u.kontext->anmeldung().nutzer()->uid;
    // Bernd, on a machine of his own against the same cloud, owns two projects with their files.
    auto bernd = std::make_unique<AppKontext>(AppKontextOptionen::unter(
        u.tmp.filePath(u"b"_s), std::make_unique<TestUhr>(), u.tmp.filePath(u"heim"_s)));
    bool bereit = false;
    bernd->starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    const QString berndUid =
        cloudtest::registriereMitRechten(*bernd, u"bernd@licht.de"_s, u"geheim123"_s).uid;
    // his account carries no name; his profile does, and his invitations name him by it
    cloudtest::warteBis([&] { return !bernd->konto().nutzerprofil().laedt(); });
    NutzerprofilModel profil =
        bernd->konto().nutzerprofil().profil().value_or(NutzerprofilModel {});
    profil.name = u"Bernd Krämer"_s;
    bernd->konto().nutzerprofil().speichern(profil);
    ProjektSyncService berndsDateien(bernd->dokumente(), bernd->dateien(), bernd->anmeldung());
    ProjektModel halle = neuesProjekt(u"Halle 7"_s, Zeitpunkt(bernd->uhr().jetzt()));
    ProjektModel lager = neuesProjekt(u"Lager Nord"_s, Zeitpunkt(bernd->uhr().jetzt()));
    for (ProjektModel *p : {&halle, &lager}) {
        p->eigentuemerId = berndUid;
        ASSERT_TRUE(cloudtest::warte(berndsDateien.hochladen(*p)));
        EXPECT_FALSE(cloudtest::warte(bernd->firma().einladungen().einladen(
            u"anna@licht.de"_s,
            p->id,
            p->name,
            EinladungTyp::projekt,
            p == &halle ? ZugriffsLevel::lesen : ZugriffsLevel::vollzugriff)));
    }
    // the file of one is gone for the moment: that one cannot be fetched yet
    const QString lagerDatei = ProjektSyncService::storagePfad(berndUid, lager.id);
    const QByteArray lagerInhalt = cloudtest::warte(bernd->dateien().herunterladen(lagerDatei));
    cloudtest::warte(bernd->dateien().loeschen(lagerDatei));

    // the start screen with a full sync that never runs: what arrives, the acceptance brought
    const StartSeitenDienste &d = u.startModul->dienste();
    int syncs = 0;
    auto lauf = std::make_shared<QPromise<SyncErgebnis>>();
    StartSeitenDienste dienste {
        d.konto,
        d.projekte,
        d.kunden,
        d.rechte,
        d.nachbarn,
        d.mahnPruefung,
        d.uhr,
        d.urlOeffner,
        d.dokumente,
        [&syncs, lauf] {
            ++syncs;
            lauf->start();
            return lauf->future();
        },
        d.synchronAnmelden,
        d.berichtOrdner,
    };
    auto *start = new StartBildschirm(dienste, u.router.get());
    u.zeige(start, 1280, 800);
    auto *banner = start->findChild<QPushButton *>(u"einladungsBanner"_s);
    ASSERT_TRUE(banner);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return banner->isVisible(); }));
    fensterdruck::druecke(banner);
    auto *dialog = start->findChild<EinladungenDialog *>(u"einladungenDialog"_s);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return annehmenFuer(dialog, u"Halle 7"_s) && annehmenFuer(dialog, u"Lager Nord"_s);
    }));
    QStringList einladende;
    for (const QLabel *l : dialog->findChildren<QLabel *>())
        if (l->text().contains(u" lädt ein zum "_s))
            einladende << l->text();
    EXPECT_EQ(einladende, QStringList(2, u"Bernd Krämer lädt ein zum Projekt:"_s));
    const QList<ProjektModel> &annas = u.kontext->projekte().liste().liste();
    ASSERT_EQ(projekte::finde(annas, halle.id), -1);

    fensterdruck::druecke(annehmenFuer(dialog, u"Halle 7"_s));
    const auto hinweis = [&] {
        auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        return leiste && leiste->isVisible() ? leiste->text() : QString();
    };
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !hinweis().isEmpty(); }));
    EXPECT_EQ(hinweis(), u"Einladung angenommen — das Projekt steht in deiner Projektliste."_s);
    const qsizetype i = projekte::finde(annas, halle.id);
    ASSERT_GE(i, 0);
    EXPECT_EQ(annas[i].name, u"Halle 7"_s);
    // invited to read: the project comes with her on the reading list
    EXPECT_TRUE(annas[i].freigegebeneUids.contains(annaUid));
    EXPECT_FALSE(annas[i].vollzugriffUids.contains(annaUid));

    u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->hide();
    fensterdruck::druecke(annehmenFuer(dialog, u"Lager Nord"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !hinweis().isEmpty(); }));
    EXPECT_TRUE(hinweis().startsWith(
        u"Einladung angenommen, aber das Projekt „Lager Nord“ ließ sich noch nicht laden ("_s))
        << hinweis().toStdString();
    EXPECT_TRUE(hinweis().endsWith(u"). Es erscheint mit dem nächsten Abgleich."_s));
    EXPECT_EQ(projekte::finde(annas, lager.id), -1);
    EXPECT_EQ(syncs, 0);
    // both answered: the dialog lists none
    EXPECT_FALSE(annehmenFuer(dialog, u"Halle 7"_s));
    EXPECT_FALSE(annehmenFuer(dialog, u"Lager Nord"_s));

    // the share stands in the cloud: once the file is back, the next sync brings the project
    cloudtest::warte(bernd->dateien().hochladen(lagerInhalt, u"application/json"_s, lagerDatei));
    cloudtest::warte(u.kontext->projekte().liste().firestoreSyncAusfuehren());
    EXPECT_GE(projekte::finde(annas, lager.id), 0);
    EXPECT_GE(projekte::finde(annas, halle.id), 0);
    u.stapel->removeWidget(start);
    delete start;
}
