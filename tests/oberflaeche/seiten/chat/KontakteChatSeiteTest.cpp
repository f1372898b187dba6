#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "../../StillerOeffner.h"
#include "../../TestThema.h"
#include "../ProbeAufnahme.h"
#include "ZweiAmChat.h"
#include "hilfen/TestHilfen.h"
#include "kern/Datum.h"
#include "kern/json/Schema.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/chat/ChatSeite.h"
#include "oberflaeche/seiten/start/StartSeiten.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SchreibStapel.h"
#include "provider/NeuesKonto.h"
#include "provider/chat/ChatDienst.h"
#include "provider/chat/KontaktDienst.h"
#include "provider/chat/UngeleseneNachrichten.h"
#include "provider/firma/EinladungStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/StorageService.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace kontaktechatseitetest {

// Anna adds Bernd by his address (her own address is refused first); Bernd
// accepts, and she opens his chat from her list and writes; the preview reaches his list.
TEST(KontakteChatSeite, AnfrageAnnehmenUndSchreiben)
{
    ZweiAmChat w;
    QWidget *seite = w.oeffne(u"/kontakte-chat"_s);
    EXPECT_TRUE(teil<QLabel>(seite, u"kontakteLeer"_s));

    fensterdruck::druecke(teil<QPushButton>(seite, u"kontaktHinzufuegen"_s));
    auto *dialog = teil<QDialog>(seite, u"kontaktDialog"_s);
    ASSERT_TRUE(dialog);
    fensterdruck::tippe(teil<QLineEdit>(dialog, u"kontaktEmail"_s), u"ANNA@licht.de"_s);
    fensterdruck::druecke(teil<QPushButton>(dialog, u"kontaktHinzufuegenOk"_s));
    auto *fehler = teil<QLabel>(dialog, u"kontaktFehler"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return fehler->isVisible(); }));
    EXPECT_EQ(fehler->text(), u"Das ist deine eigene E-Mail-Adresse."_s);
    fensterdruck::ersetze(teil<QLineEdit>(dialog, u"kontaktEmail"_s), u"Bernd@Licht.de"_s);
    QPointer<QDialog> offen(dialog);
    fensterdruck::druecke(teil<QPushButton>(dialog, u"kontaktHinzufuegenOk"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !offen || !offen->isVisible(); }));
    ASSERT_TRUE(teil<QWidget>(seite, u"kontakt_"_s + w.berndUid));
    // on Bernd's side Anna waits as a request
    const auto beiBernd = cloudtest::warte(w.bernd->kontakte());
    ASSERT_EQ(KontaktDienst::ausstehende(beiBernd).size(), 1);

    // written before he accepts: the cloud refuses it, and what she typed is not lost
    fensterdruck::druecke(teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid));
    auto *text = teil<QLineEdit>(seite, u"chatText"_s);
    fensterdruck::tippe(text, u"Zu früh"_s);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatSenden"_s));
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return text->text() == u"Zu früh"_s; }))
        << text->text().toStdString();

    // Bernd accepts on his side; Anna opens his chat from her list and writes
    cloudtest::warte(w.bernd->annehmen(w.annaUid));
    fensterdruck::druecke(teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid));
    fensterdruck::ersetze(teil<QLineEdit>(seite, u"chatText"_s), u"Hallo Bernd"_s);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatSenden"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        for (const KontaktModel &k : cloudtest::warte(w.bernd->kontakte()))
            if (k.uid == w.annaUid && k.letzteNachricht == u"Hallo Bernd"_s)
                return true;
        return false;
    }));
    // the header names him as her list does, also when the first message is her own
    auto *kopf = teil<QLabel>(seite, u"chatKopf"_s);
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return kopf->text().startsWith(u"Chat mit"_s); }));
    EXPECT_FALSE(kopf->text().contains(w.berndUid)) << kopf->text().toStdString();
    EXPECT_TRUE(kopf->text().contains(u"bernd"_s, Qt::CaseInsensitive))
        << kopf->text().toStdString();
    // the chats' list names whom each chat is with before what was said last
    QString zeile;
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        auto *k = seite->findChild<QPushButton *>(u"chat_"_s + w.berndUid);
        zeile = k ? k->text() : QString();
        return zeile == u"Bernd: Hallo Bernd"_s;
    })) << zeile.toStdString();
    w.u.foto(u"kontakte_chat"_s);
}

