// The project report reached as a planner reaches it: the project page's "Ausgabe", the PDF
// entry, the two report dialogs, pressed through the window system; the report is built in a
// worker and lands where the save dialog said.

#include "ProjektUmgebung.h"
#include "kern/Zahl.h"
#include "logik/kabel/KabelmengenQuelle.h"
#include "logik/projektseiten/Stueckliste.h"
#include "models/elemente/HakKonfiguration.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/kunden/BesprechungsNotiz.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/seiten/projekte/ProjektBerichtExport.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "plattform/BelegAblage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace projektberichtseitetest {

using namespace Qt::StringLiterals;

// A press and release through the widget's top-level window, as a mouse gives it.
void druecke(QWidget *knopf)
{
    ASSERT_TRUE(knopf);
    QWidget *fenster = knopf->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    QTest::mouseClick(
        fenster->windowHandle(), Qt::LeftButton, {}, knopf->mapTo(fenster, knopf->rect().center()));
    QApplication::processEvents();
}

// A check box or radio button takes a press on its mark and label only, not the empty width
// a layout stretched it to: pressed on its mark.
void kreuze(QAbstractButton *knopf)
{
    ASSERT_TRUE(knopf);
    QWidget *fenster = knopf->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      knopf->mapTo(fenster, QPoint(8, knopf->height() / 2)));
    QApplication::processEvents();
}

QString pdfText(const QString &datei)
{
    const QString programm = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (programm.isEmpty())
        return {};
    QProcess prozess;
    prozess.start(programm, {datei, u"-"_s});
    prozess.waitForFinished(60000);
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

TEST(ProjektBerichtSeite, AusgabeSpeichertDenPdfBericht)
{
    projektumgebung::ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Schule Süd"_s, u.kontext->uhr().jetzt());
    RettungswegModel weg;
    weg.id = u"w1"_s;
    weg.bezeichnung = u"Flur Nord"_s;
    weg.emMinimum = 0.99;
    weg.emMaximum = 12;
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.rettungswege = {weg};
    GebaeudeModel haus;
    haus.id = u"h"_s;
    haus.bezeichnung = u"Haus A"_s;
    haus.etagen = {eg};
    GrundstueckModel gs;
    gs.id = u"gs"_s;
    gs.gebaeude = {haus};
    p.grundstuecke = {gs};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    const QString pfad = u.tmp.filePath(u"bericht.pdf"_s);
    u.dateiWahl.speichernAntwort = pfad;

    druecke(seite->findChild<QAbstractButton *>(u"btn_ausgabe"_s));
    auto *sheet = seite->findChild<QDialog *>(u"ausgabeSheet"_s);
    ASSERT_TRUE(sheet);
    auto *eintrag = sheet->findChild<ListenZeile *>(u"ausgabe_pdf"_s);
    ASSERT_TRUE(eintrag);
    EXPECT_TRUE(eintrag->isEnabled());
    druecke(eintrag);
    auto *auswahl = seite->findChild<QDialog *>(u"pdfAuswahlDialog"_s);
    ASSERT_TRUE(auswahl);
    druecke(auswahl->findChild<QAbstractButton *>(u"btn_weiter"_s));
    auto *format = seite->findChild<QDialog *>(u"pdfFormatDialog"_s);
    ASSERT_TRUE(format);
    druecke(format->findChild<QAbstractButton *>(u"btn_exportieren"_s));

    EXPECT_EQ(u.dateiWahl.letzterTitel, u"PDF-Bericht speichern"_s);
    // offered in the private folder the printed quotes go to, and written for the user alone
    const QString privat = belegablage::ordner(u.tmp.filePath(u"dokumente"_s));
    EXPECT_EQ(u.dateiWahl.letzterVorschlag,
              privat + u'/' + projektbericht::dateiName(p.name, u.kontext->uhr().jetzt().date()));
    cloudtest::warteBis([&] { return leiste->text().startsWith(u"Gespeichert: "_s); });
    EXPECT_EQ(leiste->text(), u"Gespeichert: "_s + pfad);
    constexpr QFile::Permissions fremde = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(privat) & fremde, QFile::Permissions {});
    EXPECT_EQ(QFile::permissions(pfad) & fremde, QFile::Permissions {});
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.read(5) == "%PDF-");
    const QString text = pdfText(pfad);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext fehlt";
    EXPECT_TRUE(text.contains(u"Schule Süd"_s));
    EXPECT_TRUE(text.contains(u"Flur Nord"_s));
    EXPECT_TRUE(text.contains(u"nicht erfüllt (Emin)"_s));
}

