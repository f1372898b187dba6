/*
 * Drives the buttons of the order page with real mouse clicks and checks the outcome in the order
 * notifier, in recorded shares or in the printed PDF. Each test registers an account, fills the
 * page services with what its action needs, registers the pages and stores its orders before the
 * router opens one. The actions finish after the click returns, so the tests poll for a visible
 * result before they check the rest. Orders are read anew from the notifier after an action, since
 * the local model is only a copy.
 */
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"
#include "plattform/Teilen.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace auftragaktionentest {

using namespace Qt::StringLiterals;
using fenstereingabe::klicke;

namespace {

// The share sheet and clipboard as a recording fake; it answers what the test tells it.
struct aaTeilen final : Teilen
{
    // Returned by the next `teile`; a test sets it before the click it is meant for.
    Ausgang antwort = Ausgang::geteilt;
    // Filled by `inZwischenablage` alone. The three lists below grow together in `teile`, so the
    // same index in each belongs to the same share.
    QStringList ablage;
    QStringList dateien;
    QStringList betreffe;
    QStringList texte;
    // Records before answering, so a declined share counts in the lists as well.
    Ausgang teile(const QString &datei, const QString &betreff, const QString &text) override
    {
        dateien << datei;
        betreffe << betreff;
        texte << text;
        return antwort;
    }
    void inZwischenablage(const QString &text) override { ablage << text; }
};

} // namespace

// "Per E-Mail versenden": the confirmation goes to the mail program with its subject, letter,
// file and the customer's address; a draft handed on becomes confirmed, a dismissed share
// changes nothing, and a confirmed order stays as it is.
TEST(AuftragAktionen, PerEmailAnDenKunden)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    aaTeilen teilen;
    AuftragSeitenDienste d {
        auftraege, u.kontext->rechnungen().liste(), u.kontext->uhr(), &u.kontext->firma().rechte()};
    // Stands in for the PDF viewer, so nothing opens on the desktop during the test.
    d.pdfOeffnen = [](const QByteArray &, const QString &) { return PdfAblage {}; };
    d.teilen = &teilen;
    // The confirmation file is written below the environment's temporary folder, and its existence
    // is checked there later.
    d.belegOrdner = u.tmp.filePath(u"belege"_s);
    auftragseiten::registriereSeiten(*u.router, d);

    AuftragModel a;
    a.id = u"auftrag-mail"_s;
    a.kundenname = u"Huber GmbH"_s;
    a.kundenEmail = u"einkauf@huber.de"_s;
    a.kommission = u"Halle 3"_s;
    a.status = AuftragStatus::entwurf;
    a.erstelltAm = u.kontext->uhr().jetzt();
    AuftragPosition p;
    p.id = u"z1"_s;
    p.bezeichnung = u"Panel LED"_s;
    p.vkProEinheitInCent = 10000;
    a.positionen << p;
    // The stored order replaces the local one, because the number expected in subject and letter
    // is assigned on saving and is not set above.
    a = cloudtest::warte(auftraege.auftragSpeichern(a));
    const QString nummer = a.nummer;

    u.router->gehe(u"/auftrag/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1400, 900);
    auto *mail = seite->findChild<QPushButton *>(u"auftragMail"_s);
    ASSERT_TRUE(mail && mail->isVisible());

    // dismissed: nothing changes
    teilen.antwort = Teilen::Ausgang::abgelehnt;
    klicke(mail);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return teilen.betreffe.size() == 1; }));
    // The wait above ends as soon as the share is recorded, which is before the page has dealt
    // with the answer. Running the pending events gives a wrong status change the chance to show
    // before the check.
    QApplication::processEvents();
    EXPECT_EQ(auftraege.auftrag(a.id)->status, AuftragStatus::entwurf);

    teilen.antwort = Teilen::Ausgang::geteilt;
    // A click on a disabled button does nothing, so the next one waits until the page has released
    // the button.
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return mail->isEnabled(); }));
    klicke(mail);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return auftraege.auftrag(a.id)->status == AuftragStatus::bestaetigt; }));
    EXPECT_TRUE(auftraege.auftrag(a.id)->bestaetigtAm.has_value());
    // The order's `kommission` follows the dash, so "Halle 3" has to appear after the number.
    EXPECT_EQ(teilen.betreffe.last(), u"Auftragsbestätigung "_s + nummer + u" — Halle 3"_s);
    EXPECT_EQ(teilen.texte.last(),
              u"Sehr geehrte Damen und Herren,\n\nanbei unsere Auftragsbestätigung "_s + nummer
                  + u".\n\nMit freundlichen Grüßen"_s);
    // `teile` has no parameter for a recipient, so the customer's address travels by the
    // clipboard.
    EXPECT_TRUE(teilen.ablage.contains(u"einkauf@huber.de"_s));
    const QFileInfo datei(teilen.dateien.last());
    EXPECT_TRUE(datei.exists());
    // The file name spells the umlaut as "ae", unlike the subject line.
    EXPECT_TRUE(datei.fileName().startsWith(u"Auftragsbestaetigung_"_s));
    EXPECT_TRUE(datei.fileName().endsWith(u".pdf"_s));

    // a confirmed order is sent again without a status change
    const QDateTime bestaetigt = *auftraege.auftrag(a.id)->bestaetigtAm;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return mail->isEnabled(); }));
    klicke(mail);
    // Three, because the dismissed share was recorded too: one dismissed, one that confirmed the
    // order, one sent again.
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return teilen.betreffe.size() == 3; }));
    QApplication::processEvents();
    EXPECT_EQ(auftraege.auftrag(a.id)->status, AuftragStatus::bestaetigt);
    // Sending again must keep the first confirmation time, not stamp a new one.
    EXPECT_EQ(*auftraege.auftrag(a.id)->bestaetigtAm, bestaetigt);
}

