#include "oberflaeche/seiten/kunden/KundeDetailSeite.h"

#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../ProbeAufnahme.h"
#include "../daten/FakeDateiWahl.h"
#include "KundeDetailUmgebung.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "logik/kunden/Besprechungen.h"
#include "logik/kunden/KundenAufgaben.h"
#include "models/belege/AngebotModel.h"
#include "models/belege/RechnungModel.h"
#include "models/kunden/BesprechungsNotiz.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/seiten/kunden/KundeBesprechungen.h"
#include "oberflaeche/seiten/kunden/KundeDetailReiter.h"
#include "oberflaeche/seiten/kunden/KundenKontaktDialoge.h"
#include "oberflaeche/seiten/kunden/KundenSeiten.h"
#include "plattform/geo/Geokodierung.h"
#include "provider/datenpflege/DsgvoAuskunft.h"
#include "provider/datenpflege/DsgvoBelege.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/projektseiten/ProjektSeitenFakes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPromise>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The header opens; a contact and a delivery address are added through their dialogs and show
// in the header as the store saved them.
TEST(KundeDetailSeite, AnsprechpartnerUndLieferadresseHinzufuegen)
{
    kundedetailtest::Umgebung e;
    auto *seite = e.oeffne();
    EXPECT_EQ(seite->zustand(), KundeDetailSeite::Zustand::inhalt);
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"ansprechpartnerHinzufuegen"_s));
    fenstereingabe::klicke(kundedetailtest::kind<QWidget>(seite, "kundeKopfUmschalten"));
    auto *neu = kundedetailtest::kind<QPushButton>(seite, "ansprechpartnerHinzufuegen");
    ASSERT_TRUE(neu);
    fenstereingabe::klicke(neu);
    auto *dialog =
        kundedetailtest::warteAufKind<AnsprechpartnerDialog>(seite, u"ansprechpartnerDialog"_s);
    ASSERT_TRUE(dialog);
    fenstereingabe::tippe(kundedetailtest::sichtbar(dialog->formular()->feld(u"vorname"_s)),
                          u"Hans"_s);
    fenstereingabe::tippe(kundedetailtest::sichtbar(dialog->formular()->feld(u"nachname"_s)),
                          u"Peter Meier"_s);
    fenstereingabe::tippe(kundedetailtest::sichtbar(dialog->formular()->feld(u"rolle"_s)),
                          u"Einkauf"_s);
    auto *sprache = static_cast<QLineEdit *>(dialog->formular()->feld(u"sprache"_s));
    fenstereingabe::klicke(kundedetailtest::sichtbar(sprache));
    QTest::keyClick(sprache->window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    for (const char c : std::string(" EN "))
        QTest::keyClick(sprache->window()->windowHandle(), c);
    fenstereingabe::klicke(dialog->primaerKnopf());
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return e.kunde().ansprechpartner.size() == 2; }));
    const AnsprechpartnerModel a = e.kunde().ansprechpartner[1];
    EXPECT_EQ(a.name, u"Hans Peter Meier"_s);
    EXPECT_EQ(a.rolle, u"Einkauf"_s);
    EXPECT_EQ(a.funktion, u"Einkauf"_s);
    EXPECT_EQ(a.sprache, u"en"_s);
    EXPECT_FALSE(a.geburtstag);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QWidget *>(u"ansprechpartner_"_s + a.id) != nullptr; }));

    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(seite, "lieferadresseHinzufuegen"));
    auto *adresse =
        kundedetailtest::warteAufKind<LieferadresseDialog>(seite, u"lieferadresseDialog"_s);
    ASSERT_TRUE(adresse);
    EXPECT_FALSE(adresse->primaerKnopf()->isEnabled());
    fenstereingabe::tippe(kundedetailtest::sichtbar(adresse->formular()->feld(u"strasse"_s)),
                          u"Werkstr. 1"_s);
    EXPECT_FALSE(adresse->primaerKnopf()->isEnabled()) << "without a town";
    fenstereingabe::tippe(kundedetailtest::sichtbar(adresse->formular()->feld(u"ort"_s)),
                          u"Stade"_s);
    fenstereingabe::tippe(kundedetailtest::sichtbar(adresse->formular()->feld(u"plz"_s)),
                          u"21680"_s);
    ASSERT_TRUE(adresse->primaerKnopf()->isEnabled());
    fenstereingabe::klicke(adresse->primaerKnopf());
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return e.kunde().lieferadressen.size() == 1; }));
    EXPECT_EQ(e.kunde().lieferadressen[0].adresseFormatiert(), u"Werkstr. 1, 21680 Stade"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return kundedetailtest::texteIn(seite).contains(
            u"1 Lieferadresse (abweichend zur Rechnungsadresse)"_s);
    }));
    EXPECT_TRUE(kundedetailtest::kind<QPushButton>(seite, "ansprechpartnerHinzufuegen"))
        << "the header stays open after the redraw";
}

