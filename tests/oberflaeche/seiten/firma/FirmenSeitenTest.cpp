#include "../../FensterBlaettern.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../GestaltPruefung.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/FehlerBox.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/einstellungen/EinstellungenSeite.h"
#include "oberflaeche/seiten/einstellungen/KiSchluesselSektion.h"
#include "oberflaeche/seiten/einstellungen/KontoSektion.h"
#include "oberflaeche/seiten/einstellungen/StundensatzDialog.h"
#include "oberflaeche/seiten/einstellungen/ZuschlagDialog.h"
#include "oberflaeche/seiten/firma/FirmenAdminSeite.h"
#include "oberflaeche/seiten/firma/RechteDialog.h"
#include "oberflaeche/seiten/projekte/ProjektSeiten.h"
#include "plattform/Geheimnisspeicher.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "provider/NeuesKonto.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/einstellungen/Zuschlaege.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmenDokumentStore.h"
#include "provider/firma/FirmenSlots.h"
#include "provider/firma/FirmenSlotsStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/stundensaetze/StundensatzRegeln.h"
#include "provider/stundensaetze/StundensatzStore.h"
#include "provider/sync/SyncRegister.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class KeineDateiWahl final : public DateiWahl
{
public:
    void ordner(QWidget *, const QString &, Antwort) override {}
    void oeffnen(QWidget *, const QString &, const QString &, Antwort) override {}
    void speichern(QWidget *, const QString &, const QString &, Antwort) override {}
};

KeineDateiWahl keineWahl;

