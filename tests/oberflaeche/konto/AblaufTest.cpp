#include "../../provider/kunden/KundenTestHilfen.h"
#include "../FensterBlaettern.h"
#include "../FensterDruck.h"
#include "../FensterEingabe.h"
#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "models/belege/WartungsvertragModel.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/StillerOeffner.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/konto/OnboardingSeite.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/angebote/AngebotPositionsKachel.h"
#include "oberflaeche/seiten/angebote/AngebotPositionsListe.h"
#include "oberflaeche/seiten/belege/ArtikelSuche.h"
#include "oberflaeche/seiten/belege/PositionEditorCard.h"
#include "oberflaeche/seiten/start/HubGeruest.h"
#include "oberflaeche/seiten/start/KachelRaster.h"
#include "oberflaeche/seiten/start/ToolKachel.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/UrlOeffner.h"
#include "plattform/cloud/CloudStart.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"
#include "provider/AppKontext.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/rechnungen/MahnEskalation.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"
#include "provider/wartung/WartungBereich.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPromise>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Fenster
{
    std::unique_ptr<AppKontext> kontext;
    StillerOeffner oeffner;
    std::unique_ptr<HauptFenster> fenster;

    Fenster(const QString &wurzel,
            const QString &heim,
            std::unique_ptr<Benachrichtiger> melder = nullptr)
    {
        auto optionen = AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim);
        if (melder)
            optionen.benachrichtiger = std::move(melder);
        kontext = std::make_unique<AppKontext>(std::move(optionen));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        cloudtest::warteBis([&] { return bereit; });
        cloudtest::warteBis([&] { return !kontext->konto().nutzerprofil().laedt(); });
        fenster = std::make_unique<HauptFenster>(*kontext, &oeffner);
        fenster->resize(1280, 800);
        fenster->show();
    }
    ~Fenster() { fenster.reset(); }

    [[nodiscard]] QString ort() const { return fenster->router().ort(); }
    void warteAuf(const QString &ziel)
    {
        cloudtest::warteBis(
            [&] { return ort() == ziel && !kontext->konto().nutzerprofil().laedt(); });
        QCoreApplication::processEvents();
    }
    template <typename T> T *finde(const QString &name)
    {
        auto *w = fenster->router().aktuelleSeite()->findChild<T *>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    void tippe(const QString &feld, const QString &text)
    {
        fensterdruck::ersetze(finde<FormularTextfeld>(feld)->eingabe(), text);
    }
    void klicke(const QString &knopf)
    {
        fenstereingabe::blaettereUndKlicke(finde<QPushButton>(knopf));
    }

    void anmelden(const QString &email, const QString &passwort, bool registrieren)
    {
        klicke(u"loginMitEmail"_s);
        if (registrieren)
            klicke(u"loginModusWechseln"_s);
        tippe(u"loginEmail"_s, email);
        tippe(u"loginPasswort"_s, passwort);
        klicke(u"loginAbsenden"_s);
    }

    // Saves a picture of the window when the developer asks for one.
    void foto(const QString &name)
    {
        const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
        if (ordner.isEmpty())
            return;
        QDir().mkpath(ordner);
        QCoreApplication::processEvents();
        fenster->grab().save(QDir(ordner).filePath(name + u".png"_s));
    }
    // The page at three widths in both themes, when pictures are asked for; the window keeps
    // its size and theme afterwards.
    void fotos(const QString &name)
    {
        if (qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
            return;
        const QSize vorher = fenster->size();
        const bool dunkel = fenster->dunkel();
        for (const bool d : {true, false}) {
            kontext->konto().nutzerprofil().themeModeAendern(d ? ThemeMode::dark
                                                               : ThemeMode::light);
            for (const int breite : {480, 1000, 1400}) {
                fenster->resize(breite, 900);
                for (int i = 0; i < 5; ++i)
                    QCoreApplication::processEvents();
                foto(name + (d ? u"-dunkel-"_s : u"-hell-"_s) + QString::number(breite));
            }
        }
        kontext->konto().nutzerprofil().themeModeAendern(dunkel ? ThemeMode::dark
                                                                : ThemeMode::light);
        fenster->resize(vorher);
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(Ablauf, RegistrierenOnboardingStartseite)
{
    QTemporaryDir tmp;
    Fenster f(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    f.warteAuf(u"/login"_s);
    EXPECT_TRUE(f.fenster->dunkel());
    f.foto(u"anmeldung_dunkel"_s);
    f.kontext->konto().nutzerprofil().themeModeAendern(ThemeMode::light);
    f.foto(u"anmeldung_hell"_s);
    f.kontext->konto().nutzerprofil().themeModeAendern(ThemeMode::dark);

    // Registration asks for six characters before anything is sent.
    f.anmelden(u"anna@licht.de"_s, u"kurz"_s, true);
    EXPECT_EQ(f.finde<FormularTextfeld>(u"loginPasswort"_s)->pruefe(), u"Mindestens 6 Zeichen"_s);
    f.tippe(u"loginPasswort"_s, u"geheim123"_s);
    f.klicke(u"loginAbsenden"_s);
    f.warteAuf(u"/onboarding"_s);

    f.tippe(u"onboardingFirma"_s, u"   "_s);
    f.tippe(u"onboardingName"_s, u"  Anna Licht "_s);
    f.klicke(u"onboardingWeiter"_s);
    EXPECT_EQ(static_cast<OnboardingSeite *>(f.fenster->router().aktuelleSeite())->schritt(), 0);
    EXPECT_FALSE(f.kontext->konto().nutzerprofil().profil()->name.size()) << "nichts gespeichert";
    f.tippe(u"onboardingFirma"_s, u"Licht GmbH"_s);
    f.klicke(u"onboardingWeiter"_s);
    EXPECT_EQ(static_cast<OnboardingSeite *>(f.fenster->router().aktuelleSeite())->schritt(), 1);
    EXPECT_EQ(f.kontext->konto().nutzerprofil().profil()->name, u"Anna Licht"_s);
    f.klicke(u"onboardingAbschliessen"_s);
    f.warteAuf(u"/"_s);
    EXPECT_TRUE(f.finde<QLabel>(u"startGruss"_s)->text().endsWith(u", Anna Licht"_s));
    EXPECT_EQ(f.finde<QLabel>(u"startFirma"_s)->text(), u"Licht GmbH"_s);
    f.foto(u"start_dunkel"_s);

    // The theme follows the profile.
    f.kontext->konto().nutzerprofil().themeModeAendern(ThemeMode::light);
    EXPECT_FALSE(f.fenster->dunkel());
    f.foto(u"start_hell"_s);

    f.klicke(u"startAbmelden"_s);
    f.warteAuf(u"/login"_s);
    cloudtest::warteBis([&] {
        const auto &p = f.kontext->konto().nutzerprofil().profil();
        return p && p->name.isEmpty() && !f.kontext->konto().nutzerprofil().laedt();
    });
    EXPECT_TRUE(f.fenster->dunkel()) << "abgemeldet gilt wieder das dunkle Thema";
    EXPECT_TRUE(f.kontext->konto().nutzerprofil().profil()->name.isEmpty());
}

namespace {

QStringList ablaufProjektNamen(AppKontext &kontext)
{
    QStringList namen;
    for (const ProjektModel &p : kontext.projekte().liste().liste())
        namen.append(p.name);
    namen.sort();
    return namen;
}

QStringList ablaufKundenFirmen(AppKontext &kontext)
{
    QStringList firmen;
    for (const KundeModel &k : kontext.kunden().liste().liste())
        firmen.append(k.firma);
    firmen.sort();
    return firmen;
}

// Every place the window shows from now on.
QStringList *ablaufOrteMitschreiben(Fenster &f)
{
    auto *orte = new QStringList;
    QObject::connect(&f.fenster->router(),
                     &Router::ortGeaendert,
                     f.fenster.get(),
                     [orte](const QString &ort) { orte->append(ort); });
    QObject::connect(f.fenster.get(), &QObject::destroyed, [orte] { delete orte; });
    return orte;
}

} // namespace

// A user who finished onboarding signs out and in again, here and on a machine he never used:
// his profile, his theme, his projects and customers are there, and onboarding is not shown.
TEST(Ablauf, WiederAnmeldenBehaeltProfilThemaProjekteUndKunden)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    Fenster f(tmp.filePath(u"a"_s), heim);
    f.warteAuf(u"/login"_s);
    f.anmelden(u"anna@licht.de"_s, u"geheim123"_s, true);
    f.warteAuf(u"/onboarding"_s);
    f.tippe(u"onboardingFirma"_s, u"Licht GmbH"_s);
    f.tippe(u"onboardingName"_s, u"Anna Licht"_s);
    f.tippe(u"onboardingTitel"_s, u"Lichtplanerin"_s);
    f.klicke(u"onboardingWeiter"_s);
    f.klicke(u"onboardingAbschliessen"_s);
    f.warteAuf(u"/"_s);
    f.kontext->konto().nutzerprofil().themeModeAendern(ThemeMode::light);

    AppKontext &k = *f.kontext;
    for (const QString &name : {u"Schule Nord"_s, u"Halle 3"_s}) {
        cloudtest::warte(
            k.projekte().liste().projektHinzufuegen(neuesProjekt(name, k.uhr().jetzt())));
    }
    const KundeModel kunde = KundeModel::neu(u"K-1"_s, u"Huber GmbH"_s, k.uhr().jetzt());
    cloudtest::warte(k.kunden().liste().kundeHinzufuegen(kunde));
    cloudtest::warteBis([&] {
        for (const ProjektModel &p : k.projekte().liste().liste())
            if (p.serverVersion == 0)
                return false;
        return cloudtest::warte(k.dokumente().lies(u"kunden/"_s + kunde.id)).existiert;
    });
    const QStringList projekte = ablaufProjektNamen(k);
    const QStringList kunden = ablaufKundenFirmen(k);
    ASSERT_EQ(projekte.size(), 2);
    ASSERT_EQ(kunden, QStringList {u"Huber GmbH"_s});

    const auto pruefe = [&](Fenster &w, const QStringList &orte) {
        SCOPED_TRACE(orte.join(u", "_s).toStdString());
        EXPECT_FALSE(orte.contains(u"/onboarding"_s));
        const auto &p = w.kontext->konto().nutzerprofil().profil();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->name, u"Anna Licht"_s);
        EXPECT_EQ(p->firma, u"Licht GmbH"_s);
        EXPECT_EQ(p->titel, u"Lichtplanerin"_s);
        EXPECT_EQ(p->themeMode, ThemeMode::light);
        EXPECT_FALSE(w.fenster->dunkel());
        cloudtest::warteBis([&] {
            return ablaufProjektNamen(*w.kontext) == projekte
                && ablaufKundenFirmen(*w.kontext) == kunden;
        });
        EXPECT_EQ(ablaufProjektNamen(*w.kontext), projekte);
        EXPECT_EQ(ablaufKundenFirmen(*w.kontext), kunden);
    };

    f.klicke(u"startAbmelden"_s);
    f.warteAuf(u"/login"_s);
    QStringList *orte = ablaufOrteMitschreiben(f);
    f.anmelden(u"anna@licht.de"_s, u"geheim123"_s, false);
    f.warteAuf(u"/"_s);
    pruefe(f, *orte);
    f.foto(u"wieder_angemeldet_hell"_s);

    Fenster neu(tmp.filePath(u"b"_s), heim);
    neu.warteAuf(u"/login"_s);
    QStringList *orteNeu = ablaufOrteMitschreiben(neu);
    neu.anmelden(u"anna@licht.de"_s, u"geheim123"_s, false);
    neu.warteAuf(u"/"_s);
    pruefe(neu, *orteNeu);
}

TEST(Ablauf, EingeladenerMonteurSetztPasswortUndLandetAufDerBaustelle)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto inhaber = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(tmp.filePath(u"chef"_s), std::make_unique<TestUhr>(), heim));
    bool bereit = false;
    inhaber->starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    ASSERT_TRUE(cloudtest::warte(
        inhaber->konto().auth().registrieren(u"chef@lichtbau.de"_s, u"geheim123"_s)));
    const cloudtest::Firma firma =
        cloudtest::firmaAnlegen(inhaber->funktionen(), "Lichtbau", "handwerksbetrieb");
    const QString erstes = cloudtest::monteurEinladen(inhaber->funktionen(),
                                                      firma.lizenzSchluessel,
                                                      "max@lichtbau.de",
                                                      {{"qualifikation", "geselle"}});

    Fenster f(tmp.filePath(u"max"_s), heim);
    f.warteAuf(u"/login"_s);
    // The test clock starts at zero, which the cloud home reads as "never signed in".
    static_cast<TestUhr &>(f.kontext->uhr()).vorspulen(1000);
    f.anmelden(u"max@lichtbau.de"_s, erstes, false);
    f.warteAuf(u"/passwort-festlegen"_s);
    EXPECT_EQ(f.kontext->konto().nutzerprofil().profil()->rolle, NutzerRolle::monteur);
    EXPECT_EQ(f.kontext->konto().nutzerprofil().profil()->name, u"Max Muster"_s);
    f.foto(u"passwort_festlegen"_s);

    f.tippe(u"passwortNeu"_s, u"kurz123"_s);
    f.tippe(u"passwortWiederholen"_s, u"kurz123"_s);
    f.klicke(u"passwortFestlegen"_s);
    EXPECT_EQ(f.finde<FormularTextfeld>(u"passwortNeu"_s)->pruefe(), u"Mindestens 8 Zeichen"_s);
    f.tippe(u"passwortNeu"_s, u"Baustelle2026"_s);
    f.tippe(u"passwortWiederholen"_s, u"baustelle2026"_s);
    EXPECT_EQ(f.finde<FormularTextfeld>(u"passwortWiederholen"_s)->pruefe(),
              u"Passwörter stimmen nicht überein"_s);
    f.tippe(u"passwortWiederholen"_s, u"Baustelle2026"_s);
    f.klicke(u"passwortFestlegen"_s);
    cloudtest::warteBis([&] {
        return f.ort() == u"/baustelle"_s || !f.finde<QLabel>(u"passwortFehler"_s)->isHidden();
    });
    ASSERT_EQ(f.ort(), u"/baustelle"_s)
        << f.finde<QLabel>(u"passwortFehler"_s)->text().toStdString();
    f.warteAuf(u"/baustelle"_s);
    EXPECT_FALSE(f.kontext->konto().passwortPflicht().wert());
    f.foto(u"baustelle"_s);
    // his only page: no way back to pages he may not see
    const auto *zurueck =
        f.fenster->router().aktuelleSeite()->findChild<QWidget *>(u"zurueckKnopf"_s);
    EXPECT_TRUE(!zurueck || zurueck->isHidden());

    // Other pages lead the fitter back; the legal pages stay open to him.
    f.fenster->router().gehe(u"/kunden"_s);
    EXPECT_EQ(f.ort(), u"/baustelle"_s);
    f.fenster->router().gehe(u"/impressum"_s);
    EXPECT_EQ(f.ort(), u"/impressum"_s);

    // his workplace names him and his qualification; sign-out asks first and keeps him signed
    // in on "Abbrechen"
    f.fenster->router().gehe(u"/baustelle"_s);
    f.warteAuf(u"/baustelle"_s);
    EXPECT_EQ(f.finde<QLabel>(u"baustelleName"_s)->text(), u"Max Muster"_s);
    EXPECT_EQ(f.finde<QLabel>(u"baustelleQualifikationText"_s)->text(), u"Geselle"_s);
    EXPECT_TRUE(f.finde<QWidget>(u"materialKarte"_s)->isVisible());
    f.fotos(u"baustelle"_s);
    for (const bool abmelden : {false, true}) {
        QString titel;
        fenstereingabe::wennModal([&](QWidget *frage) {
            titel = frage->windowTitle();
            fensterdruck::druecke(fensterdruck::knopfMitText(
                static_cast<QMessageBox *>(frage), abmelden ? u"Abmelden"_s : u"Abbrechen"_s));
        });
        f.klicke(u"startAbmelden"_s);
        cloudtest::warteBis([&] { return !titel.isEmpty(); });
        EXPECT_EQ(titel, u"Abmelden?"_s);
        if (!abmelden) {
            QApplication::processEvents();
            EXPECT_EQ(f.ort(), u"/baustelle"_s);
        }
    }
    f.warteAuf(u"/login"_s);
}