// The documents tab shows the customer's documents: by record, by contact mail, by exactly his
// name; "Bauer GmbH" is not customer "Bau". The data export holds exactly these.
TEST(KundeDetailSeite, BelegeUndDatenauskunft)
{
    kundedetailtest::Umgebung e;
    const auto beleg = [](const char *gruppe,
                          const char *nummer,
                          const char *name,
                          const char *email,
                          std::optional<QString> id) {
        json::Json z = json::Json::object();
        z["nummer"] = nummer;
        z["status"] = "offen";
        z["erstelltAm"] = "2026-01-10T09:00:00";
        return DsgvoBeleg {QString::fromLatin1(gruppe),
                           QString::fromLatin1(email),
                           QString::fromLatin1(name),
                           z,
                           std::move(id)};
    };
    e.belege = {beleg("angebote", "A-1", "Jemand", "", e.kundeId),
                beleg("auftraege", "AU-2", "Sonstwer", "eva@bau.de", std::nullopt),
                beleg("rechnungen", "R-3", "bau", "", std::nullopt),
                beleg("rechnungen", "R-4", "Bauer GmbH", "", std::nullopt),
                beleg("angebote", "A-5", "Bau", "", u"anderer"_s)};
    // each invoice-area document is named by its kind, a draft as a draft
    const auto rechnungsArt = [&](const char *nummer, const char *art, const char *status) {
        DsgvoBeleg b = beleg("rechnungen", nummer, "Bau", "", std::nullopt);
        b.zeile["belegArt"] = art;
        b.zeile["status"] = status;
        return b;
    };
    e.belege << rechnungsArt("GU-6", "gutschrift", "erstellt")
             << rechnungsArt("SR-7", "storno", "erstellt")
             << rechnungsArt("", "rechnung", "entwurf");
    auto *seite = e.oeffne();
    kundedetailtest::waehleReiter(seite, u"Belege"_s);
    QStringList gezeigt;
    for (QWidget *w : seite->reiter()->currentWidget()->findChildren<QWidget *>())
        if (w->objectName().startsWith(u"kundeBeleg_"_s))
            gezeigt << w->objectName().mid(11);
    EXPECT_EQ(gezeigt, (QStringList {u"A-1"_s, u"AU-2"_s, u"R-3"_s, u"GU-6"_s, u"SR-7"_s, {}}));
    const QStringList texte = kundedetailtest::texteIn(seite);
    for (const QString &titel :
         {u"Rechnung R-3"_s, u"Gutschrift GU-6"_s, u"Storno SR-7"_s, u"Rechnung (Entwurf)"_s})
        EXPECT_TRUE(texte.contains(titel)) << titel.toStdString();
    EXPECT_FALSE(texte.contains(u"Rechnung GU-6"_s));
    EXPECT_FALSE(texte.contains(u"Rechnung "_s));

    QTemporaryDir tmp;
    e.dateiWahl.speichernAntwort = tmp.filePath(u"auskunft.json"_s);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(seite, "kundeAuskunft"));
    QFile datei(*e.dateiWahl.speichernAntwort);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    // read by Qt's own JSON reader, not the one that wrote it
    const QJsonObject daten =
        QJsonDocument::fromJson(datei.readAll()).object()[u"daten"_s].toObject();
    QStringList nummern;
    for (const QString &gruppe : {u"angebote"_s, u"auftraege"_s, u"rechnungen"_s})
        for (const auto &z : daten[gruppe].toArray())
            nummern << z.toObject()[u"nummer"_s].toString();
    EXPECT_EQ(nummern, (QStringList {u"A-1"_s, u"AU-2"_s, u"R-3"_s, u"GU-6"_s, u"SR-7"_s, {}}));
}

