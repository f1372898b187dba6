#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/seiten/bestellungen/BestellDialoge.h"
#include "oberflaeche/seiten/bestellungen/BestellKarten.h"
#include "oberflaeche/seiten/bestellungen/BestellungSeiten.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lager/LagerBereich.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace bestellungeingangtest {

DialogRahmen *beiDialog(const QString &name)
{
    DialogRahmen *d = nullptr;
    cloudtest::warteBis([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                d = dynamic_cast<DialogRahmen *>(w);
        return d != nullptr;
    });
    return d;
}

QStringList beiTexte(const QWidget *w)
{
    QStringList t;
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (l->isVisibleTo(w->window()))
            t << l->text();
    return t;
}

QString beiHinweis(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

// A dialog in both themes, when pictures are asked for.
void beiFoto(QWidget *dialog, const QString &name)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    for (const bool dunkel : {false, true}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        dialog->grab().save(
            QDir(ordner).filePath(name + (dunkel ? u"-dunkel"_s : u"-hell"_s) + u".png"_s));
    }
    testthema::anwenden();
}

struct BeiSeite
{
    SeitenUmgebung u;
    FakeDateiWahl wahl;
    BestellungModel b;

    BeiSeite()
    {
        cloudtest::warte(u.kontext->anmeldung().registrieren(u"we@licht.de"_s, u"geheim123"_s));
        cloudtest::warteBis([&] {
            const RechteStore &r = u.kontext->firma().rechte();
            return !u.kontext->lager().bestellungen().laedt()
                && r.darf(Modul::bestellungen, Recht::bearbeiten)
                && r.darf(Modul::lager, Recht::bearbeiten);
        });
        BestellungListeNotifier &l = u.kontext->lager().bestellungen();
        BestellungModel e =
            BestellungModel::entwurf(u"L1"_s, u"Elektro Nord"_s, u.kontext->uhr().jetzt());
        BestellPositionModel panel = BestellPositionModel::neu(u"Panel LED"_s, 10, 4990);
        panel.appArtikelId = u"QV-PANEL"_s;
        BestellPositionModel kabel = BestellPositionModel::neu(u"NYM-J"_s, 1.5, 89, u"m"_s);
        e.positionen = {panel, kabel};
        b = cloudtest::warte(l.bestellungAnlegen(e));
        cloudtest::warte(l.alsBestelltMarkieren(b.id));
        BestellungSeitenDienste d {l, u.kontext->uhr(), &u.kontext->firma().rechte(), {}, {}};
        d.dateiWahl = &wahl;
        d.urlOeffner = &u.oeffner;
        bestellungseiten::registriereSeiten(*u.router, d);
        u.fenster.resize(1000, 1300);
        u.fenster.show();
        u.router->gehe(u"/bestellung/"_s + b.id);
        QApplication::processEvents();
    }
    QPushButton *knopf(const QString &name) const
    {
        return u.stapel->currentWidget()->findChild<QPushButton *>(name);
    }
    BestellungModel jetzt() const { return *u.kontext->lager().bestellungen().finde(b.id); }
};

} // namespace bestellungeingangtest

