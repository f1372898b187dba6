#include "oberflaeche/seiten/projekte/ProjektBesprechungsUebersicht.h"

#include "../../FensterEingabe.h"
#include "ProjektUmgebung.h"
#include "hilfen/ProjektSchreibSperre.h"
#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "logik/kunden/ProjektNotizen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/router/Router.h"
#include "plattform/audio/Audiorekorder.h"
#include "plattform/audio/Audiospieler.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektListeSpeicher.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace uebersichttest {

struct Umgebung
{
    projektumgebung::ProjektUmgebung u;

    Umgebung()
    {
        projektbesprechungen::registriereSeiten(*u.router,
                                                {u.liste(),
                                                 u.kontext->firma().rechte(),
                                                 u.kontext->uhr(),
                                                 nullptr,
                                                 nullptr,
                                                 u.tmp.filePath(u"aufnahmen"_s),
                                                 u.tmp.filePath(u"dokumente"_s)});
    }
    // The note as JSON, dated on a day of March 2026 at nine.
    json::Json notiz(const QString &id, const QString &titel, int tag, const QString &audio = {})
    {
        BesprechungsNotizenModel n =
            BesprechungsNotizenModel::neu(QDateTime(QDate(2026, 3, tag), QTime(9, 0)));
        n.id = id;
        n.titel = titel;
        if (!audio.isEmpty())
            n.audioPfad = audio;
        return n.zuJson();
    }
    void setzeNotizen(const QString &projektId, const QList<json::Json> &notizen)
    {
        cloudtest::warte(u.liste().besprechungsNotizenAktualisieren(
            projektId, projektnotizen::alsListe(notizen)));
        QApplication::processEvents();
    }
    // The ids of the project's notes in their stored order.
    QStringList gespeichert(const QString &projektId) const
    {
        QStringList ids;
        for (const ProjektModel &p : u.liste().liste())
            if (p.id == projektId)
                for (const auto &e : projektnotizen::elemente(p.besprechungsNotizen))
                    ids << json::textOder(e, "id") + u':' + json::textOder(e, "titel");
        return ids;
    }
    QWidget *seite() const { return u.router->aktuelleSeite(); }
    template <typename T> T *sichtbar(const QString &name) const
    {
        T *w = nullptr;
        (void)cloudtest::warteBisHoechstens([&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                for (T *k : top->findChildren<T *>(name))
                    if (k->isVisible())
                        w = k;
            return w != nullptr;
        });
        return w;
    }
    // at once, without waiting
    template <typename T> static bool zuSehen(const QString &name)
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            for (T *k : top->findChildren<T *>(name))
                if (k->isVisible())
                    return true;
        return false;
    }
    static bool gemeldet(const QString &text)
    {
        for (QWidget *w : QApplication::allWidgets())
            if (auto *l = dynamic_cast<Hinweisleiste *>(w); l && l->text().contains(text))
                return true;
        return false;
    }
};

void ersetzeText(QLineEdit *feld, const QString &text)
{
    fenstereingabe::klicke(feld);
    QTest::keyClick(feld->window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(feld->window()->windowHandle(), c.toLatin1());
    QApplication::processEvents();
}

} // namespace uebersichttest