// The tab names the documents the stores hold as their pages do: the credit note that closed
// an invoice as "Gutschrift", the closed invoice as "Gutgeschrieben" (nothing was paid), one
// past its due date as "Überfällig", a quote by its shown state.
TEST(KundeDetailSeite, BelegeWieIhreSeiten)
{
    kundedetailtest::Umgebung e;
    const QDateTime jetzt = e.uhr().jetzt();
    const auto rechnung = [&](const char *id, const char *nummer, RechnungBelegart art) {
        RechnungModel r;
        r.id = QString::fromLatin1(id);
        r.nummer = QString::fromLatin1(nummer);
        r.belegArt = art;
        r.status = RechnungStatus::erstellt;
        r.kundenname = u"Bau"_s;
        r.erstelltAm = jetzt.addDays(-30);
        r.faelligAm = jetzt.addDays(-16);
        RechnungPosition p = RechnungPosition::neu(u"Montage"_s, 1.0, u"Stk"_s, 100000);
        p.gesamtInCent = art == RechnungBelegart::gutschrift ? -100000 : 100000;
        p.mwstSatzProzent = 19.0;
        r.positionen = {p};
        return r;
    };
    RechnungModel gutgeschrieben = rechnung("R1", "RE-1", RechnungBelegart::rechnung);
    RechnungZahlung gutschrift;
    gutschrift.id = u"Z1"_s;
    gutschrift.betragInCent = 119000;
    gutschrift.gutschriftId = u"G1"_s;
    gutgeschrieben.zahlungen = {gutschrift};
    // the closing credit set the stored state to paid, as the store does
    gutgeschrieben.status = RechnungStatus::bezahlt;
    AngebotModel angebot;
    angebot.id = u"A1"_s;
    angebot.nummer = u"AN-1"_s;
    angebot.status = AngebotStatus::angenommen;
    angebot.kundenname = u"Bau"_s;
    angebot.kundeId = e.kundeId;
    angebot.erstelltAm = jetzt;
    e.belege =
        datenpflege::belegeFuerAuskunft({angebot},
                                        {},
                                        {gutgeschrieben,
                                         rechnung("G1", "GU-1", RechnungBelegart::gutschrift),
                                         rechnung("R2", "RE-2", RechnungBelegart::rechnung)},
                                        jetzt);
    auto *seite = e.oeffne();
    kundedetailtest::waehleReiter(seite, u"Belege"_s);
    const auto zeile = [&](const char *nummer) {
        auto *z = seite->findChild<ListenZeile *>(u"kundeBeleg_"_s + QString::fromLatin1(nummer));
        QStringList t = z ? kundedetailtest::texteIn(z) : QStringList {};
        t.removeAll(QString());
        return t;
    };
    const QString tag = jetzt.addDays(-30).toString(u"dd.MM.yyyy"_s);
    EXPECT_EQ(
        zeile("AN-1"),
        (QStringList {u"Angebot AN-1"_s, jetzt.toString(u"dd.MM.yyyy"_s) + u" · Angenommen"_s}));
    EXPECT_EQ(zeile("RE-1"), (QStringList {u"Rechnung RE-1"_s, tag + u" · Gutgeschrieben"_s}));
    EXPECT_EQ(zeile("GU-1"), (QStringList {u"Gutschrift GU-1"_s, tag + u" · Erstellt"_s}));
    EXPECT_EQ(zeile("RE-2"), (QStringList {u"Rechnung RE-2"_s, tag + u" · Überfällig"_s}));
}

// The timeline lists the change just made and the activity, a day heading first; the filter
// chips narrow it to one kind.
TEST(KundeDetailSeite, VerlaufMitFilter)
{
    kundedetailtest::Umgebung e;
    cloudtest::warte(
        e.kunden.kundeAktualisieren(e.kundeId, [](KundeModel &k) { k.ort = u"Stade"_s; }));
    AktivitaetModel a;
    a.id = u"a1"_s;
    a.kundeId = e.kundeId;
    a.typ = AktivitaetTyp::anruf;
    a.datum = e.uhr().jetzt().addSecs(-3600);
    a.beschreibung = u"Rückruf vereinbart"_s;
    cloudtest::warte(e.kunden.aktivitaetHinzufuegen(a));
    auto *seite = e.oeffne();
    kundedetailtest::waehleReiter(seite, u"Verlauf"_s);
    auto *verlauf =
        dynamic_cast<KundeVerlaufReiter *>(kundedetailtest::kind<QWidget>(seite, "kundeVerlauf"));
    ASSERT_TRUE(verlauf);
    const auto texte = [&] {
        QStringList t;
        for (int i = 0; i < verlauf->modell()->rowCount(); ++i)
            t << verlauf->modell()->text(i);
        return t;
    };
    const QStringList alle = texte();
    ASSERT_GE(alle.size(), 3);
    EXPECT_EQ(alle[0], u"Heute"_s);
    EXPECT_TRUE(alle.join(u'|').contains(u"Stade"_s)) << alle.join(u'|').toStdString();
    EXPECT_TRUE(alle.join(u'|').contains(u"Anruf: Rückruf vereinbart"_s));
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(verlauf, "verlaufFilterAktivitäten"));
    EXPECT_EQ(texte().size(), 2);
    EXPECT_TRUE(texte()[1].contains(u"Rückruf"_s));
}

