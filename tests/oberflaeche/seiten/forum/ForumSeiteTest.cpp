#include "oberflaeche/seiten/forum/ForumSeite.h"

#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../daten/FakeDateiWahl.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/forum/ForumDialoge.h"
#include "oberflaeche/seiten/forum/ForumKachel.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/heim/CloudHeim.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"
#include "provider/AppKontext.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/forum/ForumStand.h"
#include "provider/sync/StorageService.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace forumseitetest {

const QString adminAdresse = u"admin@licht.de"_s;

void setzeAdministrator(const QString &heim)
{
    TestUhr uhr;
    CloudHeim betrieb(CloudHeimOptionen {heim, 1000, 500}, uhr, nullptr);
    cloudtest::warte(betrieb.starte());
    cloudtest::warte(betrieb.imHeim([jetzt = betrieb.jetzt()](HeimArbeitsplatz &p) {
        p.dokumente.schreibe(heim::Aufrufer::alsServer(),
                             {{Schreibvorgang::Art::ersetzen,
                               sammlungen::administratoren + u'/' + adminAdresse,
                               {{u"email"_s, adminAdresse}}}},
                             jetzt);
    }));
    betrieb.beenden();
}

// One account with the forum page in a window of its own.
struct ForumNutzer
{
    std::unique_ptr<AppKontext> kontext;
    std::unique_ptr<StorageService> dateien;
    std::unique_ptr<ForumDienst> dienst;
    std::unique_ptr<ForumStand> stand;
    std::shared_ptr<FakeDateiWahl> wahl = std::make_shared<FakeDateiWahl>();
    std::unique_ptr<ForumKontext> forum;
    QMainWindow fenster;
    ForumSeite *seite = nullptr;
    QString uid;
    QString email;
    QString geoeffneterChat;

    ForumNutzer(const QString &wurzel, const QString &heim, const QString &adresse)
        : email(adresse)
    {
        kontext = std::make_unique<AppKontext>(
            AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        cloudtest::warteBis([&] { return bereit; });
        uid = cloudtest::warte(kontext->anmeldung().registrieren(adresse, u"geheim123"_s)).uid;
        cloudtest::warte(kontext->aufgaben().store().verzeichnisEintragen());
        dateien = std::make_unique<StorageService>(kontext->dateien(), kontext->anmeldung());
        dienst = std::make_unique<ForumDienst>(
            ForumDienst::Dienste {kontext->dokumente(), kontext->anmeldung(), kontext->uhr(), [] {
                                      return QStringList {adminAdresse};
                                  }});
        stand = std::make_unique<ForumStand>(*dienst, kontext->einstellungen());
        forum = std::make_unique<ForumKontext>(ForumKontext {
            *stand,
            *dateien,
            wahl,
            [this] {
                return ForumAutor {uid, email.section(u'@', 0, 0), email, u"Licht GmbH"_s, {}};
            },
            [this](const QString &partner) { geoeffneterChat = partner; }});
        new Hinweisleiste(&fenster);
        seite = new ForumSeite(*forum, nullptr, &fenster);
        fenster.setCentralWidget(seite);
        fenster.resize(1100, 900);
        fenster.show();
        warteGeladen();
    }

    void warteGeladen()
    {
        cloudtest::warteBis([&] {
            return !stand->themen().laedt && !stand->beitraege().laedt && !stand->broadcasts().laedt
                && !stand->moderatoren().laedt;
        });
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    void neu()
    {
        fensterdruck::druecke(teil<QWidget>(u"forumAktualisieren"_s));
        warteGeladen();
    }

    template <typename T = QWidget> T *teil(const QString &name)
    {
        T *t = nullptr;
        cloudtest::warteBis([&] {
            QApplication::processEvents();
            for (T *k : fenster.findChildren<T *>(name))
                if (k->isVisible())
                    t = k;
            return t != nullptr;
        });
        return t;
    }

    template <typename T = QWidget> T *dialog(const QString &name)
    {
        T *d = nullptr;
        cloudtest::warteBis([&] {
            QApplication::processEvents();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == name && w->isVisible())
                    d = dynamic_cast<T *>(w);
            return d != nullptr;
        });
        return d;
    }

    QList<ForumKachel *> kacheln()
    {
        QList<ForumKachel *> l;
        // the tile declares no meta-object of its own: found by name, told by its type
        for (QWidget *w : seite->findChildren<QWidget *>(u"forumBeitrag"_s))
            if (auto *k = dynamic_cast<ForumKachel *>(w); k && k->isVisible())
                l << k;
        return l;
    }
};

struct ForumSeiteWelt : ::testing::Test
{
    QTemporaryDir tmp;
    QString heim = tmp.filePath(u"heim"_s);
    std::unique_ptr<ForumNutzer> admin;
    std::unique_ptr<ForumNutzer> anna;