// From the project list's app bar to the overview: empty at first; then one block per project
// with notes, in the project list's order, each newest first. A note saved from the minutes
// keeps its stored place; a delete asks nothing, takes the recording along, and a project
// whose notes are all gone drops out.
TEST(BesprechungsNotizenUebersicht, GruppiertOeffnetUndLoescht)
{
    uebersichttest::Umgebung e;
    const QString schule = e.u.projekt(u"Schule Süd"_s);
    const QString halle = e.u.projekt(u"Halle Nord"_s);
    e.u.projekt(u"Ohne Notizen"_s);
    e.u.zeigeSeite(u"/projekt-liste"_s);
    auto *knopf = e.sichtbar<QToolButton>(u"btn_besprechungs_notizen"_s);
    ASSERT_TRUE(knopf);
    fenstereingabe::klicke(knopf);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return e.seite()->objectName() == u"besprechungsNotizenUebersicht"_s; }));
    EXPECT_TRUE(e.sichtbar<QLabel>(u"uebersichtLeer"_s));

    const QString audio = e.u.tmp.filePath(u"n2.m4a"_s);
    QFile f(audio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("AUDIO");
    f.close();
    e.setzeNotizen(schule,
                   {e.notiz(u"n1"_s, u"Erste"_s, 1), e.notiz(u"n2"_s, u"Zweite"_s, 5, audio)});
    e.setzeNotizen(halle, {e.notiz(u"n3"_s, u"Dritte"_s, 3)});
    auto *kopfSchule = e.sichtbar<QLabel>(u"uebersichtProjekt_"_s + schule);
    auto *kopfHalle = e.sichtbar<QLabel>(u"uebersichtProjekt_"_s + halle);
    ASSERT_TRUE(kopfSchule && kopfHalle);
    EXPECT_FALSE(e.zuSehen<QLabel>(u"uebersichtLeer"_s));
    qsizetype bloecke = 0;
    for (QLabel *l :
         e.seite()->findChildren<QLabel *>(QRegularExpression(u"^uebersichtProjekt_"_s)))
        bloecke += l->isVisible() ? 1 : 0;
    EXPECT_EQ(bloecke, 2);
    // blocks in the list's order (newest project first), notes newest first
    qsizetype iSchule = -1, iHalle = -1;
    for (qsizetype i = 0; i < e.u.liste().liste().size(); ++i) {
        if (e.u.liste().liste()[i].id == schule)
            iSchule = i;
        if (e.u.liste().liste()[i].id == halle)
            iHalle = i;
    }
    const auto y = [&](QWidget *w) { return w->mapTo(e.seite(), QPoint()).y(); };
    EXPECT_EQ(iSchule < iHalle, y(kopfSchule) < y(kopfHalle));
    auto *n1 = e.sichtbar<QWidget>(u"notiz_n1"_s);
    auto *n2 = e.sichtbar<QWidget>(u"notiz_n2"_s);
    ASSERT_TRUE(n1 && n2);
    EXPECT_LT(y(n2), y(n1));

    fenstereingabe::klicke(n1->findChild<ListenZeile *>());
    QPointer<ProjektNotizDetailDialog> protokoll =
        e.sichtbar<ProjektNotizDetailDialog>(u"projektNotizDetail"_s);
    ASSERT_TRUE(protokoll);
    uebersichttest::ersetzeText(protokoll->findChild<QLineEdit *>(u"notizTitel"_s), u"Abnahme"_s);
    fenstereingabe::klicke(protokoll->findChild<QPushButton *>(u"notizSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return e.gespeichert(schule).value(0) == u"n1:Abnahme"_s; }));
    EXPECT_EQ(e.gespeichert(schule), (QStringList {u"n1:Abnahme"_s, u"n2:Zweite"_s}));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !protokoll; }));

    fenstereingabe::klicke(
        e.sichtbar<QWidget>(u"notiz_n2"_s)->findChild<QPushButton *>(u"notizLoeschen"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.gespeichert(schule).size() == 1; }));
    EXPECT_FALSE(e.zuSehen<QDialog>(u"notizLoeschenFrage"_s));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !QFile::exists(audio); }));

    fenstereingabe::klicke(
        e.sichtbar<QWidget>(u"notiz_n3"_s)->findChild<QPushButton *>(u"notizLoeschen"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !e.zuSehen<QLabel>(u"uebersichtProjekt_"_s + halle); }));
    EXPECT_TRUE(e.sichtbar<QLabel>(u"uebersichtProjekt_"_s + schule));
}

