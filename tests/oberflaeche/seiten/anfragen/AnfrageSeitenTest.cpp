#include "oberflaeche/seiten/anfragen/AnfrageSeiten.h"

#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "models/kunden/KundeModel.h"
#include "oberflaeche/seiten/anfragen/AnfrageDetailSeite.h"
#include "oberflaeche/seiten/anfragen/AnfrageKopfBogen.h"
#include "oberflaeche/seiten/anfragen/AnfrageWizardSeite.h"
#include "plattform/Teilen.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/anfragen/AnfragenBereich.h"
#include "provider/anfragen/GrosshandelAnbindung.h"
#include "provider/anfragen/StuecklistenQuelle.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace anfrageseitentest {

using namespace Qt::StringLiterals;

// Presses an action of a drop-down menu where the user sees it: on the menu's own window.
void waehleImMenue(QToolButton *knopf, const QString &text)
{
    QTimer::singleShot(0, knopf, [knopf, text] {
        QMenu *menue = knopf->menu();
        if (!menue || !menue->isVisible())
            return;
        for (QAction *a : menue->actions())
            if (a->text() == text) {
                QTest::mouseClick(
                    menue->windowHandle(), Qt::LeftButton, {}, menue->actionGeometry(a).center());
                return;
            }
    });
    fenstereingabe::klicke(knopf);
    QApplication::processEvents();
}

// Clicks, in the next modal dialog, the button of that name.
void imDialog(const QString &knopf)
{
    QTimer::singleShot(0, qApp, [knopf] {
        QWidget *d = QApplication::activeModalWidget();
        if (!d)
            return;
        if (auto *k = d->findChild<QPushButton *>(knopf))
            fenstereingabe::klicke(k);
    });
}

// Opens the header sheet from the header card, as the user does.
AnfrageKopfBogen *oeffneKopf(AnfrageDetailSeite *seite)
{
    auto *knopf = seite->findChild<QPushButton *>(u"anfrageGeschaeftKnopf"_s);
    if (!knopf || !knopf->isEnabled())
        return nullptr;
    fenstereingabe::klicke(knopf);
    auto *bogen = seite->findChild<AnfrageKopfBogen *>();
    if (bogen)
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    return bogen;
}

LieferantModel stLieferant(const QString &id, const QString &name, const QString &mail)
{
    LieferantModel l;
    l.id = id;
    l.name = name;
    l.kontaktEmail = mail;
    l.istGrosshandel = true;
    l.erstelltAm = QDateTime(QDate(2026, 1, 2), QTime(8, 0));
    l.geaendertAm = l.erstelltAm;
    return l;
}

StuecklistenZeile stZeile(const QString &artikel,
                          const QString &text,
                          double menge,
                          const QString &einheit,
                          AnfrageKategorie k,
                          qint64 ek)
{
    StuecklistenZeile z;
    z.artikelId = artikel;
    z.bezeichnung = text;
    z.menge = menge;
    z.einheit = einheit;
    z.kategorie = k;
    z.ekProEinheitInCent = ek;
    return z;
}

// The mail program as a recording fake: every hand-over is sent.
struct AsTeilen final : Teilen
{
    QStringList dateien;
    QStringList betreffe;
    Ausgang teile(const QString &datei, const QString &betreff, const QString &) override
    {
        dateien << datei;
        betreffe << betreff;
        return Ausgang::geteilt;
    }
    void inZwischenablage(const QString &) override {}
};

// The wholesaler link as a fake: the accesses it is given, the files it is asked to write,
// and an answer file holding the prices set here.
struct AsGrosshandel final : GrosshandelAnbindung
{
    std::optional<GrosshandelKanaele> zugang;
    QList<AnfrageModel> geschrieben;
    QList<anfragen::AntwortPreis> antwort;
    std::optional<GrosshandelKanaele> kanaele(const LieferantModel &) const override
    {
        return zugang;
    }
    QFuture<QString> uglSchreiben(const AnfrageModel &a,
                                  const LieferantModel &,
                                  const std::optional<NutzerprofilModel> &) override
    {
        geschrieben << a;
        return QtFuture::makeReadyFuture(u"C:\\UGL\\Anfrage_X.UGL"_s);
    }
    QFuture<UglImportErgebnis> uglLesen(const QString &, const AnfrageModel &a) override
    {
        const anfragen::AntwortErgebnis r = anfragen::antwortAnwenden(a, antwort);
        UglImportErgebnis e;
        e.anfrage = r.anfrage;
        e.preiseUebernommen = r.uebernommen;
        e.warnungen = r.warnungen;
        e.zeilenGelesen = static_cast<int>(antwort.size());
        return QtFuture::makeReadyFuture(e);
    }
};

