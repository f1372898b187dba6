// The attachments of the task page are the page's own until the save: a photo, an e-mail and a
// link added or one taken out mark the page changed and reach the store only with "Speichern",
// the photo's file uploaded then; a picture handed over with "/todo/neu" becomes the first one.

#include "../../FakeKamera.h"
#include "../../FensterDruck.h"
#include "AufgabeSeitenHilfen.h"
#include "AufgabenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "models/aufgaben/AufgabeModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/aufgaben/TodoAnhangKachel.h"
#include "plattform/Datenbank.h"
#include "provider/AppKontext.h"
#include "provider/aufgaben/AufgabenDatenbank.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/bereich/BereichsStore.h"

#include <QApplication>
#include <QByteArray>
#include <QCalendarWidget>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace aufgabenseitentest {

namespace {

// a picture of that size, written as PNG so that the copy must be re-encoded
QString bildDatei(AufgabenUmgebung &w, const QString &name, int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    const QString pfad = w.u.tmp.filePath(name);
    EXPECT_TRUE(bild.save(pfad, "PNG"));
    return pfad;
}

QString fotoOrdner(AufgabenUmgebung &w)
{
    return QDir(w.u.kontext->pfade().dokumente)
        .absoluteFilePath(u"torvalumen_pro/anhaenge/fotos"_s);
}

QString kartenTitel(QWidget *seite)
{
    return teil<QWidget>(seite, u"aufgabeAnhaenge"_s)
        ->findChild<QLabel *>(u"aufgabeSektionTitel"_s)
        ->text();
}

// the task as a fresh start reads it from the task file on disk
std::optional<AufgabeModel> ausDerDatei(AufgabenUmgebung &w, const QString &id)
{
    const auto db = Datenbank::oeffne(
        QDir(w.u.kontext->pfade().dokumente).filePath(aufgabendb::dateiName), aufgabendb::schema());
    const QString uid = w.store->akteur().uid;
    BereichsStore<AufgabeModel> frisch(AufgabenStore::art(),
                                       {*db, w.u.kontext->dokumente(), w.u.kontext->uhr(), [uid] {
                                            return BereichsNutzer {uid, {}, {}};
                                        }});
    frisch.ladeJetzt();
    for (const AufgabeModel &a : frisch.liste())
        if (a.id == id)
            return a;
    return std::nullopt;
}

QWidget *warteAufSeite(QWidget *seite)
{
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QPushButton *>(u"anhangLink"_s) != nullptr; }));
    return seite;
}

void linkDazu(QWidget *seite, const QString &adresse, const QString &titel)
{
    fensterdruck::druecke(teil<QPushButton>(seite, u"anhangLink"_s));
    auto *feld = imDialog<QLineEdit>(u"linkAdresse"_s);
    ASSERT_TRUE(feld);
    fensterdruck::tippe(feld, adresse);
    if (!titel.isEmpty())
        fensterdruck::tippe(imDialog<QLineEdit>(u"linkTitel"_s), titel);
    fensterdruck::druecke(imDialog<QPushButton>(u"dialogPrimaer"_s));
    EXPECT_FALSE(imDialog<QLineEdit>(u"linkAdresse"_s));
}

void fotoAusGalerie(QWidget *seite)
{
    fensterdruck::druecke(teil<QPushButton>(seite, u"anhangFoto"_s));
    auto *galerie = imDialog<QPushButton>(u"todoFotoGalerie"_s);
    ASSERT_TRUE(galerie);
    fensterdruck::druecke(galerie);
    EXPECT_FALSE(imDialog<QPushButton>(u"todoFotoGalerie"_s));
}

void speichere(QWidget *seite)
{
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeUntenSpeichern"_s));
}

} // namespace