// Minutes that cannot be stored stay open with the edits and say so; leaving then still asks,
// and saving again once the store works closes them with the edit stored.
TEST(BesprechungsNotizenUebersicht, FehlgeschlagenesSpeichernVerliertNichts)
{
    uebersichttest::Umgebung e;
    const QString schule = e.u.projekt(u"Schule Süd"_s);
    e.setzeNotizen(schule, {e.notiz(u"n1"_s, u"Erste"_s, 1)});
    e.u.zeigeSeite(u"/besprechungs-notizen"_s);
    fenstereingabe::klicke(e.sichtbar<QWidget>(u"notiz_n1"_s)->findChild<ListenZeile *>());
    auto *protokoll = e.sichtbar<ProjektNotizDetailDialog>(u"projektNotizDetail"_s);
    ASSERT_TRUE(protokoll);
    uebersichttest::ersetzeText(protokoll->findChild<QLineEdit *>(u"notizTitel"_s), u"Abnahme"_s);
    {
        ProjektSchreibSperre sperre(
            ProjektListeSpeicher::tabellenPfad(e.u.kontext->einstellungen()),
            e.u.kontext->anmeldung().nutzer()->uid);
        fenstereingabe::klicke(protokoll->findChild<QPushButton *>(u"notizSpeichern"_s));
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return uebersichttest::Umgebung::gemeldet(u"Das Protokoll wurde nicht gespeichert"_s);
        }));
    }
    EXPECT_TRUE(protokoll->isVisible());
    EXPECT_TRUE(protokoll->geaendert());
    EXPECT_EQ(protokoll->findChild<QLineEdit *>(u"notizTitel"_s)->text(), u"Abnahme"_s);
    EXPECT_EQ(e.gespeichert(schule), QStringList {u"n1:Erste"_s});
    QTest::keyClick(protokoll->windowHandle(), Qt::Key_Escape);
    auto *frage = e.sichtbar<QDialog>(u"notizVerwerfenFrage"_s);
    ASSERT_TRUE(frage);
    fenstereingabe::klicke(frage->findChild<QPushButton *>(u"frageNein"_s));

    QPointer<ProjektNotizDetailDialog> offen(protokoll);
    fenstereingabe::klicke(protokoll->findChild<QPushButton *>(u"notizSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return e.gespeichert(schule) == QStringList {u"n1:Abnahme"_s}; }));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !offen || !offen->isVisible(); }));
}

// The quick note from the project page's speed dial: while the project cannot be stored, the
// dialog stays with its text and says the note was not saved; the next press stores it and
// only then closes.
TEST(BesprechungsNotizenUebersicht, SchnellnotizMeldetErstGespeichertWennSieEsIst)
{
    uebersichttest::Umgebung e;
    const QString schule = e.u.projekt(u"Schule Süd"_s);
    e.u.zeigeSeite(u"/projekt/"_s + schule);
    fenstereingabe::klicke(e.sichtbar<QAbstractButton>(u"fab_speed_dial"_s));
    fenstereingabe::klicke(e.sichtbar<QAbstractButton>(u"fab_sd_schnelldoku"_s));
    auto *dialog = e.sichtbar<QDialog>(u"schnelldoku"_s);
    ASSERT_TRUE(dialog);
    auto *text = dialog->findChild<QPlainTextEdit *>(u"schnelldokuText"_s);
    fenstereingabe::klicke(text);
    for (const QChar c : u"Kabel fehlt"_s)
        QTest::keyClick(dialog->windowHandle(), c.toLatin1());
    QApplication::processEvents();
    ASSERT_EQ(text->toPlainText(), u"Kabel fehlt"_s);
    auto *speichern = dialog->findChild<QPushButton *>(u"schnelldokuSpeichern"_s);
    {
        ProjektSchreibSperre sperre(
            ProjektListeSpeicher::tabellenPfad(e.u.kontext->einstellungen()),
            e.u.kontext->anmeldung().nutzer()->uid);
        fenstereingabe::klicke(speichern);
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return uebersichttest::Umgebung::gemeldet(u"Die Notiz wurde nicht gespeichert"_s);
        }));
    }
    EXPECT_FALSE(uebersichttest::Umgebung::gemeldet(u"Notiz gespeichert"_s));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(text->toPlainText(), u"Kabel fehlt"_s);
    EXPECT_TRUE(speichern->isEnabled());
    EXPECT_TRUE(e.gespeichert(schule).isEmpty());

    QPointer<QDialog> offen(dialog);
    fenstereingabe::klicke(speichern);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.gespeichert(schule).size() == 1; }))
        << e.gespeichert(schule).join(u',').toStdString() << " sichtbar " << dialog->isVisible()
        << " knopf " << speichern->isEnabled();
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !offen || !offen->isVisible(); }));
}