// The owner of a craft business with two invited members, signed in on the page's context.
cloudtest::Firma firmaMitMitgliedern(AppKontext &k)
{
    cloudtest::warte(k.konto().auth().registrieren(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
    cloudtest::warteAufRechte(k);
    const auto firma = cloudtest::firmaAnlegen(k.funktionen(), "Lichtbau", "handwerksbetrieb");
    cloudtest::monteurEinladen(k.funktionen(), firma.lizenzSchluessel, "max@lichtbau.de");
    cloudtest::monteurEinladen(
        k.funktionen(),
        firma.lizenzSchluessel,
        "vera@lichtbau.de",
        {{"slotNr", 3}, {"vorname", "Vera"}, {"nachname", "Kauf"}, {"rolle", "verkaeufer"}});
    k.firma().firmenDokument().neuLaden();
    cloudtest::warteBis([&] { return k.firma().firmenDokument().dokument().has_value(); });
    return firma;
}

FirmenSeitenDienste firmenDienste(AppKontext &k, UrlOeffner &oeffner)
{
    AppKontext *kp = &k;
    return {k.firma(), k.dokumente(), keineWahl, oeffner, k.uhr(), [kp] {
                return kp->anmeldung().nutzer()
                    ? kp->anmeldung().nutzer()->email.value_or(QString())
                    : QString();
            }};
}

EinstellungenDienste einstellungsDienste(AppKontext &k, UrlOeffner &oeffner)
{
    AppKontext *kp = &k;
    return {k.konto(),
            k.funktionen(),
            k.syncs(),
            k.firma().firmenDokument(),
            k.uhr(),
            oeffner,
            keineWahl,
            [kp] { return kp->neuerAudiorekorder(); },
            k.pfade().dokumente,
            {}};
}

template <typename T> T *warteAuf(QWidget *in, const QString &name)
{
    T *w = nullptr;
    cloudtest::warteBis([&] { return (w = in->findChild<T *>(name)) != nullptr; });
    return w;
}

} // namespace

TEST(SeitenGestalt, FirmenverwaltungUndEinstellungenInBeidenThemen)
{
    SeitenUmgebung u;
    firmaMitMitgliedern(*u.kontext);
    for (const bool dunkel : {true, false}) {
        const DesignThema thema = dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme();
        AppDesign::anwenden(*qApp, thema);
        const QString art = dunkel ? u"dunkel"_s : u"hell"_s;
        auto *admin = new FirmenAdminSeite(firmenDienste(*u.kontext, u.oeffner), u.router.get());
        u.zeige(admin, 1280, 900);
        warteAuf<QWidget>(admin, u"mitglied_3"_s);
        u.foto(u"firmenverwaltung_"_s + art);
        EXPECT_FALSE(admin->findChild<QWidget *>(u"firmenAdminNurInhaber"_s));
        u.stapel->removeWidget(admin);
        delete admin;

        auto *einstellungen =
            new EinstellungenSeite(einstellungsDienste(*u.kontext, u.oeffner), u.router.get());
        u.zeige(einstellungen, 1280, 900);
        auto *tabs = warteAuf<QStackedWidget>(einstellungen, u"einstellungenTabs"_s);
        ASSERT_EQ(tabs->count(), 4);
        for (int i = 0; i < tabs->count(); ++i) {
            einstellungen->zeigeTab(i);
            QApplication::processEvents();
            u.foto(u"einstellungen_%1_%2"_s.arg(i).arg(art));
        }
        // Ray tracing chosen: a note says its minimum and maximum are cell means.
        einstellungen->zeigeTab(0);
        QApplication::processEvents();
        auto *wahl = warteAuf<QWidget>(einstellungen, u"methodeWahl"_s);
        const auto knoepfe = wahl->findChildren<QPushButton *>();
        ASSERT_EQ(knoepfe.size(), 2);
        fenstereingabe::blaettereUndKlicke(knoepfe.at(1));
        QLabel *hinweis = nullptr;
        cloudtest::warteBis([&] {
            for (auto *l : einstellungen->findChildren<QLabel *>())
                if (l->isVisible() && l->text().startsWith(u"Beim Raytracing sind Emin"_s))
                    hinweis = l;
            return hinweis != nullptr;
        });
        for (auto *flaeche : einstellungen->findChildren<QScrollArea *>())
            if (flaeche->isVisible())
                flaeche->ensureWidgetVisible(hinweis, 0, 200);
        QApplication::processEvents();
        u.foto(u"einstellungen_raytracing_"_s + art);
        // back to radiosity for the next theme; the section was drawn anew on the change
        for (auto *neu : einstellungen->findChildren<QWidget *>(u"methodeWahl"_s))
            if (neu->isVisible())
                fenstereingabe::blaettereUndKlicke(neu->findChildren<QPushButton *>().at(0));
        QApplication::processEvents();
        u.stapel->removeWidget(einstellungen);
        delete einstellungen;
    }
}

// A tab pressed after another fills the page's content area, as the first did, at the window's
// default size, however often the tabs are switched.
TEST(EinstellungenSeite, ReiterFuelltNachDemWechselDieBreite)
{
    SeitenUmgebung u;
    auto *seite =
        new EinstellungenSeite(einstellungsDienste(*u.kontext, u.oeffner), u.router.get());
    u.zeige(seite, 1280, 800);
    auto *tabs = warteAuf<QStackedWidget>(seite, u"einstellungenTabs"_s);
    // the page's own content area: a tab may hold a page frame of its own
    QWidget *inhalt = tabs->parentWidget();
    ASSERT_EQ(inhalt->objectName(), u"seitenInhalt"_s);
    ASSERT_TRUE(inhalt->layout());
    for (const int tab : {1, 0, 2, 1, 3, 0}) {
        SCOPED_TRACE(tab);
        fensterdruck::druecke(seite->findChild<QWidget *>(u"einstellungenReiter%1"_s.arg(tab)));
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        ASSERT_EQ(tabs->currentIndex(), tab);
        EXPECT_EQ(tabs->currentWidget()->width(),
                  inhalt->rect().marginsRemoved(inhalt->layout()->contentsMargins()).width());
    }
    u.stapel->removeWidget(seite);
    delete seite;
}

// Pressing a theme keeps the keyboard on the pressed choice and the page where it was; before,
// the choice was drawn anew and the focus fell through to the key field further down.
TEST(EinstellungenSeite, ThemaWahlBehaeltFokusUndStelle)
{
    SeitenUmgebung u;
    EinstellungenDienste dienste = einstellungsDienste(*u.kontext, u.oeffner);
    dienste.geheimnisse = &u.kontext->geheimnisse();
    auto *seite = new EinstellungenSeite(dienste, u.router.get());
    u.zeige(seite, 1280, 800);
    auto *wahl = warteAuf<QWidget>(seite, u"themaWahl"_s);
    ASSERT_TRUE(seite->findChild<KiSchluesselSektion *>(u"kiSchluesselSektion"_s));
    QScrollArea *rollen = nullptr;
    for (auto *flaeche : seite->findChildren<QScrollArea *>())
        if (flaeche->isVisible() && flaeche->isAncestorOf(wahl))
            rollen = flaeche;
    ASSERT_TRUE(rollen);
    // the choice near the top of the view, so a jump either way shows
    rollen->verticalScrollBar()->setValue(wahl->mapTo(rollen->widget(), QPoint()).y()
                                          - abstaende::seite);
    QApplication::processEvents();
    const int stelle = rollen->verticalScrollBar()->value();
    ASSERT_GT(stelle, 0);
    NutzerprofilNotifier &profil = u.kontext->konto().nutzerprofil();
    const struct
    {
        QString knopf;
        ThemeMode modus;
    } faelle[] = {{u"Hell"_s, ThemeMode::light},
                  {u"System"_s, ThemeMode::system},
                  {u"Dunkel"_s, ThemeMode::dark}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.knopf.toStdString());
        QPushButton *knopf = nullptr;
        for (auto *w : seite->findChildren<QWidget *>(u"themaWahl"_s))
            for (auto *k : w->findChildren<QPushButton *>())
                if (w->isVisible() && k->text() == f.knopf)
                    knopf = k;
        ASSERT_TRUE(knopf);
        fensterdruck::druecke(knopf);
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return profil.profil() && profil.profil()->themeMode == f.modus; }));
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        auto *fokus = qobject_cast<QPushButton *>(QApplication::focusWidget());
        ASSERT_TRUE(fokus) << (QApplication::focusWidget()
                                   ? QApplication::focusWidget()->metaObject()->className()
                                   : "nichts");
        EXPECT_EQ(fokus->text(), f.knopf);
        EXPECT_TRUE(fokus->isChecked());
        EXPECT_EQ(rollen->verticalScrollBar()->value(), stelle);
    }
    u.stapel->removeWidget(seite);
    delete seite;
}

