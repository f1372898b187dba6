#include "KundeDetailUmgebung.h"
#include "models/kunden/BesprechungsNotiz.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/kunden/KundeAktivitaeten.h"
#include "oberflaeche/seiten/kunden/KundeBesprechungen.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void schreibePdf(const QString &pfad, const QStringList &zeilen)
{
    QPdfWriter schreiber(pfad);
    QPainter maler(&schreiber);
    maler.setFont(QFont(u"DejaVu Sans"_s, 12));
    int y = 400;
    for (const QString &z : zeilen) {
        maler.drawText(400, y, z);
        y += 400;
    }
}

} // namespace

// PDFs attached to an activity are read at once. One with an amount shows "PDF ausgelesen"
// with a row per recognised field in the fixed order, fills the empty description with its
// subject and puts amount and date on the attachment; one that gives away only a company is
// stored with that (no value) and shows no dialog; a file named ".PDF" is not read at all.
TEST(KundeAktivitaetPdf, ErgebnisDialogUndAnhang)
{
    kundedetailtest::Umgebung e;
    const QString angebot = e.u.tmp.filePath(u"angebot.pdf"_s);
    schreibePdf(angebot,
                {u"Elektro Nord GmbH"_s,
                 u"Kundennr. K-4711"_s,
                 u"Ansprechpartner: Jan Kurz"_s,
                 u"Betreff: Beleuchtung Halle 3"_s,
                 u"Datum: 05.03.2026"_s,
                 u"Gesamtbetrag: 1.250,00 €"_s});
    const QString firma = e.u.tmp.filePath(u"firma.pdf"_s);
    schreibePdf(firma, {u"Licht und Kabel KG"_s, u"Wir danken für Ihr Interesse."_s});
    const QString gross = e.u.tmp.filePath(u"SCAN.PDF"_s);
    QFile::copy(angebot, gross);

    auto *seite = e.oeffne();
    kundedetailtest::waehleReiter(seite, u"Aktivität"_s);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(seite, "aktivitaetErfassen"));
    auto *d = kundedetailtest::warteAufKind<DialogRahmen>(seite, u"kundeAktivitaetDialog"_s);
    ASSERT_TRUE(d);
    e.dateiWahl.mehrereAntwort = QStringList {firma, gross, angebot};
    fenstereingabe::klicke(
        kundedetailtest::sichtbar(kundedetailtest::kind<QPushButton>(d, "aktivitaetDatei")));

    auto *ergebnis = kundedetailtest::warteAufKind<QDialog>(d, u"pdfErgebnisDialog"_s);
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis->windowTitle(), u"PDF ausgelesen"_s);
    // only one result dialog: the company-only PDF and the capitalised name show none
    EXPECT_EQ(d->findChildren<QDialog *>(u"pdfErgebnisDialog"_s).size(), 1);
    QStringList reihen;
    for (QLabel *l : ergebnis->findChildren<QLabel *>())
        if (l->objectName().startsWith(u"pdfErgebnis_"_s))
            reihen << l->objectName().mid(12) + u'=' + l->text();
    EXPECT_EQ(reihen,
              (QStringList {u"Firma=Elektro Nord GmbH"_s,
                            u"Kundennr.=K-4711"_s,
                            u"Ansprechpartner=Jan Kurz"_s,
                            u"Betrag=1.250,00 €"_s,
                            u"Datum=05.03.2026"_s,
                            u"Betreff=Beleuchtung Halle 3"_s}));
    EXPECT_TRUE(kundedetailtest::texteIn(ergebnis).contains(
        u"Wert und Datum wurden am Anhang hinterlegt."_s));
    // the dialog deletes itself once closed
    const QPointer<QDialog> offen(ergebnis);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(ergebnis, "pdfErgebnisOk"));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !offen || !offen->isVisible(); }));
    // the company-only PDF was read first and left the description empty for the subject
    EXPECT_EQ(kundedetailtest::kind<QPlainTextEdit>(d, "aktivitaetBeschreibung")->toPlainText(),
              u"Beleuchtung Halle 3"_s);

    fenstereingabe::klicke(d->primaerKnopf());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !e.kunden.aktivitaetenFuerKunde(e.kundeId).isEmpty(); }));
    const auto anhaenge = e.kunden.aktivitaetenFuerKunde(e.kundeId).first().anhaenge;
    ASSERT_EQ(anhaenge.size(), 3);
    EXPECT_EQ(anhaenge[0].dateityp, u"application/pdf"_s);
    EXPECT_FALSE(anhaenge[0].wertCent);
    EXPECT_FALSE(anhaenge[0].angebotsDate);
    EXPECT_FALSE(anhaenge[1].dateityp);
    EXPECT_FALSE(anhaenge[1].wertCent);
    EXPECT_EQ(anhaenge[2].wertCent, 125000);
    EXPECT_EQ(anhaenge[2].angebotsDate->date(), QDate(2026, 3, 5));
}

