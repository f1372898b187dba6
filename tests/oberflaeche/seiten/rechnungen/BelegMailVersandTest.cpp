#include "oberflaeche/seiten/belege/BelegMailVersand.h"

#include "../../FensterBlaettern.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "models/profil/NutzerprofilModel.h"
#include "oberflaeche/DesktopTeilen.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"
#include "oberflaeche/seiten/belege/StornoDialog.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"
#include "plattform/Teilen.h"
#include "plattform/UrlOeffner.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/NeuesKonto.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace belegmailversandtest {

using namespace Qt::StringLiterals;

namespace {

// The share sheet and clipboard as a recording fake; it answers what the test tells it.
struct bmTeilen final : Teilen
{
    Ausgang antwort = Ausgang::geteilt;
    QStringList ablage;
    struct Aufruf
    {
        QString datei;
        QString betreff;
        QString text;
    };
    QList<Aufruf> aufrufe;
    Ausgang teile(const QString &datei, const QString &betreff, const QString &text) override
    {
        aufrufe << Aufruf {datei, betreff, text};
        return antwort;
    }
    void inZwischenablage(const QString &text) override { ablage << text; }
};

QString bmHinweis(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

// The frame alone with its PDF button, building what the test hands it.
class bmPapierSeite final : public BelegEditor
{
public:
    explicit bmPapierSeite(std::function<Ergebnis<QByteArray>()> bauen)
        : BelegEditor({u"Probe"_s, u"description"_s, Ton::primaer, 900, nullptr, u"probe"_s})
    {
        bauePapiere(false);
        connect(pdfKnopf(), &QPushButton::clicked, this, [this, bauen] {
            papierBauen(
                pdfKnopf(),
                bauen,
                [this](const QByteArray &pdf) { fertig << pdf; },
                u"PDF konnte nicht erstellt werden"_s);
        });
    }
    QList<QByteArray> fertig;
};

} // namespace

// A paper that cannot be built says why where the user looks, also when its builder throws,
// and the button is free again for the next try; nothing is handed on.
TEST(BelegMailVersand, PapierFehlerWirdGenannt)
{
    const struct
    {
        std::function<Ergebnis<QByteArray>()> bauen;
        QString hinweis;
    } faelle[] = {
        {[] { return Ergebnis<QByteArray>::fehlgeschlagen(u"Schrift fehlt"_s); },
         u"PDF konnte nicht erstellt werden: Schrift fehlt"_s},
        {[]() -> Ergebnis<QByteArray> { throw std::runtime_error("Speicher voll"); },
         u"PDF konnte nicht erstellt werden: Speicher voll"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.hinweis.toStdString());
        SeitenUmgebung u;
        auto *seite = new bmPapierSeite(fall.bauen);
        u.zeige(seite, 900, 600);
        auto *knopf = seite->findChild<QPushButton *>(u"probePdf"_s);
        ASSERT_TRUE(knopf);
        fenstereingabe::klicke(knopf);
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return bmHinweis(u) == fall.hinweis; }))
            << bmHinweis(u).toStdString();
        EXPECT_TRUE(seite->fertig.isEmpty());
        EXPECT_TRUE(knopf->isEnabled());
        EXPECT_EQ(knopf->text(), u"PDF öffnen"_s);
    }
}