// A company set up for the signed-in address while the application runs: the page, shut at
// first, opens to the owner the next time he comes to it, without a restart.
TEST(FirmenAdminSeite, FirmaNachDerAnmeldungOhneNeustart)
{
    SeitenUmgebung u;
    cloudtest::warte(
        u.kontext->konto().auth().registrieren(u"spaet@lichtbau.de"_s, u"geheim123"_s));
    cloudtest::warteAufRechte(*u.kontext);
    auto *zu = new FirmenAdminSeite(firmenDienste(*u.kontext, u.oeffner), u.router.get());
    u.zeige(zu, 1280, 900);
    warteAuf<QWidget>(zu, u"firmenAdminNurInhaber"_s);
    u.stapel->removeWidget(zu);
    delete zu;

    cloudtest::firmaAnlegen(u.kontext->funktionen(), "Spätbau", "handwerksbetrieb");
    auto *admin = new FirmenAdminSeite(firmenDienste(*u.kontext, u.oeffner), u.router.get());
    u.zeige(admin, 1280, 900);
    warteAuf<QWidget>(admin, u"mitarbeiterHinzufuegen"_s);
    EXPECT_FALSE(admin->findChild<QWidget *>(u"firmenAdminNurInhaber"_s));
}

// Tab walks the company data as it reads, left before right: PLZ to Ort, BIC to Bank.
TEST(EinstellungenSeite, TabFolgtDerLeserichtung)
{
    SeitenUmgebung u;
    auto *einstellungen =
        new EinstellungenSeite(einstellungsDienste(*u.kontext, u.oeffner), u.router.get());
    u.zeige(einstellungen, 1280, 900);
    auto *tabs = warteAuf<QStackedWidget>(einstellungen, u"einstellungenTabs"_s);
    const auto feld = [&](const QString &platzhalter) -> QLineEdit * {
        for (auto *e : einstellungen->findChildren<QLineEdit *>())
            if (e->isVisible() && e->placeholderText() == platzhalter)
                return e;
        return nullptr;
    };
    for (int i = 0; i < tabs->count() && !feld(u"12345"_s); ++i) {
        einstellungen->zeigeTab(i);
        QApplication::processEvents();
    }
    const struct
    {
        QString von;
        QString nach;
    } faelle[] = {{u"12345"_s, u"Berlin"_s}, {u"COBADEFFXXX"_s, u"Commerzbank"_s}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.von.toStdString());
        QLineEdit *von = feld(f.von);
        ASSERT_TRUE(von);
        fensterdruck::druecke(von);
        ASSERT_EQ(QApplication::focusWidget(), von);
        fensterdruck::taste(von, Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget(), feld(f.nach))
            << QApplication::focusWidget()->objectName().toStdString();
    }
}

