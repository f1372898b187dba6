#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/StillerOeffner.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/konto/OnboardingSeite.h"
#include "oberflaeche/router/Router.h"
#include "plattform/TestUhr.h"
#include "plattform/UrlOeffner.h"
#include "plattform/cloud/CloudStart.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPromise>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Fenster
{
    std::unique_ptr<AppKontext> kontext;
    StillerOeffner oeffner;
    std::unique_ptr<HauptFenster> fenster;

    Fenster(const QString &wurzel, const QString &heim)
    {
        kontext = std::make_unique<AppKontext>(
            AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim));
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
        finde<FormularTextfeld>(feld)->eingabe()->setText(text);
    }
    void klicke(const QString &knopf) { finde<QPushButton>(knopf)->click(); }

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

    // Other pages lead the fitter back; the legal pages stay open to him.
    f.fenster->router().gehe(u"/kunden"_s);
    EXPECT_EQ(f.ort(), u"/baustelle"_s);
    f.fenster->router().gehe(u"/impressum"_s);
    EXPECT_EQ(f.ort(), u"/impressum"_s);
}

namespace {

// A cloud client that never answers.
struct StummerStart final : CloudStarter
{
    QPromise<void> nie;
    QFuture<void> starte() override
    {
        nie.start();
        return nie.future();
    }
};

} // namespace

TEST(Ablauf, UnerreichbareCloudOeffnetDasFensterNachFuenfSekunden)
{
    QTemporaryDir tmp;
    auto uhr = std::make_unique<TestUhr>();
    TestUhr *zeit = uhr.get();
    auto optionen = AppKontextOptionen::unter(tmp.path(), std::move(uhr));
    optionen.cloudStarter = std::make_unique<StummerStart>();
    AppKontext kontext(std::move(optionen));
    StillerOeffner oeffner;
    logbuch::Mitschnitt log;
    std::unique_ptr<HauptFenster> fenster;
    kontext.starteCloud([&] {
        fenster = std::make_unique<HauptFenster>(kontext, &oeffner);
        fenster->show();
    });
    zeit->vorspulen(4'999);
    EXPECT_FALSE(fenster);
    zeit->vorspulen(1);
    ASSERT_TRUE(fenster);
    EXPECT_TRUE(log.enthaelt(u"Firebase init: "_s));
    EXPECT_EQ(fenster->router().ort(), u"/login"_s);
}