// Dictating in the quick note: "Diktieren" records for speech into the documents folder and
// turns into "Stopp"; the finished recording goes with the saved note, and one still running
// at the press of "Speichern" does not. A refused microphone leaves the sheet as it was.
TEST(BesprechungsNotizenUebersicht, SchnellnotizNimmtDasDiktatMit)
{
    for (const bool stoppen : {true, false}) {
        SCOPED_TRACE(stoppen);
        uebersichttest::Umgebung e;
        const QString schule = e.u.projekt(u"Schule Süd"_s);
        e.u.zeigeSeite(u"/projekt/"_s + schule);
        fenstereingabe::klicke(e.sichtbar<QAbstractButton>(u"fab_speed_dial"_s));
        fenstereingabe::klicke(e.sichtbar<QAbstractButton>(u"fab_sd_schnelldoku"_s));
        auto *dialog = e.sichtbar<QDialog>(u"schnelldoku"_s);
        ASSERT_TRUE(dialog);
        auto *text = dialog->findChild<QPlainTextEdit *>(u"schnelldokuText"_s);
        EXPECT_EQ(text->placeholderText(), u"Notiz eingeben oder per Sprache diktieren …"_s);
        auto *diktieren = dialog->findChild<QPushButton *>(u"schnelldokuDiktieren"_s);
        auto *stopp = dialog->findChild<QPushButton *>(u"schnelldokuStopp"_s);
        ASSERT_TRUE(diktieren && stopp);
        EXPECT_EQ(diktieren->text(), u"Diktieren"_s);

        e.u.mikrofon->berechtigung = false;
        fenstereingabe::klicke(diktieren);
        EXPECT_TRUE(diktieren->isVisible());
        EXPECT_FALSE(stopp->isVisible());
        EXPECT_TRUE(e.u.mikrofon->ziel.isEmpty());

        e.u.mikrofon->berechtigung = true;
        fenstereingabe::klicke(diktieren);
        ASSERT_TRUE(stopp->isVisible());
        EXPECT_FALSE(diktieren->isVisible());
        EXPECT_EQ(stopp->text(), u"Stopp"_s);
        const QString ziel = e.u.mikrofon->ziel;
        EXPECT_TRUE(
            ziel.startsWith(e.u.tmp.filePath(u"dokumente/quorvane/besprechungsnotizen/doku_"_s)))
            << ziel.toStdString();
        EXPECT_TRUE(ziel.endsWith(u".m4a"_s));
        EXPECT_EQ(e.u.mikrofon->konfiguration, aufnahmeart::besprechung);
        if (stoppen) {
            fenstereingabe::klicke(stopp);
            ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return diktieren->isVisible(); }));
        }
        fenstereingabe::klicke(text);
        for (const QChar c : u"Kabel fehlt"_s)
            QTest::keyClick(dialog->windowHandle(), c.toLatin1());
        fenstereingabe::klicke(dialog->findChild<QPushButton *>(u"schnelldokuSpeichern"_s));
        ASSERT_TRUE(
            cloudtest::warteBisHoechstens([&] { return e.gespeichert(schule).size() == 1; }));
        const ProjektModel *p = projekte::findeProjekt(e.u.liste().liste(), schule);
        ASSERT_TRUE(p);
        const auto notizen = projektnotizen::elemente(p->besprechungsNotizen);
        ASSERT_EQ(notizen.size(), 1);
        EXPECT_EQ(json::textOder(notizen.front(), "audioPfad"), stoppen ? ziel : QString());
    }
}