// The owner's page: the next member number skips the taken ones; the rights dialog writes a
// ticked right at once.
TEST(FirmenAdminSeite, RechteWerdenSofortGeschrieben)
{
    SeitenUmgebung u;
    const auto firma = firmaMitMitgliedern(*u.kontext);
    FirmenSlotsStore &liste = u.kontext->firma().firmenSlots().fuer(firma.lizenzSchluessel);
    cloudtest::warteBis([&] { return liste.geladen() && liste.liste().size() == 2; });
    const MitgliedsEintrag max = liste.liste().first();
    RechteDialog dialog(max, liste, u.kontext->firma().admin());
    dialog.show();
    // the role's template speaks to the owner with "du", as the whole application does
    auto *hinweis = dialog.findChild<QLabel *>(u"rechteHinweis"_s);
    ASSERT_TRUE(hinweis);
    EXPECT_TRUE(hinweis->text()
                    == u"Vorlage angewendet — du kannst einzelne Rechte unten anpassen."_s
                || hinweis->text() == u"Eigene Rolle: stelle die Rechte unten frei zusammen."_s)
        << hinweis->text().toStdString();
    auto *box = dialog.findChild<QCheckBox *>(u"recht_lager_loeschen"_s);
    ASSERT_TRUE(box);
    const bool vorher = box->isChecked();
    fenstereingabe::blaettereUndKlicke(box);
    const QString pfad = u"mitgliedsEintraege/"_s + max.id;
    cloudtest::warteBis([&] {
        const Dokument d = cloudtest::warte(u.kontext->dokumente().lies(pfad));
        return d.daten.value(u"rechte"_s).map().value(u"lager"_s).map().value(u"loeschen"_s).flag()
            == std::optional<bool>(!vorher);
    });
    // the dialog shows the stored state once the list is read again
    cloudtest::warteBis([&] {
        auto *neu = dialog.findChild<QCheckBox *>(u"recht_lager_loeschen"_s);
        return neu && neu->isChecked() == !vorher;
    });
    EXPECT_FALSE(dialog.findChild<QCheckBox *>(u"recht_rechnungen_loeschen"_s))
        << "Rechnungen werden nicht gelöscht: ein Schloss statt eines Kästchens";
}

// Typing one character and deleting it again counts as a change: leaving asks first.
TEST(EinstellungenSeite, VerwerfenFrageNachTippenUndLoeschen)
{
    SeitenUmgebung u;
    auto *seite =
        new EinstellungenSeite(einstellungsDienste(*u.kontext, u.oeffner), u.router.get());
    u.zeige(seite, 1280, 900);
    seite->zeigeTab(1);
    QApplication::processEvents();
    QLineEdit *firmenname = nullptr;
    for (auto *e : seite->findChildren<QLineEdit *>())
        if (e->accessibleName() == u"Firmenname"_s)
            firmenname = e;
    ASSERT_TRUE(firmenname);
    firmenname->setFocus();
    QTest::keyClick(firmenname, Qt::Key_X);
    QTest::keyClick(firmenname, Qt::Key_Backspace);
    EXPECT_EQ(firmenname->text(), QString());
    seite->pruefeAbbrechen();
    auto *frage = warteAuf<QMessageBox>(seite, u"verwerfenFrage"_s);
    EXPECT_EQ(frage->text(), u"Nicht gespeicherte Änderungen gehen verloren."_s);
    frage->close();
    u.stapel->removeWidget(seite);
    delete seite;
}

// A routing key typed into the travel settings routes nothing in this application: the
// section keeps saying that the straight line is estimated, never "aktiv".
TEST(EinstellungenSeite, AnfahrtSagtWasGenutztWird)
{
    SeitenUmgebung u;
    auto &uhr = static_cast<TestUhr &>(u.kontext->uhr());
    const auto oeffne = [&] {
        auto *seite =
            new EinstellungenSeite(einstellungsDienste(*u.kontext, u.oeffner), u.router.get());
        u.zeige(seite, 1280, 900);
        seite->zeigeTab(2);
        QApplication::processEvents();
        return seite;
    };
    const auto pruefe = [](QWidget *seite) {
        auto *abschnitt = seite->findChild<QWidget *>(u"anfahrt"_s);
        ASSERT_TRUE(abschnitt);
        for (auto *l : abschnitt->findChildren<QLabel *>())
            EXPECT_NE(l->text(), u"aktiv"_s);
        auto *verfahren = abschnitt->findChild<QLabel *>(u"anfahrtVerfahren"_s);
        ASSERT_TRUE(verfahren);
        EXPECT_EQ(verfahren->text(), u"Luftlinie geschätzt"_s);
    };
    QWidget *seite = oeffne();
    pruefe(seite);
    QLineEdit *schluessel = nullptr;
    for (auto *e : seite->findChildren<QLineEdit *>())
        if (e->accessibleName() == u"API-Key (optional)"_s)
            schluessel = e;
    ASSERT_TRUE(schluessel);
    for (auto *flaeche : seite->findChildren<QScrollArea *>())
        if (flaeche->isVisible() && flaeche->isAncestorOf(schluessel))
            flaeche->ensureWidgetVisible(schluessel, 0, 100);
    QApplication::processEvents();
    fenstereingabe::tippe(schluessel, u"5b3ce3597851110001cf6248abcd"_s);
    ASSERT_EQ(schluessel->text(), u"5b3ce3597851110001cf6248abcd"_s);
    uhr.vorspulen(2000);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        const auto &p = u.kontext->konto().nutzerprofil().profil();
        return p && !p->orsApiKey.isEmpty();
    }));
    u.stapel->removeWidget(seite);
    delete seite;
    seite = oeffne();
    pruefe(seite);
    EXPECT_TRUE(seite->findChild<QLabel *>(u"anfahrtVerfahrenHinweis"_s)
                    ->text()
                    .contains(u"Schlüssel ist gespeichert"_s));
    u.stapel->removeWidget(seite);
    delete seite;
}