// A request received: the line under the title counts it, "Annehmen" makes the contact, and
// the route to the contact opens his chat.
TEST(KontakteChatSeite, AnfrageErhalten)
{
    ZweiAmChat w;
    QWidget *seite = w.oeffne(u"/kontakte-chat"_s);
    EXPECT_EQ(cloudtest::warte(w.bernd->anfragen({w.annaUid, u"anna@licht.de"_s, {}, u"Anna"_s})),
              std::nullopt);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    auto *zeile = teil<QLabel>(seite, u"chatAnfragen"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return zeile->isVisible(); }));
    EXPECT_EQ(zeile->text(), u"1 Kontaktanfrage"_s);
    w.u.foto(u"kontakte_anfrage"_s);
    fensterdruck::druecke(teil<QPushButton>(seite, u"annehmen_"_s + w.berndUid));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !zeile->isVisible(); }));
    EXPECT_TRUE(teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid));

    // by the route with his id the page opens his chat once the list has been read
    QWidget *direkt = w.oeffne(u"/kontakte-chat/"_s + w.berndUid);
    auto *kopf = teil<QLabel>(direkt, u"chatKopf"_s);
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return kopf->text() == u"Noch keine Nachrichten."_s; }));
}

// An image the partner sends is seen in the chat at 220 wide, not only the line that says one
// came; the unread count above reads as German does for one and for more.
TEST(KontakteChatSeite, EmpfangenesBildIstZuSehen)
{
    ZweiAmChat w;
    QWidget *seite = w.oeffne(u"/kontakte-chat"_s);
    EXPECT_EQ(cloudtest::warte(w.bernd->anfragen({w.annaUid, u"anna@licht.de"_s, {}, u"Anna"_s})),
              std::nullopt);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    fensterdruck::druecke(teil<QPushButton>(seite, u"annehmen_"_s + w.berndUid));
    ASSERT_TRUE(teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid));

    StorageService dateien(w.b->dateien(), w.b->anmeldung());
    ChatDienst chat(
        {w.b->dokumente(), w.b->funktionen(), w.b->anmeldung(), dateien, w.b->uhr(), [] {
             return u"Bernd"_s;
         }});
    QImage rot(440, 220, QImage::Format_RGB32);
    rot.fill(Qt::red);
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(rot.save(&puffer, "JPG"));
    // the line above the lists counts in German: one message, two messages
    auto *ungelesen = teil<QLabel>(seite, u"chatUngelesen"_s);
    ASSERT_TRUE(ungelesen);
    const auto zaehltNach = [&](const QString &soll) {
        fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
        return cloudtest::warteBisHoechstens([&] { return ungelesen->text() == soll; });
    };
    cloudtest::warte(chat.bild(w.annaUid, jpeg));
    EXPECT_TRUE(zaehltNach(u"1 ungelesene Nachricht"_s)) << ungelesen->text().toStdString();
    // a minute later, so the chat lists the image first: messages of one instant have no order
    static_cast<TestUhr &>(w.b->uhr()).vorspulen(60'000);
    cloudtest::warte(chat.text(w.annaUid, u"Halle A"_s));
    EXPECT_TRUE(zaehltNach(u"2 ungelesene Nachrichten"_s)) << ungelesen->text().toStdString();

    // his chat by its route, as the lists just read anew are being rebuilt
    seite = w.oeffne(u"/kontakte-chat/"_s + w.berndUid);
    auto *bild = teil<QLabel>(seite, u"nachrichtBild_0"_s);
    ASSERT_TRUE(bild);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !bild->pixmap().isNull(); }))
        << bild->text().toStdString();
    EXPECT_EQ(bild->pixmap().width(), 220);
    EXPECT_EQ(bild->pixmap().height(), 110);
    EXPECT_GT(bild->pixmap().toImage().pixelColor(110, 55).red(), 200);
    // the page makes room for it: the line below starts under the image
    auto *danach = teil<QLabel>(seite, u"nachricht_1"_s);
    ASSERT_TRUE(danach);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return bild->height() >= 110; }))
        << bild->height();
    EXPECT_GE(danach->mapTo(seite, QPoint()).y(), bild->mapTo(seite, QPoint()).y() + 110);
    w.u.foto(u"kontakte_chat_bild"_s);
}