struct AsAblage final : LieferantAngebotAblage
{
    QList<LieferantAngebotEntwurf> angelegt;
    QFuture<QString> angebotAnlegen(const LieferantAngebotEntwurf &a) override
    {
        angelegt << a;
        return QtFuture::makeReadyFuture(u"LA-1"_s);
    }
};

struct AnfrageUmgebung : SeitenUmgebung
{
    FesteStueckliste stueckliste;
    AsTeilen teilen;
    AsGrosshandel grosshandel;
    AsAblage ablage;
    FakeDateiWahl dateiWahl;

    // without the wholesaler link the pages run as the application does today
    explicit AnfrageUmgebung(bool mitGrosshandel = true)
    {
        cloudtest::warte(kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
        (void)cloudtest::warteBisHoechstens([&] {
            return kontext->firma().rechte().darf(Modul::anfragen, Recht::anlegen)
                && !kontext->anfragen().liste().laedt();
        });
        LieferantenStore &l = kontext->lieferanten().liste();
        cloudtest::warte(l.hinzufuegen(stLieferant(u"L1"_s, u"Elektro Nord"_s, u"nord@x.de"_s)));
        cloudtest::warte(l.hinzufuegen(stLieferant(u"L2"_s, u"Licht Süd"_s, {})));
        StuecklistenZeile kopf;
        kopf.bezeichnung = u"Leuchten"_s;
        kopf.ueberschrift = true;
        stueckliste.setze(
            u"P1"_s,
            {kopf,
             stZeile(
                 u"QV-1"_s, u"Panel LED 60x60"_s, 12, u"Stk"_s, AnfrageKategorie::leuchten, 8900),
             stZeile({}, u"NYM-J 3x1,5"_s, 250, u"m"_s, AnfrageKategorie::kabel, 0)});
        AnfrageSeitenDienste d {kontext->anfragen().liste(),
                                kontext->lieferanten().liste(),
                                stueckliste,
                                kontext->uhr()};
        d.rechte = &kontext->firma().rechte();
        d.kollaboration = &kontext->kollaboration();
        d.teilen = &teilen;
        d.belegOrdner = tmp.filePath(u"belege"_s);
        d.kunden = &kontext->kunden().liste();
        if (mitGrosshandel) {
            d.grosshandel = &grosshandel;
            d.lieferantAngebote = &ablage;
            d.dateiWahl = &dateiWahl;
        }
        anfrageseiten::registriereSeiten(*router, d);
    }

    void fotos(const QString &name)
    {
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            foto(name + (dunkel ? u"-dunkel"_s : u"-hell"_s));
        }
        AppDesign::anwenden(*qApp, AppDesign::hellTheme());
    }

    // a dialog's own picture, in both themes
    void fotosVon(QWidget *dialog, const QString &name)
    {
        const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
        if (ordner.isEmpty())
            return;
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            dialog->grab().save(
                QDir(ordner).filePath(name + (dunkel ? u"-dunkel.png"_s : u"-hell.png"_s)));
        }
        AppDesign::anwenden(*qApp, AppDesign::hellTheme());
    }
};

