#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "ZweiNutzer.h"
#include "kern/Id.h"
#include "logik/pdf/Absender.h"
#include "models/belege/AngebotModel.h"
#include "models/belege/AuftragModel.h"
#include "models/belege/AusgangsLieferscheinModel.h"
#include "models/belege/RechnungModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/angebote/AngebotSeiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"
#include "oberflaeche/seiten/lieferscheine/LieferscheinSeiten.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"
#include "oberflaeche/seiten/sperren/LockGuard.h"
#include "plattform/Teilen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/NeuesKonto.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kollaboration/KollaborationsService.h"
#include "provider/kollaboration/Sperren.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/lager/LagerBereich.h"
#include "provider/lager/LieferscheinListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace belegsperrseitentest {

using namespace Qt::StringLiterals;

namespace {

// The mail program: it takes every paper handed to it.
struct MailProgramm final : Teilen
{
    QStringList dateien;
    Ausgang teile(const QString &datei, const QString &, const QString &) override
    {
        dateien << datei;
        return Ausgang::geteilt;
    }
    void inZwischenablage(const QString &) override {}
};

// Anna at the window and Bernd on a second machine of the same cloud home. Every document page
// is registered as the application registers it, with the locks.
struct Umgebung : sperrseiten::ZweiNutzer
{
    MailProgramm mail;

    Umgebung()
    {
        AppKontext &k = *u.kontext;
        AngebotSeitenDienste angebote {k.angebote().angebote(),
                                       k.firma().rechte(),
                                       k.uhr(),
                                       &k.kunden().liste(),
                                       [] { return pdf::Absender {}; },
                                       {}};
        angebote.kollaboration = &k.kollaboration();
        angebote.teilen = &mail;
        angebote.belegOrdner = u.tmp.filePath(u"belege"_s);
        angebotseiten::registriereSeiten(*u.router, u.mitFolgebelegen(angebote));
        AuftragSeitenDienste auftraege {k.auftraege().liste(),
                                        k.rechnungen().liste(),
                                        k.uhr(),
                                        &k.firma().rechte(),
                                        &k.kunden().liste(),
                                        nullptr,
                                        &k.konto().nutzerprofil()};
        auftraege.kollaboration = &k.kollaboration();
        auftragseiten::registriereSeiten(*u.router, u.mitFolgebelegen(auftraege));
        RechnungsSeitenDienste rechnungen {k.rechnungen().liste(),
                                           k.uhr(),
                                           u.oeffner,
                                           u.tmp.filePath(u"dok"_s),
                                           &k.konto().nutzerprofil(),
                                           &k.firma().rechte()};
        rechnungen.auftraege = &k.auftraege().liste();
        rechnungen.projekte = &k.projekte().liste();
        rechnungen.kunden = &k.kunden().liste();
        rechnungen.kollaboration = &k.kollaboration();
        rechnungen.teilen = &mail;
        rechnungsseiten::registriereSeiten(*u.router, u.mitFolgebelegen(rechnungen));
        lieferscheinseiten::registriereSeiten(*u.router,
                                              {k.lager().lieferscheine(),
                                               k.auftraege().liste(),
                                               k.uhr(),
                                               &k.firma().rechte(),
                                               &k.kollaboration(),
                                               [] { return pdf::Absender {}; },
                                               {},
                                               &k.folgebelege()});
    }

    QWidget *oeffne(const QString &ort) { return u.oeffne(ort, 1200, 1000); }

    QString hinweis()
    {
        auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        return leiste && leiste->isVisible() ? leiste->text() : QString();
    }

    void hinweisWeg()
    {
        if (auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s))
            leiste->hide();
    }

    [[nodiscard]] bool lockDa(DokumentArt art, const QString &id)
    {
        return cloudtest::warte(
                   u.kontext->dokumente().lies(kollaboration::dokumentLockPfad(art, id)))
            .existiert;
    }

    AuftragModel auftrag(const QString &id)
    {
        AuftragModel a;
        a.id = id;
        a.kundenname = u"Huber GmbH"_s;
        a.status = AuftragStatus::bestaetigt;
        a.erstelltAm = u.kontext->uhr().jetzt();
        a.bestaetigtAm = a.erstelltAm;
        AuftragPosition p;
        p.id = ids::uuid();
        p.bezeichnung = u"Montage"_s;
        p.menge = 2;
        p.vkProEinheitInCent = 1250;
        a.positionen << p;
        return cloudtest::warte(u.kontext->auftraege().liste().auftragSpeichern(a));
    }

