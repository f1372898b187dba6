#include "oberflaeche/seiten/anhaenge/BelegAnhaengeSheet.h"

#include "../../FensterBlaettern.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/anhaenge/AnhaengeBereich.h"
#include "provider/anhaenge/BelegAnhaengeStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The file dialog answers with a path set beforehand.
struct FesteDateiWahl final : DateiWahl
{
    QString pfad;
    void ordner(QWidget *, const QString &, Antwort) override {}
    void oeffnen(QWidget *, const QString &, const QString &, Antwort a) override { a(pfad); }
    void speichern(QWidget *, const QString &, const QString &, Antwort) override {}
};

struct MerkenderOeffner final : UrlOeffner
{
    QList<QUrl> geoeffnet;
    bool oeffne(const QUrl &adresse) override
    {
        geoeffnet << adresse;
        return true;
    }
};

QString schreibeDatei(const QString &pfad, qint64 groesse)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.resize(groesse);
    return pfad;
}

} // namespace

// A file picked in the sheet: refused above 20 MiB before anything is read; otherwise asked
// for its category, line, date and note, uploaded, shown as a tile, opened from a copy whose
// name stays in the private folder, and deleted only after the confirmation.
TEST(BelegAnhaengeSheet, HochladenOeffnenLoeschen)
{
    SeitenUmgebung u;
    AppKontext &k = *u.kontext;
    cloudtest::warte(k.anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis(
        [&] { return k.firma().rechte().darf(Modul::bestellungen, Recht::loeschen); });
    BelegAnhaengeStore &store = k.anhaenge().anhaenge();
    FesteDateiWahl wahl;
    MerkenderOeffner oeffner;
    const QString privat = u.tmp.filePath(u"privat"_s);
    auto *sheet =
        new BelegAnhaengeSheet({store, k.firma().rechte(), wahl, oeffner, k.uhr(), privat},
                               u"B-1"_s,
                               {{u"L1"_s, u"10 · LED-Panel"_s}});
    u.zeige(sheet, 800, 600);

    wahl.pfad = schreibeDatei(u.tmp.filePath(u"gross.pdf"_s), 20LL * 1024 * 1024 + 1);
    fenstereingabe::blaettereUndKlicke(sheet->findChild<QPushButton *>(u"anhangHinzufuegen"_s));
    QApplication::processEvents();
    EXPECT_FALSE(sheet->findChild<AnhangUploadDialog *>());

    wahl.pfad = schreibeDatei(u.tmp.filePath(u"AB 4711.pdf"_s), 2048);
    // the notice about the too large file lies over the sheet's foot until its time runs out;
    // it is taken away at once instead of waiting
    u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->hide();
    fenstereingabe::blaettereUndKlicke(sheet->findChild<QPushButton *>(u"anhangHinzufuegen"_s));
    auto *dialog = sheet->findChild<AnhangUploadDialog *>();
    ASSERT_TRUE(dialog);
    auto *position = dialog->findChild<QComboBox *>(u"anhangPosition"_s);
    ASSERT_TRUE(position);
    fensterdruck::waehle(position, 1);
    dialog->setzeDatum(QDate(2026, 3, 2));
    fensterdruck::tippe(dialog->findChild<QLineEdit *>(u"anhangNotiz"_s), u"  AB-4711 "_s);
    fenstereingabe::blaettereUndKlicke(dialog->findChild<QPushButton *>(u"anhangHochladen"_s));
    cloudtest::warteBis(
        [&] { return store.fuerBeleg(AnhangBelegTyp::bestellung, u"B-1"_s).size() == 1; });
    const BelegAnhangModel a = store.liste().first();
    EXPECT_EQ(a.dateiname, u"AB 4711.pdf"_s);
    EXPECT_EQ(a.kategorie, AnhangKategorie::auftragsbestaetigung);
    EXPECT_EQ(a.belegPositionId, std::optional(u"L1"_s));
    EXPECT_EQ(a.bezugsDatum, std::optional(QDateTime(QDate(2026, 3, 2), QTime(0, 0))));
    EXPECT_EQ(a.notiz, u"AB-4711"_s);
    EXPECT_EQ(a.groesseBytes, 2048);
    // The tiles are drawn anew at every change of the store, so each is looked up when used.
    const auto knopf = [&](const QString &name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *kachel = sheet->findChild<QWidget *>(u"anhang_"_s + a.id);
        return kachel ? kachel->findChild<QPushButton *>(name) : nullptr;
    };
    ASSERT_TRUE(knopf(u"anhangOeffnen"_s));
    fenstereingabe::blaettereUndKlicke(knopf(u"anhangOeffnen"_s));
    cloudtest::warteBis([&] { return !oeffner.geoeffnet.isEmpty(); });
    const QString kopie = oeffner.geoeffnet.first().toLocalFile();
    EXPECT_EQ(QFileInfo(kopie).absolutePath(), QDir(privat).absolutePath());
    EXPECT_EQ(QFileInfo(kopie).size(), 2048);

    fenstereingabe::blaettereUndKlicke(knopf(u"anhangLoeschen"_s));
    auto *frage = sheet->findChild<QMessageBox *>(u"anhangLoeschenFrage"_s);
    ASSERT_TRUE(frage);
    fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"Abbrechen"_s));
    QApplication::processEvents();
    EXPECT_EQ(store.liste().size(), 1);
    fenstereingabe::blaettereUndKlicke(knopf(u"anhangLoeschen"_s));
    frage = sheet->findChild<QMessageBox *>(u"anhangLoeschenFrage"_s);
    ASSERT_TRUE(frage);
    fenstereingabe::blaettereUndKlicke(frage->findChild<QPushButton *>(u"anhangLoeschenJa"_s));
    cloudtest::warteBis([&] { return store.liste().isEmpty(); });
    u.stapel->removeWidget(sheet);
    delete sheet;
}