// The text service's key typed in the settings goes to the secret store alone: no other file
// of the machine holds it, the field forgets it and the page never shows it again; the running
// service gets it, and removing it takes it away again.
TEST(EinstellungenSeite, KiSchluesselNurImGeheimnisspeicher)
{
    SeitenUmgebung u;
    QStringList gesetzt;
    EinstellungenDienste dienste = einstellungsDienste(*u.kontext, u.oeffner);
    dienste.geheimnisse = &u.kontext->geheimnisse();
    dienste.kiSchluesselGesetzt = [&gesetzt](const QString &s) { gesetzt << s; };
    auto *seite = new EinstellungenSeite(dienste, u.router.get());
    u.zeige(seite, 1280, 900);
    seite->zeigeTab(0);
    auto *sektion = warteAuf<KiSchluesselSektion>(seite, u"kiSchluesselSektion"_s);
    ASSERT_TRUE(sektion);
    auto *feld = sektion->findChild<QLineEdit *>();
    ASSERT_TRUE(feld);
    EXPECT_EQ(feld->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(sektion->hinterlegt());
    const QString schluessel = u"AIzaTestSchluessel-0815"_s;
    fensterdruck::ersetze(feld, u"  "_s + schluessel + u" "_s);
    fenstereingabe::blaettereUndKlicke(
        sektion->findChild<QPushButton *>(u"kiSchluesselSpeichern"_s));
    cloudtest::warteBis([&] { return sektion->hinterlegt(); });
    EXPECT_EQ(gesetzt, QStringList {schluessel});
    EXPECT_TRUE(feld->text().isEmpty());
    for (const auto *l : seite->findChildren<QLabel *>())
        EXPECT_FALSE(l->text().contains(schluessel));
    std::optional<QString> gelesen;
    bool fertig = false;
    u.kontext->geheimnisse().lies(QString::fromLatin1(ProjektSeitenModul::kiSchluesselName),
                                  seite,
                                  [&](std::optional<QString> wert, const QString &) {
                                      gelesen = wert;
                                      fertig = true;
                                  });
    cloudtest::warteBis([&] { return fertig; });
    EXPECT_EQ(gelesen, std::optional(schluessel));
    // every file but the owner-only secret file is free of it
    QDirIterator it(u.tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (QFileInfo(pfad).fileName() == u"geheimnisse.json"_s)
            continue;
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains(schluessel.toUtf8())) << pfad.toStdString();
    }
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty()) {
        QDir().mkpath(ordner);
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            sektion->parentWidget()->grab().save(ordner + u"/einstellungen_ki_schluessel_"_s
                                                 + (dunkel ? u"dunkel"_s : u"hell"_s) + u".png"_s);
        }
    }

    fenstereingabe::blaettereUndKlicke(
        sektion->findChild<QPushButton *>(u"kiSchluesselEntfernen"_s));
    cloudtest::warteBis([&] { return !sektion->hinterlegt(); });
    EXPECT_EQ(gesetzt.last(), QString());
    u.stapel->removeWidget(seite);
    delete seite;
}