    RechnungModel rechnung(const QString &id, RechnungStatus status, const QString &auftragId)
    {
        RechnungModel::Entwurf e;
        e.kundenname = u"Huber GmbH"_s;
        e.kundenAdresse = u"Hauptstr. 1\n80331 München"_s;
        e.positionen = {RechnungPosition::neu(u"Montage"_s, 2, u"h"_s, 1250)};
        RechnungModel r = RechnungModel::entwurf(e, u.kontext->uhr().jetzt());
        r.id = id;
        r.status = status;
        r.auftragId = auftragId;
        if (status != RechnungStatus::entwurf)
            r.nummer = u"RE-2026-0000007"_s;
        cloudtest::warte(u.kontext->rechnungen().liste().store().fuegeHinzu(r));
        return r;
    }
};

// One page family: its lock, the label the banner names, how its document is stored under an
// id, where its page lives (the id for %1), and an action of its bar that would change the document
// with what must still hold after it was pressed (none where the bar offers no such action then).
struct Familie
{
    const char *name;
    DokumentArt art;
    QString label;
    std::function<void(Umgebung &, const QString &id)> anlegen;
    QString ort;
    QString aendernd;
    std::function<bool(Umgebung &, const QString &id)> unveraendert;
};

const QList<Familie> &familien()
{
    static const QList<Familie> liste = {
        {"Angebot",
         DokumentArt::angebot,
         u"Angebot"_s,
         [](Umgebung &e, const QString &id) {
             AngebotModel a = AngebotModel::entwurf(false, false, e.u.kontext->uhr().jetzt());
             a.id = id;
             a.kundenname = u"Huber GmbH"_s;
             cloudtest::warte(e.u.kontext->angebote().angebote().angebotSpeichern(a));
         },
         u"/angebot/%1"_s,
         u"angebotVersendet"_s,
         [](Umgebung &e, const QString &id) {
             const auto a = e.u.kontext->angebote().angebote().angebot(id);
             return a && a->status == AngebotStatus::entwurf && !a->versendetAm;
         }},
        // the order's writing actions wait for the user's own lock: under another's they are
        // not offered at all
        {"Auftrag",
         DokumentArt::auftrag,
         u"Auftrag"_s,
         [](Umgebung &e, const QString &id) { e.auftrag(id); },
         u"/auftrag/%1"_s,
         {},
         {}},
        {"Rechnung",
         DokumentArt::rechnung,
         u"Rechnung"_s,
         [](Umgebung &e, const QString &id) { e.rechnung(id, RechnungStatus::erstellt, {}); },
         u"/rechnung/%1"_s,
         u"rechnungVersendet"_s,
         [](Umgebung &e, const QString &id) {
             const auto r = e.u.kontext->rechnungen().liste().rechnung(id);
             return r && r->status == RechnungStatus::erstellt && !r->versendetAm;
         }},
        // the delivery note's head, quantities and lines lie in the lock alike
        {"Lieferschein",
         DokumentArt::ausgangslieferschein,
         u"Lieferschein"_s,
         [](Umgebung &e, const QString &id) {
             AusgangsLieferscheinModel n;
             n.id = id;
             n.kundenname = u"Huber GmbH"_s;
             n.lieferdatum = e.u.kontext->uhr().jetzt();
             n.erstelltAm = n.lieferdatum;
             AusgangsLieferscheinPosition p;
             p.id = ids::uuid();
             p.bezeichnung = u"Panel LED"_s;
             p.menge = 4;
             p.einheit = u"Stk"_s;
             n.positionen << p;
             cloudtest::warte(e.u.kontext->lager().lieferscheine().speichern(n));
         },
         u"/ausgangslieferschein/%1"_s,
         u"lieferscheinSpeichern"_s,
         [](Umgebung &e, const QString &id) {
             const auto n = e.u.kontext->lager().lieferscheine().finde(id);
             return n && n->positionen.size() == 1 && n->positionen[0].menge == 4;
         }},
        // the editor of an order's stored draft: the lock is the invoice's
        {"Rechnungseditor",
         DokumentArt::rechnung,
         u"Rechnung"_s,
         [](Umgebung &e, const QString &id) {
             e.auftrag(u"auftrag-"_s + id);
             e.rechnung(id, RechnungStatus::entwurf, u"auftrag-"_s + id);
         },
         u"/auftrag/auftrag-%1/rechnung"_s,
         u"editorSpeichern"_s,
         [](Umgebung &e, const QString &id) {
             const auto r = e.u.kontext->rechnungen().liste().rechnung(id);
             return r && r->positionen.size() == 1 && r->positionen[0].bezeichnung == u"Montage"_s;
         }},
    };
    return liste;
}