// The confirmation dialog as it opens for an order without one: empty number, today, no
// delivery date, no file; a blank number is refused; a file chosen and a date picked are
// stored, the card then shows number, day and the file, which opens by the desktop. Opened
// again, removing the delivery date keeps the order's, removing the file refers to none.
TEST(BestellungEingang, AuftragsbestaetigungMitDatei)
{
    using namespace bestellungeingangtest;
    BeiSeite s;
    QWidget *seite = s.u.stapel->currentWidget();
    cloudtest::warteBis(
        [&] { return beiTexte(seite).contains(u"Noch keine AB vom Lieferant erfasst."_s); });
    ASSERT_TRUE(s.knopf(u"bestellungAbKnopf"_s));
    EXPECT_EQ(s.knopf(u"bestellungAbKnopf"_s)->text(), u"AB eintragen"_s);

    fensterdruck::druecke(s.knopf(u"bestellungAbKnopf"_s));
    DialogRahmen *ab = beiDialog(u"abDialog"_s);
    ASSERT_TRUE(ab);
    EXPECT_TRUE(ab->findChild<QLineEdit *>(u"abNummer"_s)->text().isEmpty());
    EXPECT_EQ(ab->findChild<QLineEdit *>(u"abNummer"_s)->placeholderText(),
              u"z.B. AB-2026-12345"_s);
    EXPECT_EQ(ab->findChild<QDateEdit *>(u"abDatum"_s)->date(), s.u.kontext->uhr().jetzt().date());
    auto *termin = ab->findChild<QDateEdit *>(u"liefertermin"_s);
    ASSERT_TRUE(termin);
    EXPECT_EQ(termin->text(), u"— nicht angegeben —"_s);
    EXPECT_TRUE(beiTexte(ab).contains(u"— kein Anhang —"_s));
    fensterdruck::tippe(ab->findChild<QLineEdit *>(u"abNummer"_s), u"   "_s);
    fensterdruck::druecke(ab->primaerKnopf());
    QApplication::processEvents();
    EXPECT_TRUE(ab->isVisible());
    EXPECT_EQ(ab->findChild<QLabel *>(u"dialogFehler"_s)->text(), u"AB-Nummer eintragen."_s);

    s.wahl.oeffnenAntwort = u"/tmp/belege/AB 118.pdf"_s;
    fensterdruck::druecke(ab->findChild<QPushButton *>(u"abAnhangWaehlen"_s));
    EXPECT_TRUE(beiTexte(ab).contains(u"AB 118.pdf"_s));
    EXPECT_EQ(ab->findChild<QPushButton *>(u"abAnhangWaehlen"_s)->text(), u"Ändern"_s);
    fensterdruck::ersetze(ab->findChild<QLineEdit *>(u"abNummer"_s), u"  AB-118 "_s);
    fensterdruck::druecke(termin);
    EXPECT_EQ(termin->text(), s.u.kontext->uhr().jetzt().toString(u"dd.MM.yyyy"_s))
        << "entered, the empty field offers today";
    // five days on in the day section, as a user steps a date
    QTest::keyClick(termin->window()->windowHandle(), Qt::Key_Home);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(termin->window()->windowHandle(), Qt::Key_Up);
    const QDate termintag = s.u.kontext->uhr().jetzt().date().addDays(5);
    EXPECT_EQ(termin->date(), termintag);
    fensterdruck::druecke(ab->primaerKnopf());
    cloudtest::warteBis([&] { return s.jetzt().status == BestellungStatus::bestaetigt; });
    EXPECT_EQ(s.jetzt().abNummerLieferant, u"AB-118"_s);
    EXPECT_EQ(s.jetzt().abPdfPfad, u"/tmp/belege/AB 118.pdf"_s);
    EXPECT_EQ(s.jetzt().liefertermin->date(), termintag);
    // untouched, the day is the moment the dialog opened
    EXPECT_EQ(s.jetzt().abDatum, s.u.kontext->uhr().jetzt());

    cloudtest::warteBis([&] { return s.knopf(u"bestellungAbKnopf"_s)->text() == u"Bearbeiten"_s; });
    const QStringList karte = beiTexte(seite);
    EXPECT_TRUE(karte.contains(u"AB-Nr."_s) && karte.contains(u"AB-118"_s))
        << karte.join(u'|').toStdString();
    auto *datei = seite->findChild<QPushButton *>(u"bestellungAbDatei"_s);
    ASSERT_TRUE(datei);
    EXPECT_EQ(datei->text(), u"AB 118.pdf"_s);
    // the file is gone: said so, nothing opened
    fensterdruck::druecke(datei);
    EXPECT_EQ(beiHinweis(s.u), u"Datei nicht mehr vorhanden:\n/tmp/belege/AB 118.pdf"_s);
    EXPECT_TRUE(s.u.oeffner.geoeffnet.isEmpty());

    fensterdruck::druecke(s.knopf(u"bestellungAbKnopf"_s));
    ab = beiDialog(u"abDialog"_s);
    ASSERT_TRUE(ab);
    beiFoto(ab, u"ab-dialog"_s);
    fensterdruck::druecke(ab->findChild<QPushButton *>(u"abTerminWeg"_s));
    EXPECT_EQ(ab->findChild<QDateEdit *>(u"liefertermin"_s)->text(), u"— nicht angegeben —"_s);
    fensterdruck::druecke(ab->findChild<QWidget *>(u"abAnhangWeg"_s));
    EXPECT_TRUE(beiTexte(ab).contains(u"— kein Anhang —"_s));
    fensterdruck::druecke(ab->primaerKnopf());
    cloudtest::warteBis([&] { return s.jetzt().abPdfPfad.isEmpty(); });
    EXPECT_EQ(s.jetzt().liefertermin->date(), termintag);
}