// The bookkeeper's morning: the dunning deadlines set in the settings, the start screen announces
// the invoice that reached its first one, once that day; the "Buchhaltung" tile opens the hub,
// which shows what the customer owes and leads to the dunning overview, and offers no tile to a
// page this build does not have.
TEST(Ablauf, MahnFristenMeldungUndBuchhaltung)
{
    QTemporaryDir tmp;
    auto melderBesitz = std::make_unique<MerkenderBenachrichtiger>();
    MerkenderBenachrichtiger &melder = *melderBesitz;
    Fenster f(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s), std::move(melderBesitz));
    f.fenster->resize(1280, 900);
    f.warteAuf(u"/login"_s);
    static_cast<TestUhr &>(f.kontext->uhr()).vorspulen(1000);
    f.anmelden(u"anna@licht.de"_s, u"geheim123"_s, true);
    f.warteAuf(u"/onboarding"_s);
    f.tippe(u"onboardingFirma"_s, u"Licht GmbH"_s);
    f.tippe(u"onboardingName"_s, u"Anna Licht"_s);
    f.klicke(u"onboardingWeiter"_s);
    f.klicke(u"onboardingAbschliessen"_s);
    f.warteAuf(u"/"_s);
    AppKontext &k = *f.kontext;
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return k.firma().rechte().darf(Modul::rechnungen, Recht::freigeben); }));

    // sent, due eight days ago, 100,00 € net
    RechnungModel::Entwurf e;
    e.kundenname = u"Huber GmbH"_s;
    e.positionen = {RechnungPosition::neu(u"Montage"_s, 1, u"Stk"_s, 10000)};
    RechnungModel r = RechnungModel::entwurf(e, k.uhr().jetzt().addDays(-22));
    r.nummer = u"RE-1970-0000001"_s;
    r.status = RechnungStatus::versendet;
    r.faelligAm = k.uhr().jetzt().addDays(-8).addSecs(-3 * 3600);
    cloudtest::warte(k.rechnungen().liste().store().fuegeHinzu(r));

    f.fenster->router().gehe(u"/einstellungen"_s);
    f.klicke(u"einstellungenReiter3"_s);
    auto *sektion = f.finde<QWidget>(u"mahnSektion"_s);
    ASSERT_TRUE(sektion);
    const auto feld = [&](const QString &platzhalter) -> QLineEdit * {
        for (auto *l : sektion->findChildren<QLineEdit *>())
            if (l->placeholderText() == platzhalter)
                return l;
        return nullptr;
    };
    for (const auto &[platzhalter, tage] : {std::pair {u"z.B. 14"_s, u"7"_s},
                                            std::pair {u"z.B. 30"_s, u"14"_s},
                                            std::pair {u"z.B. 45"_s, u"21"_s}})
        fensterdruck::ersetze(feld(platzhalter), tage);
    QPushButton *speichern = nullptr;
    for (auto *b : sektion->findChildren<QPushButton *>())
        if (b->text() == u"Mahn-Fristen speichern"_s)
            speichern = b;
    fenstereingabe::blaettereUndKlicke(speichern);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        const auto &p = k.konto().nutzerprofil().profil();
        return p && p->mahnstufe1NachTagen == 7 && p->mahnstufe3NachTagen == 21;
    }));
    EXPECT_TRUE(melder.gezeigt.isEmpty());

    f.fenster->router().gehe(u"/"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !melder.gezeigt.isEmpty(); }));
    EXPECT_EQ(melder.gezeigt,
              QList<QString> {
                  u"1 Rechnung mahnreif|RE-1970-0000001 — Zahlungserinnerung fällig (8 Tage)"_s});
    EXPECT_EQ(k.einstellungen().text(MahnEskalation::datumSchluessel),
              k.uhr().jetzt().date().toString(u"yyyy-MM-dd"_s));
    // back on the start screen the same day: nothing announced twice
    f.fenster->router().gehe(u"/kunden"_s);
    f.fenster->router().gehe(u"/"_s);
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_EQ(melder.gezeigt.size(), 1);

    fenstereingabe::blaettereUndKlicke(f.finde<ToolKachel>(u"tile_buchhaltung"_s));
    f.warteAuf(u"/buchhaltung"_s);
    EXPECT_EQ(f.fenster->router().aktuelleSeite()->objectName(), u"buchhaltungSeite"_s);
    EXPECT_EQ(f.finde<QLabel>(u"buchhaltungForderungen"_s)->text(), u"119,00 €"_s);
    EXPECT_EQ(f.finde<QLabel>(u"buchhaltungUeberfaellig"_s)->text(),
              u"Davon überfällig: 119,00 €"_s);
    QStringList kacheln;
    auto *hub = static_cast<HubGeruest *>(f.fenster->router().aktuelleSeite());
    for (const ToolKachel *t : hub->raster()->kacheln()) {
        kacheln << t->kachel().titel + u": "_s + t->kachel().untertitel;
        EXPECT_TRUE(f.fenster->router().fuehrtZuSeite(t->kachel().ziel))
            << t->kachel().ziel.toStdString();
    }
    EXPECT_TRUE(kacheln.contains(u"Ausgangsrechnungen: 1 offen · 1 gesamt"_s))
        << kacheln.join(u" | "_s).toStdString();
    EXPECT_TRUE(kacheln.contains(u"Mahnwesen: Aus- + Eingehende Mahnungen"_s))
        << kacheln.join(u" | "_s).toStdString();
    f.fotos(u"buchhaltung"_s);
    fenstereingabe::blaettereUndKlicke(f.finde<ToolKachel>(u"tile_mahnwesen"_s));
    f.warteAuf(u"/mahnwesen"_s);
}