// The quick note's player row: it appears once a recording is finished and loaded, plays and
// pauses with its button, shows position and length as minutes and seconds (past an hour the
// minutes run on), and seeks with its slider. A new recording, a file the player cannot open
// and one it fails on later hide it again.
TEST(BesprechungsNotizenUebersicht, SchnellnotizSpieltDieAufnahmeAb)
{
    uebersichttest::Umgebung e;
    probeaufnahme::SpielerProtokoll &ls = *e.u.lautsprecher;
    const QString schule = e.u.projekt(u"Schule Süd"_s);
    e.u.zeigeSeite(u"/projekt/"_s + schule);
    fenstereingabe::klicke(e.sichtbar<QAbstractButton>(u"fab_speed_dial"_s));
    fenstereingabe::klicke(e.sichtbar<QAbstractButton>(u"fab_sd_schnelldoku"_s));
    auto *dialog = e.sichtbar<QDialog>(u"schnelldoku"_s);
    ASSERT_TRUE(dialog);
    auto *zeile = dialog->findChild<QWidget *>(u"schnelldokuSpieler"_s);
    auto *diktieren = dialog->findChild<QPushButton *>(u"schnelldokuDiktieren"_s);
    auto *stopp = dialog->findChild<QPushButton *>(u"schnelldokuStopp"_s);
    auto *spielen = dialog->findChild<QPushButton *>(u"schnelldokuAbspielen"_s);
    auto *regler = dialog->findChild<QSlider *>(u"schnelldokuPosition"_s);
    auto *position = dialog->findChild<QLabel *>(u"schnelldokuSpielerPosition"_s);
    auto *dauer = dialog->findChild<QLabel *>(u"schnelldokuSpielerDauer"_s);
    auto *laedt = dialog->findChild<QWidget *>(u"schnelldokuSpielerLaedt"_s);
    ASSERT_TRUE(zeile && diktieren && stopp && spielen && regler && position && dauer && laedt);
    EXPECT_FALSE(zeile->isVisible()) << "nothing recorded yet";

    const auto aufnehmen = [&] {
        fenstereingabe::klicke(diktieren);
        ASSERT_TRUE(stopp->isVisible());
        EXPECT_FALSE(zeile->isVisible()) << "a recording running has nothing to play";
        fenstereingabe::klicke(stopp);
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return diktieren->isVisible(); }));
    };
    const auto spieler = [&] {
        auto *s = dynamic_cast<probeaufnahme::ProbeSpieler *>(ls.aktiv.data());
        EXPECT_TRUE(s);
        return s;
    };
    aufnehmen();
    ASSERT_TRUE(zeile->isVisible());
    EXPECT_EQ(ls.geladen, QStringList {e.u.mikrofon->ziel});
    EXPECT_EQ(position->text(), u"00:00"_s);
    EXPECT_EQ(dauer->text(), u"01:15"_s) << "75 s";
    EXPECT_EQ(regler->value(), 0);
    EXPECT_EQ(spielen->accessibleName(), u"Abspielen"_s);

    fenstereingabe::klicke(spielen);
    EXPECT_EQ(ls.zustand, Audiospieler::Zustand::spielt);
    EXPECT_EQ(spielen->accessibleName(), u"Pause"_s);
    ls.positionMs = 30'000;
    spieler()->melde();
    EXPECT_EQ(position->text(), u"00:30"_s);
    EXPECT_EQ(regler->value(), regler->maximum() * 2 / 5);
    fenstereingabe::klicke(spielen);
    EXPECT_EQ(ls.zustand, Audiospieler::Zustand::pausiert);
    EXPECT_EQ(spielen->accessibleName(), u"Abspielen"_s);

    // the slider seeks to its share of the length
    regler->setFocus();
    QTest::keyClick(dialog->windowHandle(), Qt::Key_End);
    ASSERT_FALSE(ls.spruenge.isEmpty());
    EXPECT_EQ(ls.spruenge.last(), 75'000);
    EXPECT_EQ(position->text(), u"01:15"_s);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Home);
    EXPECT_EQ(ls.spruenge.last(), 0);

    const struct
    {
        qint64 dauerMs;
        qint64 positionMs;
        QString dauer;
        QString position;
        int reglerTausendstel;
    } faelle[] = {
        {3'725'000, 3'725'000, u"62:05"_s, u"62:05"_s, 1000},
        {3'725'000, 59'999, u"62:05"_s, u"00:59"_s, 16},
        // a position past the length keeps the slider at its end
        {10'000, 12'000, u"00:10"_s, u"00:12"_s, 1000},
        // a length not known yet
        {0, 5'000, u"00:00"_s, u"00:05"_s, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.dauer.toStdString() + " " + f.position.toStdString());
        ls.dauerMs = f.dauerMs;
        ls.positionMs = f.positionMs;
        spieler()->melde();
        EXPECT_EQ(dauer->text(), f.dauer);
        EXPECT_EQ(position->text(), f.position);
        EXPECT_EQ(regler->value() * 1000 / regler->maximum(), f.reglerTausendstel);
    }
    EXPECT_EQ(ls.spruenge.size(), 2) << "the player's own progress seeks nothing";

    // loading or stalled: a ring where the button was
    ls.zustand = Audiospieler::Zustand::laedt;
    spieler()->melde();
    EXPECT_TRUE(laedt->isVisible());
    EXPECT_FALSE(spielen->isVisible());
    ls.zustand = Audiospieler::Zustand::gestoppt;
    spieler()->melde();
    EXPECT_FALSE(laedt->isVisible());
    EXPECT_TRUE(spielen->isVisible());

    // a new recording stops the player; the next one is loaded in its place
    const int stoppsVorher = ls.stopps;
    aufnehmen();
    EXPECT_GT(ls.stopps, stoppsVorher);
    EXPECT_EQ(ls.geladen.size(), 2);
    EXPECT_TRUE(zeile->isVisible());

    spieler()->scheitere();
    EXPECT_FALSE(zeile->isVisible()) << "a file the player fails on hides the row";

    ls.laedtGut = false;
    aufnehmen();
    EXPECT_FALSE(zeile->isVisible()) << "a file the player cannot open shows no row";
}
