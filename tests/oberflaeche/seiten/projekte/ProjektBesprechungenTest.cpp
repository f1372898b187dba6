#include "oberflaeche/seiten/projekte/ProjektBesprechungen.h"

#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../ProbeAufnahme.h"
#include "hilfen/TestHilfen.h"
#include "logik/kunden/ProjektNotizen.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/router/Router.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projektbesprechungstest {

struct Umgebung
{
    SeitenUmgebung u;
    std::shared_ptr<probeaufnahme::RekorderProtokoll> rekorder =
        std::make_shared<probeaufnahme::RekorderProtokoll>();
    probeaufnahme::ProbeTranskription transkription;
    ProjektListeNotifier &projekte = u.kontext->projekte().liste();
    QString projektId;

    explicit Umgebung(bool transkribieren)
    {
        cloudtest::warte(u.kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
        cloudtest::warteBis([&] {
            return !projekte.zustand().laedt
                && u.kontext->firma().rechte().darf(Modul::projekte, Recht::bearbeiten);
        });
        projektbesprechungen::registriereSeiten(
            *u.router,
            {projekte,
             u.kontext->firma().rechte(),
             u.kontext->uhr(),
             [p = rekorder] { return std::make_unique<probeaufnahme::ProbeRekorder>(p); },
             transkribieren ? &transkription : nullptr,
             u.tmp.filePath(u"aufnahmen"_s),
             u.tmp.filePath(u"dokumente"_s)});
        ProjektModel p = neuesProjekt(u"Schule Süd"_s, u.kontext->uhr().jetzt());
        cloudtest::warte(projekte.projektHinzufuegen(p));
        projektId = p.id;
    }
    QWidget *oeffne()
    {
        u.router->gehe(u"/projekt/"_s + projektId + u"/notizen"_s);
        QWidget *seite = u.router->aktuelleSeite();
        u.zeige(seite, 1000, 800);
        return seite;
    }
    TestUhr &uhr() { return static_cast<TestUhr &>(u.kontext->uhr()); }
    QList<BesprechungsNotizenModel> notizen() const
    {
        for (const auto &p : projekte.liste())
            if (p.id == projektId)
                return projektnotizen::notizen(p.besprechungsNotizen, QDateTime::currentDateTime());
        return {};
    }
};

template <typename T> T *sichtbaresKind(QWidget *in, const QString &name)
{
    T *w = nullptr;
    (void)cloudtest::warteBisHoechstens([&] {
        for (T *k : in->window()->findChildren<T *>(name))
            if (k->isVisible())
                w = k;
        return w != nullptr;
    });
    return w;
}

// Replaces the field's text as a user does: select all, then type.
void ersetze(QLineEdit *feld, const QString &text)
{
    fenstereingabe::klicke(feld);
    QTest::keyClick(feld->window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(feld->window()->windowHandle(), Qt::Key_Backspace);
    for (const QChar c : text)
        QTest::keyClick(feld->window()->windowHandle(), c.toLatin1());
    QApplication::processEvents();
}

} // namespace projektbesprechungstest

using projektbesprechungstest::ersetze;
using projektbesprechungstest::sichtbaresKind;

// Without a transcription service a 61-second recording is kept with its file and length, says
// "nicht verfügbar", stays a recording to transcribe, and shows as a tile; deleting it asks
// first and takes the audio file with it.
TEST(ProjektBesprechungen, AufnahmeOhneTranskriptionSpeichernUndLoeschen)
{
    projektbesprechungstest::Umgebung e(false);
    QWidget *seite = e.oeffne();
    EXPECT_TRUE(sichtbaresKind<QLabel>(seite, u"notizenLeer"_s));
    fenstereingabe::klicke(sichtbaresKind<QPushButton>(seite, u"neueAufnahme"_s));
    auto *d = sichtbaresKind<ProjektAufnahmeDialog>(seite, u"projektAufnahmeDialog"_s);
    ASSERT_TRUE(d);
    fenstereingabe::klicke(sichtbaresKind<QPushButton>(d, u"aufnahmeStarten"_s));
    ASSERT_EQ(d->ablauf()->phase(), AufnahmeAblauf::Phase::aufnahme);
    e.uhr().vorspulen(61'000);
    EXPECT_EQ(sichtbaresKind<QLabel>(d, u"aufnahmeZeit"_s)->text(), u"01:01"_s);
    // a close request while recording stops it and asks nothing
    QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return d->ablauf()->phase() == AufnahmeAblauf::Phase::zuordnung; }));
    auto *hinweis = sichtbaresKind<QLabel>(d, u"aufnahmeHinweis"_s);
    ASSERT_TRUE(hinweis);
    EXPECT_TRUE(hinweis->text().contains(u"nicht verfügbar"_s));
    fenstereingabe::klicke(sichtbaresKind<QPushButton>(d, u"aufnahmeSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.notizen().size() == 1; }));
    const BesprechungsNotizenModel n = e.notizen().first();
    EXPECT_EQ(n.titel, u"Besprechung"_s);
    EXPECT_EQ(n.dauerSekunden, 61);
    EXPECT_EQ(n.status, NotizenStatus::aufnahme);
    ASSERT_TRUE(n.audioPfad);
    EXPECT_TRUE(QFileInfo(*n.audioPfad).fileName().startsWith(u"aufnahme_"_s));
    EXPECT_TRUE(QFile::exists(*n.audioPfad));

    QWidget *kachel = sichtbaresKind<QWidget>(seite, u"notiz_"_s + n.id);
    ASSERT_TRUE(kachel);
    EXPECT_TRUE(kachel->findChild<ListenZeile *>()->findChildren<QLabel *>().size() > 0);
    fenstereingabe::klicke(kachel->findChild<QPushButton *>(u"notizLoeschen"_s));
    auto *frage = sichtbaresKind<QDialog>(seite, u"notizLoeschenFrage"_s);
    ASSERT_TRUE(frage);
    fenstereingabe::klicke(frage->findChild<QPushButton *>(u"frageJa"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.notizen().isEmpty(); }));
    // the file goes once the shorter list is stored
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !QFile::exists(*n.audioPfad); }));
}