// A meeting recorded with the stand-in recorder: 61 s counted, no transcription service on this
// machine ("nicht verfügbar"), saved once with its audio; the minutes open and export to a file.
TEST(KundeDetailSeite, BesprechungAufnehmenOhneTranskription)
{
    kundedetailtest::Umgebung e;
    auto *seite = e.oeffne();
    kundedetailtest::waehleReiter(seite, u"Besprechung"_s);
    EXPECT_TRUE(kundedetailtest::texteIn(seite->reiter()->currentWidget())
                    .contains(u"Noch keine Besprechungen."_s));
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(seite, "besprechungAufnehmen"));
    auto *dialog = kundedetailtest::warteAufKind<KundeBesprechungsAufnahmeDialog>(
        seite, u"besprechungAufnahmeDialog"_s);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(kundedetailtest::kind<QLineEdit>(dialog, "teilnehmer0")->text(), u"Eva Bau"_s);
    fenstereingabe::tippe(kundedetailtest::kind<QLineEdit>(dialog, "besprechungTitel"),
                          u"Abnahme"_s);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(dialog, "aufnahmeStarten"));
    ASSERT_EQ(dialog->ablauf()->phase(), AufnahmeAblauf::Phase::aufnahme);
    e.uhr().vorspulen(61'000);
    EXPECT_EQ(kundedetailtest::kind<QLabel>(dialog, "aufnahmeZeit")->text(), u"01:01"_s);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(dialog, "aufnahmeStoppen"));
    ASSERT_EQ(dialog->ablauf()->phase(), AufnahmeAblauf::Phase::zuordnung);
    auto *hinweis = kundedetailtest::kind<QLabel>(dialog, "aufnahmeHinweis");
    ASSERT_TRUE(hinweis);
    EXPECT_TRUE(hinweis->text().contains(u"nicht verfügbar"_s)) << hinweis->text().toStdString();
    auto *speichern = kundedetailtest::kind<QPushButton>(dialog, "protokollSpeichern");
    QPointer<QPushButton> nochDa(speichern);
    fenstereingabe::klicke(speichern);
    // a second press while the first save runs stores nothing more
    if (nochDa)
        fenstereingabe::klicke(nochDa);
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return !e.kunde().besprechungsNotizen.isEmpty(); }));
    ASSERT_EQ(e.kunde().besprechungsNotizen.size(), 1);
    const auto n = BesprechungsNotizenModel::ausJson(e.kunde().besprechungsNotizen[0], {});
    EXPECT_EQ(n.titel, u"Abnahme"_s);
    EXPECT_EQ(n.dauerSekunden, 61);
    EXPECT_EQ(n.status, NotizenStatus::aufnahme) << "without a transcript it is not finished";
    ASSERT_TRUE(n.audioPfad);
    EXPECT_TRUE(QFile::exists(*n.audioPfad));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.uploads.size() == 1; }));
    e.uploads[0]->addResult(std::optional<QString>(u"https://ablage/abnahme.m4a"_s));
    e.uploads[0]->finish();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !e.kunde().besprechungsNotizen[0].value("audioStorageUrl", json::Json()).is_null();
    }));

    kundedetailtest::waehleReiter(seite, u"Besprechung"_s);
    QWidget *zeile = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return (zeile = seite->findChild<QWidget *>(u"besprechung_"_s + n.id)) != nullptr;
    }));
    fenstereingabe::klicke(zeile);
    auto *detail =
        kundedetailtest::warteAufKind<BesprechungsDetailDialog>(seite, u"besprechungDetail"_s);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(kundedetailtest::kind<QPlainTextEdit>(detail, "besprechungProtokoll")
                    ->toPlainText()
                    .contains(u"Dauer: 1 min"_s));
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(detail, "besprechungExportieren"));
    QFile protokoll(QDir(e.u.tmp.filePath(u"dokumente"_s))
                        .filePath(besprechungen::protokollDateiName(n.datum)));
    ASSERT_TRUE(protokoll.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(protokoll.readAll()).startsWith(u"Abnahme\n"_s));

    // deleting the meeting takes its recording with it; the minutes open again for it, as the
    // notice of the export lies over this dialog's buttons
    QTest::keyClick(detail->windowHandle(), Qt::Key_Escape);
    QApplication::processEvents();
    fenstereingabe::klicke(
        kundedetailtest::kind<QWidget>(seite, ("besprechung_" + n.id.toStdString()).c_str()));
    auto *wieder =
        kundedetailtest::warteAufKind<BesprechungsDetailDialog>(seite, u"besprechungDetail"_s);
    ASSERT_TRUE(wieder);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(wieder, "besprechungLoeschen"));
    auto *ja = kundedetailtest::warteAufKind<QPushButton>(wieder, u"besprechungLoeschenJa"_s);
    ASSERT_TRUE(ja);
    fenstereingabe::klicke(ja);
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return e.kunde().besprechungsNotizen.isEmpty(); }));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !QFile::exists(*n.audioPfad); }));
    EXPECT_EQ(e.geloeschteAudios, QStringList {u"https://ablage/abnahme.m4a"_s});
}

