#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungSeiten.h"

#include "../../Bildschirmfotos.h"
#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "logik/erechnung/RechnungsXmlLeser.h"
#include "logik/erechnung/ZugferdPdf.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/lieferanten/LieferantModel.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Hinweise.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/rechnungen/EingangsDatevExport.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace eingangseitentest {

QString erHinweis(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

template <typename W> W *erFeld(SeitenUmgebung &u, const QString &name)
{
    QWidget *seite = u.stapel->currentWidget();
    return seite ? seite->findChild<W *>(name) : nullptr;
}

QWidget *offen(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// records what the list hands the accountant's writer
struct DatevAufnahme final : EingangsDatevExport
{
    QString exportiere(const QList<EingangsRechnungModel> &rechnungen,
                       const QDate &von,
                       const QDate &bis) override
    {
        anzahl = rechnungen.size();
        zeitraum = {von, bis};
        if (scheitert)
            throw Fehler(u"Datei nicht beschreibbar"_s);
        return u"/tmp/EXTF_Eingang.csv"_s;
    }
    qsizetype anzahl = -1;
    QPair<QDate, QDate> zeitraum;
    bool scheitert = false;
};

void erBereit(SeitenUmgebung &u)
{
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"er@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] {
        const RechteStore &r = u.kontext->firma().rechte();
        return !u.kontext->rechnungen().eingang().laedt()
            && r.darf(Modul::rechnungen, Recht::bearbeiten)
            && r.darf(Modul::lieferanten, Recht::anlegen);
    });
}

} // namespace eingangseitentest