    void SetUp() override
    {
        setzeAdministrator(heim);
        admin = std::make_unique<ForumNutzer>(tmp.filePath(u"o"_s), heim, adminAdresse);
        anna = std::make_unique<ForumNutzer>(tmp.filePath(u"a"_s), heim, u"anna@licht.de"_s);
    }
};

// Anna declines the privacy notice once, agrees the second time and writes a post in a
// subtopic with a picture; it shows in the topic's view and is stored with its image.
TEST_F(ForumSeiteWelt, BeitragMitEinwilligungUndBildSchreiben)
{
    const std::optional<QString> oben;
    ASSERT_EQ(cloudtest::warte(admin->dienst->themaErstellen(
                  u"Licht"_s, u"Planung"_s, adminAdresse, admin->uid, oben)),
              QString());
    const QString licht = cloudtest::warte(admin->dienst->themen()).eintraege.value(0).id;
    ASSERT_EQ(cloudtest::warte(
                  admin->dienst->themaErstellen(u"DALI"_s, {}, adminAdresse, admin->uid, licht)),
              QString());
    anna->neu();
    // a user sees no administrator's controls
    EXPECT_TRUE(anna->fenster.findChildren<QWidget *>(u"forumNeuesThema"_s).isEmpty());
    EXPECT_TRUE(anna->fenster.findChildren<QWidget *>(u"forumModeratoren"_s).isEmpty());

    fensterdruck::druecke(anna->teil(u"forumThemaKarte"_s));
    EXPECT_EQ(anna->teil<QLabel>(u"forumAnsichtTitel"_s)->text(), u"Licht"_s);
    EXPECT_TRUE(anna->teil(u"forumUnterthemen"_s)->isVisible());
    EXPECT_EQ(anna->teil<QLabel>(u"forumLeer"_s)->text(),
              u"Noch keine Beiträge.\nSei der Erste und starte die Diskussion!"_s);

    fensterdruck::druecke(anna->teil(u"forumBeitragSchreiben"_s));
    fensterdruck::abbrechen(anna->dialog(u"forumDatenschutz"_s));
    EXPECT_FALSE(anna->stand->hatEingewilligt());
    fensterdruck::druecke(anna->teil(u"forumBeitragSchreiben"_s));
    auto *hinweis = anna->dialog<DialogRahmen>(u"forumDatenschutz"_s);
    fensterdruck::druecke(hinweis->primaerKnopf());
    EXPECT_TRUE(anna->stand->hatEingewilligt());

    auto *verfassen = anna->dialog<BeitragVerfassenDialog>(u"forumVerfassen"_s);
    auto *thema = verfassen->findChild<QComboBox *>(u"forumVerfassenThema"_s);
    ASSERT_TRUE(thema);
    ASSERT_EQ(thema->count(), 3);
    EXPECT_EQ(thema->itemText(0), u"Kein Thema"_s);
    // a subtopic stands indented; topics of one order keep the store's
    const int dali = thema->findText(u"  DALI"_s);
    EXPECT_GT(dali, 0);
    EXPECT_GT(thema->findText(u"Licht"_s), 0);
    // opened from the topic's view it stands on the topic
    EXPECT_EQ(thema->currentText(), u"Licht"_s);
    thema->setCurrentIndex(dali);
    const QString daliId = thema->itemData(dali).toString();
    // blanks publish nothing
    fenstereingabe::tippe(verfassen->findChild<QPlainTextEdit *>(u"forumVerfassenText"_s),
                          u"   "_s);
    fensterdruck::druecke(verfassen->findChild<QPushButton *>(u"forumVeroeffentlichen"_s));
    EXPECT_TRUE(verfassen->isVisible());

    const QString bild = tmp.filePath(u"leuchte.png"_s);
    QImage(8, 8, QImage::Format_RGB32).save(bild);
    anna->wahl->oeffnenAntwort = bild;
    fensterdruck::druecke(verfassen->findChild<QPushButton *>(u"forumVerfassenBild"_s));
    fenstereingabe::tippe(verfassen->findChild<QLineEdit *>(u"forumVerfassenFachgebiet"_s),
                          u" KNX "_s);
    fenstereingabe::tippe(verfassen->findChild<QPlainTextEdit *>(u"forumVerfassenText"_s),
                          u"Wer dimmt DALI-2?"_s);
    fensterdruck::druecke(verfassen->findChild<QPushButton *>(u"forumVeroeffentlichen"_s));
    cloudtest::warteBis([&] { return anna->kacheln().size() == 1; });

    // the tile loads its image from the cloud; a press shows it whole
    auto *bildKnopf = anna->teil<QPushButton>(u"forumBild"_s);
    cloudtest::warteBis([&] {
        QApplication::processEvents();
        return !bildKnopf->icon().isNull();
    });
    fensterdruck::druecke(bildKnopf);
    fensterdruck::abbrechen(anna->dialog(u"forumBildAnsicht"_s));

    const ForumBeitrag b = cloudtest::warte(admin->dienst->beitraege()).eintraege.value(0);
    EXPECT_EQ(b.text, u"Wer dimmt DALI-2?"_s);
    EXPECT_EQ(b.autorFachgebiet, u"KNX"_s);
    EXPECT_EQ(b.themaId, daliId);
    ASSERT_EQ(b.bildUrls.size(), 1);
    EXPECT_EQ(forum::zusatzinfo(b), u"KNX · Licht GmbH"_s);

    // the search finds by field of expertise and quotes what found nothing
    fensterdruck::druecke(anna->teil(u"forumSuche"_s));
    fenstereingabe::tippe(anna->teil<QLineEdit>(u"forumSucheFeld"_s), u"knx"_s);
    EXPECT_EQ(anna->kacheln().size(), 1);
    fenstereingabe::tippe(anna->teil<QLineEdit>(u"forumSucheFeld"_s), u"  "_s);
    EXPECT_EQ(anna->teil<QLabel>(u"forumLeer"_s)->text(), u"Keine Treffer für \"knx  \""_s);
}

// The administrator appoints Bernd; Bernd then deletes Anna's post, which he could only report
// before, and never edits it; Anna's own post offers her editing for 15 minutes.
TEST_F(ForumSeiteWelt, ModeratorLoeschtEinenFremdenBeitrag)
{
    ForumNutzer bernd(tmp.filePath(u"b"_s), heim, u"bernd@licht.de"_s);
    cloudtest::warte(anna->dienst->beitragPosten(
        {anna->uid, u"Anna"_s, anna->email, {}, {}}, {}, u"Frage"_s, {}, {}));
    for (ForumNutzer *n : {anna.get(), &bernd, admin.get()}) {
        n->neu();
        fensterdruck::druecke(n->teil(u"forumAlleBeitraege"_s));
        cloudtest::warteBis([&] { return n->kacheln().size() == 1; });
    }
    EXPECT_EQ(anna->kacheln().value(0)->menueEintraege(),
              (QStringList {u"Bearbeiten"_s, u"Löschen"_s}));
    EXPECT_EQ(bernd.kacheln().value(0)->menueEintraege(), QStringList {u"Melden"_s});
    EXPECT_EQ(admin->kacheln().value(0)->menueEintraege(),
              (QStringList {u"Löschen"_s, u"Melden"_s}));

    fensterdruck::druecke(admin->teil(u"forumModeratoren"_s));
    auto *verwaltung = admin->dialog(u"forumModeration"_s);
    fenstereingabe::tippe(verwaltung->findChild<QLineEdit *>(u"forumModeratorEmail"_s),
                          u"nobody@licht.de"_s);
    fensterdruck::druecke(verwaltung->findChild<QPushButton *>(u"forumModeratorErnennen"_s));
    auto *fehler = verwaltung->findChild<QLabel *>(u"forumModeratorFehler"_s);
    cloudtest::warteBis([&] { return fehler->isVisible(); });
    EXPECT_EQ(fehler->text(), u"Unter dieser E-Mail-Adresse ist noch niemand registriert."_s);
    auto *feld = verwaltung->findChild<QLineEdit *>(u"forumModeratorEmail"_s);
    feld->clear();
    fenstereingabe::tippe(feld, u"Bernd@Licht.de"_s);
    fensterdruck::druecke(verwaltung->findChild<QPushButton *>(u"forumModeratorErnennen"_s));
    cloudtest::warteBis([&] {
        QApplication::processEvents();
        return verwaltung->findChildren<QWidget *>(u"forumModeratorZeile"_s).size() == 1;
    });
    EXPECT_TRUE(feld->text().isEmpty());
    EXPECT_FALSE(fehler->isVisible());

    bernd.neu();
    cloudtest::warteBis([&] { return bernd.kacheln().size() == 1; });
    ForumKachel *kachel = bernd.kacheln().value(0);
    EXPECT_EQ(kachel->menueEintraege(), (QStringList {u"Löschen"_s, u"Melden"_s}));
    fensterdruck::menueEintragDruecken(
        kachel->findChild<QPushButton *>(u"forumBeitragMenue"_s)->menu(),
        [](const QAction *a) { return a->text() == u"Löschen"_s; });
    auto *bestaetigen = bernd.dialog<DialogRahmen>(u"forumLoeschenDialog"_s);
    fensterdruck::druecke(bestaetigen->primaerKnopf());
    cloudtest::warteBis([&] { return bernd.kacheln().isEmpty(); });
    EXPECT_TRUE(cloudtest::warte(anna->dienst->beitraege()).eintraege.isEmpty());
}

// Within the first 15 minutes the author corrects his post through its menu; another user's
// report is noted once.
TEST_F(ForumSeiteWelt, AutorBearbeitetUndFremderMeldet)
{
    cloudtest::warte(anna->dienst->beitragPosten(
        {anna->uid, u"Anna"_s, anna->email, {}, {}}, {}, u"Frage"_s, {}, {}));
    for (ForumNutzer *n : {anna.get(), admin.get()}) {
        n->neu();
        fensterdruck::druecke(n->teil(u"forumAlleBeitraege"_s));
        cloudtest::warteBis([&] { return n->kacheln().size() == 1; });
    }
    auto *menueKnopf = anna->kacheln().value(0)->findChild<QPushButton *>(u"forumBeitragMenue"_s);
    EXPECT_GE(menueKnopf->width(), menueKnopf->sizeHint().width())
        << "the ⋮ button is as wide as its content";
    fensterdruck::menueEintragDruecken(
        menueKnopf->menu(), [](const QAction *a) { return a->text() == u"Bearbeiten"_s; });
    auto *dialog = anna->dialog<DialogRahmen>(u"forumBearbeiten"_s);
    fenstereingabe::tippe(dialog->findChild<QPlainTextEdit *>(u"forumBearbeitenText"_s),
                          u" genauer"_s);
    fensterdruck::druecke(dialog->primaerKnopf());
    cloudtest::warteBis([&] {
        return cloudtest::warte(admin->dienst->beitraege()).eintraege.value(0).text
            == u"Frage genauer"_s;
    });

    fensterdruck::menueEintragDruecken(
        admin->kacheln().value(0)->findChild<QPushButton *>(u"forumBeitragMenue"_s)->menu(),
        [](const QAction *a) { return a->text() == u"Melden"_s; });
    cloudtest::warteBis([&] {
        return cloudtest::warte(anna->dienst->beitraege()).eintraege.value(0).gemeldetVon
            == QStringList {admin->uid};
    });
}

// A user opens a top topic that has no subtopic yet and makes its first one.
TEST_F(ForumSeiteWelt, ErstesUnterthemaAnlegen)
{
    ASSERT_EQ(cloudtest::warte(admin->dienst->themaErstellen(
                  u"Notlicht"_s, {}, adminAdresse, admin->uid, std::nullopt)),
              QString());
    anna->neu();
    fensterdruck::druecke(anna->teil(u"forumThemaKarte"_s));
    fensterdruck::druecke(anna->teil(u"forumNeuesUnterthema"_s));
    auto *dialog = anna->dialog<DialogRahmen>(u"forumNeuesThema"_s);
    EXPECT_EQ(dialog->windowTitle(), u"Neues Unterthema in „Notlicht\""_s);
    fenstereingabe::tippe(dialog->findChild<QLineEdit *>(u"forumThemaBezeichnung"_s),
                          u" Pruefung "_s);
    fensterdruck::druecke(dialog->primaerKnopf());
    cloudtest::warteBis([&] {
        QApplication::processEvents();
        for (QPushButton *k : anna->fenster.findChildren<QPushButton *>(u"forumUnterthema"_s))
            if (k->isVisible() && k->text() == u"Pruefung"_s)
                return true;
        return false;
    });
}

// The administrator deletes a subtopic and then its top topic by the buttons he sees on them;
// the posts stay. Someone else sees no such button.
TEST_F(ForumSeiteWelt, AdministratorLoeschtThemaUndUnterthema)
{
    ASSERT_EQ(cloudtest::warte(admin->dienst->themaErstellen(
                  u"Notlicht"_s, {}, adminAdresse, admin->uid, std::nullopt)),
              QString());
    admin->neu();
    const QString oberId = admin->stand->themen().liste.eintraege.first().id;
    ASSERT_EQ(cloudtest::warte(admin->dienst->themaErstellen(
                  u"Pruefung"_s, {}, adminAdresse, admin->uid, oberId)),
              QString());
    admin->neu();
    anna->neu();
    EXPECT_TRUE(anna->seite->findChildren<QPushButton *>(u"forumThemaLoeschenKnopf"_s).isEmpty());

    fensterdruck::druecke(admin->teil(u"forumThemaKarte"_s));
    QPushButton *chip = nullptr;
    for (QPushButton *k : admin->seite->findChildren<QPushButton *>(u"forumUnterthema"_s))
        if (k->isVisible() && k->text() == u"Pruefung"_s)
            chip = k;
    ASSERT_TRUE(chip);
    EXPECT_TRUE(admin->seite->findChildren<QPushButton *>(u"forumUnterthemaLoeschen"_s).isEmpty())
        << "only the chosen subtopic is offered for deletion";
    fensterdruck::druecke(chip);
    fensterdruck::druecke(admin->teil<QPushButton>(u"forumUnterthemaLoeschen"_s));
    auto *frage = admin->dialog<DialogRahmen>(u"forumThemaLoeschen"_s);
    ASSERT_TRUE(frage);
    EXPECT_EQ(frage->windowTitle(), u"„Pruefung\" löschen?"_s);
    fensterdruck::druecke(frage->primaerKnopf());
    cloudtest::warteBis([&] { return admin->stand->themen().liste.eintraege.size() == 1; });

    admin->neu();
    fensterdruck::druecke(admin->teil(u"forumZurUebersicht"_s));
    auto *weg = admin->teil<QPushButton>(u"forumThemaLoeschenKnopf"_s);
    ASSERT_TRUE(weg);
    EXPECT_EQ(weg->accessibleName(), u"„Notlicht\" löschen"_s);
    fensterdruck::druecke(weg);
    frage = admin->dialog<DialogRahmen>(u"forumThemaLoeschen"_s);
    ASSERT_TRUE(frage);
    fensterdruck::druecke(frage->primaerKnopf());
    cloudtest::warteBis([&] { return admin->stand->themen().liste.eintraege.isEmpty(); });
    const auto gespeichert = cloudtest::warte(admin->dienst->themen());
    EXPECT_TRUE(gespeichert.eintraege.isEmpty());
}

// The subtopic chips keep their whole label at 480, 1000 and 1400 wide in both themes: on the
// topic's card in the overview, in the topic's bar and on a post's tile. Long names wrap to
// the next row instead of being cut.
TEST_F(ForumSeiteWelt, UnterthemenChipsZeigenIhrenGanzenNamen)
{
    ASSERT_EQ(cloudtest::warte(admin->dienst->themaErstellen(
                  u"Notbeleuchtung"_s, {}, adminAdresse, admin->uid, std::nullopt)),
              QString());
    admin->neu();
    const QString oberId = admin->stand->themen().liste.eintraege.first().id;
    for (const QString &name : {u"Prüfung nach DIN VDE 0100-560"_s,
                                u"Wartung"_s,
                                u"Dokumentation der Sicherheitsbeleuchtung"_s,
                                u"Akkus"_s})
        ASSERT_EQ(cloudtest::warte(
                      admin->dienst->themaErstellen(name, {}, adminAdresse, admin->uid, oberId)),
                  QString());
    anna->neu();
    QString unterId;
    for (const ForumThema &t : anna->stand->themen().liste.eintraege)
        if (t.bezeichnung == u"Dokumentation der Sicherheitsbeleuchtung"_s)
            unterId = t.id;
    ASSERT_FALSE(unterId.isEmpty());
    cloudtest::warte(
        anna->dienst->beitragPosten({anna->uid, u"anna"_s, anna->email, u"Licht GmbH"_s, {}},
                                    {},
                                    u"Wie oft prüfen?"_s,
                                    unterId,
                                    {}));
    anna->neu();

    const QPalette altePalette = QApplication::palette();
    const QString altesBlatt = qApp->styleSheet();
    // every chip whole: its label inside its border, itself no narrower than it needs and
    // inside the window, not cut at the card's or the window's edge
    const auto ganz = [&](const QString &wo) {
        QStringList befunde;
        const auto imFenster = [&](QWidget *w) {
            const QRect r(w->mapTo(&anna->fenster, QPoint(0, 0)), w->size());
            return anna->fenster.rect().contains(r);
        };
        for (QLabel *l : anna->seite->findChildren<QLabel *>(u"forumChip"_s))
            if (l->isVisible()
                && (l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width()
                    || l->width() < l->sizeHint().width() || !imFenster(l)))
                befunde << u"Chip abgeschnitten: "_s + l->text();
        for (QPushButton *k : anna->seite->findChildren<QPushButton *>(u"forumUnterthema"_s))
            if (k->isVisible() && (k->width() < k->sizeHint().width() || !imFenster(k)))
                befunde << u"Unterthema abgeschnitten: "_s + k->text();
        EXPECT_EQ(befunde, QStringList {}) << wo.toStdString();
    };
    const auto foto = [&](const QString &name) {
        const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
        if (!ordner.isEmpty())
            anna->fenster.grab().save(ordner + u"/forum_chips_"_s + name + u".png"_s);
    };
    for (const bool dunkel : {false, true}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        for (const int breite : {480, 1000, 1400}) {
            const QString wo = (dunkel ? u"dunkel_"_s : u"hell_"_s) + QString::number(breite);
            anna->fenster.resize(breite, 900);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            ganz(u"Übersicht "_s + wo);
            foto(u"uebersicht_"_s + wo);
            fensterdruck::druecke(anna->teil(u"forumThemaKarte"_s));
            ganz(u"Thema "_s + wo);
            foto(u"thema_"_s + wo);
            fensterdruck::druecke(anna->teil(u"forumZurUebersicht"_s));
        }
    }
    QApplication::setPalette(altePalette);
    qApp->setStyleSheet(altesBlatt);
}

// The open topic's header (back, title, search) fits at 480, 1000 and 1400 wide in both themes,
// for a member and for an administrator with his buttons: every button whole and inside the
// window, a long title shortened rather than pushing the row wider than the page.
TEST_F(ForumSeiteWelt, ThemenKopfPasstInJedeBreite)
{
    ASSERT_EQ(cloudtest::warte(admin->dienst->themaErstellen(
                  u"Dokumentation der Sicherheitsbeleuchtung nach DIN VDE 0100-560"_s,
                  {},
                  adminAdresse,
                  admin->uid,
                  std::nullopt)),
              QString());
    anna->neu();
    admin->neu();
    const QPalette altePalette = QApplication::palette();
    const QString altesBlatt = qApp->styleSheet();
    for (ForumNutzer *nutzer : {anna.get(), admin.get()})
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            for (const int breite : {480, 1000, 1400}) {
                const QString wo = nutzer->email + (dunkel ? u" dunkel_"_s : u" hell_"_s)
                    + QString::number(breite);
                SCOPED_TRACE(wo.toStdString());
                nutzer->fenster.resize(breite, 900);
                for (int i = 0; i < 3; ++i)
                    QApplication::processEvents();
                fensterdruck::druecke(nutzer->teil(u"forumThemaKarte"_s));
                auto *titel = nutzer->teil<QLabel>(u"forumAnsichtTitel"_s);
                ASSERT_TRUE(titel);
                QStringList befunde;
                QList<QWidget *> teile = {titel};
                for (QPushButton *k : nutzer->seite->findChildren<QPushButton *>())
                    if (k->isVisible())
                        teile << k;
                for (QWidget *t : std::as_const(teile)) {
                    const QString name = t->objectName();
                    const QRect r(t->mapTo(&nutzer->fenster, QPoint(0, 0)), t->size());
                    if (!nutzer->fenster.rect().contains(r))
                        befunde << name + u" ragt um "_s
                                + QString::number(r.right() - nutzer->fenster.rect().right())
                                + u" px heraus"_s;
                    if (qobject_cast<QPushButton *>(t) && t->width() < t->sizeHint().width())
                        befunde << name + u" zu schmal"_s;
                }
                EXPECT_EQ(befunde, QStringList {});
                // shortened, the whole title is its tooltip
                if (titel->fontMetrics().horizontalAdvance(titel->text())
                    > titel->contentsRect().width()) {
                    EXPECT_EQ(titel->toolTip(),
                              u"Dokumentation der Sicherheitsbeleuchtung nach DIN VDE 0100-560"_s);
                }
                fensterdruck::druecke(nutzer->teil(u"forumZurUebersicht"_s));
            }
        }
    QApplication::setPalette(altePalette);
    qApp->setStyleSheet(altesBlatt);
}

} // namespace forumseitetest