// The receipt sheet lists each open line with what was ordered, what came and what is open,
// marks a line without own article, takes a delivery note's file at a Windows path and the
// number trimmed; the card then counts the receipt and its pieces, and its row opens what came
// in, with the delivery note's file that the desktop opens.
TEST(BestellungEingang, WareneingangKarteUndLieferung)
{
    using namespace bestellungeingangtest;
    BeiSeite s;
    QWidget *seite = s.u.stapel->currentWidget();
    // a card filled while the page is shown shows its new texts on a later pass of the event
    // loop (a layout shows added children queued); under load that is after the route's pass
    cloudtest::warteBis([&] {
        return beiTexte(seite).contains(u"Wareneingänge — noch keine Lieferung erfasst."_s);
    });

    fensterdruck::druecke(s.knopf(u"bestellungWareneingang"_s));
    DialogRahmen *we = beiDialog(u"wareneingangDialog"_s);
    ASSERT_TRUE(we);
    EXPECT_EQ(we->windowTitle(), u"Wareneingang "_s + s.b.nummer);
    const QStringList texte = beiTexte(we);
    EXPECT_TRUE(texte.contains(u"Bestellt: 10 Stk · Bisher: 0 Stk · Offen: 10 Stk"_s))
        << texte.join(u'|').toStdString();
    EXPECT_TRUE(texte.contains(u"Bestellt: 1,5 m · Bisher: 0 m · Offen: 1,5 m · ⚠ kein Artikel"_s))
        << texte.join(u'|').toStdString();
    EXPECT_TRUE(texte.contains(u"Kein Lieferschein-PDF angehängt"_s));
    EXPECT_EQ(we->findChild<QLineEdit *>(u"menge_"_s + s.b.positionen[1].id)->text(), u"1,5"_s);
    EXPECT_EQ(we->primaerKnopf()->text(), u"Wareneingang buchen"_s);

    // a file chosen and removed again, then another one kept
    s.wahl.oeffnenAntwort = u"C:\\Belege\\LS 4711.pdf"_s;
    fensterdruck::druecke(we->findChild<QPushButton *>(u"lieferscheinAnhangWaehlen"_s));
    EXPECT_TRUE(beiTexte(we).contains(u"LS 4711.pdf"_s));
    fensterdruck::druecke(we->findChild<QWidget *>(u"lieferscheinAnhangWeg"_s));
    EXPECT_TRUE(beiTexte(we).contains(u"Kein Lieferschein-PDF angehängt"_s));
    const QString datei = s.u.tmp.filePath(u"LS 4711.pdf"_s);
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    s.wahl.oeffnenAntwort = datei;
    fensterdruck::druecke(we->findChild<QPushButton *>(u"lieferscheinAnhangWaehlen"_s));
    fensterdruck::ersetze(we->findChild<QLineEdit *>(u"menge_"_s + s.b.positionen[0].id), u"4"_s);
    fensterdruck::ersetze(we->findChild<QLineEdit *>(u"menge_"_s + s.b.positionen[1].id), u"1.5"_s);
    fensterdruck::tippe(we->findChild<QLineEdit *>(u"lieferschein"_s), u"  4711 "_s);
    beiFoto(we, u"wareneingang-dialog"_s);
    fensterdruck::druecke(we->primaerKnopf());
    cloudtest::warteBis([&] { return s.jetzt().lieferungen.size() == 1; });
    const BestellLieferungModel l = s.jetzt().lieferungen.first();
    EXPECT_EQ(l.lieferscheinNummer, u"4711"_s);
    EXPECT_EQ(l.lieferscheinPdfPfad, datei);
    EXPECT_EQ(l.lieferdatum, s.u.kontext->uhr().jetzt()) << "the moment the sheet opened";

    cloudtest::warteBis([&] {
        return seite->findChild<QLabel *>(u"bestellungEingaengeTitel"_s)->text()
            == u"Wareneingänge (1)"_s;
    });
    auto *zeile = seite->findChild<ListenZeile *>(u"bestellungEingang_"_s + l.id);
    ASSERT_TRUE(zeile);
    const QStringList reihe = beiTexte(zeile);
    EXPECT_TRUE(
        reihe.contains(u"LS 4711 · "_s + s.u.kontext->uhr().jetzt().toString(u"dd.MM.yyyy"_s)))
        << reihe.join(u'|').toStdString();
    EXPECT_TRUE(reihe.contains(u"2 Positionen · 5,5 Stück gesamt · Lieferschein-PDF"_s))
        << reihe.join(u'|').toStdString();

    fensterdruck::druecke(zeile);
    DialogRahmen *d = beiDialog(u"lieferungDialog"_s);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), u"Lieferschein 4711"_s);
    const QStringList inhalt = beiTexte(d);
    for (const QString &t : {u"LS-Nr."_s,
                             u"Eingegangene Positionen:"_s,
                             u"Pos. 10 · Panel LED"_s,
                             u"4 Stk"_s,
                             u"Pos. 20 · NYM-J"_s,
                             u"1,5 m"_s}) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_TRUE(inhalt.contains(t)) << inhalt.join(u'|').toStdString();
    }
    beiFoto(d, u"lieferung-dialog"_s);
    auto *lsDatei = d->findChild<QPushButton *>(u"lieferungDatei"_s);
    ASSERT_TRUE(lsDatei);
    EXPECT_EQ(lsDatei->text(), u"LS 4711.pdf"_s);
    fensterdruck::druecke(lsDatei);
    ASSERT_EQ(s.u.oeffner.geoeffnet.size(), 1);
    EXPECT_EQ(s.u.oeffner.geoeffnet[0], QUrl::fromLocalFile(datei));
    EXPECT_EQ(d->primaerKnopf()->text(), u"Schließen"_s);
    // the dialog deletes itself once closed
    const QPointer<DialogRahmen> zu(d);
    fensterdruck::druecke(d->primaerKnopf());
    cloudtest::warteBis([&] { return !zu || !zu->isVisible(); });
}