namespace {

// The paper a page printed last: its file, read whole.
QByteArray ablaufLetztesPdf(const StillerOeffner &oeffner)
{
    if (oeffner.geoeffnet.isEmpty())
        return {};
    QFile datei(oeffner.geoeffnet.last().toLocalFile());
    const QByteArray inhalt = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    // kept beside the pictures for the developer's readers (pdftotext, pdffonts, qpdf)
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty()) {
        QDir().mkpath(ordner);
        QFile kopie(QDir(ordner).filePath(u"ablauf-"_s + oeffner.geoeffnet.last().fileName()));
        if (kopie.open(QIODevice::WriteOnly))
            kopie.write(inhalt);
    }
    return inhalt;
}

} // namespace

// A contractor's day on the real pages of the window: a new customer, a quote for him with
// three lines, the order, its invoice from the editor, issued, paid in part and dunned, each
// paper opened; and the maintenance contract due today bills its period.
TEST(Ablauf, VomKundenBisZurMahnung)
{
    QTemporaryDir tmp;
    Fenster f(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    f.fenster->resize(1280, 900);
    f.warteAuf(u"/login"_s);
    f.anmelden(u"anna@licht.de"_s, u"geheim123"_s, true);
    f.warteAuf(u"/onboarding"_s);
    f.tippe(u"onboardingFirma"_s, u"Licht GmbH"_s);
    f.tippe(u"onboardingName"_s, u"Anna Licht"_s);
    f.klicke(u"onboardingWeiter"_s);
    f.klicke(u"onboardingAbschliessen"_s);
    f.warteAuf(u"/"_s);
    AppKontext &k = *f.kontext;
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return k.firma().rechte().darf(Modul::rechnungen, Recht::freigeben); }));
    const auto dialog = [&](const QString &name) { return f.fenster->findChild<QDialog *>(name); };

    f.fenster->router().gehe(u"/kunden"_s);
    f.klicke(u"neuerKunde"_s);
    QDialog *anlegen = dialog(u"kundeAnlegenDialog"_s);
    ASSERT_TRUE(anlegen);
    for (const auto &[feld, text] : {std::pair {u"kundennummer"_s, u"K-2026-001"_s},
                                     std::pair {u"firmenname"_s, u"Huber GmbH"_s},
                                     std::pair {u"strasse"_s, u"Hauptstr. 1"_s},
                                     std::pair {u"plz"_s, u"80331"_s},
                                     std::pair {u"ort"_s, u"München"_s},
                                     std::pair {u"apEmail"_s, u"einkauf@huber.de"_s}})
        fensterdruck::ersetze(anlegen->findChild<FormularTextfeld *>(feld)->eingabe(), text);
    fenstereingabe::blaettereUndKlicke(anlegen->findChild<QPushButton *>(u"anlegen"_s));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return k.kunden().liste().liste().size() == 1; }));

    f.fenster->router().gehe(u"/angebote"_s);
    f.klicke(u"neuesAngebot"_s);
    QDialog *picker = dialog(u"kundenPicker"_s);
    ASSERT_TRUE(picker);
    auto *kunden = picker->findChild<QListWidget *>(u"pickerListe"_s);
    ASSERT_EQ(kunden->count(), 1);
    fensterdruck::drueckeZeile(kunden, 0);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return f.ort().startsWith(u"/angebot/"_s); }));
    auto *editor = f.fenster->router().aktuelleSeite()->findChild<AngebotPositionsListe *>();
    ASSERT_TRUE(editor);
    const struct
    {
        QString text;
        QString menge;
        QString ek;
    } zeilen[] = {{u"Panel LED"_s, u"2"_s, u"80,00"_s},
                  {u"Downlight"_s, u"3"_s, u"10,00"_s},
                  {u"Montage"_s, u"1,5"_s, u"40,00"_s}};
    // each into the blank line at the end, which then becomes a line of its own
    for (const auto &z : zeilen) {
        PositionEditorCard *karte = editor->kacheln().last()->karte();
        fensterdruck::ueberschreibe(karte->suchZeile()->suche(), z.text, true);
        for (const auto &[feld, text] : {std::pair {u"positionMenge"_s, z.menge},
                                         std::pair {u"positionEk"_s, z.ek},
                                         std::pair {u"positionAufschlag"_s, u"25"_s}})
            fensterdruck::ueberschreibe(karte->findChild<QLineEdit *>(feld), text, true);
    }
    AngebotListeNotifier &angebote = k.angebote().angebote();
    ASSERT_EQ(angebote.liste().size(), 1);
    const QString angebotId = angebote.liste().first().id;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !angebote.speichertNoch(angebotId)
            && angebote.angebot(angebotId)->nettoSummeInCent() == 31250;
    }));
    EXPECT_EQ(angebote.angebot(angebotId)->kundenname, u"Huber GmbH"_s);
    const auto ohneAngebotsPdf = f.oeffner.geoeffnet.size();
    f.klicke(u"angebotPdf"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return f.oeffner.geoeffnet.size() > ohneAngebotsPdf; }));
    EXPECT_TRUE(ablaufLetztesPdf(f.oeffner).startsWith("%PDF"));
    // the viewer knows the file by its extension
    EXPECT_EQ(f.oeffner.geoeffnet.last().fileName(), u"Angebot_AN-2026-0000001.pdf"_s);
    f.foto(u"ablauf-angebot"_s);

    f.klicke(u"angebotInAuftrag"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return f.ort().startsWith(u"/auftrag/"_s); }));
    // the editor is offered once the order's lock is held
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return f.finde<QPushButton>(u"auftragRechnungseditor"_s)->isVisible(); }));
    f.klicke(u"auftragRechnungseditor"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return f.ort().endsWith(u"/rechnung"_s); }));
    f.foto(u"ablauf-rechnungseditor"_s);
    f.klicke(u"editorSpeichern"_s);
    RechnungListeNotifier &rechnungen = k.rechnungen().liste();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return rechnungen.liste().size() == 1; }));
    const QString rechnungId = rechnungen.liste().first().id;
    QCoreApplication::processEvents();
    f.klicke(u"editorOeffnen"_s);
    ASSERT_EQ(f.ort(), u"/rechnung/"_s + rechnungId);
    f.klicke(u"rechnungAusstellen"_s);
    // the company's tax number and bank account are not entered yet: named before issuing
    QDialog *ausstellen = dialog(u"ausstellenDialog"_s);
    ASSERT_TRUE(ausstellen);
    EXPECT_TRUE(ausstellen->findChild<QLabel *>(u"ausstellenFehlt"_s)
                    ->text()
                    .contains(u"Steuernummer oder USt-IdNr."_s));
    EXPECT_TRUE(ausstellen->findChild<QPushButton *>(u"ausstellenEinstellungen"_s));
    EXPECT_FALSE(ausstellen->findChild<QWidget *>(u"ausstellenKundenAdresse"_s));
    fenstereingabe::blaettereUndKlicke(
        ausstellen->findChild<QPushButton *>(u"ausstellenBestaetigen"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return rechnungen.rechnung(rechnungId)->nummer.startsWith(u"RE-"_s); }));
    EXPECT_EQ(rechnungsbetrag::brutto(*rechnungen.rechnung(rechnungId)), 37188);
    const auto vorherGeoeffnet = f.oeffner.geoeffnet.size();
    f.klicke(u"rechnungPdf"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return f.oeffner.geoeffnet.size() > vorherGeoeffnet; }));
    EXPECT_TRUE(ablaufLetztesPdf(f.oeffner).startsWith("%PDF"));

    // a part payment through the payment dialog
    fenstereingabe::nachDruck([&] {
        auto *zahlung = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(zahlung);
        fensterdruck::ersetze(zahlung->findChild<QLineEdit *>(u"zahlungBetrag"_s), u"100,00"_s);
        for (QPushButton *knopf : zahlung->findChildren<QPushButton *>())
            if (knopf->text() == u"Speichern"_s)
                fenstereingabe::blaettereUndKlicke(knopf);
    });
    f.klicke(u"rechnungZahlung"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return rechnungen.rechnung(rechnungId)->status == RechnungStatus::teilbezahlt; }));
    EXPECT_EQ(rechnungsbetrag::offen(*rechnungen.rechnung(rechnungId)), 27188);

    // no reminder before the due date; once it has passed, the reminder, printed as it is made
    EXPECT_FALSE(f.finde<QPushButton>(u"rechnungMahnung"_s)
                     ->isVisibleTo(f.fenster->router().aktuelleSeite()));
    cloudtest::warte(rechnungen.store().aendere(
        rechnungId, [&](RechnungModel &r) { r.faelligAm = k.uhr().jetzt().addDays(-1); }));
    f.fenster->router().gehe(u"/rechnung/"_s + rechnungId);
    QCoreApplication::processEvents();
    const qsizetype gedruckt = f.oeffner.geoeffnet.size();
    fenstereingabe::nachDruck([&] {
        auto *frage = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(frage);
        frage->accept();
    });
    f.klicke(u"rechnungMahnung"_s);
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return f.oeffner.geoeffnet.size() == gedruckt + 1; }));
    EXPECT_EQ(rechnungen.rechnung(rechnungId)->mahnungen.size(), 1);
    EXPECT_TRUE(ablaufLetztesPdf(f.oeffner).startsWith("%PDF"));
    EXPECT_TRUE(f.oeffner.geoeffnet.last().fileName().contains(u"Mahnung"_s))
        << f.oeffner.geoeffnet.last().fileName().toStdString();
    f.foto(u"ablauf-rechnung-dunkel"_s);
    k.konto().nutzerprofil().themeModeAendern(ThemeMode::light);
    f.foto(u"ablauf-rechnung-hell"_s);
    f.fenster->router().gehe(u"/angebot/"_s + angebotId);
    f.foto(u"ablauf-angebot-hell"_s);

    // the contract due today bills its period when the contracts are checked
    WartungsvertragModel vertrag = WartungsvertragModel::neu(
        u"Wartung Notbeleuchtung"_s,
        VertragsIntervall::jaehrlich,
        u"einkauf@huber.de"_s,
        u"Huber GmbH"_s,
        {RechnungPosition::neu(u"Wartungspauschale"_s, 1, u"pauschal"_s, 4990)},
        k.uhr().jetzt());
    vertrag = cloudtest::warte(k.wartung().vertraege().vertragSpeichern(vertrag));
    f.fenster->router().gehe(u"/wartungsvertraege"_s);
    fenstereingabe::blaettereUndKlicke(f.finde<QToolButton>(u"vertraegeGenerieren"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return std::any_of(
            rechnungen.liste().begin(), rechnungen.liste().end(), [&](const RechnungModel &r) {
                return r.wartungsvertragId == vertrag.id;
            });
    }));
}