// From 700 wide the list and the chat stand side by side, the list 300 wide, the chat without
// a back button, a hint until a contact is chosen. Narrower, the chosen contact's chat alone
// with a back button that clears the choice and shows the list again; narrowing the window
// with a contact chosen keeps his chat.
TEST(KontakteChatSeite, AnordnungNachFensterbreite)
{
    ZweiAmChat w;
    QWidget *seite = w.oeffne(u"/kontakte-chat"_s);
    EXPECT_EQ(cloudtest::warte(w.bernd->anfragen({w.annaUid, u"anna@licht.de"_s, {}, u"Anna"_s})),
              std::nullopt);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    fensterdruck::druecke(teil<QPushButton>(seite, u"annehmen_"_s + w.berndUid));
    auto *liste = teil<QWidget>(seite, u"chatListenSeite"_s);
    auto *gespraech = teil<QWidget>(seite, u"chatGespraechSeite"_s);
    auto *hinweis = teil<QWidget>(seite, u"chatKeinKontakt"_s);
    auto *text = teil<QLineEdit>(seite, u"chatText"_s);
    auto *zurueck = teil<QPushButton>(seite, u"chatZurueck"_s);
    ASSERT_TRUE(liste && gespraech && hinweis && text && zurueck);
    const auto breite = [&](int b) {
        w.u.fenster.resize(b, 900);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };

    EXPECT_TRUE(liste->isVisible() && gespraech->isVisible() && hinweis->isVisible());
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(liste->width(), ChatSeite::listenBreite);
    auto *oeffnen = teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid);
    ASSERT_TRUE(oeffnen);
    fensterdruck::druecke(oeffnen);
    EXPECT_TRUE(liste->isVisible() && text->isVisible());
    EXPECT_FALSE(hinweis->isVisible());
    EXPECT_FALSE(zurueck->isVisible());
    w.u.foto(u"kontakte_chat_breit"_s);

    breite(480);
    EXPECT_FALSE(liste->isVisible());
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(zurueck->isVisible());
    w.u.foto(u"kontakte_chat_schmal"_s);
    fensterdruck::druecke(zurueck);
    EXPECT_TRUE(liste->isVisible());
    EXPECT_FALSE(gespraech->isVisible());
    oeffnen = teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid);
    ASSERT_TRUE(oeffnen && oeffnen->isVisible());
    fensterdruck::druecke(oeffnen);
    EXPECT_FALSE(liste->isVisible());
    EXPECT_TRUE(text->isVisible());

    // widening again shows both, the choice kept
    breite(1280);
    EXPECT_TRUE(liste->isVisible() && text->isVisible());
    EXPECT_FALSE(zurueck->isVisible());
}