// The file is written under a safe name, the address goes to the clipboard with its notice,
// and only a dismissed share, an unwritable folder or a page that is gone answers false.
TEST(BelegMailVersand, AblegenZwischenablageUndAntwort)
{
    EXPECT_EQ(belegmail::sichererName(u"Angebot 12/3 Küche"_s), u"Angebot_12_3_K_che"_s);
    EXPECT_EQ(belegmail::sichererName(u"RE-2026.01_a"_s), u"RE-2026_01_a"_s);

    SeitenUmgebung u;
    auto *seite = new QWidget;
    u.zeige(seite, 600, 400);
    bmTeilen teilen;
    const QString ordner = u.tmp.filePath(u"mail"_s);
    belegmail::Sendung s {u"Angebot AN-1"_s,
                          belegmail::anschreiben(u"unser Angebot AN-1"_s),
                          u"Angebot AN-1"_s,
                          u"  einkauf@huber.de "_s,
                          QByteArray("%PDF-1.7 x")};
    EXPECT_TRUE(belegmail::versende(teilen, seite, ordner, s));
    EXPECT_EQ(teilen.ablage, QStringList {u"einkauf@huber.de"_s});
    EXPECT_EQ(bmHinweis(u),
              u"Empfänger „einkauf@huber.de\" in Zwischenablage — im Mail-Client einfügen."_s);
    ASSERT_EQ(teilen.aufrufe.size(), 1);
    EXPECT_EQ(teilen.aufrufe[0].datei, ordner + u"/Angebot_AN-1.pdf"_s);
    EXPECT_EQ(teilen.aufrufe[0].betreff, u"Angebot AN-1"_s);
    EXPECT_EQ(teilen.aufrufe[0].text,
              u"Sehr geehrte Damen und Herren,\n\nanbei unser Angebot AN-1.\n\nMit freundlichen "
              u"Grüßen"_s);
    QFile datei(teilen.aufrufe[0].datei);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), s.pdf);

    // a recipient of blanks counts as none; the desktop telling nothing counts as sent
    s.empfaenger = u"   "_s;
    teilen.antwort = Teilen::Ausgang::unbekannt;
    EXPECT_TRUE(belegmail::versende(teilen, seite, ordner, s));
    EXPECT_EQ(teilen.ablage.size(), 1);
    EXPECT_EQ(bmHinweis(u),
              u"Keine Empfänger-E-Mail hinterlegt — Adresse im Mail-Client eintragen."_s);

    teilen.antwort = Teilen::Ausgang::abgelehnt;
    EXPECT_FALSE(belegmail::versende(teilen, seite, ordner, s));

    // no program took the file: not sent, and the user learns where the paper lies
    teilen.antwort = Teilen::Ausgang::nichtGeoeffnet;
    EXPECT_FALSE(belegmail::versende(teilen, seite, ordner, s));
    EXPECT_EQ(bmHinweis(u),
              u"Kein Mail-Programm und kein PDF-Betrachter gefunden — das PDF liegt unter "_s
                  + ordner + u"/Angebot_AN-1.pdf und kann von dort versendet werden."_s);

    // a folder that is a file: nothing is shared
    QFile sperre(u.tmp.filePath(u"datei"_s));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    const qsizetype vorher = teilen.aufrufe.size();
    EXPECT_FALSE(belegmail::versende(teilen, seite, sperre.fileName(), s));
    EXPECT_TRUE(bmHinweis(u).startsWith(u"PDF konnte nicht abgelegt werden: "_s));
    EXPECT_EQ(teilen.aufrufe.size(), vorher);

    EXPECT_FALSE(belegmail::versende(teilen, nullptr, ordner, s));
}

// A desktop without a mail program and without a viewer takes nothing, and says so: the hand-over
// is not counted as done.
TEST(BelegMailVersand, OhneMailProgrammUndBetrachterNichtGeoeffnet)
{
    struct Verweigert final : UrlOeffner
    {
        bool oeffne(const QUrl &) override { return false; }
    } oeffner;
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", "");
    DesktopTeilen teilen(oeffner);
    const Teilen::Ausgang ausgang = teilen.teile(u"/tmp/x.pdf"_s, u"Betreff"_s, {});
    qputenv("PATH", pfad);
    EXPECT_EQ(ausgang, Teilen::Ausgang::nichtGeoeffnet);
}