// With a transcription: the speakers take the participants' names, the note is finished.
// Discarding another recording while it runs removes its file.
TEST(KundeDetailSeite, BesprechungMitTranskriptUndVerwerfen)
{
    kundedetailtest::Umgebung e(true);
    auto *seite = e.oeffne();
    kundedetailtest::waehleReiter(seite, u"Besprechung"_s);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(seite, "besprechungAufnehmen"));
    auto *dialog = kundedetailtest::warteAufKind<KundeBesprechungsAufnahmeDialog>(
        seite, u"besprechungAufnahmeDialog"_s);
    ASSERT_TRUE(dialog);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(dialog, "aufnahmeStarten"));
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(dialog, "aufnahmeStoppen"));
    EXPECT_EQ(e.transkription.gesehen, QStringList {u"Eva Bau"_s});
    ASSERT_EQ(kundedetailtest::kind<QLineEdit>(dialog, "sprecherName0")->text(), u"Eva Bau"_s);
    fenstereingabe::tippe(kundedetailtest::kind<QLineEdit>(dialog, "sprecherName1"), u"X"_s);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(dialog, "protokollSpeichern"));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return e.kunde().besprechungsNotizen.size() == 1; }));
    // the record keeps the head, the transcript is stored beside it
    EXPECT_FALSE(e.kunde().besprechungsNotizen[0].contains("segmente"));
    const auto n =
        BesprechungsNotizenModel::ausJson(e.kunden.besprechungsNotizen(e.kundeId)[0], {});
    EXPECT_EQ(n.status, NotizenStatus::abgeschlossen);
    ASSERT_EQ(n.sprecher.size(), 2);
    EXPECT_EQ(n.sprecher[0].name, u"Eva Bau"_s);
    EXPECT_EQ(n.sprecher[1].name, u"Sprecher BX"_s);
    EXPECT_EQ(n.segmente.size(), 2);

    kundedetailtest::waehleReiter(seite, u"Besprechung"_s);
    QWidget *zeile = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return (zeile = seite->findChild<QWidget *>(u"besprechung_"_s + n.id)) != nullptr;
    }));
    fenstereingabe::klicke(zeile);
    auto *detail =
        kundedetailtest::warteAufKind<BesprechungsDetailDialog>(seite, u"besprechungDetail"_s);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(kundedetailtest::kind<QPlainTextEdit>(detail, "besprechungProtokoll")
                    ->toPlainText()
                    .contains(u"Dann planen wir 500 lx."_s));
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(detail, "besprechungSchliessen"));
    QApplication::processEvents();

    QPushButton *aufnehmen = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return (aufnehmen = kundedetailtest::kind<QPushButton>(seite, "besprechungAufnehmen"))
            && aufnehmen->isVisible();
    }));
    fenstereingabe::klicke(aufnehmen);
    auto *zweiter = kundedetailtest::warteAufKind<KundeBesprechungsAufnahmeDialog>(
        seite, u"besprechungAufnahmeDialog"_s);
    ASSERT_TRUE(zweiter);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(zweiter, "aufnahmeStarten"));
    const QString ziel = e.rekorder->ziel;
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(zweiter, "aufnahmeAbbrechen"));
    QApplication::processEvents();
    EXPECT_FALSE(QFile::exists(ziel));
    EXPECT_EQ(e.kunde().besprechungsNotizen.size(), 1);
}

// The audio goes up after the dialog has closed: its address reaches the stored note with the
// transcript intact; an upload that ends after its note was deleted brings nothing back; an
// upload without an address is logged and the note keeps its local file.
TEST(KundeDetailSeite, BesprechungsAudioNachDemSchliessenHochgeladen)
{
    kundedetailtest::Umgebung e(true);
    logbuch::Mitschnitt mitschnitt;
    auto *seite = e.oeffne();
    const auto nimmAuf = [&] {
        kundedetailtest::waehleReiter(seite, u"Besprechung"_s);
        QPushButton *aufnehmen = nullptr;
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return (aufnehmen = kundedetailtest::kind<QPushButton>(seite, "besprechungAufnehmen"))
                && aufnehmen->isVisible();
        }));
        fenstereingabe::klicke(aufnehmen);
        auto *dialog = kundedetailtest::warteAufKind<KundeBesprechungsAufnahmeDialog>(
            seite, u"besprechungAufnahmeDialog"_s);
        ASSERT_TRUE(dialog);
        fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(dialog, "aufnahmeStarten"));
        fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(dialog, "aufnahmeStoppen"));
        fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(dialog, "protokollSpeichern"));
    };
    nimmAuf();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.uploads.size() == 1; }));
    const QString erste = besprechung::id(e.kunde().besprechungsNotizen[0]);
    e.uploads[0]->addResult(std::optional<QString>(u"https://ablage/erste.m4a"_s));
    e.uploads[0]->finish();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return e.kunde().besprechungsNotizen[0].value("audioStorageUrl", json::Json())
            == json::Json("https://ablage/erste.m4a");
    }));
    const auto n =
        BesprechungsNotizenModel::ausJson(e.kunden.besprechungsNotizen(e.kundeId)[0], {});
    EXPECT_EQ(n.segmente.size(), 2);
    EXPECT_TRUE(mitschnitt.enthaelt(u"✓ Audio hochgeladen: https://ablage/erste.m4a"_s));

    nimmAuf();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.uploads.size() == 2; }));
    e.uploads[1]->addResult(std::optional<QString>());
    e.uploads[1]->finish();
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return mitschnitt.enthaelt(u"✗ Audio-Upload lieferte null"_s); }));
    const QList<json::Json> nachNull = e.kunde().besprechungsNotizen;
    ASSERT_EQ(nachNull.size(), 2);
    EXPECT_TRUE(nachNull[1].value("audioStorageUrl", json::Json()).is_null());

    nimmAuf();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.uploads.size() == 3; }));
    ASSERT_EQ(e.kunde().besprechungsNotizen.size(), 3);
    const QString zweite = besprechung::id(e.kunde().besprechungsNotizen[2]);
    cloudtest::warte(e.kunden.besprechungsNotizLoeschen(e.kundeId, zweite));
    e.uploads[2]->addResult(std::optional<QString>(u"https://ablage/zweite.m4a"_s));
    e.uploads[2]->finish();
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return mitschnitt.enthaelt(u"✓ Audio hochgeladen: https://ablage/zweite.m4a"_s); }));
    QApplication::processEvents();
    ASSERT_EQ(e.kunde().besprechungsNotizen.size(), 2);
    // the copy of a note deleted while it went up is removed again
    EXPECT_EQ(e.geloeschteAudios, QStringList {u"https://ablage/zweite.m4a"_s});
}