// The contractor's way from the bill of materials to inquiries: both rows to one supplier,
// the panel also to a second (scatter), the preview names the supplier without e-mail, two
// drafts are made with their numbers and the list shows them; on one inquiry a typed
// commission is saved, and once marked as sent the head is closed.
TEST(AnfrageSeiten, VonDerStuecklisteZurAnfrage)
{
    AnfrageUmgebung u;
    AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
    u.router->gehe(u"/projekt/P1/anfragen-erstellen"_s);
    auto *wizard = dynamic_cast<AnfrageWizardSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(wizard);
    u.zeige(wizard, 1000, 820);
    auto *generieren = wizard->findChild<QPushButton *>(u"wizardGenerieren"_s);
    EXPECT_EQ(generieren->text(), u"Bitte mindestens einer Position einen Lieferanten zuweisen"_s);
    EXPECT_FALSE(generieren->isEnabled());
    EXPECT_EQ(wizard->findChild<QLabel *>(u"wizardBanner"_s)->text(),
              u"2 Positionen aus Stückliste"_s);

    waehleImMenue(wizard->findChild<QToolButton *>(u"wizardAlleOhne"_s), u"Elektro Nord"_s);
    ASSERT_TRUE(wizard->zuordnung());
    EXPECT_EQ(generieren->text(), u"1 Anfrage generieren"_s);
    auto *zeile = wizard->findChild<QWidget *>(u"wizardZeile_1"_s);
    ASSERT_TRUE(zeile);
    waehleImMenue(zeile->findChild<QToolButton *>(u"zuordnen"_s), u"Licht Süd"_s);
    EXPECT_EQ(generieren->text(), u"2 Anfragen generieren"_s);
    EXPECT_TRUE(wizard->findChild<QLabel *>(u"wizardStand"_s)
                    ->text()
                    .contains(u"1 Position(en) als Streuanfrage"_s));
    u.fotos(u"anfrage-wizard"_s);

    // the preview first: cancelling creates nothing
    QString titel;
    QString ohneMail;
    QTimer::singleShot(0, qApp, [&] {
        if (QWidget *d = QApplication::activeModalWidget()) {
            titel = d->windowTitle();
            if (auto *h = d->findChild<QLabel *>(u"vorschauOhneMail"_s))
                ohneMail = h->text();
            fenstereingabe::klicke(d->findChild<QPushButton *>(u"vorschauAbbrechen"_s));
        }
    });
    fenstereingabe::klicke(generieren);
    EXPECT_EQ(titel, u"Vorschau · 2 Anfragen"_s);
    EXPECT_TRUE(ohneMail.startsWith(u"1 Lieferant ohne hinterlegte E-Mail"_s));
    EXPECT_TRUE(anfragen.liste().isEmpty());

    imDialog(u"vorschauNurErstellen"_s);
    fenstereingabe::klicke(generieren);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return u.router->aktuelleSeite()
            && u.router->aktuelleSeite()->objectName() == u"anfragenListeSeite"_s;
    }));
    ASSERT_EQ(anfragen.liste().size(), 2);
    QStringList nummern;
    for (const AnfrageModel &a : anfragen.liste()) {
        nummern << a.nummer;
        EXPECT_EQ(a.status, AnfrageStatus::entwurf);
        EXPECT_EQ(a.projektId, u"P1"_s);
    }
    EXPECT_NE(nummern[0], nummern[1]);
    QWidget *liste = u.router->aktuelleSeite();
    u.zeige(liste, 1000, 820);
    EXPECT_EQ(liste->findChild<QLabel *>(u"anfragenAnzahl"_s)->text(), u"2 insgesamt"_s);
    u.fotos(u"anfragen-liste"_s);

    AnfrageModel nord;
    for (const AnfrageModel &a : anfragen.liste())
        if (a.lieferantId == u"L1"_s)
            nord = a;
    ASSERT_EQ(nord.positionen.size(), 2);
    EXPECT_EQ(nord.positionen[0].ekProEinheitInCent, 8900);
    u.router->push(u"/anfrage/"_s + nord.id);
    auto *seite = dynamic_cast<AnfrageDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    u.zeige(seite, 1000, 900);
    // an editable inquiry ends with a blank line to type into, which counts as a change
    EXPECT_EQ(seite->arbeitskopie()->positionen.size(), 3);
    EXPECT_TRUE(seite->istGeaendert());
    AnfrageKopfBogen *bogen = oeffneKopf(seite);
    ASSERT_TRUE(bogen);
    fenstereingabe::tippe(bogen->findChild<QWidget *>(u"kommission"_s), u"Halle 3"_s);
    fenstereingabe::klicke(bogen->findChild<QToolButton *>(u"anfrageKopfSchliessen"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !seite->istGeaendert(); }));
    EXPECT_EQ(anfragen.anfrage(nord.id)->kommission, u"Halle 3"_s);
    EXPECT_EQ(anfragen.anfrage(nord.id)->positionen.size(), 3);
    EXPECT_TRUE(
        seite->findChild<QLabel *>(u"anfrageSummen"_s)->text().contains(u"1 Preis(e) offen"_s));
    u.fotos(u"anfrage-detail"_s);

    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"anfrageAlsVersendet"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return anfragen.anfrage(nord.id)->status == AnfrageStatus::versendet; }));
    EXPECT_EQ(seite->arbeitskopie()->status, AnfrageStatus::versendet);
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"anfrageGeschaeftKnopf"_s)->isEnabled());
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"anfrageKundeKnopf"_s)->isEnabled());
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"anfrageLoeschen"_s)->isVisible());
}