// A link, an e-mail and a photo added to a stored task: the section counts them, nothing is
// stored yet and "Zurück" asks; the save stores the three, the photo's file uploaded, as the
// store and a fresh read of the task file both hold them.
TEST(AufgabeAnhaenge, ErstMitDemSpeichern)
{
    AufgabenUmgebung w;
    const AufgabeModel t = aufgabe::neu(u"Unterverteilung prüfen"_s, w.store->jetzt());
    cloudtest::warte(w.store->hinzufuegen(t));
    QWidget *seite = warteAufSeite(ueberDerListe(w, u"/todo/"_s + t.id));
    EXPECT_EQ(kartenTitel(seite), u"Anhänge (0)"_s);

    // the address as typed, without the blanks around it; no title: the address is the caption
    linkDazu(seite, u"  https://licht.de/plan  "_s, {});

    fensterdruck::druecke(teil<QPushButton>(seite, u"anhangEmail"_s));
    auto *betreff = imDialog<QLineEdit>(u"emailBetreff"_s);
    ASSERT_TRUE(betreff);
    EXPECT_EQ(betreff->window()->windowTitle(), u"E-Mail ablegen"_s);
    auto *datum = imDialog<QPushButton>(u"emailDatum"_s);
    EXPECT_EQ(datum->text(), u"Datum wählen"_s);
    // only a sender: "Speichern" does nothing
    fensterdruck::tippe(imDialog<QLineEdit>(u"emailAbsender"_s), u" Stadtwerke "_s);
    fensterdruck::druecke(imDialog<QPushButton>(u"dialogPrimaer"_s));
    ASSERT_TRUE(imDialog<QLineEdit>(u"emailBetreff"_s)) << "an empty subject keeps the dialog";
    const QLabel *meldung = imDialog<QLabel>(u"dialogFehler"_s);
    EXPECT_TRUE(!meldung || !meldung->isVisible()) << "and says nothing";
    // the calendar offers no day after today
    fensterdruck::druecke(datum);
    auto *kalender = imDialog<QCalendarWidget>(u"personalKalender"_s);
    ASSERT_TRUE(kalender);
    const QDate heute = w.store->jetzt().date();
    EXPECT_EQ(kalender->maximumDate(), heute);
    EXPECT_EQ(kalender->minimumDate(), QDate(2000, 1, 1));
    fensterdruck::taste(kalender, Qt::Key_Right);
    EXPECT_EQ(kalender->selectedDate(), heute);
    fensterdruck::taste(kalender, Qt::Key_Left);
    fensterdruck::druecke(imDialog<QPushButton>(u"personalDatumOk"_s));
    EXPECT_EQ(datum->text(), heute.addDays(-1).toString(u"dd.MM.yyyy"_s));
    fensterdruck::tippe(betreff, u"  Zählerwechsel  "_s);
    fensterdruck::druecke(imDialog<QPushButton>(u"dialogPrimaer"_s));
    EXPECT_FALSE(imDialog<QLineEdit>(u"emailBetreff"_s));

    const QString quelle = bildDatei(w, u"breit.png"_s, 2400, 1200);
    w.wahl->oeffnenAntwort = quelle;
    fotoAusGalerie(seite);

    EXPECT_EQ(kartenTitel(seite), u"Anhänge (3)"_s);
    EXPECT_EQ(
        teil<QWidget>(seite, u"anhang_0"_s)->findChild<QLabel *>(u"todoAnhangTitel"_s)->text(),
        u"https://licht.de/plan"_s);
    EXPECT_EQ(teil<QWidget>(seite, u"anhang_2"_s)
                  ->findChild<QLabel *>(u"todoAnhangVorschau"_s)
                  ->property("zeigt"),
              u"bild"_s);
    EXPECT_TRUE(w.store->finde(t.id)->anhaenge.isEmpty()) << "nothing before the save";
    fensterdruck::druecke(teil<QWidget>(seite, u"zurueckKnopf"_s));
    QWidget *frage = zurueckFrage();
    ASSERT_TRUE(frage) << "an attachment added is a change";
    fensterdruck::druecke(teil<QPushButton>(frage, u"frageBleiben"_s));
    EXPECT_TRUE(w.store->finde(t.id)->anhaenge.isEmpty());

    speichere(seite);
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return w.store->finde(t.id)->anhaenge.size() == 3; }));
    EXPECT_TRUE(
        cloudtest::warteBisHoechstens([&] { return w.u.router->aktuelleSeite() != seite; }));
    for (const std::optional<AufgabeModel> &a : {w.store->finde(t.id), ausDerDatei(w, t.id)}) {
        ASSERT_TRUE(a);
        ASSERT_EQ(a->anhaenge.size(), 3);
        const AufgabenAnhangModel &link = a->anhaenge[0];
        EXPECT_EQ(link.typ, TodoAnhangTyp::link);
        EXPECT_EQ(link.pfadOderUrl, u"https://licht.de/plan"_s);
        EXPECT_EQ(link.bezeichnung, u"https://licht.de/plan"_s);
        EXPECT_FALSE(link.storagePfad);
        const AufgabenAnhangModel &mail = a->anhaenge[1];
        EXPECT_EQ(mail.typ, TodoAnhangTyp::email);
        EXPECT_TRUE(mail.pfadOderUrl.isEmpty());
        EXPECT_EQ(mail.bezeichnung, u"Zählerwechsel"_s);
        EXPECT_EQ(mail.absender, u"Stadtwerke"_s);
        ASSERT_TRUE(mail.datum);
        EXPECT_EQ(mail.datum->date(), heute.addDays(-1));
        const AufgabenAnhangModel &foto = a->anhaenge[2];
        EXPECT_EQ(foto.typ, TodoAnhangTyp::bild);
        EXPECT_EQ(foto.bezeichnung, u"Foto"_s);
        EXPECT_EQ(QFileInfo(foto.pfadOderUrl).absolutePath(), fotoOrdner(w));
        EXPECT_TRUE(QFileInfo(foto.pfadOderUrl).fileName().startsWith(u"foto_"_s));
        EXPECT_TRUE(foto.pfadOderUrl.endsWith(u".jpg"_s));
        ASSERT_TRUE(foto.storagePfad) << "the photo's file went up with the save";
        EXPECT_TRUE(foto.storagePfad->startsWith(u"aufgaben_dateien/"_s + t.id + u'/'));
    }
    const AufgabenAnhangModel foto = w.store->finde(t.id)->anhaenge[2];
    // re-encoded as JPEG at most 1920 wide, the source left where it was
    QImageReader leser(foto.pfadOderUrl);
    EXPECT_EQ(leser.format(), "jpeg");
    EXPECT_EQ(leser.size(), QSize(1920, 960));
    EXPECT_TRUE(QFileInfo::exists(quelle));
    const auto hoch = cloudtest::warte(w.store->anhangLaden(foto));
    ASSERT_TRUE(hoch);
    QFile datei(foto.pfadOderUrl);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(*hoch, datei.readAll()) << "the cloud holds the photo's bytes";
}