// An invoice entered by hand: saving without a supplier is refused; the supplier picked from
// the master data brings its 2 % over 14 days, a net of 100 typed gives 119.00 gross and a
// discount of 2.38 € to the deadline 14 calendar days after the invoice's day; saved, the list
// shows it with its number and discount line, and the DATEV export hands the writer every
// invoice and the chosen period.
TEST(EingangsRechnungSeiten, ErfassenMitSkontoUndExport)
{
    using namespace eingangseitentest;
    SeitenUmgebung u;
    erBereit(u);
    LieferantModel nord;
    nord.id = u"L-NORD"_s;
    nord.name = u"Elektro Nord GmbH"_s;
    nord.skontoProzent = 2;
    nord.skontoFristTage = 14;
    nord.erstelltAm = u.kontext->uhr().jetzt();
    nord.geaendertAm = nord.erstelltAm;
    cloudtest::warte(u.kontext->lieferanten().liste().hinzufuegen(nord));
    DatevAufnahme datev;
    EingangsRechnungListeNotifier &l = u.kontext->rechnungen().eingang();
    eingangsrechnungseiten::registriereSeiten(*u.router,
                                              {l,
                                               u.kontext->uhr(),
                                               &u.kontext->firma().rechte(),
                                               &u.kontext->lieferanten().liste(),
                                               nullptr,
                                               {},
                                               &datev,
                                               nullptr});
    u.fenster.resize(1000, 1400);
    u.fenster.show();
    u.router->gehe(u"/eingangsrechnungen"_s);
    QApplication::processEvents();
    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangNeu"_s));
    cloudtest::warteBis([&] {
        return u.stapel->currentWidget()->objectName() == u"eingangsRechnungEditorSeite"_s;
    });

    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangSpeichern"_s));
    EXPECT_EQ(erHinweis(u), u"Bitte einen Lieferanten auswählen."_s);
    EXPECT_TRUE(l.rechnungen().isEmpty());

    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangLieferant"_s));
    QWidget *picker = nullptr;
    cloudtest::warteBis([&] { return (picker = offen(u"lieferantenPicker"_s)) != nullptr; });
    fensterdruck::drueckeZeile(picker->findChild<QAbstractItemView *>(u"lieferantenPickerListe"_s),
                               0);
    cloudtest::warteBis([&] { return !offen(u"lieferantenPicker"_s); });
    EXPECT_EQ(erFeld<QLineEdit>(u, u"eingangSkontoProzent"_s)->text(), u"2,00"_s);

    fensterdruck::tippe(erFeld<QLineEdit>(u, u"eingangReNr"_s), u"RE-2026-12345"_s);
    fensterdruck::tippe(erFeld<QLineEdit>(u, u"eingangNetto"_s), u"100"_s);
    EXPECT_EQ(erFeld<QLineEdit>(u, u"eingangBrutto"_s)->text(), u"119,00"_s);
    EXPECT_TRUE(
        erFeld<QLabel>(u, u"eingangSkontoHinweis"_s)->text().endsWith(u" — 2,38 € sparen."_s));
    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangSpeichern"_s));
    cloudtest::warteBis([&] { return l.rechnungen().size() == 1; });
    const EingangsRechnungModel r = l.rechnungen().first();
    EXPECT_EQ(r.nummer, u"ER-2026-0000001"_s);
    EXPECT_EQ(r.lieferantId, u"L-NORD"_s);
    EXPECT_EQ(r.lieferantenRechnungsnummer, u"RE-2026-12345"_s);
    EXPECT_EQ(r.nettoSummeInCent, 10000);
    EXPECT_EQ(r.mwstInCent, 1900);
    EXPECT_EQ(r.bruttoSummeInCent, 11900);
    EXPECT_EQ(r.skontoBetragInCent, 238);
    ASSERT_TRUE(r.skontoFristAm);
    EXPECT_EQ(*r.skontoFristAm, r.rechnungsdatum.date().addDays(14).startOfDay());
    cloudtest::warteBis([&] {
        return u.stapel->currentWidget()->objectName() == u"eingangsRechnungenListeSeite"_s;
    });
    auto *untertitel = erFeld<QLabel>(u, u"eingangUntertitel"_s);
    EXPECT_EQ(untertitel->text(), u"1 Rechnung · 0 überfällig · 1 im Skonto-Fenster"_s);

    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangDatevExport"_s));
    QWidget *zeitraum = nullptr;
    cloudtest::warteBis([&] { return (zeitraum = offen(u"eingangDatevZeitraum"_s)) != nullptr; });
    fensterdruck::druecke(zeitraum->findChild<QPushButton *>(u"zeitraumExportieren"_s));
    cloudtest::warteBis([&] { return datev.anzahl == 1; });
    const QDate heute = u.kontext->uhr().jetzt().date();
    EXPECT_EQ(datev.zeitraum.first, QDate(heute.year(), (heute.month() - 1) / 3 * 3 + 1, 1));
    EXPECT_EQ(datev.zeitraum.second, heute);
    EXPECT_TRUE(erHinweis(u).startsWith(u"DATEV-Export gespeichert"_s));

    if (bildschirmfotos::gewuenscht()) {
        for (const bool dunkel : {false, true})
            for (const int breite : {1000, 1400})
                for (const QString &ort :
                     {u"/eingangsrechnung/"_s + r.id, u"/eingangsrechnungen"_s}) {
                    AppDesign::anwenden(*qApp,
                                        dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
                    u.fenster.resize(breite, 900);
                    u.router->gehe(ort);
                    for (int i = 0; i < 3; ++i)
                        QApplication::processEvents();
                    u.foto((ort == u"/eingangsrechnungen"_s ? u"eingangsliste-"_s
                                                            : u"eingangsrechnung-"_s)
                           + (dunkel ? u"dunkel-"_s : u"hell-"_s) + QString::number(breite));
                }
        AppDesign::anwenden(*qApp, AppDesign::hellTheme());
    }
}

// An XRechnung from the official test suite chosen through the file button: the seller is not
// in the master data, so name and VAT id come from the file, the notice is orange and names the
// VAT id, and saving waits for a supplier. A file that is not an invoice is refused in red and
// changes nothing but the path.
TEST(EingangsRechnungSeiten, XRechnungEinlesen)
{
    using namespace eingangseitentest;
    SeitenUmgebung u;
    erBereit(u);
    EingangsRechnungListeNotifier &l = u.kontext->rechnungen().eingang();
    QString gewaehlt = testDatei(u"erechnung/testsuite/01.01a-INVOICE_uncefact.xml"_s);
    eingangsrechnungseiten::registriereSeiten(*u.router,
                                              {l,
                                               u.kontext->uhr(),
                                               &u.kontext->firma().rechte(),
                                               &u.kontext->lieferanten().liste(),
                                               nullptr,
                                               [&gewaehlt](QWidget *, const QString &titel) {
                                                   EXPECT_EQ(titel,
                                                             u"Eingangsrechnung-PDF/XML wählen"_s);
                                                   return gewaehlt;
                                               },
                                               nullptr,
                                               nullptr});
    u.fenster.resize(1000, 1400);
    u.fenster.show();
    u.router->gehe(u"/eingangsrechnung/neu"_s);
    QApplication::processEvents();
    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangDatei"_s));
    EXPECT_EQ(erHinweis(u),
              u"XRechnung (CII) übernommen — USt-Id DE 123456789 nicht im Lieferanten-Stamm"_s);
    EXPECT_EQ(erFeld<QLineEdit>(u, u"eingangBrutto"_s)->text(), u"336,90"_s);
    EXPECT_EQ(erFeld<QLineEdit>(u, u"eingangReNr"_s)->text(), u"123456XX"_s);
    EXPECT_EQ(erFeld<QLineEdit>(u, u"eingangPdfPfad"_s)->text(), gewaehlt);
    EXPECT_TRUE(
        erFeld<QPushButton>(u, u"eingangLieferant"_s)->text().contains(u"USt-Id DE 123456789"_s));
    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangSpeichern"_s));
    EXPECT_EQ(erHinweis(u), u"Bitte einen Lieferanten auswählen."_s);
    EXPECT_TRUE(l.rechnungen().isEmpty());

    // a file that is neither XML nor PDF is only kept as the archive path
    gewaehlt = testDatei(u"erechnung/README.md"_s);
    const QString vorher = erFeld<QLineEdit>(u, u"eingangBrutto"_s)->text();
    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangDatei"_s));
    EXPECT_EQ(erFeld<QLineEdit>(u, u"eingangBrutto"_s)->text(), vorher);
    // an XML file that is not an invoice: only its suffix says "XML"
    QFile kopie(u.tmp.filePath(u"keine.xml"_s));
    ASSERT_TRUE(kopie.open(QIODevice::WriteOnly));
    kopie.write("<html><body>Angebot</body></html>");
    kopie.close();
    gewaehlt = kopie.fileName();
    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangDatei"_s));
    EXPECT_TRUE(erHinweis(u).startsWith(u"Keine gültige XRechnung: "_s))
        << erHinweis(u).toStdString();
    EXPECT_EQ(erFeld<QLineEdit>(u, u"eingangBrutto"_s)->text(), vorher);
}

// A supplier's ZUGFeRD PDF (made by our own Factur-X writer) chosen through the file button:
// the embedded invoice is read, its seller found by VAT id, and the invoice saved reads back
// with the file's amounts and the PDF as its archive copy. A PDF without an embedded invoice
// only becomes the archive path, without a notice.
TEST(EingangsRechnungSeiten, ZugferdPdfEinlesen)
{
    using namespace eingangseitentest;
    SeitenUmgebung u;
    erBereit(u);
    const QString pdf = testDatei(u"erechnung/zugferd-lieferant.pdf"_s);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto xml = erechnung::extrahiere(f.readAll());
    ASSERT_TRUE(xml);
    LieferantModel haendler;
    haendler.id = u"L-LICHT"_s;
    haendler.name = u"Licht Großhandel"_s;
    // blanks and case differ from the file's id: the match ignores both
    haendler.umsatzsteuerId = erechnung::ausXml(*xml).lieferantUstId.toLower().insert(2, u' ');
    haendler.erstelltAm = u.kontext->uhr().jetzt();
    haendler.geaendertAm = haendler.erstelltAm;
    cloudtest::warte(u.kontext->lieferanten().liste().hinzufuegen(haendler));
    EingangsRechnungListeNotifier &l = u.kontext->rechnungen().eingang();
    QString gewaehlt = pdf;
    eingangsrechnungseiten::registriereSeiten(
        *u.router,
        {l,
         u.kontext->uhr(),
         &u.kontext->firma().rechte(),
         &u.kontext->lieferanten().liste(),
         nullptr,
         [&gewaehlt](QWidget *, const QString &) { return gewaehlt; },
         nullptr,
         nullptr});
    u.fenster.resize(1000, 1400);
    u.fenster.show();
    u.router->gehe(u"/eingangsrechnung/neu"_s);
    QApplication::processEvents();

    // an ordinary PDF first: nothing read, nothing said
    QFile schlicht(u.tmp.filePath(u"lieferschein.pdf"_s));
    ASSERT_TRUE(schlicht.open(QIODevice::WriteOnly));
    schlicht.write("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n");
    schlicht.close();
    gewaehlt = schlicht.fileName();
    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangDatei"_s));
    EXPECT_EQ(erHinweis(u), QString());
    EXPECT_EQ(erFeld<QLineEdit>(u, u"eingangPdfPfad"_s)->text(), gewaehlt);
    EXPECT_EQ(erFeld<QLineEdit>(u, u"eingangBrutto"_s)->text(), QString());

    gewaehlt = pdf;
    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangDatei"_s));
    EXPECT_EQ(erHinweis(u), u"ZUGFeRD-PDF (CII) übernommen"_s);
    EXPECT_EQ(erFeld<QLineEdit>(u, u"eingangBrutto"_s)->text(), u"854,42"_s);
    EXPECT_EQ(erFeld<QLineEdit>(u, u"eingangReNr"_s)->text(), u"RE-2026-0000042"_s);
    EXPECT_TRUE(erFeld<QPushButton>(u, u"eingangLieferant"_s)->text().contains(haendler.name));
    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangSpeichern"_s));
    cloudtest::warteBis([&] { return l.rechnungen().size() == 1; });
    const EingangsRechnungModel r = l.rechnungen().front();
    EXPECT_EQ(r.lieferantId, haendler.id);
    EXPECT_EQ(r.lieferantenRechnungsnummer, u"RE-2026-0000042"_s);
    EXPECT_EQ(r.bruttoSummeInCent, 85442);
    EXPECT_EQ(r.nettoSummeInCent, 71800);
    EXPECT_EQ(r.pdfPfad, pdf);
    EXPECT_TRUE(r.xmlPfad.isEmpty());
}

// A stored invoice is linked to a project through its tile: the picker's project shows with
// its customer on the tile and is saved with the invoice.
TEST(EingangsRechnungSeiten, ProjektVerknuepfen)
{
    using namespace eingangseitentest;
    SeitenUmgebung u;
    erBereit(u);
    ProjektModel projekt;
    projekt.id = u"P-KITA"_s;
    projekt.name = u"Kita Sonnenhof"_s;
    projekt.kundenname = u"Stadt Ulm"_s;
    cloudtest::warte(u.kontext->projekte().liste().projektHinzufuegen(projekt));
    EingangsRechnungListeNotifier &l = u.kontext->rechnungen().eingang();
    EingangsRechnungModel r = EingangsRechnungModel::entwurf(u"L-NORD"_s, u.kontext->uhr().jetzt());
    r.lieferantenname = u"Elektro Nord GmbH"_s;
    const EingangsRechnungModel gespeichert = cloudtest::warte(l.rechnungAnlegen(r));
    EingangsRechnungSeitenDienste d {l, u.kontext->uhr(), &u.kontext->firma().rechte()};
    d.projekte = &u.kontext->projekte().liste();
    eingangsrechnungseiten::registriereSeiten(*u.router, d);
    u.fenster.resize(1000, 1400);
    u.fenster.show();
    u.router->gehe(u"/eingangsrechnung/"_s + gespeichert.id);
    QApplication::processEvents();
    auto *kachel = erFeld<QPushButton>(u, u"eingangProjekt"_s);
    ASSERT_TRUE(kachel);
    EXPECT_EQ(kachel->text(), u"Projekt (optional)\n— kein Projekt verknüpft —"_s);
    fensterdruck::druecke(kachel);
    QWidget *picker = nullptr;
    cloudtest::warteBis([&] { return (picker = offen(u"projektPicker"_s)) != nullptr; });
    fensterdruck::drueckeZeile(picker->findChild<QAbstractItemView *>(u"pickerListe"_s), 0);
    EXPECT_EQ(kachel->text(), u"Projekt (optional)\nKita Sonnenhof\nStadt Ulm"_s);
    fensterdruck::druecke(erFeld<QPushButton>(u, u"eingangSpeichern"_s));
    cloudtest::warteBis([&] { return l.finde(gespeichert.id)->projektId == projekt.id; });
}