// An issued invoice sent from its page becomes "versendet"; a dismissed share leaves it.
TEST(BelegMailVersand, RechnungWirdVersendet)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    RechnungListeNotifier &liste = u.kontext->rechnungen().liste();
    bmTeilen teilen;
    RechnungsSeitenDienste d {liste, u.kontext->uhr(), u.oeffner, u.tmp.filePath(u"dok"_s)};
    d.rechte = &u.kontext->firma().rechte();
    d.teilen = &teilen;
    rechnungsseiten::registriereSeiten(*u.router, d);
    RechnungModel::Entwurf e;
    e.kundenname = u"Huber GmbH"_s;
    e.kundenEmail = u"buchhaltung@huber.de"_s;
    e.positionen = {RechnungPosition::neu(u"Montage"_s, 2, u"h"_s, 6500)};
    RechnungModel r =
        cloudtest::warte(liste.speichern(RechnungModel::entwurf(e, u.kontext->uhr().jetzt())))
            .beleg;
    u.router->gehe(u"/rechnung/"_s + r.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 800);
    auto *mail = seite->findChild<QPushButton *>(u"rechnungMail"_s);
    EXPECT_FALSE(mail->isVisibleTo(seite)) << "a draft is not sent";
    r = cloudtest::warte(liste.ausstellen(r.id)).beleg;
    QApplication::processEvents();
    ASSERT_TRUE(mail->isVisibleTo(seite));

    teilen.antwort = Teilen::Ausgang::abgelehnt;
    fenstereingabe::blaettereUndKlicke(mail);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return teilen.aufrufe.size() == 1; }));
    QApplication::processEvents();
    EXPECT_EQ(liste.rechnung(r.id)->status, RechnungStatus::erstellt);
    ASSERT_EQ(teilen.aufrufe.size(), 1);
    EXPECT_EQ(teilen.aufrufe[0].betreff, u"Rechnung "_s + r.nummer);
    EXPECT_TRUE(teilen.aufrufe[0].datei.endsWith(u"Rechnung_"_s + r.nummer + u".pdf"_s));
    EXPECT_EQ(teilen.ablage.last(), u"buchhaltung@huber.de"_s);

    teilen.antwort = Teilen::Ausgang::geteilt;
    fenstereingabe::blaettereUndKlicke(mail);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return liste.rechnung(r.id)->status == RechnungStatus::versendet; }));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return bmHinweis(u) == u"Rechnung als „Versendet\" markiert"_s; }));
}

// "PDF öffnen" keeps the invoice in the user's papers folder below the documents, readable by
// the user alone, and hands that file to the viewer; the mail hand-over uses the same folder.
TEST(BelegMailVersand, PdfLiegtNurFuerDenNutzerImBelegOrdner)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    RechnungListeNotifier &liste = u.kontext->rechnungen().liste();
    bmTeilen teilen;
    const QString dokumente = u.tmp.filePath(u"dok"_s);
    RechnungsSeitenDienste d {liste, u.kontext->uhr(), u.oeffner, dokumente};
    d.teilen = &teilen;
    rechnungsseiten::registriereSeiten(*u.router, d);
    RechnungModel::Entwurf e;
    e.kundenname = u"Anna Schmidt"_s;
    e.positionen = {RechnungPosition::neu(u"Montage"_s, 2, u"h"_s, 6500)};
    const RechnungModel r =
        cloudtest::warte(liste.speichern(RechnungModel::entwurf(e, u.kontext->uhr().jetzt())))
            .beleg;
    u.router->gehe(u"/rechnung/"_s + r.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 800);
    auto *pdf = seite->findChild<QPushButton *>(u"rechnungPdf"_s);
    ASSERT_TRUE(pdf);
    QTest::mouseClick(
        u.fenster.windowHandle(), Qt::LeftButton, {}, pdf->mapTo(&u.fenster, pdf->rect().center()));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !u.oeffner.geoeffnet.isEmpty(); }));
    ASSERT_EQ(u.oeffner.geoeffnet.size(), 1);
    const QString pfad = u.oeffner.geoeffnet.front().toLocalFile();
    const QFileInfo datei(pfad);
    EXPECT_EQ(datei.absolutePath(), dokumente + u"/Quorvane"_s);
    EXPECT_TRUE(datei.fileName().endsWith(u".pdf"_s));
    constexpr QFile::Permissions fremd = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(datei.permissions() & fremd, QFile::Permissions {});
    EXPECT_EQ(QFileInfo(datei.absolutePath()).permissions() & fremd, QFile::Permissions {});
    QFile gelesen(pfad);
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    EXPECT_TRUE(gelesen.readAll().startsWith("%PDF"));
}