// The surcharge dialog stores what its rows read, the base chosen by its label; a percentage
// that is no number keeps it open. A new hourly rate takes the chosen qualification's article
// number while none is typed, and names every missing field at once.
TEST(EinstellungenDialoge, ZeilenLesenZuschlagUndStundensatz)
{
    SeitenUmgebung u;
    NutzerprofilNotifier &profil = u.kontext->konto().nutzerprofil();
    bool geladen = false;
    profil.laden([&] { geladen = true; });
    cloudtest::warteBis([&] { return geladen; });
    ASSERT_TRUE(profil.profil());
    const qsizetype vorher = zuschlaege::liste(profil).size();
    // the error box has no meta object of its own, so it is told apart by its type
    const auto fehlerText = [](const QDialog &d) {
        for (const QLabel *l : d.findChildren<QLabel *>())
            if (dynamic_cast<const FehlerBox *>(l))
                return l->text();
        return QString();
    };

    ZuschlagDialog zuschlag(profil, std::nullopt);
    zuschlag.show();
    QApplication::processEvents();
    fensterdruck::ersetze(zuschlag.findChild<QLineEdit *>(u"zuschlagBezeichnung"_s),
                          u"Nachtarbeit"_s);
    auto *prozent = zuschlag.findChild<QLineEdit *>(u"zuschlagProzent"_s);
    fensterdruck::ersetze(prozent, u"zwölf"_s);
    auto *basis = zuschlag.findChild<QComboBox *>(u"zuschlagBasis"_s);
    basis->setCurrentText(zuschlaege::basisLabel(zuschlaege::Basis::gesamtsumme));
    fenstereingabe::blaettereUndKlicke(zuschlag.primaerKnopf());
    EXPECT_EQ(zuschlag.result(), QDialog::Rejected);
    EXPECT_EQ(fehlerText(zuschlag), u"Prozentsatz: Zahl eingeben"_s);
    EXPECT_EQ(zuschlaege::liste(profil).size(), vorher);
    fensterdruck::ersetze(prozent, u"12,5"_s);
    fenstereingabe::blaettereUndKlicke(zuschlag.primaerKnopf());
    EXPECT_EQ(zuschlag.result(), QDialog::Accepted);
    cloudtest::warteBis([&] { return zuschlaege::liste(profil).size() == vorher + 1; });
    const zuschlaege::Zuschlag neu = zuschlaege::liste(profil).last();
    EXPECT_EQ(neu.bezeichnung, u"Nachtarbeit"_s);
    EXPECT_DOUBLE_EQ(neu.prozentsatz, 12.5);
    EXPECT_EQ(neu.basis, zuschlaege::Basis::gesamtsumme);

    StundensatzDialog satz(u.kontext->stundensaetze(), std::nullopt, [] { return u"K"_s; });
    satz.show();
    QApplication::processEvents();
    auto *quali = satz.findChild<QComboBox *>(u"stundensatzQualifikation"_s);
    fensterdruck::waehle(quali, stundensaetze::qualifikationsLabel(Qualifikation::meister));
    EXPECT_EQ(satz.findChild<QLineEdit *>(u"stundensatzArtikel"_s)->text(),
              stundensaetze::standardArtikelNummer(Qualifikation::meister));
    satz.findChild<QLineEdit *>(u"stundensatzArtikel"_s)->clear();
    fenstereingabe::blaettereUndKlicke(satz.primaerKnopf());
    EXPECT_EQ(satz.result(), QDialog::Rejected);
    const QString fehler = fehlerText(satz);
    EXPECT_TRUE(fehler.startsWith(u"Bezeichnung: "_s)) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(u"\nArtikelnummer: "_s)) << fehler.toStdString();
    EXPECT_TRUE(u.kontext->stundensaetze().liste().isEmpty());
}

// "LÖSCHEN", with blanks around it and only in capitals, enables the deletion.
TEST(KontoSektion, LoeschenErstNachDemWort)
{
    struct Fall
    {
        const char16_t *eingabe;
        bool frei;
    };
    const Fall faelle[] = {
        {u"", false}, {u"löschen", false}, {u"LOESCHEN", false}, {u"  LÖSCHEN ", true}};
    KontoLoeschenWarnung warnung(u"a@b.de"_s);
    auto *feld = warnung.findChild<QLineEdit *>(u"loeschenBestaetigung"_s);
    auto *knopf = warnung.findChild<QPushButton *>(u"loeschenEndgueltig"_s);
    ASSERT_TRUE(feld && knopf);
    for (const auto &f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.eingabe).toStdString());
        fensterdruck::ersetze(feld, QString::fromUtf16(f.eingabe));
        EXPECT_EQ(knopf->isEnabled(), f.frei);
    }
}