// A received request keeps "Anfrage" and "Annehmen" whole at every width in both themes: in the
// 300 wide list beside the chat as in the list alone; a long name and address give way instead.
TEST(KontakteChatSeite, AnfrageZeileBleibtGanz)
{
    ZweiAmChat w;
    QWidget *seite = w.oeffne(u"/kontakte-chat"_s);
    EXPECT_EQ(cloudtest::warte(w.bernd->anfragen(
                  {w.annaUid, u"anna@licht.de"_s, {}, u"Anna Lichtenberg-Schulze"_s})),
              std::nullopt);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    auto *annehmen = teil<QPushButton>(seite, u"annehmen_"_s + w.berndUid);
    auto *liste = teil<QWidget>(seite, u"chatListenSeite"_s);
    ASSERT_TRUE(annehmen && liste);
    const QPalette altePalette = QApplication::palette();
    const QString altesBlatt = qApp->styleSheet();
    for (const bool dunkel : {false, true})
        for (const int breite : {480, 1000, 1400}) {
            SCOPED_TRACE(breite);
            SCOPED_TRACE(dunkel);
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            w.u.fenster.resize(breite, 900);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            ASSERT_TRUE(annehmen->isVisible());
            QStringList befunde;
            for (QWidget *t : annehmen->parentWidget()->findChildren<QWidget *>()) {
                if (!t->isVisible() || t->parentWidget() != annehmen->parentWidget())
                    continue;
                const QRect r(t->mapTo(liste, QPoint(0, 0)), t->size());
                auto *l = qobject_cast<QLabel *>(t);
                const QString name = l ? l->text() : t->objectName();
                if (!liste->rect().contains(r))
                    befunde << u"ragt heraus: "_s + name;
                if (qobject_cast<QPushButton *>(t) && t->width() < t->sizeHint().width())
                    befunde << u"Knopf zu schmal: "_s + name;
                if (l && l->text() == u"Anfrage"_s
                    && l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
                    befunde << u"Marke abgeschnitten"_s;
            }
            EXPECT_EQ(befunde, QStringList {});
            if (breite == 1000)
                w.u.foto(u"kontakte_anfrage_1000_"_s + (dunkel ? u"dunkel"_s : u"hell"_s));
        }
    QApplication::setPalette(altePalette);
    qApp->setStyleSheet(altesBlatt);
}

// The row under the chat at every width: the text field stretches between the microphone and
// "Senden", which ends at the row's right edge, and the microphone is round (its corner shows
// the page, not its outline).
TEST(KontakteChatSeite, EingabeZeileUndRundesMikrofon)
{
    ZweiAmChat w;
    QWidget *seite = w.oeffne(u"/kontakte-chat"_s);
    EXPECT_EQ(cloudtest::warte(w.bernd->anfragen({w.annaUid, u"anna@licht.de"_s, {}, u"Anna"_s})),
              std::nullopt);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    fensterdruck::druecke(teil<QPushButton>(seite, u"annehmen_"_s + w.berndUid));
    fensterdruck::druecke(teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid));
    auto *zeile = teil<QWidget>(seite, u"chatEingabeZeile"_s);
    auto *mikrofon = teil<QPushButton>(seite, u"chatMikrofon"_s);
    auto *text = teil<QLineEdit>(seite, u"chatText"_s);
    auto *senden = teil<QPushButton>(seite, u"chatSenden"_s);
    ASSERT_TRUE(zeile && mikrofon && text && senden);
    for (const bool dunkel : {false, true})
        for (const int breite : {480, 1000, 1400}) {
            SCOPED_TRACE(breite);
            SCOPED_TRACE(dunkel);
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            w.u.fenster.resize(breite, 900);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            ASSERT_TRUE(text->isVisible());
            EXPECT_EQ(mikrofon->x(), 0);
            EXPECT_LE(std::abs(text->geometry().center().y() - senden->geometry().center().y()), 1)
                << "one line, not wrapped";
            EXPECT_EQ(senden->geometry().right(), zeile->width() - 1);
            EXPECT_EQ(text->geometry().right() + abstaende::normal + 1, senden->x());
            EXPECT_EQ(mikrofon->geometry().right() + abstaende::normal + 1, text->x());
            EXPECT_EQ(mikrofon->width(), mikrofon->height());
            // the top edge of a round outline touches the box in its middle only; a rounded
            // square's runs straight well beside it
            const QImage bild = mikrofon->grab().toImage();
            const auto gezeichnet = [&](int x, int y) {
                return bild.pixelColor(x, y).alpha() > 128;
            };
            EXPECT_TRUE(gezeichnet(bild.width() / 2, 0)) << "the outline is drawn";
            EXPECT_FALSE(gezeichnet(bild.width() / 2 - bild.width() / 5, 0))
                << "the outline is round, not a square with rounded corners";
            if (breite == 480)
                w.u.foto(u"kontakte_chat_eingabe_480_"_s + (dunkel ? u"dunkel"_s : u"hell"_s));
        }
}