// The texts the cards are built from, for receipts the pages do not make themselves: one
// without number, one line of a deleted order line, and file names from both path styles.
TEST(BestellungEingang, KartenTexte)
{
    BestellLieferungModel l;
    l.lieferdatum = QDateTime(QDate(2026, 3, 6), QTime(10, 0));
    BestellLieferungPosition erste;
    erste.id = u"a"_s;
    erste.bestellPositionId = u"p1"_s;
    erste.menge = 5;
    l.positionen = {erste};
    EXPECT_EQ(bestellkarten::eingangsTitel(l), u"Wareneingang 06.03.2026"_s);
    EXPECT_EQ(bestellkarten::eingangsUmfang(l), u"1 Position · 5 Stück gesamt"_s);
    l.lieferscheinNummer = u"LS-9"_s;
    BestellLieferungPosition zweite = erste;
    zweite.id = u"b"_s;
    zweite.bestellPositionId = u"p2"_s;
    zweite.menge = 1.5;
    l.positionen << zweite;
    EXPECT_EQ(bestellkarten::eingangsTitel(l), u"LS LS-9 · 06.03.2026"_s);
    EXPECT_EQ(bestellkarten::eingangsUmfang(l), u"2 Positionen · 6,5 Stück gesamt"_s);

    for (const auto &[pfad, name] : {std::pair {u"C:\\Belege\\LS 4711.pdf"_s, u"LS 4711.pdf"_s},
                                     {u"/home/a/ab/"_s, u"ab"_s},
                                     {u"///"_s, u"///"_s},
                                     {QString(), QString()}}) {
        SCOPED_TRACE(pfad.toStdString());
        EXPECT_EQ(bestelldialog::dateiname(pfad), name);
    }

    BestellungModel b = BestellungModel::entwurf(u"L"_s, u"N"_s, l.lieferdatum);
    EXPECT_FALSE(bestellkarten::hatAb(b));
    b.abDatum = l.lieferdatum;
    EXPECT_TRUE(bestellkarten::hatAb(b)) << "a day alone is a recorded confirmation";
    b.positionen = {BestellPositionModel::neu(u"Panel"_s, 2, 100)};
    b.positionen[0].id = u"p1"_s;
    LieferungsDialog d(b, l, {}, nullptr);
    QStringList texte;
    for (const QLabel *t : d.findChildren<QLabel *>())
        texte << t->text();
    EXPECT_TRUE(texte.contains(u"— gelöschte Position —"_s)) << texte.join(u'|').toStdString();
    EXPECT_TRUE(texte.contains(u"1,5 Stk"_s));
    EXPECT_FALSE(d.findChild<QPushButton *>(u"lieferungDatei"_s));
}