// Typing into a line's price and switching it to a subtotal: quantity and prices go to 0 in
// the same change, and the subtotal shows the sum of the lines above it.
TEST(AnfrageSeiten, PositionWirdZwischensumme)
{
    AnfrageUmgebung u;
    AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
    AnfrageModel a;
    a.id = u"A1"_s;
    a.lieferantId = u"L1"_s;
    a.lieferantenname = u"Elektro Nord"_s;
    AnfragePosition p1 = AnfragePosition::neu(u"Panel"_s);
    p1.menge = 2;
    AnfragePosition p2 = AnfragePosition::neu(u"Summe"_s);
    p2.ekProEinheitInCent = 700;
    a.positionen = {p1, p2};
    a = cloudtest::warte(anfragen.anfrageAnlegen(a));
    u.router->gehe(u"/anfrage/A1"_s);
    auto *seite = dynamic_cast<AnfrageDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    u.zeige(seite, 1000, 900);
    QWidget *erste = seite->findChild<QWidget *>(u"anfragePosition_"_s + p1.id);
    ASSERT_TRUE(erste);
    // scrolled down to the lines, as the user does
    auto *rollen = seite->findChild<QScrollArea *>();
    ASSERT_TRUE(rollen);
    rollen->ensureWidgetVisible(erste, 0, 200);
    QApplication::processEvents();
    fenstereingabe::tippe(erste->findChild<QLineEdit *>(u"ek"_s), u"12,50"_s);
    EXPECT_EQ(seite->arbeitskopie()->positionen[0].ekProEinheitInCent, 1250);
    QWidget *zweite = seite->findChild<QWidget *>(u"anfragePosition_"_s + p2.id);
    auto *typ = zweite->findChild<QComboBox *>(u"typ"_s);
    fenstereingabe::klicke(typ);
    // the open list: down three times to "Zwischensumme"
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::activePopupWidget()
                            ? QApplication::activePopupWidget()->windowHandle()
                            : seite->window()->windowHandle(),
                        Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget()
                        ? QApplication::activePopupWidget()->windowHandle()
                        : seite->window()->windowHandle(),
                    Qt::Key_Return);
    QApplication::processEvents();
    const AnfragePosition &neu = seite->arbeitskopie()->positionen[1];
    EXPECT_EQ(neu.typ, AnfragePositionsTyp::zwischensumme);
    EXPECT_EQ(neu.menge, 0);
    EXPECT_EQ(neu.ekProEinheitInCent, 0);
    QWidget *summe = seite->findChild<QWidget *>(u"anfragePosition_"_s + p2.id);
    ASSERT_TRUE(summe);
    auto *text = summe->findChild<QLabel *>(u"zwischensumme"_s);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), u"Zwischensumme 25.00 €"_s);
}

// A head note typed on the page is stored with the inquiry on saving, for the office only; the
// supplier card leads to the supplier's master data.
TEST(AnfrageSeiten, KopfNotizUndLieferantenStammdaten)
{
    AnfrageUmgebung u;
    AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
    AnfrageModel a;
    a.id = u"A2"_s;
    a.lieferantId = u"L1"_s;
    a.lieferantenname = u"Elektro Nord"_s;
    a.positionen = {AnfragePosition::neu(u"Panel"_s)};
    a = cloudtest::warte(anfragen.anfrageAnlegen(a));
    u.router->gehe(u"/anfrage/A2"_s);
    auto *seite = dynamic_cast<AnfrageDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    u.zeige(seite, 1000, 900);
    AnfrageKopfBogen *bogen = oeffneKopf(seite);
    ASSERT_TRUE(bogen);
    auto *notizen = bogen->findChild<QWidget *>(u"anfrageKopfNotizen"_s);
    ASSERT_TRUE(notizen);
    auto *rollen = bogen->findChild<QScrollArea *>();
    ASSERT_TRUE(rollen);
    const auto sichtbar = [&](QWidget *w) {
        rollen->ensureWidgetVisible(w, 0, 100);
        QApplication::processEvents();
    };
    auto *neu = notizen->findChild<QPushButton *>(u"notizHinzufuegen"_s);
    ASSERT_TRUE(neu);
    if (!neu->isVisible())
        if (auto *klappe = notizen->findChild<QToolButton *>(u"notizenKlappe"_s)) {
            sichtbar(klappe);
            fenstereingabe::klicke(klappe);
        }
    sichtbar(neu);
    fenstereingabe::klicke(neu);
    QApplication::processEvents();
    auto *text = notizen->findChild<QPlainTextEdit *>(u"notizText"_s);
    ASSERT_TRUE(text);
    sichtbar(text);
    fenstereingabe::tippe(text, u"Nur Markenware"_s);
    EXPECT_TRUE(seite->istGeaendert());
    sichtbar(notizen);
    u.fotosVon(bogen, u"anfrage-kopfbogen"_s);
    // the sheet closed another way than by its button stores all the same
    QTest::keyClick(bogen->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !seite->istGeaendert(); }));
    const auto gespeichert = anfragen.anfrage(u"A2"_s);
    ASSERT_TRUE(gespeichert);
    ASSERT_EQ(gespeichert->kopfNotizen.size(), 1);
    EXPECT_EQ(gespeichert->kopfNotizen[0].text, u"Nur Markenware"_s);
    EXPECT_EQ(gespeichert->kopfNotizen[0].tags, BelegNotizTags {BelegNotizZielgruppe::intern});

    auto *stamm = seite->findChild<QPushButton *>(u"anfrageLieferantOeffnen"_s);
    ASSERT_TRUE(stamm);
    ASSERT_TRUE(stamm->isVisible());
    fenstereingabe::klicke(stamm);
    EXPECT_EQ(u.router->ort(), u"/lieferanten/L1"_s);
}