// A voice message held down on the microphone: while held the text field says "Aufnahme läuft …"
// and takes nothing, the recording has the voice message's settings and its file's name, and
// letting go sends it, which Bernd reads as one voice message. With the microphone refused a
// press changes nothing.
TEST(KontakteChatSeite, SprachnachrichtGedruecktHalten)
{
    ZweiAmChat w;
    auto protokoll = std::make_shared<probeaufnahme::RekorderProtokoll>();
    w.u.rekorder = [protokoll] {
        return std::make_unique<probeaufnahme::ProbeRekorder>(protokoll);
    };
    QWidget *seite = w.oeffne(u"/kontakte-chat"_s);
    EXPECT_EQ(cloudtest::warte(w.bernd->anfragen({w.annaUid, u"anna@licht.de"_s, {}, u"Anna"_s})),
              std::nullopt);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    fensterdruck::druecke(teil<QPushButton>(seite, u"annehmen_"_s + w.berndUid));
    fensterdruck::druecke(teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid));
    auto *mikrofon = teil<QPushButton>(seite, u"chatMikrofon"_s);
    auto *text = teil<QLineEdit>(seite, u"chatText"_s);
    auto *senden = teil<QPushButton>(seite, u"chatSenden"_s);
    ASSERT_TRUE(mikrofon && text && senden);
    EXPECT_EQ(text->placeholderText(), u"Nachricht …"_s);

    protokoll->berechtigung = false;
    fensterdruck::halte(mikrofon);
    EXPECT_TRUE(text->isEnabled());
    EXPECT_TRUE(protokoll->ziel.isEmpty());
    fensterdruck::lasse(mikrofon);
    EXPECT_EQ(protokoll->stopps, 0);

    protokoll->berechtigung = true;
    fensterdruck::halte(mikrofon);
    EXPECT_FALSE(text->isEnabled());
    EXPECT_FALSE(senden->isEnabled());
    EXPECT_EQ(text->placeholderText(), u"Aufnahme läuft …"_s);
    EXPECT_EQ(protokoll->konfiguration, aufnahmeart::sprachnachricht);
    EXPECT_EQ(protokoll->konfiguration->abtastrateHz, 44'100);
    EXPECT_EQ(protokoll->konfiguration->bitrateBitProSekunde, 128'000);
    const QString name = QFileInfo(protokoll->ziel).fileName();
    EXPECT_EQ(name,
              u"chat_audio_"_s + QString::number(w.u.kontext->uhr().jetzt().toMSecsSinceEpoch())
                  + u".m4a"_s);
    w.u.foto(u"chat_aufnahme"_s);
    fensterdruck::lasse(mikrofon);
    EXPECT_EQ(protokoll->stopps, 1);

    StorageService dateien(w.b->dateien(), w.b->anmeldung());
    ChatDienst chat(
        {w.b->dokumente(), w.b->funktionen(), w.b->anmeldung(), dateien, w.b->uhr(), [] {
             return u"Bernd"_s;
         }});
    QList<NachrichtModel> beiBernd;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        beiBernd = cloudtest::warte(chat.nachrichten(w.annaUid));
        return !beiBernd.isEmpty();
    }));
    ASSERT_EQ(beiBernd.size(), 1);
    EXPECT_EQ(beiBernd[0].typ, NachrichtTyp::audio);
    EXPECT_TRUE(beiBernd[0].mediaPfad.value_or(QString()).endsWith(u".m4a"_s));
    EXPECT_EQ(ChatDienst::vorschau(beiBernd[0]), u"🎤 Sprachnachricht"_s);
    // sent, the recording leaves the temporary folder, and the bar is as before
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !QFileInfo::exists(protokoll->ziel); }));
    EXPECT_TRUE(text->isEnabled());
    EXPECT_TRUE(senden->isEnabled());
}