// "PDF öffnen": a line taken from a quote links an own article and carries no number of its
// own; the confirmation prints the catalogue's number, as the quote's paper did.
TEST(AuftragAktionen, PdfNenntDasEigeneArtikel)
{
    // The check needs an external tool; where it is not on the search path the test is skipped
    // before anything is set up.
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext fehlt";
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    QByteArray papier;
    AuftragSeitenDienste d {
        auftraege, u.kontext->rechnungen().liste(), u.kontext->uhr(), &u.kontext->firma().rechte()};
    d.artikel = &u.kontext->artikel();
    // Catches the bytes the page would have opened; `papier` becoming non-empty is also the signal
    // that the PDF is ready.
    d.pdfOeffnen = [&papier](const QByteArray &pdf, const QString &) {
        papier = pdf;
        return PdfAblage {};
    };
    auftragseiten::registriereSeiten(*u.router, d);
    NeuerAppArtikel neu;
    neu.bezeichnung = u"LED-Panel 60x60"_s;
    const AppArtikel panel = cloudtest::warte(u.kontext->artikel().erstelleManuell(neu));
    // An empty number would be contained in any line of text, and the final check would then pass
    // without proving anything.
    ASSERT_FALSE(panel.artikelnummer.isEmpty());

    AuftragModel a;
    a.id = u"auftrag-pdf"_s;
    a.kundenname = u"Huber GmbH"_s;
    a.status = AuftragStatus::bestaetigt;
    a.erstelltAm = u.kontext->uhr().jetzt();
    AuftragPosition p;
    p.id = u"z1"_s;
    p.bezeichnung = u"LED-Panel 60x60"_s;
    // Only the link to the article is set, not a number, so the number on paper has to come from
    // the catalogue given in `d.artikel`.
    p.appArtikelId = panel.id;
    p.menge = 4;
    p.vkProEinheitInCent = 18000;
    a.positionen << p;
    a = cloudtest::warte(auftraege.auftragSpeichern(a));

    u.router->gehe(u"/auftrag/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1400, 900);
    QPushButton *pdf = nullptr;
    // Found by its label among the visible buttons; a hidden button with the same text is passed
    // over.
    for (QPushButton *k : seite->findChildren<QPushButton *>())
        if (k->text().contains(u"PDF öffnen"_s) && k->isVisible())
            pdf = k;
    ASSERT_TRUE(pdf);
    klicke(pdf);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !papier.isEmpty(); }));

    QTemporaryDir ordner;
    QFile datei(ordner.filePath(u"auftrag.pdf"_s));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(papier);
    // Closing flushes the file, which must be complete before the other process reads it.
    datei.close();
    QProcess lauf;
    // "-layout" keeps the columns of a table row on one line of text, so number and description
    // can be looked for together; the final "-" sends the text to standard output.
    lauf.start(pdftotext, {u"-layout"_s, datei.fileName(), u"-"_s});
    ASSERT_TRUE(lauf.waitForFinished(60000));
    const QString text = QString::fromUtf8(lauf.readAllStandardOutput());
    bool gefunden = false;
    for (const QString &zeile : text.split(u'\n'))
        if (zeile.contains(u"LED-Panel 60x60"_s))
            gefunden = zeile.contains(panel.artikelnummer);
    EXPECT_TRUE(gefunden) << text.toStdString();
}

