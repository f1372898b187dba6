#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"

#include "../../Bildschirmfotos.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "hilfen/TestHilfen.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "logik/pdf/Absender.h"
#include "logik/pdf/Ausgabe.h"
#include "logik/pdf/RechnungPdf.h"
#include "logik/pdf/Seiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace auftragseitentest {

using namespace Qt::StringLiterals;

// A contractor's walk from the quote to the dunning letter: a quote with three lines becomes a
// stored order, the order page shows its frozen lines and writes the invoice from them, the
// invoice is issued, paid in part and dunned, and quote, invoice and letter are printed.
TEST(AuftragSeiten, VomAngebotBisZurMahnung)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    RechnungListeNotifier &rechnungen = u.kontext->rechnungen().liste();
    QByteArray angebotsPdf;
    angebotseiten::registriereSeiten(
        *u.router,
        u.mitFolgebelegen(AngebotSeitenDienste {angebote,
                                                u.kontext->firma().rechte(),
                                                u.kontext->uhr(),
                                                &u.kontext->kunden().liste(),
                                                [] { return pdf::Absender {}; },
                                                [&](const QByteArray &pdf, const QString &) {
                                                    angebotsPdf = pdf;
                                                    return PdfAblage {u"/tmp/angebot.pdf"_s, true};
                                                }}));
    auftragseiten::registriereSeiten(
        *u.router,
        u.mitFolgebelegen(AuftragSeitenDienste {
            auftraege, rechnungen, u.kontext->uhr(), &u.kontext->firma().rechte()}));
    const QString ordner = u.tmp.filePath(u"dok"_s);
    rechnungsseiten::registriereSeiten(
        *u.router,
        u.mitFolgebelegen(RechnungsSeitenDienste {rechnungen,
                                                  u.kontext->uhr(),
                                                  u.oeffner,
                                                  ordner,
                                                  nullptr,
                                                  &u.kontext->firma().rechte()}));

    AngebotModel a = AngebotModel::entwurf(false, false, u.kontext->uhr().jetzt());
    a.kundenname = u"Huber GmbH"_s;
    a.kundenAdresse = u"Hauptstr. 1\n80331 München"_s;
    const struct
    {
        QString text;
        double menge;
        qint64 ek;
    } zeilen[] = {{u"Panel LED"_s, 2, 8000}, {u"Downlight"_s, 3, 1000}, {u"Montage"_s, 1.5, 4000}};
    for (const auto &z : zeilen) {
        AngebotPosition p = AngebotPosition::neu(z.text, AngebotKategorie::leuchten, z.menge);
        p.ekProEinheitInCent = z.ek;
        p.aufschlagProzent = 25;
        a.positionen << p;
    }
    a = cloudtest::warte(angebote.angebotSpeichern(a));
    ASSERT_EQ(a.nettoSummeInCent(), 31250);

    u.router->gehe(u"/angebot/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1280, 900);
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"angebotPdf"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !angebotsPdf.isEmpty(); }));
    EXPECT_TRUE(angebotsPdf.startsWith("%PDF"));
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"angebotInAuftrag"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.router->aktuelleSeite()->objectName() == u"auftragDetailSeite"_s; }));
    ASSERT_EQ(auftraege.liste().size(), 1);
    const AuftragModel auftrag = auftraege.liste().first();
    EXPECT_EQ(auftrag.nummer.left(3), u"AB-"_s);
    EXPECT_EQ(auftrag.nettoSummeInCent(), 31250);
    EXPECT_EQ(angebote.angebot(a.id)->status, AngebotStatus::angenommen);

    seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 760);
    EXPECT_EQ(seite->findChild<QTableWidget *>(u"auftragPositionen"_s)->rowCount(), 3);
    EXPECT_TRUE(seite->findChild<QLabel *>(u"auftragSummen"_s)->text().contains(u"312,50 €"_s));
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            u.foto(dunkel ? u"auftrag-detail-dunkel"_s : u"auftrag-detail-hell"_s);
        }
    testthema::anwenden();

    // back on the quote, its button now opens the order instead of making another
    u.router->gehe(u"/angebot/"_s + a.id);
    auto *zumAuftrag = u.router->aktuelleSeite()->findChild<QPushButton *>(u"angebotInAuftrag"_s);
    EXPECT_EQ(zumAuftrag->text(), u"Auftrag"_s);
    fenstereingabe::klicke(zumAuftrag);
    ASSERT_EQ(u.router->aktuelleSeite()->objectName(), u"auftragDetailSeite"_s);
    EXPECT_EQ(auftraege.liste().size(), 1);

    seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 760);
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"auftragRechnung"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.router->aktuelleSeite()->objectName() == u"rechnungDetailSeite"_s; }));
    ASSERT_EQ(rechnungen.liste().size(), 1);
    const QString rechnungId = rechnungen.liste().first().id;
    EXPECT_EQ(rechnungen.rechnung(rechnungId)->auftragId, auftrag.id);
    EXPECT_EQ(rechnungen.rechnung(rechnungId)->referenzAuftragsnummer, auftrag.nummer);
    EXPECT_EQ(rechnungsbetrag::netto(*rechnungen.rechnung(rechnungId)), 31250);
    EXPECT_EQ(rechnungsbetrag::brutto(*rechnungen.rechnung(rechnungId)), 37188);

    seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 900);
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"rechnungAusstellen"_s));
    auto *ausstellen = seite->findChild<QDialog *>(u"ausstellenDialog"_s);
    ASSERT_TRUE(ausstellen);
    if (auto *adresse = ausstellen->findChild<QPlainTextEdit *>(u"ausstellenKundenAdresse"_s))
        fensterdruck::ersetze(adresse, u"Hauptstr. 1\n80331 München"_s);
    fenstereingabe::klicke(ausstellen->findChild<QPushButton *>(u"ausstellenBestaetigen"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !rechnungen.rechnung(rechnungId)->nummer.isEmpty(); }));
    EXPECT_EQ(rechnungen.rechnung(rechnungId)->nummer.left(3), u"RE-"_s);
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return auftraege.auftrag(auftrag.id)->status == AuftragStatus::abgerechnet; }));
    // the issued invoice is opened from the order, never written anew
    u.router->gehe(u"/auftrag/"_s + auftrag.id);
    auto *oeffnen = u.router->aktuelleSeite()->findChild<QPushButton *>(u"auftragRechnung"_s);
    EXPECT_EQ(oeffnen->text(), u"Rechnung öffnen"_s);
    fenstereingabe::klicke(oeffnen);
    ASSERT_EQ(u.router->aktuelleSeite()->objectName(), u"rechnungDetailSeite"_s);
    EXPECT_EQ(rechnungen.liste().size(), 1);

    cloudtest::warte(rechnungen.zahlungErfassen(
        rechnungId, {10000, u.kontext->uhr().jetzt().date(), false, u"Anzahlung"_s}));
    EXPECT_EQ(rechnungen.rechnung(rechnungId)->status, RechnungStatus::teilbezahlt);
    EXPECT_EQ(rechnungsbetrag::offen(*rechnungen.rechnung(rechnungId)), 27188);

    seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 900);
    // not yet due: no reminder on offer
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"rechnungMahnung"_s)->isVisibleTo(seite));
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"rechnungPdf"_s));
    // the papers folder below the documents
    const QDir papiere(ordner + u"/Quorvane"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !papiere.entryList({u"*.pdf"_s}, QDir::Files).isEmpty(); }));
    const QStringList gedruckt = papiere.entryList({u"*.pdf"_s}, QDir::Files);
    ASSERT_EQ(gedruckt.size(), 1);
    QFile rechnungsPdf(papiere.filePath(gedruckt.first()));
    ASSERT_TRUE(rechnungsPdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rechnungsPdf.readAll().startsWith("%PDF"));

    // past the due date the reminder is offered; its dialog proposes a deadline a week ahead
    cloudtest::warte(rechnungen.store().aendere(
        rechnungId, [&](RechnungModel &r) { r.faelligAm = u.kontext->uhr().jetzt().addDays(-1); }));
    u.router->gehe(u"/rechnung/"_s + rechnungId);
    seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 900);
    auto *mahnen = seite->findChild<QPushButton *>(u"rechnungMahnung"_s);
    ASSERT_TRUE(mahnen->isVisibleTo(seite));
    const QDate heute = u.kontext->uhr().jetzt().date();
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->objectName(), u"mahnungDialog"_s);
        EXPECT_EQ(dialog->findChild<QDateEdit *>(u"mahnungFrist"_s)->date(), heute.addDays(7));
        EXPECT_EQ(dialog->findChild<QLineEdit *>(u"mahnungGebuehr"_s)->text(), u"0,00"_s);
        if (qEnvironmentVariableIsSet("QV_BILDSCHIRMFOTOS"))
            dialog->grab().save(qEnvironmentVariable("QV_BILDSCHIRMFOTOS")
                                + u"/mahnung-dialog-hell.png"_s);
        auto *anlegen = dialog->findChild<QPushButton *>(u"mahnungAnlegen"_s);
        QTest::mouseClick(dialog->windowHandle(),
                          Qt::LeftButton,
                          {},
                          anlegen->mapTo(dialog, anlegen->rect().center()));
    });
    QTest::mouseClick(seite->window()->windowHandle(),
                      Qt::LeftButton,
                      {},
                      mahnen->mapTo(seite->window(), mahnen->rect().center()));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return rechnungen.rechnung(rechnungId)->mahnungen.size() == 1; }));
    const MahnungModel mahnung = rechnungen.rechnung(rechnungId)->mahnungen.first();
    EXPECT_EQ(mahnung.stufe, 1);
    ASSERT_TRUE(mahnung.faelligAm);
    EXPECT_EQ(mahnung.faelligAm->date(), heute.addDays(7));
    const auto mahnPdf =
        pdf::alsPdf(pdf::setze(pdf::mahnungDokument(*rechnungen.rechnung(rechnungId), mahnung, {})),
                    {mahnung.nummer, {}, {}, {}});
    ASSERT_TRUE(mahnPdf.wert);
    EXPECT_TRUE(mahnPdf.wert->startsWith("%PDF"));
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            u.foto(dunkel ? u"auftrag-rechnung-dunkel"_s : u"auftrag-rechnung-hell"_s);
        }
}

} // namespace auftragseitentest