// The method's text says what the calculation does: ray tracing, chosen with the mouse, no
// longer promises the highest accuracy (its reflected light is a sample), and a stored quick
// estimate, which is calculated as radiosity, no longer reads as direct light without
// reflections.
TEST(EinstellungenSeite, MethodentextSagtWasGerechnetWird)
{
    SeitenUmgebung u;
    auto *seite =
        new EinstellungenSeite(einstellungsDienste(*u.kontext, u.oeffner), u.router.get());
    u.zeige(seite, 1280, 900);
    seite->zeigeTab(0);
    QApplication::processEvents();
    const auto sichtbarerText = [&](const QString &anfang) -> QLabel * {
        for (auto *l : seite->findChildren<QLabel *>())
            if (l->isVisible() && l->text().contains(anfang))
                return l;
        return nullptr;
    };
    auto *wahl = warteAuf<QWidget>(seite, u"methodeWahl"_s);
    ASSERT_TRUE(wahl);
    const auto knoepfe = wahl->findChildren<QPushButton *>();
    ASSERT_EQ(knoepfe.size(), 2);
    for (auto *flaeche : seite->findChildren<QScrollArea *>())
        if (flaeche->isVisible())
            flaeche->ensureWidgetVisible(knoepfe.at(1), 0, 200);
    QApplication::processEvents();
    QTest::mouseClick(u.fenster.windowHandle(),
                      Qt::LeftButton,
                      {},
                      knoepfe.at(1)->mapTo(&u.fenster, knoepfe.at(1)->rect().center()));
    QLabel *tracer = nullptr;
    cloudtest::warteBis([&] { return (tracer = sichtbarerText(u"Monte-Carlo"_s)) != nullptr; });
    ASSERT_TRUE(tracer);
    EXPECT_FALSE(tracer->text().contains(u"Genauigkeit"_s)) << tracer->text().toStdString();
    EXPECT_TRUE(tracer->text().contains(u"Direktlicht aus den Lichtstärketabellen"_s));

    u.kontext->konto().nutzerprofil().berechnungsMethodeSetzen(BerechnungsMethode::ueberschlag);
    QLabel *ueberschlag = nullptr;
    cloudtest::warteBis([&] { return (ueberschlag = sichtbarerText(u"Überschlag"_s)) != nullptr; });
    ASSERT_TRUE(ueberschlag);
    EXPECT_FALSE(ueberschlag->text().contains(u"ohne Reflexionen"_s));
    EXPECT_TRUE(ueberschlag->text().contains(u"Radiosity mit Reflexionen"_s));
}