// A project link Bernd sends shows a card with the project's name and "Einladung annehmen"; the
// link Anna sent herself shows only the name. A link alone opens nothing: asking for access to
// Bernd's project is refused by the cloud. Once Bernd has invited her, the same button accepts
// his invitation and she has full access.
TEST(KontakteChatSeite, ProjektLinkEinladungAnnehmen)
{
    ZweiAmChat w;
    QWidget *seite = w.oeffne(u"/kontakte-chat"_s);
    EXPECT_EQ(cloudtest::warte(w.bernd->anfragen({w.annaUid, u"anna@licht.de"_s, {}, u"Anna"_s})),
              std::nullopt);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    fensterdruck::druecke(teil<QPushButton>(seite, u"annehmen_"_s + w.berndUid));
    ASSERT_TRUE(teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid));
    // Bernd's project as a document of its own, which accepting the invitation brings to her
    ProjektModel halle = neuesProjekt(u"Halle 3"_s, Zeitpunkt(w.b->uhr().jetzt()));
    halle.id = u"P1"_s;
    halle.eigentuemerId = w.berndUid;
    cloudtest::warte(w.b->dokumente().setze(
        u"projekte/P1"_s, cloud::mapAusJson(json::schreibe(halle)), Schreibart::ersetzen));
    StorageService dateienB(w.b->dateien(), w.b->anmeldung());
    ChatDienst chatB(
        {w.b->dokumente(), w.b->funktionen(), w.b->anmeldung(), dateienB, w.b->uhr(), [] {
             return u"Bernd"_s;
         }});
    StorageService dateienA(w.u.kontext->dateien(), w.u.kontext->anmeldung());
    ChatDienst chatA({w.u.kontext->dokumente(),
                      w.u.kontext->funktionen(),
                      w.u.kontext->anmeldung(),
                      dateienA,
                      w.u.kontext->uhr(),
                      [] { return u"Anna"_s; }});
    cloudtest::warte(chatB.projektLink(w.annaUid, u"P1"_s, u"Halle 3"_s));
    static_cast<TestUhr &>(w.u.kontext->uhr()).vorspulen(1000);
    cloudtest::warte(chatA.projektLink(w.berndUid, u"P9"_s, u"Eigenes"_s));

    fensterdruck::druecke(teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid));
    auto *karte = teil<QWidget>(seite, u"projektLink_0"_s);
    auto *eigene = teil<QWidget>(seite, u"projektLink_1"_s);
    ASSERT_TRUE(karte && eigene);
    EXPECT_EQ(teil<QLabel>(karte, u"projektLinkName"_s)->text(), u"Halle 3"_s);
    EXPECT_TRUE(teil<QLabel>(karte, u"projektLinkName"_s)->font().bold());
    EXPECT_EQ(teil<QLabel>(eigene, u"projektLinkName"_s)->text(), u"Eigenes"_s);
    EXPECT_FALSE(eigene->findChild<QPushButton *>(u"projektLinkAnnehmen"_s));
    auto *annehmen = teil<QPushButton>(karte, u"projektLinkAnnehmen"_s);
    ASSERT_TRUE(annehmen);
    EXPECT_EQ(annehmen->text(), u"Einladung annehmen"_s);
    EXPECT_GE(annehmen->width(), karte->contentsRect().width() * 3 / 4) << "full width";

    auto *leiste = w.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    const auto vollzugriff = [&] {
        return cloudtest::warte(w.b->dokumente().lies(u"projekte/P1"_s))
            .daten.value(u"vollzugriffUids"_s)
            .liste();
    };
    fensterdruck::druecke(annehmen);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return leiste->text()
            == u"Das Projekt lässt sich erst öffnen, wenn der Eigentümer dich einlädt."_s;
    })) << leiste->text().toStdString();
    EXPECT_TRUE(vollzugriff().isEmpty());

    // Bernd invites her; after "Aktualisieren" the button accepts his invitation
    EXPECT_FALSE(cloudtest::warte(w.b->firma().einladungen().einladen(u"anna@licht.de"_s,
                                                                      u"P1"_s,
                                                                      u"Halle 3"_s,
                                                                      EinladungTyp::projekt,
                                                                      ZugriffsLevel::vollzugriff)));
    EinladungStore &annas = w.u.kontext->firma().einladungen();
    // the refresh builds the messages anew: the card is another one afterwards
    QPointer<QWidget> alt(karte);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return annas.badge() == 1; }));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        karte = seite->findChild<QWidget *>(u"projektLink_0"_s);
        return !alt && karte;
    }));
    for (const bool dunkel : {false, true}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        w.u.foto(u"kontakte_chat_projektlink_"_s + (dunkel ? u"dunkel"_s : u"hell"_s));
    }
    testthema::anwenden();
    fensterdruck::druecke(teil<QPushButton>(karte, u"projektLinkAnnehmen"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return leiste->text() == u"Einladung gesendet — Projekt wird synchronisiert."_s;
    })) << leiste->text().toStdString();
    EXPECT_EQ(vollzugriff(), CloudListe {CloudWert(w.annaUid)});
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return annas.badge() == 0; }));
    // and the project is in her list without waiting for a sync
    EXPECT_GE(projekte::finde(w.u.kontext->projekte().liste().liste(), u"P1"_s), 0);
}