// With unsaved changes the back arrow asks first: "Bleiben" keeps the page and its typing,
// "Verwerfen" leaves without storing.
TEST(AnfrageSeiten, ZurueckFragtVorUngespeichertem)
{
    AnfrageUmgebung u;
    AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
    AnfrageModel a;
    a.id = u"A3"_s;
    a.lieferantenname = u"Elektro Nord"_s;
    AnfragePosition leer = AnfragePosition::neu(QString(), AnfragePositionsTyp::manuell);
    a.positionen = {AnfragePosition::neu(u"Panel"_s), leer};
    a = cloudtest::warte(anfragen.anfrageAnlegen(a));
    u.router->gehe(u"/anfragen"_s);
    u.router->push(u"/anfrage/A3"_s);
    auto *seite = dynamic_cast<AnfrageDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    u.zeige(seite, 1000, 900);
    ASSERT_FALSE(seite->istGeaendert());
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"anfragePositionNeu"_s));
    ASSERT_TRUE(seite->istGeaendert());
    auto *zurueck = seite->findChild<QToolButton *>(u"zurueckKnopf"_s);
    ASSERT_TRUE(zurueck);

    QString titel;
    QTimer::singleShot(0, qApp, [&] {
        if (QWidget *d = QApplication::activeModalWidget()) {
            titel = d->windowTitle();
            fenstereingabe::klicke(d->findChild<QPushButton *>(u"frageBleiben"_s));
        }
    });
    fenstereingabe::klicke(zurueck);
    QApplication::processEvents();
    EXPECT_EQ(titel, u"Ungespeicherte Änderungen"_s);
    EXPECT_EQ(u.router->aktuelleSeite(), seite);
    EXPECT_TRUE(seite->istGeaendert());

    imDialog(u"frageVerwerfen"_s);
    fenstereingabe::klicke(zurueck);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.router->aktuelleSeite() && u.router->ort() == u"/anfragen"_s; }));
    EXPECT_EQ(anfragen.anfrage(u"A3"_s)->positionen.size(), 2) << "nothing stored";
}