// A tile's cross takes the attachment out of the page's list (its file stays on disk); the
// store keeps it until the save, which leaves exactly the rest. A narrow picture keeps its width.
TEST(AufgabeAnhaenge, EntfernenErstMitDemSpeichern)
{
    AufgabenUmgebung w;
    AufgabeModel t = aufgabe::neu(u"Zählerschrank"_s, w.store->jetzt());
    cloudtest::warte(w.store->hinzufuegen(t));
    QWidget *seite = warteAufSeite(w.oeffne(u"/todo/"_s + t.id));
    w.wahl->oeffnenAntwort = bildDatei(w, u"schmal.png"_s, 800, 600);
    fotoAusGalerie(seite);
    linkDazu(seite, u"https://licht.de"_s, u"Hersteller"_s);
    speichere(seite);
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return w.store->finde(t.id)->anhaenge.size() == 2; }));
    const AufgabenAnhangModel foto = w.store->finde(t.id)->anhaenge[0];
    EXPECT_EQ(QImageReader(foto.pfadOderUrl).size(), QSize(800, 600));
    ASSERT_TRUE(foto.storagePfad);

    seite = warteAufSeite(ueberDerListe(w, u"/todo/"_s + t.id));
    EXPECT_EQ(kartenTitel(seite), u"Anhänge (2)"_s);
    auto *weg = teil<QToolButton>(seite, u"anhangEntfernen_0"_s);
    EXPECT_EQ(weg->toolTip(), u"Entfernen"_s);
    fensterdruck::druecke(weg);
    EXPECT_EQ(kartenTitel(seite), u"Anhänge (1)"_s);
    EXPECT_EQ(
        teil<QWidget>(seite, u"anhang_0"_s)->findChild<QLabel *>(u"todoAnhangTitel"_s)->text(),
        u"Hersteller"_s);
    EXPECT_EQ(w.store->finde(t.id)->anhaenge.size(), 2) << "nothing before the save";
    EXPECT_TRUE(QFileInfo::exists(foto.pfadOderUrl));
    speichere(seite);
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return w.store->finde(t.id)->anhaenge.size() == 1; }));
    EXPECT_EQ(w.store->finde(t.id)->anhaenge[0].typ, TodoAnhangTyp::link);
    EXPECT_EQ(ausDerDatei(w, t.id)->anhaenge.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(foto.pfadOderUrl)) << "the local file stays";
    // the cloud copy no task names any more goes
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !cloudtest::warte(w.store->anhangLaden(foto)).has_value(); }));
}