// A planner starts the report of a large project, watches its steps, cancels once (nothing is
// written), then saves it whole.
TEST(ProjektBerichtSeite, AbbrechenSchreibtNichtsDannGanzerBericht)
{
    projektumgebung::ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Verwaltung Nord"_s, u.kontext->uhr().jetzt());
    GebaeudeModel haus;
    haus.id = u"h"_s;
    haus.bezeichnung = u"Haus A"_s;
    for (int e = 0; e < 6; ++e) {
        EtageModel etage;
        etage.id = u"e%1"_s.arg(e);
        etage.bezeichnung = u"Etage %1"_s.arg(e);
        for (int i = 0; i < 60; ++i) {
            RaumModel r;
            r.id = u"r%1_%2"_s.arg(e).arg(i);
            r.bezeichnung = u"Raum %1.%2"_s.arg(e).arg(i);
            r.flaeche = 14;
            r.emMittelwert = 510;
            r.ugr = 18;
            etage.raeume.append(r);
        }
        haus.etagen.append(etage);
    }
    GrundstueckModel gs;
    gs.id = u"gs"_s;
    gs.gebaeude = {haus};
    p.grundstuecke = {gs};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const QString pfad = u.tmp.filePath(u"bericht.pdf"_s);
    u.dateiWahl.speichernAntwort = pfad;
    const auto starte = [&] {
        druecke(seite->findChild<QAbstractButton *>(u"btn_ausgabe"_s));
        auto *sheet = seite->findChild<QDialog *>(u"ausgabeSheet"_s);
        ASSERT_TRUE(sheet);
        druecke(sheet->findChild<ListenZeile *>(u"ausgabe_pdf"_s));
        auto *auswahl = seite->findChild<QDialog *>(u"pdfAuswahlDialog"_s);
        ASSERT_TRUE(auswahl);
        druecke(auswahl->findChild<QAbstractButton *>(u"btn_weiter"_s));
        auto *format = seite->findChild<QDialog *>(u"pdfFormatDialog"_s);
        ASSERT_TRUE(format);
        druecke(format->findChild<QAbstractButton *>(u"btn_exportieren"_s));
    };

    starte();
    auto *karte = seite->findChild<QWidget *>(u"berichtFortschritt"_s);
    ASSERT_TRUE(karte);
    EXPECT_TRUE(karte->isVisible());
    druecke(karte->findChild<QAbstractButton *>(u"fortschrittAbbrechen"_s));
    cloudtest::warteBis([&] { return !seite->findChild<QWidget *>(u"berichtFortschritt"_s); });
    EXPECT_FALSE(QFile::exists(pfad));
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    EXPECT_EQ(leiste->text(), u"PDF-Bericht abgebrochen – nichts gespeichert."_s)
        << "the start's notice does not stand after the cancel";

    starte();
    QPointer<QWidget> zweite = seite->findChild<QWidget *>(u"berichtFortschritt"_s);
    ASSERT_TRUE(zweite);
    cloudtest::warteBis([&] { return leiste->text().startsWith(u"Gespeichert: "_s); });
    EXPECT_FALSE(zweite);
    const QString text = pdfText(pfad);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext fehlt";
    for (int e = 0; e < 6; ++e)
        EXPECT_TRUE(text.contains(u"Raum %1.59"_s.arg(e))) << e;
}