// From the bill of materials to two suppliers by mail: each inquiry's PDF goes to the mail
// program, reads back with an independent reader, and both are marked as sent.
TEST(AnfrageSeiten, ZweiLieferantenPerMail)
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext fehlt";
    AnfrageUmgebung u;
    AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
    u.router->gehe(u"/projekt/P1/anfragen-erstellen"_s);
    auto *wizard = dynamic_cast<AnfrageWizardSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(wizard);
    u.zeige(wizard, 1000, 820);
    waehleImMenue(wizard->findChild<QToolButton *>(u"wizardAlleOhne"_s), u"Elektro Nord"_s);
    auto *zeile = wizard->findChild<QWidget *>(u"wizardZeile_1"_s);
    ASSERT_TRUE(zeile);
    waehleImMenue(zeile->findChild<QToolButton *>(u"zuordnen"_s), u"Licht Süd"_s);

    // the preview sends; then, in the sending dialog, one press per supplier and close
    imDialog(u"vorschauErstellenSenden"_s);
    int gedrueckt = 0;
    QTimer schritt;
    QObject::connect(&schritt, &QTimer::timeout, qApp, [&] {
        QWidget *d = QApplication::activeModalWidget();
        if (!d || d->objectName() != u"anfragenVersand"_s)
            return;
        const QString name =
            gedrueckt < 2 ? u"versandMail_%1"_s.arg(gedrueckt) : u"versandSchliessen"_s;
        if (auto *k = d->findChild<QPushButton *>(name); k && k->isEnabled()) {
            ++gedrueckt;
            fenstereingabe::klicke(k);
        }
    });
    schritt.start(20);
    fenstereingabe::klicke(wizard->findChild<QPushButton *>(u"wizardGenerieren"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return gedrueckt == 3; }));
    schritt.stop();
    ASSERT_EQ(u.teilen.dateien.size(), 2);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        int versendet = 0;
        for (const AnfrageModel &a : anfragen.liste())
            versendet += a.status == AnfrageStatus::versendet ? 1 : 0;
        return versendet == 2;
    }));
    QStringList lieferanten;
    for (const QString &datei : std::as_const(u.teilen.dateien)) {
        QProcess leser;
        leser.start(pdftotext, {u"-layout"_s, datei, u"-"_s});
        ASSERT_TRUE(leser.waitForFinished(60000));
        const QString text = QString::fromUtf8(leser.readAllStandardOutput());
        EXPECT_TRUE(text.contains(u"Panel LED 60x60"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Seite 1 / 1"_s)) << text.toStdString();
        for (const QString &name : {u"Elektro Nord"_s, u"Licht Süd"_s})
            if (text.contains(name))
                lieferanten << name;
    }
    lieferanten.sort();
    EXPECT_EQ(lieferanten, (QStringList {u"Elektro Nord"_s, u"Licht Süd"_s}));
}

// A draft's head: the sheet opened without a validity date asks for an answer within four
// weeks and counts as a change; what is typed and switched there is stored when it closes. A
// second opening with nothing changed stores nothing. The customer is picked from the
// customers and stored at once.
TEST(AnfrageSeiten, KopfBogenUndKunde)
{
    AnfrageUmgebung u;
    AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.kontext->firma().rechte().darf(Modul::kunden, Recht::anlegen); }));
    KundeModel k = KundeModel::neu(u"K-12"_s, u"Bauhaus GmbH"_s, u.kontext->uhr().jetzt());
    cloudtest::warte(u.kontext->kunden().liste().kundeHinzufuegen(k));
    AnfrageModel a;
    a.id = u"A4"_s;
    a.lieferantId = u"L1"_s;
    a.lieferantenname = u"Elektro Nord"_s;
    a.positionen = {AnfragePosition::neu(u"Panel"_s),
                    AnfragePosition::neu(QString(), AnfragePositionsTyp::manuell)};
    a = cloudtest::warte(anfragen.anfrageAnlegen(a));
    u.router->gehe(u"/anfrage/A4"_s);
    auto *seite = dynamic_cast<AnfrageDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    u.zeige(seite, 1000, 900);
    ASSERT_FALSE(seite->istGeaendert());
    EXPECT_EQ(seite->findChild<QLabel *>(u"anfrageKunde"_s)->text(),
              u"Kunde auswählen — für wen ist die Anfrage?"_s);
    EXPECT_EQ(seite->findChild<QLabel *>(u"anfrageGeschaeft"_s)->text(),
              u"Geschäftsdaten / Termine / Texte"_s);

    AnfrageKopfBogen *bogen = oeffneKopf(seite);
    ASSERT_TRUE(bogen);
    EXPECT_TRUE(seite->istGeaendert());
    EXPECT_EQ(seite->arbeitskopie()->gueltigBis, u.kontext->uhr().jetzt().addDays(28));
    fenstereingabe::tippe(bogen->findChild<QWidget *>(u"kommission"_s), u"Halle 5"_s);
    auto *abweichend = bogen->findChild<QWidget *>(u"lieferadresseAbweichend"_s);
    ASSERT_TRUE(abweichend);
    auto *empfaenger = bogen->findChild<QWidget *>(u"lieferadresseName"_s);
    ASSERT_TRUE(empfaenger);
    EXPECT_FALSE(empfaenger->isVisible());
    bogen->findChild<QScrollArea *>()->ensureWidgetVisible(abweichend);
    QApplication::processEvents();
    // on its box, where the user ticks it
    QTest::mouseClick(bogen->windowHandle(),
                      Qt::LeftButton,
                      {},
                      abweichend->mapTo(bogen, QPoint(8, abweichend->height() / 2)));
    QApplication::processEvents();
    ASSERT_TRUE(empfaenger->isVisible());
    bogen->findChild<QScrollArea *>()->ensureWidgetVisible(empfaenger);
    QApplication::processEvents();
    fenstereingabe::tippe(empfaenger, u"Baustelle Nord"_s);
    fenstereingabe::klicke(bogen->findChild<QToolButton *>(u"anfrageKopfSchliessen"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !seite->istGeaendert(); }));
    auto gespeichert = anfragen.anfrage(u"A4"_s);
    EXPECT_EQ(gespeichert->kommission, u"Halle 5"_s);
    EXPECT_TRUE(gespeichert->lieferadresseAbweichend);
    EXPECT_EQ(gespeichert->lieferadresseName, u"Baustelle Nord"_s);
    EXPECT_EQ(gespeichert->gueltigBis, u.kontext->uhr().jetzt().addDays(28));
    EXPECT_EQ(seite->findChild<QLabel *>(u"anfrageGeschaeft"_s)->text(),
              u"BV Halle 5 · abw. Lieferadr. · gültig bis "_s
                  + u.kontext->uhr().jetzt().addDays(28).date().toString(u"dd.MM.yyyy"_s));

    int gesichert = 0;
    QObject::connect(&anfragen, &AnfrageListeNotifier::geaendert, seite, [&] { ++gesichert; });
    bogen = oeffneKopf(seite);
    ASSERT_TRUE(bogen);
    EXPECT_FALSE(seite->istGeaendert());
    fenstereingabe::klicke(bogen->findChild<QToolButton *>(u"anfrageKopfSchliessen"_s));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(gesichert, 0);

    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"anfrageKundeKnopf"_s));
    auto *picker = seite->findChild<QDialog *>(u"kundenPicker"_s);
    ASSERT_TRUE(picker);
    QApplication::processEvents();
    auto *liste = picker->findChild<QListWidget *>(u"pickerListe"_s);
    ASSERT_TRUE(liste && liste->count() == 1);
    const QPoint mitte = liste->visualItemRect(liste->item(0)).center();
    QTest::mouseClick(
        picker->windowHandle(), Qt::LeftButton, {}, liste->viewport()->mapTo(picker, mitte));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return anfragen.anfrage(u"A4"_s)->kundenname == u"Bauhaus GmbH"_s; }));
    gespeichert = anfragen.anfrage(u"A4"_s);
    EXPECT_EQ(gespeichert->kundeId, k.id);
    EXPECT_EQ(gespeichert->kundennummer, u"K-12"_s);
    EXPECT_EQ(gespeichert->kommission, u"Halle 5"_s);
    EXPECT_EQ(seite->findChild<QLabel *>(u"anfrageKunde"_s)->text(),
              u"für Bauhaus GmbH · Kundennr. K-12"_s);
    u.fotos(u"anfrage-kopfkarte"_s);
}