// With a transcript the speakers are named in the dialog; on the minutes page an edit asks
// before it is dropped, an emptied name keeps the old one, saving marks the note done, and the
// export writes the minutes as the note was opened.
TEST(ProjektBesprechungen, TranskriptBenennenProtokollBearbeitenUndExportieren)
{
    projektbesprechungstest::Umgebung e(true);
    QWidget *seite = e.oeffne();
    fenstereingabe::klicke(sichtbaresKind<QPushButton>(seite, u"neueAufnahme"_s));
    auto *d = sichtbaresKind<ProjektAufnahmeDialog>(seite, u"projektAufnahmeDialog"_s);
    ASSERT_TRUE(d);
    fenstereingabe::klicke(sichtbaresKind<QPushButton>(d, u"aufnahmeStarten"_s));
    e.uhr().vorspulen(125'000);
    fenstereingabe::klicke(sichtbaresKind<QPushButton>(d, u"aufnahmeStoppen"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return d->ablauf()->phase() == AufnahmeAblauf::Phase::zuordnung; }));
    auto namen = d->findChildren<QLineEdit *>(u"sprecherName"_s);
    ASSERT_EQ(namen.size(), 2);
    ersetze(namen[0], u"Eva"_s);
    fenstereingabe::klicke(sichtbaresKind<QPushButton>(d, u"aufnahmeSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.notizen().size() == 1; }));
    BesprechungsNotizenModel n = e.notizen().first();
    ASSERT_EQ(n.sprecher.size(), 2);
    EXPECT_EQ(n.sprecher[0].name, u"Eva"_s);
    EXPECT_EQ(n.sprecher[1].name, u"Sprecher B"_s);
    EXPECT_EQ(projektnotizen::dritteZeile(n), u"2m 5s · 2 Sprecher"_s);

    fenstereingabe::klicke(
        sichtbaresKind<QWidget>(seite, u"notiz_"_s + n.id)->findChild<ListenZeile *>());
    auto *protokoll = sichtbaresKind<ProjektNotizDetailDialog>(seite, u"projektNotizDetail"_s);
    ASSERT_TRUE(protokoll);
    fenstereingabe::tippe(protokoll->findChild<QLineEdit *>(u"notizTitel"_s), u" Abnahme"_s);
    QTest::keyClick(protokoll->windowHandle(), Qt::Key_Escape);
    auto *frage = sichtbaresKind<QDialog>(protokoll, u"notizVerwerfenFrage"_s);
    ASSERT_TRUE(frage);
    fenstereingabe::klicke(frage->findChild<QPushButton *>(u"frageNein"_s));
    EXPECT_TRUE(protokoll->isVisible());

    fenstereingabe::klicke(protokoll->findChild<QPushButton *>(u"notizExport"_s));
    QFile datei(
        e.u.tmp.filePath(u"dokumente/"_s + n.datum.toString(u"'protokoll_'yyyyMMdd_HHmm'.txt'"_s)));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(u'\n');
    EXPECT_EQ(zeilen.value(0), u"Besprechungsprotokoll: Besprechung"_s);
    EXPECT_EQ(zeilen.value(2), u"Dauer: 2 min"_s);
    EXPECT_EQ(zeilen.value(3), QString(40, u'\u2500'));
    EXPECT_EQ(zeilen.value(5), u"[00:00] Eva:"_s);

    ersetze(protokoll->findChildren<QLineEdit *>(u"notizSprecher"_s).value(1), QString());
    fenstereingabe::klicke(protokoll->findChild<QPushButton *>(u"notizSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return e.notizen().value(0).titel == u"Besprechung Abnahme"_s;
    })) << e.notizen().value(0).titel.toStdString()
        << " " << int(e.notizen().value(0).status);
    n = e.notizen().first();
    EXPECT_EQ(n.status, NotizenStatus::abgeschlossen);
    EXPECT_EQ(n.sprecher[1].name, u"Sprecher B"_s);
}

// The tile's texts and the minutes as the table of the notes page has them.
TEST(ProjektNotizen, DauerUndProtokoll)
{
    struct Fall
    {
        qint64 sekunden;
        QString text;
    };
    const Fall faelle[] = {
        {0, QString()}, {45, u"45s"_s}, {59, u"59s"_s}, {60, u"1m 0s"_s}, {125, u"2m 5s"_s}};
    for (const Fall &f : faelle)
        EXPECT_EQ(projektnotizen::dauer(f.sekunden), f.text) << f.sekunden;

    BesprechungsNotizenModel n =
        BesprechungsNotizenModel::neu(QDateTime(QDate(2026, 3, 5), QTime(14, 7)));
    n.dauerSekunden = 119;
    n.sprecher = {{u"s1"_s, u"Eva"_s}};
    n.segmente = {{u"g1"_s, 61'999, 62'000, u"s1"_s, u"Hallo"_s},
                  {u"g2"_s, 70'000, 71'000, u"x"_s, u"Wer?"_s}};
    const QStringList z = projektnotizen::protokoll(n).split(u'\n');
    EXPECT_EQ(z.value(2), u"Dauer: 1 min"_s);
    EXPECT_EQ(z.value(5), u"[01:01] Eva:"_s);
    EXPECT_EQ(z.value(8), u"[01:10] Unbekannt:"_s);
    EXPECT_EQ(projektnotizen::dritteZeile(n), u"1m 59s · 1 Sprecher"_s);

    const auto b = projektnotizen::bearbeitet(n, u"  "_s, {u""_s});
    EXPECT_EQ(b.titel, n.titel);
    EXPECT_EQ(b.sprecher[0].name, u"Eva"_s);
}