// Overdue means open and due before now: a task due earlier today is, a done or undated one
// never is.
TEST(KundenAufgaben, UeberfaelligNurOffenUndFaellig)
{
    const QDateTime jetzt(QDate(2026, 3, 5), QTime(14, 0));
    struct Fall
    {
        const char *name;
        bool erledigt;
        std::optional<QDateTime> faellig;
        bool ueberfaellig;
    };
    const Fall faelle[] = {
        {"offen, heute früher fällig", false, QDateTime(QDate(2026, 3, 5), QTime(9, 0)), true},
        {"offen, morgen fällig", false, QDateTime(QDate(2026, 3, 6), QTime(9, 0)), false},
        {"offen ohne Datum", false, std::nullopt, false},
        {"erledigt, lange fällig", true, QDateTime(QDate(2025, 1, 1), QTime(9, 0)), false},
    };
    for (const Fall &f : faelle) {
        TodoAufgabe a;
        a.erledigt = f.erledigt;
        a.faelligAm = f.faellig;
        EXPECT_EQ(kundenaufgaben::istUeberfaellig(a, jetzt), f.ueberfaellig) << f.name;
    }
}

// The tasks tab lists this customer's tasks only, marks the done and the overdue one, and
// leads to the task editor for a task and for a new task of the customer.
TEST(KundeDetailSeite, AufgabenDesKunden)
{
    kundedetailtest::Umgebung e;
    const QDateTime jetzt = e.u.kontext->uhr().jetzt();
    const auto aufgabe =
        [&](const char *id, const char *titel, bool erledigt, qint64 tage, const QString &kunde) {
            TodoAufgabe a;
            a.id = QString::fromUtf8(id);
            a.titel = QString::fromUtf8(titel);
            a.erledigt = erledigt;
            a.faelligAm = jetzt.addDays(tage);
            a.kundeId = kunde;
            return a;
        };
    e.aufgaben.liste = {aufgabe("t1", "Angebot nachfassen", false, -1, e.kundeId),
                        aufgabe("t2", "Aufmaß", true, -10, e.kundeId),
                        aufgabe("t3", "Fremd", false, 2, u"anderer"_s)};
    auto *seite = e.oeffne();
    kundedetailtest::waehleReiter(seite, u"Aufgaben"_s);
    ListenZeile *offen = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return (offen = seite->findChild<ListenZeile *>(u"kundeAufgabe_t1"_s)) != nullptr;
    }));
    EXPECT_TRUE(seite->findChild<ListenZeile *>(u"kundeAufgabe_t2"_s));
    EXPECT_FALSE(seite->findChild<ListenZeile *>(u"kundeAufgabe_t3"_s));
    const auto texte = [](QWidget *w) {
        QStringList t;
        for (const QLabel *l : w->findChildren<QLabel *>())
            t << l->text();
        return t.join(u' ');
    };
    EXPECT_TRUE(texte(offen).contains(u"überfällig"_s));
    EXPECT_TRUE(
        texte(seite->findChild<ListenZeile *>(u"kundeAufgabe_t2"_s)).contains(u"erledigt"_s));
    fenstereingabe::klicke(offen);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(seite, "kundeNeueAufgabe"));
    EXPECT_EQ(e.aufgabenWege, (QStringList {u"öffne:t1"_s, u"neu:"_s + e.kundeId}));
}