// Without the wholesaler link the UGL actions say that it is not set up and change nothing.
// With it: the file is written and recorded, the supplier's answer fills the prices and marks
// the inquiry answered, and the answer becomes a supplier quote that the inquiry points to.
TEST(AnfrageSeiten, UglUndLieferantAngebot)
{
    for (const bool mit : {false, true}) {
        SCOPED_TRACE(mit ? "mit Anbindung" : "ohne Anbindung");
        AnfrageUmgebung u(mit);
        AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
        AnfrageModel a;
        a.id = u"A5"_s;
        a.lieferantId = u"L1"_s;
        a.lieferantenname = u"Elektro Nord"_s;
        AnfragePosition kopf =
            AnfragePosition::neu(u"Leuchten"_s, AnfragePositionsTyp::ueberschrift);
        AnfragePosition panel = AnfragePosition::neu(u"Panel"_s);
        panel.ean = u"4012345678901"_s;
        panel.menge = 4;
        a.positionen = {kopf, panel, AnfragePosition::neu(QString(), AnfragePositionsTyp::manuell)};
        a = cloudtest::warte(anfragen.anfrageAnlegen(a));
        u.grosshandel.antwort = {{u"4012345678901"_s, QString(), 7450}};
        u.dateiWahl.oeffnenAntwort = u.tmp.filePath(u"antwort.ugl"_s);
        u.router->gehe(u"/anfrage/A5"_s);
        auto *seite = dynamic_cast<AnfrageDetailSeite *>(u.router->aktuelleSeite());
        ASSERT_TRUE(seite);
        u.zeige(seite, 1000, 900);
        auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        ASSERT_TRUE(leiste);

        fenstereingabe::klicke(seite->findChild<QPushButton *>(u"anfrageUglExport"_s));
        if (!mit) {
            EXPECT_TRUE(leiste->text().startsWith(
                u"Der UGL-Export ist auf diesem Rechner nicht verfügbar"_s))
                << leiste->text().toStdString();
            EXPECT_EQ(anfragen.anfrage(u"A5"_s)->uglExportPfad, QString());
            continue;
        }
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return !anfragen.anfrage(u"A5"_s)->uglExportPfad.isEmpty(); }));
        ASSERT_EQ(u.grosshandel.geschrieben.size(), 1);
        EXPECT_EQ(anfragen.anfrage(u"A5"_s)->uglExportPfad, u"C:\\UGL\\Anfrage_X.UGL"_s);
        EXPECT_EQ(leiste->text(), u"UGL geschrieben: Anfrage_X.UGL"_s);

        fenstereingabe::klicke(seite->findChild<QPushButton *>(u"anfrageAlsVersendet"_s));
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return seite->arbeitskopie()->status == AnfrageStatus::versendet; }));
        auto *einlesen = seite->findChild<QPushButton *>(u"anfrageUglImport"_s);
        ASSERT_TRUE(einlesen->isVisible());
        fenstereingabe::klicke(einlesen);
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return seite->findChild<QDialog *>(u"uglImportErgebnis"_s) != nullptr; }));
        auto *ergebnis = seite->findChild<QDialog *>(u"uglImportErgebnis"_s);
        EXPECT_EQ(ergebnis->windowTitle(), u"UGL-Import erfolgreich"_s);
        fenstereingabe::klicke(ergebnis->findChild<QPushButton *>(u"uglImportOk"_s));
        auto b = anfragen.anfrage(u"A5"_s);
        EXPECT_EQ(b->status, AnfrageStatus::antwortErhalten);
        EXPECT_EQ(b->positionen[1].ekProEinheitInCent, 7450);
        EXPECT_EQ(b->uglAntwortPfad, *u.dateiWahl.oeffnenAntwort);
        EXPECT_EQ(u.dateiWahl.letzterTitel, u"UGL-Antwortdatei wählen"_s);
        EXPECT_EQ(seite->arbeitskopie()->positionen[1].ekProEinheitInCent, 7450);
        EXPECT_TRUE(seite->findChild<QLabel *>(u"anfrageSummen"_s)->text().contains(u"298.00 €"_s));

        fenstereingabe::klicke(seite->findChild<QPushButton *>(u"anfrageLieferantAngebot"_s));
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return anfragen.anfrage(u"A5"_s)->status
                == AnfrageStatus::inLieferantAngebotUebernommen;
        }));
        EXPECT_EQ(anfragen.anfrage(u"A5"_s)->lieferantAngebotId, u"LA-1"_s);
        ASSERT_EQ(u.ablage.angelegt.size(), 1);
        const LieferantAngebotEntwurf &e = u.ablage.angelegt[0];
        EXPECT_EQ(e.anfrageNummer, b->nummer);
        // the heading and the blank row are no items of the supplier's quote
        ASSERT_EQ(e.positionen.size(), 1);
        EXPECT_EQ(e.positionen[0].ekProEinheitInCent, 7450);
        EXPECT_EQ(e.positionen[0].quellAnfragePositionId, panel.id);
        u.fotos(u"anfrage-ugl"_s);
    }
}