// "Auftrag löschen" is offered for a draft only; the question can be declined, and "Löschen"
// deletes the draft and closes the page. A confirmed order offers no deletion, a draft no
// invoice.
TEST(AuftragAktionen, EntwurfLoeschenNachRueckfrage)
{
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    // The rights may arrive after registration has finished, and the delete button depends on
    // them, so the test waits for the right first.
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.kontext->firma().rechte().darf(Modul::auftraege, Recht::loeschen); }));
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    AuftragSeitenDienste d {
        auftraege, u.kontext->rechnungen().liste(), u.kontext->uhr(), &u.kontext->firma().rechte()};
    auftragseiten::registriereSeiten(*u.router, d);

    AuftragModel a;
    a.id = u"auftrag-weg"_s;
    a.kundenname = u"Huber GmbH"_s;
    a.erstelltAm = u.kontext->uhr().jetzt();
    a = cloudtest::warte(auftraege.auftragSpeichern(a));
    // No status was set on `a`; the rest of the test relies on a new order being a draft.
    ASSERT_EQ(a.status, AuftragStatus::entwurf);
    // Copied from the stored draft, so it needs its own id and an empty number to be saved as a
    // second order instead of overwriting the first.
    AuftragModel b = a;
    b.id = u"auftrag-fest"_s;
    b.nummer.clear();
    b.status = AuftragStatus::bestaetigt;
    b.bestaetigtAm = a.erstelltAm;
    b = cloudtest::warte(auftraege.auftragSpeichern(b));

    // The list is opened first and the orders are pushed on top of it, so that closing an order
    // page has this very widget to return to.
    u.router->gehe(u"/auftraege"_s);
    QWidget *liste = u.router->aktuelleSeite();
    u.router->push(u"/auftrag/"_s + b.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1400, 900);
    // `findChild` also finds hidden widgets: the button exists on a confirmed order too, but is
    // not shown.
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"auftragLoeschen"_s)->isVisible());
    u.router->pop();

    u.router->push(u"/auftrag/"_s + a.id);
    seite = u.router->aktuelleSeite();
    u.zeige(seite, 1400, 900);
    auto *loeschen = seite->findChild<QPushButton *>(u"auftragLoeschen"_s);
    ASSERT_TRUE(loeschen && loeschen->isVisible());
    // a draft nobody confirmed is not billed
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"auftragRechnung"_s)->isVisible());
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"auftragRechnungseditor"_s)->isVisible());
    // Looks the box up afresh on each call and yields null while it is hidden, so the same helper
    // serves to wait for the question to open and to close.
    const auto frage = [&] {
        QMessageBox *f = seite->findChild<QMessageBox *>(u"auftragLoeschenFrage"_s);
        return f && f->isVisible() ? f : nullptr;
    };
    klicke(loeschen);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return frage() != nullptr; }));
    EXPECT_EQ(frage()->windowTitle(), u"Auftrag löschen?"_s);
    EXPECT_EQ(frage()->informativeText(),
              u"Der Auftrag wird unwiderruflich gelöscht. Eine evtl. erzeugte Rechnung bleibt "
              "davon unberührt."_s);
    klicke(frage()->findChild<QPushButton *>(u"auftragLoeschenNein"_s));
    // Declining must leave both the order and the open page as they were.
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return frage() == nullptr; }));
    EXPECT_TRUE(auftraege.auftrag(a.id).has_value());
    EXPECT_EQ(u.router->aktuelleSeite(), seite);

    klicke(loeschen);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return frage() != nullptr; }));
    klicke(frage()->findChild<QPushButton *>(u"auftragLoeschenJa"_s));
    // Waits on the router instead of `seite`, which may be gone once its page has closed.
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return u.router->aktuelleSeite() == liste; }));
    EXPECT_FALSE(auftraege.auftrag(a.id).has_value());
    EXPECT_TRUE(auftraege.auftrag(b.id).has_value());
}