// A new task gets its attachments before it exists and is created with them in one save.
TEST(AufgabeAnhaenge, NeueAufgabeMitAnhang)
{
    AufgabenUmgebung w;
    QWidget *seite = warteAufSeite(ueberDerListe(w, u"/todo/neu"_s));
    EXPECT_EQ(kartenTitel(seite), u"Anhänge (0)"_s);
    fensterdruck::tippe(teil<QLineEdit>(seite, u"aufgabeTitel"_s), u"Notlicht"_s);
    w.wahl->oeffnenAntwort = bildDatei(w, u"notlicht.png"_s, 640, 480);
    fotoAusGalerie(seite);
    linkDazu(seite, u"https://licht.de/notlicht"_s, u"Datenblatt"_s);
    EXPECT_TRUE(w.store->liste().isEmpty());
    speichere(seite);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return w.store->liste().size() == 1; }));
    const AufgabeModel a = w.store->liste().first();
    ASSERT_EQ(a.anhaenge.size(), 2);
    EXPECT_EQ(a.anhaenge[0].typ, TodoAnhangTyp::bild);
    EXPECT_TRUE(a.anhaenge[0].storagePfad);
    EXPECT_EQ(a.anhaenge[1].bezeichnung, u"Datenblatt"_s);
    EXPECT_EQ(ausDerDatei(w, a.id)->anhaenge.size(), 2);
}