// The list's accounting export asks for the period, writes the journal to the documents and
// hands it on with its subject; an empty store says so and writes nothing.
TEST(BelegMailVersand, DatevExportDerListe)
{
    SeitenUmgebung u;
    RechnungListeNotifier &liste = u.kontext->rechnungen().liste();
    bmTeilen teilen;
    const QString ordner = u.tmp.filePath(u"dok"_s);
    RechnungsSeitenDienste d {liste, u.kontext->uhr(), u.oeffner, ordner};
    d.teilen = &teilen;
    // the accountant's import needs the consultant's and the client's number
    NutzerprofilNotifier &profil = u.kontext->konto().nutzerprofil();
    NutzerprofilModel mitNummern = profil.profil().value_or(NutzerprofilModel {});
    mitNummern.datevBeraterNummer = 29098;
    mitNummern.datevMandantenNummer = 55003;
    profil.speichern(mitNummern);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return profil.profil() && profil.profil()->datevBeraterNummer == 29098; }));
    d.profil = &profil;
    rechnungsseiten::registriereSeiten(*u.router, d);
    u.router->gehe(u"/rechnungen"_s);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 700);
    auto *knopf = seite->findChild<QPushButton *>(u"datevExport"_s);
    ASSERT_TRUE(knopf);
    fenstereingabe::blaettereUndKlicke(knopf);
    EXPECT_EQ(bmHinweis(u), u"Keine Rechnungen vorhanden"_s);
    EXPECT_TRUE(teilen.aufrufe.isEmpty());

    RechnungModel::Entwurf e;
    e.kundenname = u"Huber GmbH"_s;
    e.positionen = {RechnungPosition::neu(u"Montage"_s, 2, u"h"_s, 5000)};
    RechnungModel r = RechnungModel::entwurf(e, u.kontext->uhr().jetzt());
    r.nummer = u"RE-2026-0000001"_s;
    r.status = RechnungStatus::erstellt;
    cloudtest::warte(liste.store().fuegeHinzu(r));
    const QDate heute = u.kontext->uhr().jetzt().date();
    fenstereingabe::nachDruck([&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->findChild<QDateEdit *>(u"datevBis"_s)->date(), heute);
        EXPECT_EQ(dialog->findChild<QDateEdit *>(u"datevVon"_s)->date().day(), 1);
        if (qEnvironmentVariableIsSet("QV_BILDSCHIRMFOTOS"))
            dialog->grab().save(qEnvironmentVariable("QV_BILDSCHIRMFOTOS")
                                + u"/datev-zeitraum.png"_s);
        dialog->findChild<QDateEdit *>(u"datevVon"_s)->setDate(heute.addDays(-3));
        fensterdruck::druecke(dialog->findChild<QPushButton *>(u"dialogPrimaer"_s));
    });
    fenstereingabe::blaettereUndKlicke(knopf);
    ASSERT_EQ(teilen.aufrufe.size(), 1);
    EXPECT_EQ(teilen.aufrufe[0].datei,
              ordner + u"/EXTF_Buchungsstapel_Ausgang_"_s
                  + heute.addDays(-3).toString(u"yyyyMMdd"_s) + u'_' + heute.toString(u"yyyyMMdd"_s)
                  + u".csv"_s);
    EXPECT_EQ(teilen.aufrufe[0].betreff,
              u"DATEV-Export "_s + heute.addDays(-3).toString(u"dd.MM.yy"_s) + u"–"_s
                  + heute.toString(u"dd.MM.yy"_s));
    QFile datei(teilen.aufrufe[0].datei);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray stapel = datei.readAll();
    EXPECT_TRUE(stapel.startsWith("\"EXTF\";700;21;\"Buchungsstapel\";13;"));
    EXPECT_TRUE(stapel.contains("\r\n119,00;\"S\";\"EUR\";;;;1400;8400;\"\";"));
}

// A payment booked wrongly is reversed from the invoice page and entered anew; the reversal
// stands in the journal, and a reversed payment offers no second reversal.
TEST(BelegMailVersand, FalscheZahlungWirdKorrigiert)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    RechnungListeNotifier &liste = u.kontext->rechnungen().liste();
    RechnungsSeitenDienste d {liste, u.kontext->uhr(), u.oeffner, u.tmp.filePath(u"dok"_s)};
    d.rechte = &u.kontext->firma().rechte();
    rechnungsseiten::registriereSeiten(*u.router, d);
    RechnungModel::Entwurf e;
    e.kundenname = u"Huber GmbH"_s;
    e.positionen = {RechnungPosition::neu(u"Montage"_s, 2, u"h"_s, 5000)};
    RechnungModel r =
        cloudtest::warte(liste.speichern(RechnungModel::entwurf(e, u.kontext->uhr().jetzt())))
            .beleg;
    r = cloudtest::warte(liste.ausstellen(r.id)).beleg;
    cloudtest::warte(
        liste.zahlungErfassen(r.id, {11000, u.kontext->uhr().jetzt().date(), false, {}}));
    ASSERT_EQ(liste.rechnung(r.id)->zahlungen.size(), 1);
    const QString zahlungId = liste.rechnung(r.id)->zahlungen.first().id;
    u.router->gehe(u"/rechnung/"_s + r.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 800);
    auto *storno = seite->findChild<QPushButton *>(u"zahlungStorno_"_s + zahlungId);
    ASSERT_TRUE(storno);
    EXPECT_EQ(storno->text(),
              u"Zahlung vom "_s + u.kontext->uhr().jetzt().date().toString(u"dd.MM.yyyy"_s)
                  + u" über 110,00 € stornieren"_s);
    fenstereingabe::nachDruck([] {
        auto *frage = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(frage);
        fenstereingabe::blaettereUndKlicke(frage->button(QMessageBox::Yes));
    });
    fenstereingabe::blaettereUndKlicke(storno);
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return liste.rechnung(r.id)->zahlungen.size() == 2; }));
    EXPECT_EQ(rechnungsbetrag::bezahlt(*liste.rechnung(r.id)), 0);
    EXPECT_EQ(liste.rechnung(r.id)->status, RechnungStatus::erstellt);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"zahlungStorno_"_s + zahlungId));
}

