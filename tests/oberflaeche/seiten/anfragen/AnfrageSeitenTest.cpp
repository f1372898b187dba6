#include "oberflaeche/seiten/anfragen/AnfrageSeiten.h"

#include "AnfrageUmgebung.h"
#include "oberflaeche/seiten/belege/ArtikelSuche.h"
#include "oberflaeche/seiten/belege/PositionEditorCard.h"

#include <gtest/gtest.h>

namespace anfrageseitentest {

using namespace Qt::StringLiterals;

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
                    .contains(u"1 Position als Streuanfrage"_s));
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
    // an editable inquiry ends with a blank line to type into, which is no change
    EXPECT_EQ(seite->arbeitskopie()->positionen.size(), 3);
    EXPECT_FALSE(seite->istGeaendert());
    AnfrageKopfBogen *bogen = oeffneKopf(seite);
    ASSERT_TRUE(bogen);
    fenstereingabe::tippe(bogen->findChild<QWidget *>(u"kommission"_s), u"Halle 3"_s);
    fenstereingabe::klicke(bogen->findChild<QToolButton *>(u"anfrageKopfSchliessen"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !seite->istGeaendert(); }));
    EXPECT_EQ(anfragen.anfrage(nord.id)->kommission, u"Halle 3"_s);
    EXPECT_EQ(anfragen.anfrage(nord.id)->positionen.size(), 3);
    EXPECT_TRUE(
        seite->findChild<QLabel *>(u"anfrageSummen"_s)->text().contains(u"1 Preis offen"_s));
    u.fotos(u"anfrage-detail"_s);

    auto *mehr = seite->findChild<QPushButton *>(u"anfrageMehr"_s);
    ASSERT_TRUE(mehr);
    waehleImMenue(mehr, u"Als versendet markieren"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return anfragen.anfrage(nord.id)->status == AnfrageStatus::versendet; }));
    EXPECT_EQ(seite->arbeitskopie()->status, AnfrageStatus::versendet);
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"anfrageGeschaeftKnopf"_s)->isEnabled());
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"anfrageKundeKnopf"_s)->isEnabled());
    EXPECT_FALSE(menueEintraege(mehr).contains(u"Löschen"_s));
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
    fenstereingabe::tippe(erste->findChild<QLineEdit *>(u"positionEk"_s), u"12,50"_s);
    EXPECT_EQ(seite->arbeitskopie()->positionen[0].ekProEinheitInCent, 1250);
    QWidget *zweite = seite->findChild<QWidget *>(u"anfragePosition_"_s + p2.id);
    auto *typ = zweite->findChild<QComboBox *>(u"typ"_s);
    // in sight before the click, whatever height the theme and font left the first line
    rollen->ensureWidgetVisible(typ, 0, 200);
    QApplication::processEvents();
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
    EXPECT_EQ(text->text(), u"Zwischensumme 25,00 €"_s);
    u.fotosVon(seite, u"anfrage-positionen"_s);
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

// "Ungespeichert" beside the title says what a save would store: not the blank line to type
// into, shown once a line is typed and gone again once "Speichern" stored it, also when the
// stored inquiry comes back from the store and gets its blank line anew.
TEST(AnfrageSeiten, UngespeichertNurBisZumSpeichern)
{
    AnfrageUmgebung u;
    AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
    AnfrageModel a;
    a.id = u"A4"_s;
    a.lieferantId = u"L1"_s;
    a.lieferantenname = u"Elektro Nord"_s;
    a.positionen = {AnfragePosition::neu(u"Panel"_s)};
    a = cloudtest::warte(anfragen.anfrageAnlegen(a));
    u.router->gehe(u"/anfrage/A4"_s);
    auto *seite = dynamic_cast<AnfrageDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    u.zeige(seite, 1000, 900);
    auto *ungespeichert = seite->findChild<QLabel *>(u"anfrageUngespeichert"_s);
    auto *speichern = seite->findChild<QPushButton *>(u"anfrageSpeichern"_s);
    ASSERT_TRUE(ungespeichert && speichern);
    ASSERT_EQ(seite->arbeitskopie()->positionen.size(), 2);
    EXPECT_FALSE(ungespeichert->isVisible()) << "opened";
    EXPECT_FALSE(speichern->isEnabled());

    const QString leer = seite->arbeitskopie()->positionen.last().id;
    auto *zeile = seite->findChild<QWidget *>(u"anfragePosition_"_s + leer);
    ASSERT_TRUE(zeile);
    auto *karte = zeile->findChild<PositionEditorCard *>();
    ASSERT_TRUE(karte);
    fenstereingabe::tippe(karte->suchZeile()->suche(), u"Kabel"_s);
    EXPECT_TRUE(ungespeichert->isVisible()) << "typed";
    fensterdruck::druecke(speichern);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !seite->istGeaendert(); }));
    QApplication::processEvents();
    const auto gespeichert = anfragen.anfrage(u"A4"_s);
    ASSERT_TRUE(gespeichert);
    ASSERT_GE(gespeichert->positionen.size(), 2);
    EXPECT_EQ(gespeichert->positionen[1].bezeichnung, u"Kabel"_s);
    EXPECT_FALSE(ungespeichert->isVisible()) << "saved";
    EXPECT_FALSE(speichern->isEnabled());
    // a new blank line to type into follows the typed one
    EXPECT_TRUE(seite->arbeitskopie()->positionen.last().istLeerSkelett());
    EXPECT_EQ(seite->arbeitskopie()->positionen.size(), 3);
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

} // namespace anfrageseitentest