// The start screen's button to the chat counts Bernd's one unread message; reading it in his
// chat leaves the count until the chat page's refresh, which reads it anew.
TEST(KontakteChatSeite, StartKnopfZaehltUngelesene)
{
    ZweiAmChat w;
    StillerOeffner oeffner;
    auto *modul = new StartSeitenModul(*w.u.kontext, oeffner, w.u.router.get(), w.ungelesen);
    startseiten::registriereSeiten(*w.u.router, modul->dienste());
    QWidget *seite = w.oeffne(u"/kontakte-chat"_s);
    EXPECT_EQ(cloudtest::warte(w.bernd->anfragen({w.annaUid, u"anna@licht.de"_s, {}, u"Anna"_s})),
              std::nullopt);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    fensterdruck::druecke(teil<QPushButton>(seite, u"annehmen_"_s + w.berndUid));
    ASSERT_TRUE(teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid));
    StorageService dateien(w.b->dateien(), w.b->anmeldung());
    ChatDienst chat(
        {w.b->dokumente(), w.b->funktionen(), w.b->anmeldung(), dateien, w.b->uhr(), [] {
             return u"Bernd"_s;
         }});
    cloudtest::warte(chat.text(w.annaUid, u"Halle A"_s));

    // the count was read before his message came: the refresh reads it anew
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return w.ungelesen->anzahl() == 1; }));
    QWidget *start = w.oeffne(u"/"_s);
    auto *knopf = teil<QToolButton>(start, u"startChat"_s);
    ASSERT_TRUE(knopf);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return knopf->text().endsWith(u"(1)"_s); }))
        << knopf->text().toStdString();
    w.u.foto(u"start_ungelesen_1"_s);

    seite = w.oeffne(u"/kontakte-chat/"_s + w.berndUid);
    ASSERT_TRUE(teil<QWidget>(seite, u"nachricht_0"_s));
    EXPECT_EQ(w.ungelesen->anzahl(), 1) << "opening the chat alone changes no count";
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return w.ungelesen->anzahl() == 0; }));
    start = w.oeffne(u"/"_s);
    knopf = teil<QToolButton>(start, u"startChat"_s);
    ASSERT_TRUE(knopf);
    EXPECT_FALSE(knopf->text().contains(u"("_s)) << knopf->text().toStdString();
}