// A typed protocol is dated when its dialog opened, not at midnight, and named after its day
// when the title stays empty; a text of blanks stores nothing and keeps the dialog open with
// what was typed.
TEST(KundeTextprotokoll, DatumUndTitel)
{
    kundedetailtest::Umgebung e;
    auto *seite = e.oeffne();
    kundedetailtest::waehleReiter(seite, u"Besprechung"_s);
    const QDateTime geoeffnet = e.uhr().jetzt();
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(seite, "besprechungTextprotokoll"));
    auto *d = kundedetailtest::warteAufKind<DialogRahmen>(seite, u"textprotokollDialog"_s);
    ASSERT_TRUE(d);
    QPointer<DialogRahmen> offen(d);
    e.uhr().vorspulen(60'000);
    auto *titel = kundedetailtest::kind<QLineEdit>(d, "titel");
    auto *text = kundedetailtest::kind<QPlainTextEdit>(d, "text");
    fenstereingabe::tippe(titel, u"Baubesprechung"_s);
    fenstereingabe::tippe(text, u"   "_s);
    fenstereingabe::klicke(d->primaerKnopf());
    ASSERT_TRUE(offen);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(titel->text(), u"Baubesprechung"_s);
    EXPECT_TRUE(e.kunde().besprechungsNotizen.isEmpty());

    titel->clear();
    fenstereingabe::tippe(text, u"Leuchten bis Freitag"_s);
    fenstereingabe::klicke(d->primaerKnopf());
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return !e.kunde().besprechungsNotizen.isEmpty(); }));
    ASSERT_EQ(e.kunde().besprechungsNotizen.size(), 1);
    const auto n = BesprechungsNotizenModel::ausJson(e.kunde().besprechungsNotizen[0], {});
    EXPECT_EQ(n.datum, geoeffnet);
    EXPECT_EQ(n.titel, u"Protokoll "_s + geoeffnet.toString(u"dd.MM.yy"_s));
}

// Every write of the customer file fails while a `Sperre` lives: triggers set up through a
// connection of its own, as another program holding the file would cause.
namespace textprotokollsperre {

const QString verbindung = QStringLiteral("textprotokollSperre");

struct Sperre
{
    explicit Sperre(const QString &datei)
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung);
        db.setDatabaseName(datei);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char *art : {"INSERT", "UPDATE"})
            EXPECT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER sperre_%1 BEFORE %1 ON kunden BEGIN "
                                              "SELECT RAISE(ABORT, 'gesperrt'); END")
                                   .arg(QString::fromLatin1(art))));
    }
    ~Sperre()
    {
        {
            auto db = QSqlDatabase::database(verbindung);
            QSqlQuery q(db);
            q.exec(QStringLiteral("DROP TRIGGER sperre_INSERT"));
            q.exec(QStringLiteral("DROP TRIGGER sperre_UPDATE"));
            db.close();
        }
        QSqlDatabase::removeDatabase(verbindung);
    }
    Sperre(const Sperre &) = delete;
    Sperre &operator=(const Sperre &) = delete;
};

bool gemeldet(const QString &text)
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *l = dynamic_cast<Hinweisleiste *>(w);
            l && l->isVisible() && l->text().contains(text))
            return true;
    return false;
}

} // namespace textprotokollsperre