// What cannot become an attachment is refused when it is added, with a German notice; a photo
// whose file is gone by the save makes the store refuse it, and the page keeps its list.
TEST(AufgabeAnhaenge, UnlesbaresUndAbgelehntesSpeichern)
{
    AufgabenUmgebung w;
    const AufgabeModel t = aufgabe::neu(u"Kabel"_s, w.store->jetzt());
    cloudtest::warte(w.store->hinzufuegen(t));
    QWidget *seite = warteAufSeite(w.oeffne(u"/todo/"_s + t.id));
    const auto hinweis = [&] {
        return w.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text();
    };
    QFile kaputt(w.u.tmp.filePath(u"kaputt.jpg"_s));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Bild");
    kaputt.close();
    QFile gross(w.u.tmp.filePath(u"gross.jpg"_s));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gross.resize(25LL * 1024 * 1024 + 1));
    gross.close();
    const struct
    {
        QString pfad;
        QString meldung;
    } faelle[] = {{kaputt.fileName(), u"Das Bild „kaputt.jpg“ kann nicht gelesen werden."_s},
                  {gross.fileName(), u"Die Datei ist größer als 25 MB."_s}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        w.wahl->oeffnenAntwort = f.pfad;
        fotoAusGalerie(seite);
        EXPECT_EQ(hinweis(), f.meldung);
        EXPECT_EQ(kartenTitel(seite), u"Anhänge (0)"_s);
    }

    w.wahl->oeffnenAntwort = bildDatei(w, u"weg.png"_s, 100, 100);
    fotoAusGalerie(seite);
    ASSERT_EQ(kartenTitel(seite), u"Anhänge (1)"_s);
    const QList<QString> dateien = QDir(fotoOrdner(w)).entryList(QDir::Files);
    ASSERT_EQ(dateien.size(), 1);
    ASSERT_TRUE(QFile::remove(QDir(fotoOrdner(w)).filePath(dateien.first())));
    speichere(seite);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return hinweis().startsWith(u"Fehler: "_s); }));
    EXPECT_TRUE(hinweis().contains(u"Die Datei kann nicht gelesen werden."_s))
        << hinweis().toStdString();
    EXPECT_EQ(w.u.router->aktuelleSeite(), seite) << "a refused save keeps the page";
    EXPECT_EQ(kartenTitel(seite), u"Anhänge (1)"_s);
    EXPECT_TRUE(w.store->finde(t.id)->anhaenge.isEmpty());
    EXPECT_TRUE(teil<QPushButton>(seite, u"aufgabeUntenSpeichern"_s)->isEnabled());
}

// "Kamera" takes the picture with the photo settings and moves it into the photo folder; what
// the camera could not do is said after "Kamera-Fehler: ". Without a camera only "Galerie" shows.
TEST(AufgabeAnhaenge, FotoVonDerKamera)
{
    {
        AufgabenUmgebung ohne;
        const AufgabeModel t = aufgabe::neu(u"Ohne Kamera"_s, ohne.store->jetzt());
        cloudtest::warte(ohne.store->hinzufuegen(t));
        QWidget *seite = warteAufSeite(ohne.oeffne(u"/todo/"_s + t.id));
        fensterdruck::druecke(teil<QPushButton>(seite, u"anhangFoto"_s));
        ASSERT_TRUE(imDialog<QPushButton>(u"todoFotoGalerie"_s));
        EXPECT_FALSE(imDialog<QPushButton>(u"todoFotoKamera"_s));
        fensterdruck::abbrechen(imDialog<QPushButton>(u"todoFotoGalerie"_s)->window());
        EXPECT_EQ(kartenTitel(seite), u"Anhänge (0)"_s) << "a dismissed choice adds nothing";
    }
    FakeKamera kamera;
    AufgabenUmgebung w(&kamera);
    const AufgabeModel t = aufgabe::neu(u"Verteiler"_s, w.store->jetzt());
    cloudtest::warte(w.store->hinzufuegen(t));
    QWidget *seite = warteAufSeite(w.oeffne(u"/todo/"_s + t.id));
    const auto nimm = [&] {
        fensterdruck::druecke(teil<QPushButton>(seite, u"anhangFoto"_s));
        auto *knopf = imDialog<QPushButton>(u"todoFotoKamera"_s);
        ASSERT_TRUE(knopf);
        EXPECT_EQ(knopf->text(), u"Kamera"_s);
        fensterdruck::druecke(knopf);
        QApplication::processEvents();
    };
    kamera.antwort.fehler = u"Keine Kamera gefunden."_s;
    nimm();
    EXPECT_EQ(w.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text(),
              u"Kamera-Fehler: Keine Kamera gefunden."_s);
    EXPECT_EQ(kartenTitel(seite), u"Anhänge (0)"_s);

    QImage bild(1920, 1080, QImage::Format_RGB32);
    bild.fill(Qt::gray);
    const QString aufnahme = w.u.tmp.filePath(u"kamera.jpg"_s);
    ASSERT_TRUE(bild.save(aufnahme, "JPEG", 85));
    kamera.antwort = {aufnahme, {}};
    nimm();
    EXPECT_EQ(kamera.letzterWunsch.hoechstBreite, 1920);
    EXPECT_EQ(kamera.letzterWunsch.hoechstHoehe, 0);
    EXPECT_EQ(kamera.letzterWunsch.jpegQualitaet, 85);
    ASSERT_EQ(kartenTitel(seite), u"Anhänge (1)"_s);
    // the same answer twice gives two files of their own
    kamera.antwort = {aufnahme, {}};
    ASSERT_TRUE(bild.save(aufnahme, "JPEG", 85));
    nimm();
    ASSERT_EQ(kartenTitel(seite), u"Anhänge (2)"_s);
    EXPECT_EQ(QDir(fotoOrdner(w)).entryList({u"foto_*.jpg"_s}, QDir::Files).size(), 2);
    EXPECT_FALSE(QFileInfo::exists(aufnahme)) << "the camera's temporary file is taken away";
    speichere(seite);
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return w.store->finde(t.id)->anhaenge.size() == 2; }));
    EXPECT_NE(w.store->finde(t.id)->anhaenge[0].pfadOderUrl,
              w.store->finde(t.id)->anhaenge[1].pfadOderUrl);
}