// A quote PDF is read in a worker from the quotes tab (the scan service is away on this machine)
// and filed, after the dialog, as a quote activity with its amount, the typed number and a copy
// of the file; a file that is no PDF gives a red notice and files nothing.
TEST(KundeDetailSeite, PdfAngebotAblegen)
{
    kundedetailtest::Umgebung e;
    const QString pdf = e.u.tmp.filePath(u"angebot.pdf"_s);
    {
        QPdfWriter schreiber(pdf);
        QPainter maler(&schreiber);
        maler.setFont(QFont(u"DejaVu Sans"_s, 12));
        int y = 400;
        for (const QString &z : {u"Elektro Nord GmbH"_s,
                                 u"Angebot Nr. 4711"_s,
                                 u"Datum: 05.03.2026"_s,
                                 u"Gesamtbetrag: 1.250,00 €"_s}) {
            maler.drawText(400, y, z);
            y += 400;
        }
    }
    const QString keinPdf = e.u.tmp.filePath(u"notiz.pdf"_s);
    {
        QFile f(keinPdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nur Text\n");
    }
    e.dateiWahl.oeffnenAntwort = keinPdf;
    auto *seite = e.oeffne();
    // the quotes tab reads a PDF on its own; the page's button leads to the scan page
    kundedetailtest::waehleReiter(seite, u"Angebote"_s);
    auto *knopf = kundedetailtest::kind<QPushButton>(seite, "angebotHinzufuegen");
    fenstereingabe::klicke(knopf);
    auto *leiste = e.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return leiste->isVisible(); }));
    EXPECT_EQ(leiste->text(), u"Fehler beim Einlesen: Die Datei ist kein lesbares PDF."_s);
    EXPECT_TRUE(knopf->isEnabled());
    EXPECT_EQ(knopf->text(), u"PDF-Angebot hinzufügen"_s);
    EXPECT_TRUE(e.kunden.aktivitaetenFuerKunde(e.kundeId).isEmpty());

    e.dateiWahl.oeffnenAntwort = pdf;
    fenstereingabe::klicke(knopf);
    auto *dialog = kundedetailtest::warteAufKind<DialogRahmen>(seite, u"angebotAblegenDialog"_s);
    ASSERT_TRUE(dialog);
    auto *formular = dialog->findChild<Formular *>();
    ASSERT_TRUE(formular);
    EXPECT_EQ(static_cast<QLineEdit *>(formular->feld(u"titel"_s))->text(),
              u"Angebot: Elektro Nord GmbH 1250,00 €"_s);
    // the number is the user's: the reading proposes none
    auto *nummer = static_cast<QLineEdit *>(formular->feld(u"nummer"_s));
    EXPECT_TRUE(nummer->text().isEmpty());
    fenstereingabe::tippe(nummer, u"4711"_s);
    fenstereingabe::klicke(dialog->primaerKnopf());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !e.kunden.aktivitaetenFuerKunde(e.kundeId).isEmpty(); }));
    const AktivitaetModel a = e.kunden.aktivitaetenFuerKunde(e.kundeId).first();
    EXPECT_EQ(a.typ, AktivitaetTyp::angebot);
    EXPECT_EQ(a.beschreibung, u"Nr. 4711"_s);
    EXPECT_EQ(a.ergebnis, u"Angebot: Elektro Nord GmbH 1250,00 €"_s);
    EXPECT_EQ(a.datum.date(), QDate(2026, 3, 5));
    ASSERT_EQ(a.anhaenge.size(), 1);
    EXPECT_EQ(a.anhaenge[0].wertCent, 125000);
    EXPECT_TRUE(QFileInfo(a.anhaenge[0].dateipfad).fileName().startsWith(u"angebot_"_s));
    EXPECT_TRUE(QFile::exists(a.anhaenge[0].dateipfad));
    // the tab lists the new quote at once, with its number and amount
    ListenZeile *zeile = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        zeile = seite->findChild<ListenZeile *>(u"kundeAngebot_"_s + a.id);
        return zeile != nullptr;
    }));
    EXPECT_TRUE(kundedetailtest::texteIn(zeile).join(u'|').contains(u"Nr. 4711"_s));

    // the journal and the timeline built with the page show the quote without reopening it
    kundedetailtest::waehleReiter(seite, u"Aktivität"_s);
    auto *kachel = kundedetailtest::warteAufKind<QWidget>(seite, u"kundeAktivitaet_"_s + a.id);
    ASSERT_TRUE(kachel);
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !seite->findChild<QWidget *>(u"kundeAktivitaetenLeer"_s); }));
    auto *verlauf =
        dynamic_cast<KundeVerlaufReiter *>(kundedetailtest::kind<QWidget>(seite, "kundeVerlauf"));
    ASSERT_TRUE(verlauf);
    const auto verlaufText = [&] {
        QStringList t;
        for (int i = 0; i < verlauf->modell()->rowCount(); ++i)
            t << verlauf->modell()->text(i);
        return t.join(u'|');
    };
    EXPECT_TRUE(verlaufText().contains(u"Nr. 4711"_s)) << verlaufText().toStdString();
    // and a quote removed in the journal leaves the quotes tab
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(kachel, "aktivitaetLoeschen"));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !seite->findChild<ListenZeile *>(u"kundeAngebot_"_s + a.id); }));
    EXPECT_FALSE(verlaufText().contains(u"Nr. 4711"_s));
}