// While the customer file refuses every write, the typed protocol stays open with its text and
// says on the page below that it was not saved; the next press, with the file writable again,
// stores exactly one note and closes the dialog.
TEST(KundeTextprotokoll, FehlgeschlagenesSpeichernVerliertNichts)
{
    kundedetailtest::Umgebung e;
    auto *seite = e.oeffne();
    kundedetailtest::waehleReiter(seite, u"Besprechung"_s);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(seite, "besprechungTextprotokoll"));
    auto *d = kundedetailtest::warteAufKind<DialogRahmen>(seite, u"textprotokollDialog"_s);
    ASSERT_TRUE(d);
    QPointer<DialogRahmen> offen(d);
    fenstereingabe::tippe(kundedetailtest::kind<QPlainTextEdit>(d, "text"), u"Abnahme Halle 3"_s);
    {
        QString datei;
        QDirIterator suche(
            e.u.tmp.path(), {u"torvalumen_crm.db"_s}, QDir::Files, QDirIterator::Subdirectories);
        if (suche.hasNext())
            datei = suche.next();
        ASSERT_FALSE(datei.isEmpty());
        textprotokollsperre::Sperre sperre(datei);
        fenstereingabe::klicke(d->primaerKnopf());
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return textprotokollsperre::gemeldet(u"Das Protokoll wurde nicht gespeichert: "_s);
        }));
    }
    ASSERT_TRUE(offen);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->primaerKnopf()->isEnabled());
    EXPECT_EQ(kundedetailtest::kind<QPlainTextEdit>(d, "text")->toPlainText(),
              u"Abnahme Halle 3"_s);
    EXPECT_TRUE(
        textprotokollsperre::gemeldet(u"Deine Änderungen sind noch da; bitte erneut speichern."_s));
    EXPECT_TRUE(e.kunde().besprechungsNotizen.isEmpty());

    fenstereingabe::klicke(d->primaerKnopf());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !offen || !offen->isVisible(); }));
    ASSERT_EQ(e.kunde().besprechungsNotizen.size(), 1);
    // the protocol text lives beside the record; the full note carries it
    const auto voll = e.kunden.besprechungsNotizen(e.kundeId);
    ASSERT_EQ(voll.size(), 1);
    EXPECT_EQ(BesprechungsNotizenModel::ausJson(voll[0], {}).textInhalt, u"Abnahme Halle 3"_s);
}

// A refused microphone points to the settings, a machine without any microphone says so; in
// both cases the dialog stays in its preparation and records nothing.
TEST(KundeBesprechungsAufnahme, VerweigertUndKeinMikrofonSindZweiHinweise)
{
    const struct
    {
        bool berechtigung, geraet;
        QString text;
    } faelle[] = {
        {false, true, u"Mikrofon-Zugriff verweigert – bitte in den Einstellungen aktivieren."_s},
        {true,
         false,
         u"Mikrofon-Fehler: Kein Mikrofon gefunden — bitte ein Mikrofon anschließen."_s},
    };
    for (const auto &f : faelle) {
        kundedetailtest::Umgebung e;
        e.rekorder->berechtigung = f.berechtigung;
        e.rekorder->geraet = f.geraet;
        auto *seite = e.oeffne();
        kundedetailtest::waehleReiter(seite, u"Besprechung"_s);
        fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(seite, "besprechungAufnehmen"));
        auto *dialog = kundedetailtest::warteAufKind<KundeBesprechungsAufnahmeDialog>(
            seite, u"besprechungAufnahmeDialog"_s);
        ASSERT_TRUE(dialog);
        fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(dialog, "aufnahmeStarten"));
        EXPECT_TRUE(textprotokollsperre::gemeldet(f.text)) << f.text.toStdString();
        EXPECT_EQ(dialog->ablauf()->phase(), AufnahmeAblauf::Phase::vorbereitung);
        EXPECT_TRUE(e.rekorder->ziel.isEmpty()) << "nothing was started";
    }
}