// The dunning block is set with its reason and lifted again from the invoice page; while it
// stands no dunning letter is offered.
TEST(BelegMailVersand, MahnsperreMitGrund)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    RechnungListeNotifier &liste = u.kontext->rechnungen().liste();
    RechnungsSeitenDienste d {liste, u.kontext->uhr(), u.oeffner, u.tmp.filePath(u"dok"_s)};
    d.rechte = &u.kontext->firma().rechte();
    rechnungsseiten::registriereSeiten(*u.router, d);
    RechnungModel::Entwurf e;
    e.kundenname = u"Huber GmbH"_s;
    e.positionen = {RechnungPosition::neu(u"Montage"_s, 2, u"h"_s, 5000)};
    RechnungModel r =
        cloudtest::warte(liste.speichern(RechnungModel::entwurf(e, u.kontext->uhr().jetzt())))
            .beleg;
    r = cloudtest::warte(liste.ausstellen(r.id)).beleg;
    // overdue, so that a reminder is on offer until the block stops it
    cloudtest::warte(liste.store().aendere(
        r.id, [&](RechnungModel &x) { x.faelligAm = u.kontext->uhr().jetzt().addDays(-1); }));
    u.router->gehe(u"/rechnung/"_s + r.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 800);
    auto *sperre = seite->findChild<QPushButton *>(u"rechnungMahnsperre"_s);
    ASSERT_TRUE(sperre && sperre->isVisibleTo(seite));
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"rechnungMahnung"_s)->isVisibleTo(seite));
    // the reason is required: an empty one keeps the dialog open and blocks nothing
    QTimer::singleShot(20000, qApp, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    fenstereingabe::klicke(sperre);
    StornoDialog *dialog = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        dialog = seite->findChild<StornoDialog *>(u"mahnsperreDialog"_s);
        return dialog && dialog->isVisible();
    }));
    EXPECT_EQ(dialog->windowTitle(), u"Mahnsperre setzen"_s);
    auto *sperren = dialog->findChild<QPushButton *>(u"dialogPrimaer"_s);
    EXPECT_EQ(sperren->text(), u"Sperren"_s);
    fenstereingabe::klicke(sperren);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel *>(u"dialogFehler"_s)->text(), u"Grund ist Pflicht."_s);
    EXPECT_FALSE(liste.rechnung(r.id)->mahnSperre);
    fenstereingabe::tippe(dialog->findChild<QPlainTextEdit *>(u"stornoGrund"_s),
                          u"  Reklamation offen "_s);
    fenstereingabe::klicke(sperren);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return liste.rechnung(r.id)->mahnSperre; }));
    EXPECT_EQ(liste.rechnung(r.id)->mahnSperreGrund, u"Reklamation offen"_s);
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return bmHinweis(u) == u"Mahnsperre gesetzt: Reklamation offen"_s; }));
    QApplication::processEvents();
    EXPECT_EQ(sperre->text(), u"Mahnsperre aufheben"_s);
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"rechnungMahnung"_s)->isVisibleTo(seite));
    EXPECT_TRUE(seite->findChild<QLabel *>(u"rechnungZahlungen"_s)
                    ->text()
                    .contains(u"Mahnsperre: Reklamation offen"_s));
    fenstereingabe::klicke(sperre);
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return bmHinweis(u) == u"Mahnsperre aufgehoben"_s; }));
    EXPECT_FALSE(liste.rechnung(r.id)->mahnSperre);
}

} // namespace belegmailversandtest