// An order made without a quote takes one over: the sheet lists the sent and accepted quotes
// that are no order yet, the chosen one's lines and terms come in, and the order offers no
// second take-over.
TEST(AuftragAktionen, AngebotInDenAuftragUebernehmen)
{
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    // As the rights may come in late, the test waits until quotes may be created before it saves
    // one.
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.kontext->firma().rechte().darf(Modul::angebote, Recht::anlegen); }));
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    AuftragSeitenDienste d {
        auftraege, u.kontext->rechnungen().liste(), u.kontext->uhr(), &u.kontext->firma().rechte()};
    d.angebote = &angebote;
    auftragseiten::registriereSeiten(*u.router, d);

    AngebotModel q = AngebotModel::entwurf(false, false, u.kontext->uhr().jetzt());
    q.kundenname = u"Huber GmbH"_s;
    q.zahlungszielTage = 30;
    AngebotPosition panel = AngebotPosition::neu(u"Panel LED"_s, AngebotKategorie::leuchten, 4);
    // A purchase price of 8000 cents plus 50 percent gives the 12000 cents expected on the order
    // line below.
    panel.ekProEinheitInCent = 8000;
    panel.aufschlagProzent = 50;
    q.positionen = {panel};
    q = cloudtest::warte(angebote.angebotSpeichern(q));
    // Saved again as accepted, because a draft would not be listed for take-over.
    q.status = AngebotStatus::angenommen;
    q = cloudtest::warte(angebote.angebotSpeichern(q));
    // accepted as well, but an order already
    AngebotModel bestellt = q;
    // A new id and a cleared number make the copy a quote of its own; turning it into an order
    // then keeps it off the list.
    bestellt.id = u"angebot-bestellt"_s;
    bestellt.nummer.clear();
    bestellt = cloudtest::warte(angebote.angebotSpeichern(bestellt));
    cloudtest::warte(angebote.inAuftragWandeln(bestellt.id));
    AngebotModel entwurf = AngebotModel::entwurf(false, false, u.kontext->uhr().jetzt());
    entwurf.kundenname = u"Nicht gesendet"_s;
    cloudtest::warte(angebote.angebotSpeichern(entwurf));

    // Customer, terms and lines are left out, so whatever the order shows later must come from the
    // quote.
    AuftragModel a;
    a.id = u"auftrag-direkt"_s;
    a.erstelltAm = u.kontext->uhr().jetzt();
    a = cloudtest::warte(auftraege.auftragSpeichern(a));
    u.router->gehe(u"/auftrag/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1400, 900);
    auto *uebernehmen = seite->findChild<QPushButton *>(u"auftragUebernehmen"_s);
    ASSERT_TRUE(uebernehmen && uebernehmen->isVisible());
    klicke(uebernehmen);
    QWidget *wahl = nullptr;
    // The dialog is looked for as the active modal window, and its object name is compared so that
    // another one is not taken for it.
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        wahl = QApplication::activeModalWidget();
        return wahl && wahl->objectName() == u"angebotUebernehmen"_s;
    }));
    auto *liste = wahl->findChild<QListWidget *>(u"angebotUebernehmenListe"_s);
    // Of the three quotes one is an order already and one is still a draft, which leaves only `q`.
    ASSERT_EQ(liste->count(), 1);
    EXPECT_TRUE(liste->item(0)->text().startsWith(q.nummer));
    // The row's rectangle is in viewport coordinates and has to be mapped to the dialog, whose
    // window gets the click. The delay, 50 ms above the double-click interval, keeps this press
    // from being joined with the earlier one into a double click; an interval of 400 ms gives 450.
    QTest::mouseClick(
        wahl->windowHandle(),
        Qt::LeftButton,
        {},
        liste->viewport()->mapTo(wahl, liste->visualItemRect(liste->item(0)).center()),
        QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    klicke(wahl->findChild<QPushButton *>(u"dialogPrimaer"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return auftraege.auftrag(a.id)->referenzAngebotId == q.id; }));
    const AuftragModel o = *auftraege.auftrag(a.id);
    // Stops the test before the first line is accessed in an empty list.
    ASSERT_EQ(o.positionen.size(), 1);
    EXPECT_EQ(o.positionen[0].vkProEinheitInCent, 12000);
    // The line is taken over as a copy with an id of its own, not with that of the quote's line.
    EXPECT_NE(o.positionen[0].id, q.positionen[0].id);
    EXPECT_EQ(o.kundenname, u"Huber GmbH"_s);
    EXPECT_EQ(o.zahlungszielTage, 30);
    // The page follows the stored order with some delay, so the button's disappearance is waited
    // for as well.
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !uebernehmen->isVisible(); }));
}

} // namespace auftragaktionentest