// "Mitarbeiter hinzufügen" → "Einladen" by window-system input: the member's account and place
// are made and the invitation with the first password is shown; inviting an address that
// already has an account says why in the dialog instead of doing nothing.
TEST(FirmenAdminSeite, MitarbeiterEinladenPerFenster)
{
    SeitenUmgebung u;
    const auto firma = firmaMitMitgliedern(*u.kontext);
    auto *admin = new FirmenAdminSeite(firmenDienste(*u.kontext, u.oeffner), u.router.get());
    u.zeige(admin, 1280, 900);
    warteAuf<QWidget>(admin, u"mitglied_3"_s);

    // a dialog or widget that is to come; none after a while
    const auto kommt = [](QWidget *in, const QString &name) -> QWidget * {
        QWidget *w = nullptr;
        (void)cloudtest::warteBisHoechstens([&] {
            // a closed one may still wait for its deletion
            for (auto *x : in->findChildren<QWidget *>(name))
                if (x->isVisible())
                    w = x;
            return w != nullptr;
        });
        return w;
    };
    const auto einladen = [&](const QString &email) -> QDialog * {
        fenstereingabe::klicke(admin->findChild<QPushButton *>(u"mitarbeiterHinzufuegen"_s));
        auto *dialog = qobject_cast<QDialog *>(kommt(admin, u"mitarbeiterDialog"_s));
        if (!dialog)
            return nullptr;
        fenstereingabe::tippe(dialog->findChild<QLineEdit *>(u"mitarbeiterEmail"_s), email);
        fenstereingabe::tippe(dialog->findChild<QLineEdit *>(u"mitarbeiterVorname"_s), u"Ida"_s);
        fenstereingabe::klicke(dialog->findChild<QPushButton *>(u"mitarbeiterSpeichern"_s));
        return dialog;
    };

    // the invitation dialog shows every text and box whole, in both themes
    fenstereingabe::klicke(admin->findChild<QPushButton *>(u"mitarbeiterHinzufuegen"_s));
    auto *leer = qobject_cast<QDialog *>(kommt(admin, u"mitarbeiterDialog"_s));
    ASSERT_TRUE(leer);
    for (const bool dunkel : {false, true}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        QApplication::processEvents();
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        EXPECT_EQ(gestalt::abgeschnitten(leer), QStringList {});
        EXPECT_EQ(gestalt::ueberlappend(leer), QStringList {});
        u.foto(dunkel ? u"mitarbeiter_einladen_dunkel"_s : u"mitarbeiter_einladen_hell"_s);
    }
    testthema::anwenden();
    leer->reject();
    QApplication::processEvents();

    QDialog *dialog = einladen(u"ida@lichtbau.de"_s);
    ASSERT_TRUE(dialog);
    auto *versenden = kommt(dialog, u"einladungVersendenDialog"_s);
    ASSERT_TRUE(versenden);
    EXPECT_EQ(gestalt::abgeschnitten(versenden), QStringList {});
    const QString text = versenden->findChild<QPlainTextEdit *>(u"einladungsText"_s)->toPlainText();
    EXPECT_TRUE(text.contains(u"ida@lichtbau.de"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Erstes Passwort: "_s)) << text.toStdString();
    fenstereingabe::klicke(versenden->findChild<QPushButton *>(u"einladungSchliessen"_s));
    FirmenSlotsStore &liste = u.kontext->firma().firmenSlots().fuer(firma.lizenzSchluessel);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        for (const MitgliedsEintrag &e : liste.liste())
            if (e.email == u"ida@lichtbau.de"_s)
                return true;
        return false;
    }));

    // the owner's own address has an account: refused, and said in the dialog
    dialog = einladen(u"max@lichtbau.de"_s);
    ASSERT_TRUE(dialog);
    Hinweisleiste *leiste = nullptr;
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        for (auto *l : dialog->findChildren<Hinweisleiste *>(u"hinweisleiste"_s))
            if (l->isVisible())
                leiste = l;
        return leiste != nullptr;
    }));
    ASSERT_TRUE(leiste);
    EXPECT_TRUE(leiste->text().startsWith(u"Fehler: "_s)) << leiste->text().toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->findChild<QPushButton *>(u"mitarbeiterSpeichern"_s)->isEnabled());
}

// A member who signs in on his own machine is active from then on: the owner who opens the
// member administration again sees him so, not the invitation he read at his first visit.
TEST(FirmenAdminSeite, ZeigtBeimOeffnenDenStandDerMitglieder)
{
    SeitenUmgebung u;
    const auto firma = firmaMitMitgliedern(*u.kontext);
    const auto zeile = [](QWidget *karte, const QString &anfang) {
        for (auto *l : karte->findChildren<QLabel *>())
            if (l->text().startsWith(anfang))
                return l->text();
        return QString();
    };
    auto *admin = new FirmenAdminSeite(firmenDienste(*u.kontext, u.oeffner), u.router.get());
    u.zeige(admin, 1280, 900);
    QWidget *vera = warteAuf<QWidget>(admin, u"mitglied_3"_s);
    EXPECT_TRUE(zeile(vera, u"Eingeladen: "_s).endsWith(u" · Noch nicht eingeloggt"_s));
    u.stapel->removeWidget(admin);
    delete admin;

    // what her first sign-in writes, from her machine: this one hears nothing of it
    FirmenSlotsStore &liste = u.kontext->firma().firmenSlots().fuer(firma.lizenzSchluessel);
    QString id;
    for (const MitgliedsEintrag &e : liste.liste())
        if (e.slotNr == 3)
            id = e.id;
    ASSERT_FALSE(id.isEmpty());
    cloudtest::warte(u.kontext->dokumente().aktualisiere(
        u"mitgliedsEintraege/"_s + id,
        {{u"status"_s, u"aktiv"_s}, {u"aktiviertAm"_s, CloudWert::serverZeit()}}));

    admin = new FirmenAdminSeite(firmenDienste(*u.kontext, u.oeffner), u.router.get());
    u.zeige(admin, 1280, 900);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        QWidget *karte = admin->findChild<QWidget *>(u"mitglied_3"_s);
        return karte && !zeile(karte, u"Aktiv seit: "_s).isEmpty()
            && zeile(karte, u"Eingeladen: "_s).isEmpty();
    }));
    // the other invitation stays as it was
    QWidget *max = admin->findChild<QWidget *>(u"mitglied_1"_s);
    ASSERT_TRUE(max);
    EXPECT_FALSE(zeile(max, u"Eingeladen: "_s).isEmpty());
}