// A chat of 251 messages, all of them Bernd's and unread, 21 sent in one instant across the
// edge of the newest 100: opened, it shows its newest message in view at the foot of the
// history, and the count above, Anna's cloud count and Bernd's own device find none unread;
// scrolling the history up with the keyboard brings the messages before in their order, each
// once, down to the first, and nothing more after it.
TEST(KontakteChatSeite, LangerChatZeigtDasNeuesteUndLaedtAeltereBeimHochscrollen)
{
    ZweiAmChat w;
    QWidget *seite = w.oeffne(u"/kontakte-chat"_s);
    EXPECT_EQ(cloudtest::warte(w.bernd->anfragen({w.annaUid, u"anna@licht.de"_s, {}, u"Anna"_s})),
              std::nullopt);
    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    fensterdruck::druecke(teil<QPushButton>(seite, u"annehmen_"_s + w.berndUid));
    ASSERT_TRUE(teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid));
    const QString pfad =
        sammlungen::chats + u'/' + ChatDienst::chatId(w.annaUid, w.berndUid) + u"/nachrichten"_s;
    const QDateTime beginn = w.b->uhr().jetzt().addDays(-1);
    SchreibStapel stapel;
    for (int i = 0; i < 250; ++i) {
        const int minute = i >= 140 && i <= 160 ? 140 : i;
        stapel.setze(pfad + u"/N%1"_s.arg(i, 3, 10, QChar(u'0')),
                     {{u"senderUid"_s, w.berndUid},
                      {u"senderName"_s, u"Bernd"_s},
                      {u"typ"_s, u"text"_s},
                      {u"text"_s, u"Nachricht %1"_s.arg(i)},
                      {u"gesendtAm"_s, datum::isoText(beginn.addSecs(60LL * minute).toUTC())},
                      {u"gelesen"_s, false}},
                     Schreibart::ersetzen);
    }
    cloudtest::warte(w.b->dokumente().schreibe(stapel));
    StorageService dateien(w.b->dateien(), w.b->anmeldung());
    ChatDienst berndsChat(
        {w.b->dokumente(), w.b->funktionen(), w.b->anmeldung(), dateien, w.b->uhr(), [] {
             return u"Bernd"_s;
         }});
    cloudtest::warte(berndsChat.text(w.annaUid, u"Nachricht 250"_s));

    fensterdruck::druecke(teil<QPushButton>(seite, u"chatAktualisieren"_s));
    auto *ungelesen = teil<QLabel>(seite, u"chatUngelesen"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return ungelesen->text() == u"251 ungelesene Nachrichten"_s;
    })) << ungelesen->text().toStdString();
    fensterdruck::druecke(teil<QPushButton>(seite, u"oeffne_"_s + w.berndUid));
    auto *verlauf = teil<QScrollArea>(seite, u"chatVerlauf"_s);
    ASSERT_TRUE(verlauf);
    QLabel *neueste = nullptr;
    const auto imBlick = [&](QWidget *zeile) {
        const QRect r(zeile->mapTo(verlauf->viewport(), QPoint()), zeile->size());
        return zeile->isVisible() && verlauf->viewport()->rect().contains(r);
    };
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        neueste = seite->findChild<QLabel *>(u"nachricht_99"_s);
        return neueste && neueste->text().endsWith(u"Nachricht 250"_s) && imBlick(neueste);
    }));
    EXPECT_FALSE(imBlick(teil<QLabel>(seite, u"nachricht_0"_s)));
    EXPECT_FALSE(seite->findChild<QLabel *>(u"nachricht_100"_s));
    w.u.foto(u"kontakte_chat_lang"_s);

    // read: on the page, in Anna's cloud count and as Bernd's device sees his messages
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        return ungelesen->text() == u"0 ungelesene Nachrichten"_s;
    })) << ungelesen->text().toStdString();
    StorageService annasDateien(w.u.kontext->dateien(), w.u.kontext->anmeldung());
    ChatDienst annasChat({w.u.kontext->dokumente(),
                          w.u.kontext->funktionen(),
                          w.u.kontext->anmeldung(),
                          annasDateien,
                          w.u.kontext->uhr(),
                          [] { return u"Anna"_s; }});
    EXPECT_EQ(cloudtest::warte(annasChat.ungelesen()), 0);
    EXPECT_TRUE(cloudtest::warte(w.b->dokumente().abfragen(
                                     Abfrage::auf(pfad).wo(u"gelesen"_s, Vergleich::gleich, false)))
                    .isEmpty());

    // the history scrolled up page by page from its newest message
    fensterdruck::druecke(neueste);
    QWindow *fenster = seite->window()->windowHandle();
    const auto hochBis = [&](const QString &name) {
        for (int i = 0; i < 300 && !seite->findChild<QLabel *>(name); ++i) {
            QTest::keyClick(fenster, Qt::Key_PageUp);
            QApplication::processEvents();
        }
        return cloudtest::warteBisHoechstens(
            [&] { return seite->findChild<QLabel *>(name) != nullptr; });
    };
    const auto gezeigt = [&] {
        QList<int> nummern;
        static const QRegularExpression nummer(u"Nachricht (\\d+)$"_s);
        for (int i = 0;; ++i) {
            auto *zeile = seite->findChild<QLabel *>(u"nachricht_"_s + QString::number(i));
            if (!zeile)
                return nummern;
            const auto treffer = nummer.match(zeile->text());
            nummern << (treffer.hasMatch() ? treffer.captured(1).toInt() : -1);
        }
    };
    ASSERT_TRUE(hochBis(u"nachricht_199"_s));
    QList<int> nummern = gezeigt();
    ASSERT_EQ(nummern.size(), 200);
    // each once, in order but within the instant of the 21, which has none
    const auto geordnet = [](QList<int> n) {
        QList<int> sortiert = n;
        std::sort(sortiert.begin(), sortiert.end());
        for (int &x : n)
            x = x >= 140 && x <= 160 ? 140 : x;
        return std::is_sorted(n.cbegin(), n.cend())
            && std::adjacent_find(sortiert.cbegin(), sortiert.cend()) == sortiert.cend();
    };
    EXPECT_TRUE(geordnet(nummern));
    EXPECT_EQ(nummern.first(), 51);
    EXPECT_EQ(nummern.last(), 250);
    ASSERT_TRUE(hochBis(u"nachricht_250"_s));
    nummern = gezeigt();
    ASSERT_EQ(nummern.size(), 251);
    EXPECT_TRUE(geordnet(nummern));
    EXPECT_EQ(nummern.first(), 0);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(fenster, Qt::Key_PageUp);
    (void)cloudtest::warteBisHoechstens([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(gezeigt().size(), 251);
}

} // namespace kontaktechatseitetest