// The format dialog stands on its panel at the report dialog's width, nothing clipped; the
// emergency plan, the meeting notes and landscape pages ticked by mouse all reach the file.
TEST(ProjektBerichtSeite, FormatDialogUndGewaehlteTeileImBericht)
{
    projektumgebung::ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Praxis Ost"_s, u.kontext->uhr().jetzt());
    RaumModel r;
    r.id = u"r1"_s;
    r.bezeichnung = u"Empfang"_s;
    r.flaeche = 20;
    r.polygon = {QPointF(0, 0), QPointF(250, 0), QPointF(250, 200), QPointF(0, 200)};
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.raeume = {r};
    // the house connection kept on the board, none on the site
    UnterverteilungInstanz uv;
    uv.id = u"uv1"_s;
    uv.hakKonfiguration = HakKonfiguration {};
    eg.unterverteilungen = {uv};
    GebaeudeModel haus;
    haus.id = u"h"_s;
    haus.bezeichnung = u"Haus A"_s;
    haus.etagen = {eg};
    GrundstueckModel gs;
    gs.id = u"gs"_s;
    gs.gebaeude = {haus};
    p.grundstuecke = {gs};
    BesprechungsNotizenModel notiz = BesprechungsNotizenModel::neu(u.kontext->uhr().jetzt());
    notiz.titel = u"Baubesprechung"_s;
    notiz.istTextNotiz = true;
    notiz.textInhalt = u"Empfang heller planen."_s;
    p.besprechungsNotizen = json::Json::array();
    p.besprechungsNotizen.push_back(notiz.zuJson());
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const QString pfad = u.tmp.filePath(u"bericht.pdf"_s);
    u.dateiWahl.speichernAntwort = pfad;

    druecke(seite->findChild<QAbstractButton *>(u"btn_ausgabe"_s));
    auto *sheet = seite->findChild<QDialog *>(u"ausgabeSheet"_s);
    ASSERT_TRUE(sheet);
    druecke(sheet->findChild<ListenZeile *>(u"ausgabe_pdf"_s));
    auto *auswahl = seite->findChild<QDialog *>(u"pdfAuswahlDialog"_s);
    ASSERT_TRUE(auswahl);
    for (const QString &name : {u"pdf_hak"_s, u"pdf_kabellaufplan"_s}) {
        auto *box = auswahl->findChild<QAbstractButton *>(name);
        ASSERT_TRUE(box) << name.toStdString();
        EXPECT_TRUE(box->isEnabled()) << name.toStdString();
    }
    for (const QString &name : {u"pdf_plotNotleuchten"_s, u"pdf_besprechungsNotizen"_s}) {
        auto *box = auswahl->findChild<QAbstractButton *>(name);
        ASSERT_TRUE(box) << name.toStdString();
        ASSERT_TRUE(box->isEnabled()) << name.toStdString();
        if (!box->isChecked()) {
            box->ensurePolished();
            if (auto *rollen = auswahl->findChild<QScrollArea *>())
                rollen->ensureWidgetVisible(box);
            QApplication::processEvents();
            kreuze(box);
        }
        EXPECT_TRUE(box->isChecked()) << name.toStdString();
    }
    const QString fotos = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (!fotos.isEmpty())
        auswahl->grab().save(QDir(fotos).filePath(u"bericht-auswahl.png"_s));
    druecke(auswahl->findChild<QAbstractButton *>(u"btn_weiter"_s));
    auto *format = seite->findChild<QDialog *>(u"pdfFormatDialog"_s);
    ASSERT_TRUE(format);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(format));
    if (!fotos.isEmpty())
        format->grab().save(QDir(fotos).filePath(u"bericht-format.png"_s));
    auto *karte = format->findChild<QWidget *>(u"pdfFormatKarte"_s);
    ASSERT_TRUE(karte);
    EXPECT_GE(format->width(), 480);
    auto *quer = format->findChild<QAbstractButton *>(u"format_a4Quer"_s);
    auto *exportieren = format->findChild<QAbstractButton *>(u"btn_exportieren"_s);
    ASSERT_TRUE(quer && exportieren);
    // every part lies wholly inside the dialog at its full height
    for (QWidget *w : {karte, static_cast<QWidget *>(quer), static_cast<QWidget *>(exportieren)}) {
        const QRect in(w->mapTo(format, QPoint(0, 0)), w->size());
        EXPECT_TRUE(format->rect().contains(in)) << w->objectName().toStdString();
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
    }
    kreuze(quer);
    EXPECT_TRUE(quer->isChecked());
    druecke(exportieren);

    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    cloudtest::warteBis([&] { return leiste->text().startsWith(u"Gespeichert: "_s); });
    const QString text = pdfText(pfad);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext fehlt";
    EXPECT_TRUE(text.contains(u"Empfang heller planen."_s));
    EXPECT_TRUE(text.contains(u"Notleuchtenplan"_s));
    const QString info = QStandardPaths::findExecutable(u"pdfinfo"_s);
    if (info.isEmpty())
        return;
    QProcess prozess;
    prozess.start(info, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pfad});
    prozess.waitForFinished(30000);
    // A4 landscape
    EXPECT_TRUE(QString::fromUtf8(prozess.readAllStandardOutput())
                    .contains(QRegularExpression(u"(841.89|842) x 595"_s)));
}