// A project commissioned directly from its page: the number a day would give twice is not
// proposed, a number another order carries is refused, the company's counter numbers the
// order, the project counts as commissioned and its invoice opens from the project page.
TEST(Ablauf, ProjektDirektBeauftragenUndAbrechnen)
{
    QTemporaryDir tmp;
    Fenster f(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    f.warteAuf(u"/login"_s);
    f.anmelden(u"anna@licht.de"_s, u"geheim123"_s, true);
    f.warteAuf(u"/onboarding"_s);
    f.tippe(u"onboardingFirma"_s, u"Licht GmbH"_s);
    f.tippe(u"onboardingName"_s, u"Anna Licht"_s);
    f.klicke(u"onboardingWeiter"_s);
    f.klicke(u"onboardingAbschliessen"_s);
    f.warteAuf(u"/"_s);
    AppKontext &k = *f.kontext;
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return k.firma().rechte().darf(Modul::auftraege, Recht::anlegen); }));
    ProjektModel p = neuesProjekt(u"Halle Nord"_s, k.uhr().jetzt());
    p.kundenname = u"Huber GmbH"_s;
    p.strasse = u"Ringstraße 5"_s;
    p.ort = u"Bonn"_s;
    cloudtest::warte(k.projekte().liste().projektHinzufuegen(p));
    AuftragModel vorhanden;
    vorhanden.id = u"alt"_s;
    vorhanden.nummer = u"2026-0042"_s;
    vorhanden.erstelltAm = k.uhr().jetzt();
    vorhanden.status = AuftragStatus::bestaetigt;
    cloudtest::warte(k.auftraege().liste().auftragSpeichern(vorhanden));

    f.fenster->router().gehe(u"/projekt/"_s + p.id);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.finde<QToolButton>(u"btn_rechnung"_s)->isVisibleTo(f.fenster.get()));
    int runde = 0;
    fenstereingabe::nachDruck([&] {
        auto *dialog = dynamic_cast<DialogRahmen *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto *nummer = dialog->findChild<QLineEdit *>(u"auftragsnummer"_s);
        ASSERT_TRUE(nummer);
        EXPECT_TRUE(nummer->text().isEmpty());
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
            dialog->grab().save(QDir(ordner).filePath(u"ablauf-beauftragen.png"_s));
        fensterdruck::ersetze(nummer, u" 2026-0042 "_s);
        fenstereingabe::blaettereUndKlicke(dialog->primaerKnopf());
        EXPECT_TRUE(dialog->isVisible()) << "a number another order carries";
        nummer->clear();
        fensterdruck::ersetze(dialog->findChild<QLineEdit *>(u"bestellnummer"_s), u"  B-77 "_s);
        runde = 1;
        fenstereingabe::blaettereUndKlicke(dialog->primaerKnopf());
    });
    fenstereingabe::blaettereUndKlicke(f.finde<QToolButton>(u"btn_beauftragen"_s));
    ASSERT_EQ(runde, 1);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return f.ort().startsWith(u"/auftrag/"_s); }));
    const QList<AuftragModel> auftraege = k.auftraege().liste().fuerProjekt(p.id);
    ASSERT_EQ(auftraege.size(), 1);
    EXPECT_TRUE(auftraege[0].nummer.startsWith(u"AB-"_s)) << auftraege[0].nummer.toStdString();
    EXPECT_EQ(auftraege[0].status, AuftragStatus::bestaetigt);
    EXPECT_EQ(auftraege[0].kundenAdresse, u"Ringstraße 5\nBonn"_s);
    EXPECT_EQ(auftraege[0].kundenBestellnummer, u"B-77"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return projekte::findeProjekt(k.projekte().liste().liste(), p.id)->status
            == ProjektStatus::beauftragt;
    }));

    f.fenster->router().gehe(u"/projekt/"_s + p.id);
    QCoreApplication::processEvents();
    fenstereingabe::blaettereUndKlicke(f.finde<QToolButton>(u"btn_rechnung"_s));
    ASSERT_EQ(f.fenster->router().aktuelleSeite()->objectName(), u"rechnungsEditorSeite"_s);
    EXPECT_TRUE(f.finde<QLabel>(u"editorKonditionen"_s)->text().contains(auftraege[0].nummer));
    f.foto(u"ablauf-projekt-editor-dunkel"_s);
    k.konto().nutzerprofil().themeModeAendern(ThemeMode::light);
    f.foto(u"ablauf-projekt-editor-hell"_s);
}