// A tile: the caption or the kind's label, a photo without a file shows the orange picture (a
// broken one when its cloud copy cannot be fetched), and only a web or mail address opens.
TEST(AufgabeAnhaenge, Kachel)
{
    QWidget fenster;
    auto *spalte = new QVBoxLayout(&fenster);
    QList<QUrl> geoeffnet;
    const TodoAnhangKachel::Dienste dienste {[](const AufgabenAnhangModel &) {
                                                 return QtFuture::makeReadyFuture(
                                                     std::optional<QByteArray>());
                                             },
                                             [&geoeffnet](const QUrl &u) { geoeffnet << u; }};
    const struct
    {
        TodoAnhangTyp typ;
        QString titel;
        QString symbol;
    } arten[] = {{TodoAnhangTyp::bild, u"Foto"_s, u"image"_s},
                 {TodoAnhangTyp::sprachmemo, u"Sprachmemo"_s, u"mic"_s},
                 {TodoAnhangTyp::email, u"E-Mail"_s, u"email"_s},
                 {TodoAnhangTyp::link, u"Link"_s, u"link"_s}};
    for (const auto &a : arten) {
        auto *k = new TodoAnhangKachel(
            aufgabe::neuerAnhang(a.typ, u"/nicht/da.jpg"_s), dienste, {}, &fenster);
        spalte->addWidget(k);
        EXPECT_EQ(k->findChild<QLabel *>(u"todoAnhangTitel"_s)->text(), a.titel);
        EXPECT_EQ(k->findChild<QLabel *>(u"todoAnhangVorschau"_s)->property("zeigt"), a.symbol);
    }
    AufgabenAnhangModel imNetz = aufgabe::neuerAnhang(TodoAnhangTyp::bild, u"/nicht/da.jpg"_s);
    imNetz.storagePfad = u"aufgaben_dateien/t/x.jpg"_s;
    auto *kaputt = new TodoAnhangKachel(imNetz, dienste, {}, &fenster);
    spalte->addWidget(kaputt);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        return kaputt->findChild<QLabel *>(u"todoAnhangVorschau"_s)->property("zeigt")
            == u"broken_image"_s;
    }));

    const struct
    {
        QString adresse;
        bool oeffnet;
    } links[] = {{u"https://licht.de/plan"_s, true},
                 {u"mailto:info@licht.de"_s, true},
                 {u"https://licht.de/a b"_s, false},
                 {u"file:///etc/passwd"_s, false},
                 {u"javascript:alert(1)"_s, false},
                 {u"licht.de"_s, false}};
    QList<QPushButton *> adressen;
    for (const auto &l : links) {
        auto *k = new TodoAnhangKachel(
            aufgabe::neuerAnhang(TodoAnhangTyp::link, l.adresse), dienste, {}, &fenster);
        spalte->addWidget(k);
        adressen << k->findChild<QPushButton *>(u"todoAnhangAdresse"_s);
        EXPECT_EQ(adressen.last()->text(), l.adresse);
    }
    fenster.resize(600, 900);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    for (qsizetype i = 0; i < adressen.size(); ++i) {
        SCOPED_TRACE(links[i].adresse.toStdString());
        geoeffnet.clear();
        fensterdruck::druecke(adressen[i]);
        EXPECT_EQ(geoeffnet.size(), links[i].oeffnet ? 1 : 0);
        if (links[i].oeffnet && !geoeffnet.isEmpty()) {
            EXPECT_EQ(geoeffnet.first().toString(), links[i].adresse);
        }
    }
}