// The channels a wholesaler access switches on: the preferred one first, then the others in
// their fixed order; OCI explains that it is not available yet, with "—" for a missing address.
TEST(AnfrageSeiten, VersandKanaeleDesGrosshandels)
{
    AnfrageUmgebung u;
    AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
    u.grosshandel.zugang =
        GrosshandelKanaele {{true, true, false, anfragen::Kanal::oci}, QString(), QString()};
    AnfrageModel a;
    a.id = u"A6"_s;
    a.lieferantId = u"L1"_s;
    a.lieferantenname = u"Elektro Nord"_s;
    a.lieferantenEmail = u"nord@x.de"_s;
    a.positionen = {AnfragePosition::neu(u"Panel"_s)};
    a = cloudtest::warte(anfragen.anfrageAnlegen(a));
    u.router->gehe(u"/anfrage/A6"_s);
    auto *seite = dynamic_cast<AnfrageDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    u.zeige(seite, 1000, 900);
    QStringList reihenfolge;
    QTimer::singleShot(0, qApp, [&] {
        QWidget *d = QApplication::activeModalWidget();
        if (!d || d->objectName() != u"kanalWahl"_s)
            return;
        for (auto *k : d->findChildren<QPushButton *>())
            reihenfolge << k->text();
        fenstereingabe::klicke(d->findChild<QPushButton *>(u"kanal_2"_s));
    });
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"anfrageVersenden"_s));
    EXPECT_EQ(reihenfolge,
              (QStringList {u"OCI Punch-Out"_s, u"Manuell (PDF + E-Mail)"_s, u"UGL-Datei"_s}));
    auto *hinweis = seite->findChild<QDialog *>(u"kanalNichtVerfuegbar"_s);
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->windowTitle(), u"OCI Punch-Out"_s);
    EXPECT_EQ(hinweis->findChild<QLabel *>(u"kanalUrl"_s)->text(), u"—"_s);
    u.fotosVon(hinweis, u"anfrage-oci"_s);
    fenstereingabe::klicke(hinweis->findChild<QPushButton *>(u"kanalOk"_s));
    EXPECT_EQ(anfragen.anfrage(u"A6"_s)->status, AnfrageStatus::entwurf);
    EXPECT_TRUE(u.teilen.dateien.isEmpty());
}

} // namespace anfrageseitentest