// A legacy single name is split by "Splitten"; a stored birthday outside the picker's range is
// shown at its edge and kept as stored when the user leaves it.
TEST(KundeDetailSeite, KontaktDialogSplittetUndBehaeltGeburtstag)
{
    SeitenUmgebung u;
    AnsprechpartnerModel alt = AnsprechpartnerModel::neu(u"Hans Peter Müller"_s, {}, {});
    alt.geburtstag = QDateTime(QDate(1890, 5, 1), QTime(0, 0));
    auto *d = new AnsprechpartnerDialog(alt, QDate(2026, 3, 5), &u.fenster);
    d->show();
    QApplication::processEvents();
    auto *splitten = kundedetailtest::kind<QPushButton>(d, "splitten");
    fenstereingabe::klicke(kundedetailtest::sichtbar(splitten));
    EXPECT_EQ(static_cast<QLineEdit *>(d->formular()->feld(u"vorname"_s))->text(), u"Hans"_s);
    EXPECT_EQ(static_cast<QLineEdit *>(d->formular()->feld(u"nachname"_s))->text(),
              u"Peter Müller"_s);
    EXPECT_FALSE(d->formular()->feld(u"vollname"_s)->isVisible());
    const auto a = d->ergebnis();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, u"Hans Peter Müller"_s);
    EXPECT_EQ(a->vorname, u"Hans"_s);
    EXPECT_EQ(a->geburtstag, alt.geburtstag);
    delete d;
}

// An activity is recorded through its dialog: kind chip, description, next action and
// follow-up give the activity and one follow-up task; editing it keeps id and author and makes
// no second task; deleting removes it.
TEST(KundeDetailSeite, AktivitaetErfassenBearbeitenLoeschen)
{
    kundedetailtest::Umgebung e;
    auto *seite = e.oeffne();
    kundedetailtest::waehleReiter(seite, u"Aktivität"_s);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(seite, "aktivitaetErfassen"));
    auto *d = kundedetailtest::warteAufKind<DialogRahmen>(seite, u"kundeAktivitaetDialog"_s);
    ASSERT_TRUE(d);
    // "Speichern" with a blank description stores nothing
    fenstereingabe::klicke(d->primaerKnopf());
    QApplication::processEvents();
    EXPECT_TRUE(e.kunden.aktivitaetenFuerKunde(e.kundeId).isEmpty());

    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(seite, "aktivitaetErfassen"));
    d = kundedetailtest::warteAufKind<DialogRahmen>(seite, u"kundeAktivitaetDialog"_s);
    ASSERT_TRUE(d);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(d, "aktivitaetTyp_email"));
    fenstereingabe::tippe(
        kundedetailtest::sichtbar(kundedetailtest::kind<QWidget>(d, "aktivitaetBeschreibung")),
        u" Preise besprochen "_s);
    fenstereingabe::tippe(
        kundedetailtest::sichtbar(kundedetailtest::kind<QWidget>(d, "aktivitaetNaechste")),
        u"Angebot senden"_s);
    fenstereingabe::klicke(
        kundedetailtest::sichtbar(kundedetailtest::kind<QWidget>(d, "aktivitaetWiedervorlageAn")));
    fenstereingabe::klicke(d->primaerKnopf());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !e.kunden.aktivitaetenFuerKunde(e.kundeId).isEmpty(); }));
    const AktivitaetModel a = e.kunden.aktivitaetenFuerKunde(e.kundeId).first();
    EXPECT_EQ(a.typ, AktivitaetTyp::email);
    EXPECT_EQ(a.beschreibung, u"Preise besprochen"_s);
    EXPECT_EQ(a.naechsteAktionAm->date(), e.uhr().jetzt().date().addDays(7));
    EXPECT_EQ(a.nutzerName, u"anna@licht.de"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.angelegt.size() == 1; }));
    EXPECT_EQ(e.angelegt.first().beschreibung, u"Aus Aktivität: Preise besprochen · Bau"_s);
    auto *kachel = kundedetailtest::warteAufKind<QWidget>(seite, u"kundeAktivitaet_"_s + a.id);
    ASSERT_TRUE(kachel);

    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(kachel, "aktivitaetBearbeiten"));
    d = kundedetailtest::warteAufKind<DialogRahmen>(seite, u"kundeAktivitaetDialog"_s);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), u"Aktivität bearbeiten"_s);
    fenstereingabe::tippe(
        kundedetailtest::sichtbar(kundedetailtest::kind<QWidget>(d, "aktivitaetErgebnis")),
        u"zugesagt"_s);
    fenstereingabe::klicke(d->primaerKnopf());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        const auto l = e.kunden.aktivitaetenFuerKunde(e.kundeId);
        return !l.isEmpty() && l.first().ergebnis == u"zugesagt"_s;
    }));
    const AktivitaetModel b = e.kunden.aktivitaetenFuerKunde(e.kundeId).first();
    EXPECT_EQ(b.id, a.id);
    EXPECT_EQ(b.nutzerName, a.nutzerName);
    EXPECT_EQ(e.angelegt.size(), 1);

    kachel = kundedetailtest::warteAufKind<QWidget>(seite, u"kundeAktivitaet_"_s + a.id);
    ASSERT_TRUE(kachel);
    fenstereingabe::klicke(kundedetailtest::kind<QPushButton>(kachel, "aktivitaetLoeschen"));
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return e.kunden.aktivitaetenFuerKunde(e.kundeId).isEmpty(); }));
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QWidget *>(u"kundeAktivitaetenLeer"_s) != nullptr; }));
}