// The report dialog opens with what was confirmed in it for the project the last time: the
// ticks, the plots' paper size and the orientation; another project starts from the first
// choice.
TEST(ProjektBerichtSeite, AuswahlBleibtZwischenOeffnungen)
{
    projektumgebung::ProjektUmgebung u;
    const auto projekt = [&](const QString &name) {
        ProjektModel p = neuesProjekt(name, u.kontext->uhr().jetzt());
        RaumModel r;
        r.id = u"r1"_s;
        r.bezeichnung = u"Empfang"_s;
        r.flaeche = 20;
        r.polygon = {QPointF(0, 0), QPointF(250, 0), QPointF(250, 200), QPointF(0, 200)};
        EtageModel eg;
        eg.id = u"eg"_s;
        eg.bezeichnung = u"EG"_s;
        eg.raeume = {r};
        GebaeudeModel haus;
        haus.id = u"h"_s;
        haus.bezeichnung = u"Haus A"_s;
        haus.etagen = {eg};
        GrundstueckModel gs;
        gs.id = u"gs"_s;
        gs.gebaeude = {haus};
        p.grundstuecke = {gs};
        cloudtest::warte(u.liste().projektHinzufuegen(p));
        return p;
    };
    const ProjektModel praxis = projekt(u"Praxis West"_s);
    const ProjektModel kita = projekt(u"Kita Nord"_s);
    u.dateiWahl.speichernAntwort = u.tmp.filePath(u"bericht.pdf"_s);
    ProjektDetailSeite *seite = nullptr;
    const auto oeffne = [&](const ProjektModel &p) -> QDialog * {
        u.zeigeSeite(u"/projekt/"_s + p.id);
        seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
        if (!seite)
            return nullptr;
        druecke(seite->findChild<QAbstractButton *>(u"btn_ausgabe"_s));
        auto *sheet = seite->findChild<QDialog *>(u"ausgabeSheet"_s);
        if (!sheet)
            return nullptr;
        druecke(sheet->findChild<ListenZeile *>(u"ausgabe_pdf"_s));
        return seite->findChild<QDialog *>(u"pdfAuswahlDialog"_s);
    };
    const auto box = [](QDialog *d, const QString &schluessel) {
        auto *b = d->findChild<QAbstractButton *>(u"pdf_"_s + schluessel);
        if (b) {
            if (auto *rollen = d->findChild<QScrollArea *>())
                rollen->ensureWidgetVisible(b);
            QApplication::processEvents();
        }
        return b;
    };

    QDialog *auswahl = oeffne(praxis);
    ASSERT_TRUE(auswahl);
    for (const QString &k : {u"plotSensor"_s, u"plotVerzeichnis"_s, u"energie"_s}) {
        QAbstractButton *b = box(auswahl, k);
        ASSERT_TRUE(b && b->isEnabled()) << k.toStdString();
        const bool vorher = b->isChecked();
        kreuze(b);
        EXPECT_NE(b->isChecked(), vorher) << k.toStdString();
    }
    auto *papier = auswahl->findChild<QComboBox *>(u"pdfPapierformat"_s);
    ASSERT_TRUE(papier);
    EXPECT_EQ(papier->currentText(), u"A3"_s);
    if (auto *rollen = auswahl->findChild<QScrollArea *>())
        rollen->ensureWidgetVisible(papier);
    druecke(papier);
    QWidget *liste = QApplication::activePopupWidget();
    ASSERT_TRUE(liste);
    QTest::keyClick(liste->windowHandle(), Qt::Key_Down);
    QTest::keyClick(liste->windowHandle(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(papier->currentText(), u"A4"_s);
    druecke(auswahl->findChild<QAbstractButton *>(u"btn_weiter"_s));
    auto *format = seite->findChild<QDialog *>(u"pdfFormatDialog"_s);
    ASSERT_TRUE(format);
    kreuze(format->findChild<QAbstractButton *>(u"format_a4Quer"_s));
    druecke(format->findChild<QAbstractButton *>(u"btn_exportieren"_s));
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    cloudtest::warteBis([&] { return leiste->text().startsWith(u"Gespeichert: "_s); });

    // the other project: the first choice
    auswahl = oeffne(kita);
    ASSERT_TRUE(auswahl);
    EXPECT_FALSE(box(auswahl, u"plotSensor"_s)->isChecked());
    EXPECT_TRUE(box(auswahl, u"plotVerzeichnis"_s)->isChecked());
    EXPECT_TRUE(box(auswahl, u"energie"_s)->isChecked());
    EXPECT_EQ(auswahl->findChild<QComboBox *>(u"pdfPapierformat"_s)->currentText(), u"A3"_s);
    auswahl->reject();
    QApplication::processEvents();

    // the same project again: as confirmed, the sections not touched still ticked
    auswahl = oeffne(praxis);
    ASSERT_TRUE(auswahl);
    EXPECT_TRUE(box(auswahl, u"plotSensor"_s)->isChecked());
    EXPECT_FALSE(box(auswahl, u"plotVerzeichnis"_s)->isChecked());
    EXPECT_FALSE(box(auswahl, u"energie"_s)->isChecked());
    EXPECT_TRUE(box(auswahl, u"raeume"_s)->isChecked());
    EXPECT_FALSE(box(auswahl, u"plotBeleuchtung"_s)->isChecked());
    EXPECT_EQ(auswahl->findChild<QComboBox *>(u"pdfPapierformat"_s)->currentText(), u"A4"_s);
    druecke(auswahl->findChild<QAbstractButton *>(u"btn_weiter"_s));
    format = seite->findChild<QDialog *>(u"pdfFormatDialog"_s);
    ASSERT_TRUE(format);
    EXPECT_TRUE(format->findChild<QAbstractButton *>(u"format_a4Quer"_s)->isChecked());
    format->reject();
    QApplication::processEvents();
}

// A project whose luminaires are placed but whose boards are not planned yet: the project page
// lists the luminaire circuits' cable, and the report's cable pages can be chosen and print the
// same metres.
TEST(ProjektBerichtSeite, KabelmengenWieAufDerProjektseite)
{
    projektumgebung::ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Praxis Süd"_s, u.kontext->uhr().jetzt());
    RaumModel r;
    r.id = u"r1"_s;
    r.bezeichnung = u"Empfang"_s;
    r.flaeche = 20;
    r.polygon = {QPointF(0, 0), QPointF(250, 0), QPointF(250, 200), QPointF(0, 200)};
    for (int i = 0; i < 4; ++i) {
        LeuchtenInstanz l;
        l.id = u"l%1"_s.arg(i);
        l.leuchtenId = u"panel"_s;
        l.position = QPointF(1 + i, 2);
        r.leuchten.append(l);
    }
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.raeume = {r};
    GebaeudeModel haus;
    haus.id = u"h"_s;
    haus.bezeichnung = u"Haus A"_s;
    haus.etagen = {eg};
    GrundstueckModel gs;
    gs.id = u"gs"_s;
    gs.gebaeude = {haus};
    p.grundstuecke = {gs};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    // what the project page's tile lists
    const projektseiten::Stueckliste liste =
        projektseiten::stueckliste(p, {}, kabel::KabelmengenQuelle {});
    ASSERT_FALSE(liste.kabel.isEmpty());
    u.zeigeSeite(u"/projekt/"_s + p.id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const QString pfad = u.tmp.filePath(u"bericht.pdf"_s);
    u.dateiWahl.speichernAntwort = pfad;
    druecke(seite->findChild<QAbstractButton *>(u"btn_ausgabe"_s));
    auto *sheet = seite->findChild<QDialog *>(u"ausgabeSheet"_s);
    ASSERT_TRUE(sheet);
    druecke(sheet->findChild<ListenZeile *>(u"ausgabe_pdf"_s));
    auto *auswahl = seite->findChild<QDialog *>(u"pdfAuswahlDialog"_s);
    ASSERT_TRUE(auswahl);
    auto *kabelwege = auswahl->findChild<QAbstractButton *>(u"pdf_kabelwege"_s);
    ASSERT_TRUE(kabelwege);
    ASSERT_TRUE(kabelwege->isEnabled());
    EXPECT_TRUE(kabelwege->isChecked());
    druecke(auswahl->findChild<QAbstractButton *>(u"btn_weiter"_s));
    auto *format = seite->findChild<QDialog *>(u"pdfFormatDialog"_s);
    ASSERT_TRUE(format);
    druecke(format->findChild<QAbstractButton *>(u"btn_exportieren"_s));
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    cloudtest::warteBis([&] { return leiste->text().startsWith(u"Gespeichert: "_s); });
    const QString text = pdfText(pfad);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext fehlt";
    const QString kabelseite = text.section(u"Kabelmengen je Etage"_s, -1);
    ASSERT_FALSE(kabelseite.isEmpty());
    for (const projektseiten::KabelZeile &k : liste.kabel) {
        const QString meter = zahl::anzeige(k.meter, 1) + u" m"_s;
        EXPECT_TRUE(kabelseite.contains(meter)) << meter.toStdString();
    }
}

// The name the save dialog proposes: the project's file-safe name and the day.
TEST(ProjektBerichtSeite, DateiNameVorschlag)
{
    EXPECT_EQ(projektbericht::dateiName(u"Büro 2/OG"_s, QDate(2025, 3, 7)),
              u"QV_Büro_2_OG_20250307.pdf"_s);
}

} // namespace projektberichtseitetest