// Family `f`'s document `id` under Bernd's lock, its page open (`seite`) once it names him. The
// lock is taken before the document is stored: Bernd may not read Anna's documents.
void oeffneUnterBerndsSperre(Umgebung &e, const Familie &f, const QString &id, QWidget *&seite)
{
    ASSERT_EQ(cloudtest::warte(e.bernd->kollaboration().service().dokumentLockAnfordern(
                  f.art, id, u"Bernd"_s, e.uidBernd)),
              LockAntwort::gewaehrt);
    f.anlegen(e, id);
    seite = e.oeffne(f.ort.arg(id));
    auto *fremd = seite->findChild<QWidget *>(u"fremdLockBanner"_s);
    ASSERT_TRUE(fremd);
    e.bis([&] { return fremd->isVisible(); });
}

// A press into the body through the window, where a user would aim at its top.
void drueckeKoerper(LockGuard *guard)
{
    QWidget *fenster = guard->window();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      guard->mapTo(fenster, QPoint(guard->width() / 2, 40)));
    QApplication::processEvents();
}

// Tabs through the window until a text field inside the body has the focus; none when the
// body has none that Tab reaches.
QLineEdit *tabZumFeld(LockGuard *guard)
{
    QWidget *fenster = guard->window();
    fenster->activateWindow();
    (void)QTest::qWaitForWindowActive(fenster, 1000);
    for (int i = 0; i < 80; ++i) {
        auto *feld = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (feld && guard->isAncestorOf(feld) && !feld->isReadOnly())
            return feld;
        QTest::keyClick(fenster->windowHandle(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    return nullptr;
}

} // namespace

// Bernd holds the document's lock: the page names him above a body that takes no press, and
// an action of its bar that would change the document says why it does nothing.
TEST(BelegSperrSeiten, FremdeSperreNenntIhnUndSchliesstDenKoerper)
{
    for (const Familie &f : familien()) {
        SCOPED_TRACE(f.name);
        Umgebung e;
        const QString id = ids::uuid();
        QWidget *seite = nullptr;
        ASSERT_NO_FATAL_FAILURE(oeffneUnterBerndsSperre(e, f, id, seite));
        EXPECT_TRUE(seite->findChild<QLabel *>(u"fremdLockText"_s)
                        ->text()
                        .startsWith(u"Bernd bearbeitet dieses "_s + f.label + u" seit "_s))
            << seite->findChild<QLabel *>(u"fremdLockText"_s)->text().toStdString();
        EXPECT_FALSE(seite->findChild<QWidget *>(u"eigenerLockIndikator"_s)->isVisible());
        EXPECT_TRUE(seite->findChild<QPushButton *>(u"lockUebernahmeAnfordern"_s)->isVisible());
        auto *guard = seite->findChild<LockGuard *>(u"lockGuard"_s);
        ASSERT_TRUE(guard);
        EXPECT_TRUE(guard->gesperrt());

        e.hinweisWeg();
        drueckeKoerper(guard);
        EXPECT_EQ(e.hinweis(), u"Aktion gesperrt — anderer Nutzer bearbeitet gerade."_s);

        // Tab still moves into the body; what is typed there changes nothing
        if (QLineEdit *feld = tabZumFeld(guard)) {
            const QString vorher = feld->text();
            e.hinweisWeg();
            QTest::keyClick(feld->window()->windowHandle(), Qt::Key_X);
            QTest::keyClick(feld->window()->windowHandle(), Qt::Key_Y);
            QApplication::processEvents();
            EXPECT_EQ(feld->text(), vorher) << feld->objectName().toStdString();
            EXPECT_EQ(e.hinweis(), u"Aktion gesperrt — anderer Nutzer bearbeitet gerade."_s);
        } else {
            EXPECT_NE(f.art, DokumentArt::angebot) << "the quote's head fields are reached by Tab";
        }

        if (!f.aendernd.isEmpty()) {
            auto *knopf = seite->findChild<QPushButton *>(f.aendernd);
            ASSERT_TRUE(knopf);
            ASSERT_TRUE(knopf->isVisible());
            e.hinweisWeg();
            fensterdruck::druecke(knopf);
            EXPECT_TRUE(e.hinweis().endsWith(u"wird gerade von jemand anderem bearbeitet."_s))
                << e.hinweis().toStdString();
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            EXPECT_TRUE(f.unveraendert(e, id));
        }
        if (f.art == DokumentArt::angebot)
            e.u.fotoInBeidenThemen(u"angebot-fremde-sperre"_s);
    }
}

// The user's own lock: the green bar says so, "Freigeben" gives the lock up, and the body
// still edits under the free lock.
TEST(BelegSperrSeiten, EigeneSperreFreigeben)
{
    for (const Familie &f : familien()) {
        SCOPED_TRACE(f.name);
        Umgebung e;
        const QString id = ids::uuid();
        f.anlegen(e, id);
        QWidget *seite = e.oeffne(f.ort.arg(id));
        auto *eigen = seite->findChild<QWidget *>(u"eigenerLockIndikator"_s);
        ASSERT_TRUE(eigen);
        e.bis([&] { return eigen->isVisible() && e.lockDa(f.art, id); });
        EXPECT_FALSE(seite->findChild<QWidget *>(u"fremdLockBanner"_s)->isVisible());
        bool duBearbeitest = false;
        for (const QLabel *l : eigen->findChildren<QLabel *>())
            duBearbeitest = duBearbeitest || l->text() == u"Du bearbeitest"_s;
        EXPECT_TRUE(duBearbeitest);
        if (f.art == DokumentArt::angebot)
            e.u.fotoInBeidenThemen(u"angebot-eigene-sperre"_s);

        fensterdruck::druecke(seite->findChild<QPushButton *>(u"lockFreigeben"_s));
        e.bis([&] { return !e.lockDa(f.art, id); });
        EXPECT_FALSE(seite->findChild<LockGuard *>(u"lockGuard"_s)->gesperrt());
    }
}

// Under Bernd's lock a quote or an invoice may still be mailed: the paper only reads the
// document. Marking it sent would change it, so that is left, and no notice says it was done.
TEST(BelegSperrSeiten, MailUnterFremderSperreMarkiertNichts)
{
    for (const Familie &f : familien()) {
        if (f.aendernd != u"angebotVersendet"_s && f.aendernd != u"rechnungVersendet"_s)
            continue;
        SCOPED_TRACE(f.name);
        Umgebung e;
        const QString id = ids::uuid();
        QWidget *seite = nullptr;
        ASSERT_NO_FATAL_FAILURE(oeffneUnterBerndsSperre(e, f, id, seite));
        const QString name = f.art == DokumentArt::angebot ? u"angebotMail"_s : u"rechnungMail"_s;
        fensterdruck::druecke(seite->findChild<QPushButton *>(name));
        e.bis([&] { return e.mail.dateien.size() == 1; });
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(f.unveraendert(e, id));
        EXPECT_FALSE(e.hinweis().contains(u"markiert"_s)) << e.hinweis().toStdString();
    }
}

// A new invoice in the editor has no lock to show; once the first save has stored it, the
// editor works under the invoice's lock.
TEST(BelegSperrSeiten, NeueRechnungErstNachDemSpeichernGesperrt)
{
    Umgebung e;
    const AuftragModel a = e.auftrag(ids::uuid());
    QWidget *seite = e.oeffne(u"/auftrag/"_s + a.id + u"/rechnung"_s);
    EXPECT_FALSE(seite->findChild<QWidget *>(u"dokumentLockBanner"_s));
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"editorSpeichern"_s));
    RechnungListeNotifier &rechnungen = e.u.kontext->rechnungen().liste();
    e.bis([&] { return rechnungen.liste().size() == 1; });
    const QString id = rechnungen.liste().first().id;
    e.bis([&] {
        auto *eigen = seite->findChild<QWidget *>(u"eigenerLockIndikator"_s);
        return eigen && eigen->isVisible() && e.lockDa(DokumentArt::rechnung, id);
    });
    EXPECT_FALSE(seite->findChild<LockGuard *>(u"lockGuard"_s)->gesperrt());
}

// An order that is not there shows only that: no bar tells of a lock on it.
TEST(BelegSperrSeiten, UnbekannterAuftragOhneSperrleiste)
{
    Umgebung e;
    const QString id = ids::uuid();
    QWidget *seite = e.oeffne(u"/auftrag/"_s + id);
    // the page opened the lock all the same; the bar stays out of sight
    e.bis([&] { return e.lockDa(DokumentArt::auftrag, id); });
    EXPECT_TRUE(seite->findChild<QWidget *>(u"auftragFehlt"_s)->isVisible());
    for (const char *name : {"dokumentLockBanner", "eigenerLockIndikator", "fremdLockBanner"})
        EXPECT_FALSE(seite->findChild<QWidget *>(QString::fromLatin1(name))->isVisible()) << name;
}

} // namespace belegsperrseitentest