// "/todo/neu" with "bildPfad": the picture is copied (the source stays) into the photo folder
// as the first photo and counts as a change; a file that is not there leaves only a log line.
TEST(AufgabeAnhaenge, BildAusDerRoute)
{
    AufgabenUmgebung w;
    const QString quelle = bildDatei(w, u"baustelle.png"_s, 300, 200);
    QWidget *seite = warteAufSeite(ueberDerListe(
        w, u"/todo/neu?bildPfad="_s + QString::fromLatin1(QUrl::toPercentEncoding(quelle))));
    EXPECT_EQ(kartenTitel(seite), u"Anhänge (1)"_s);
    EXPECT_TRUE(QFileInfo::exists(quelle));
    const QList<QString> dateien = QDir(fotoOrdner(w)).entryList({u"foto_*.jpg"_s}, QDir::Files);
    ASSERT_EQ(dateien.size(), 1);
    fensterdruck::druecke(teil<QWidget>(seite, u"zurueckKnopf"_s));
    QWidget *frage = zurueckFrage();
    ASSERT_TRUE(frage);
    fensterdruck::druecke(teil<QPushButton>(frage, u"frageBleiben"_s));
    fensterdruck::tippe(teil<QLineEdit>(seite, u"aufgabeTitel"_s), u"Baustelle"_s);
    speichere(seite);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return w.store->liste().size() == 1; }));
    const AufgabenAnhangModel x = w.store->liste().first().anhaenge.value(0);
    EXPECT_EQ(x.typ, TodoAnhangTyp::bild);
    EXPECT_EQ(x.bezeichnung, u"Foto"_s);
    EXPECT_EQ(QFileInfo(x.pfadOderUrl).fileName(), dateien.first());
    EXPECT_TRUE(x.storagePfad);

    // a file that is not there, and one that is no picture (it would go up with the task)
    QFile text(w.u.tmp.filePath(u"zugang.txt"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("geheim");
    text.close();
    for (const QString &pfad : {u"/gibt/es/nicht.jpg"_s, text.fileName()}) {
        SCOPED_TRACE(pfad.toStdString());
        logbuch::Mitschnitt log;
        seite = warteAufSeite(ueberDerListe(
            w, u"/todo/neu?bildPfad="_s + QString::fromLatin1(QUrl::toPercentEncoding(pfad))));
        EXPECT_EQ(kartenTitel(seite), u"Anhänge (0)"_s);
        EXPECT_TRUE(log.enthaelt(u"Foto aus Intent konnte nicht hinzugefügt werden: "_s))
            << log.zeilen().join(u'\n').toStdString();
        EXPECT_FALSE(
            w.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text().contains(u"Foto"_s))
            << "no notice";
        fensterdruck::druecke(teil<QWidget>(seite, u"zurueckKnopf"_s));
        EXPECT_FALSE(zurueckFrage()) << "nothing added, nothing to ask";
    }
    EXPECT_EQ(QDir(fotoOrdner(w)).entryList(QDir::Files).size(), 1) << "nothing copied";
}

} // namespace aufgabenseitentest
