#include "../FensterDruck.h"
#include "../FensterEingabe.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/StillerOeffner.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "plattform/TestUhr.h"
#include "plattform/UrlOeffner.h"
#include "plattform/audio/Audiorekorder.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What the page did with its recorder, and how the recorder is to answer.
struct RekorderProtokoll
{
    bool berechtigung = true;
    bool geraet = true;
    // Answers a stop at once, or only when the test calls `antworte`.
    bool antwortetSofort = true;
    bool schreibtDatei = true;
    bool startGelingt = true;
    int starts = 0;
    int stopps = 0;
    int lebende = 0;
    AufnahmeKonfiguration konfiguration;
    QString ziel;
    std::function<void()> antworte;
};

class AufzeichnenderRekorder final : public Audiorekorder
{
public:
    explicit AufzeichnenderRekorder(std::shared_ptr<RekorderProtokoll> p)
        : m_p(std::move(p))
    {
        ++m_p->lebende;
    }
    ~AufzeichnenderRekorder() override
    {
        --m_p->lebende;
        m_p->antworte = {};
    }

    bool hatBerechtigung() override { return m_p->berechtigung; }
    bool hatGeraet() override { return m_p->geraet; }
    bool starte(const AufnahmeKonfiguration &konfiguration, const QString &ziel) override
    {
        ++m_p->starts;
        m_p->konfiguration = konfiguration;
        m_p->ziel = ziel;
        return m_p->startGelingt;
    }
    void stoppe() override
    {
        ++m_p->stopps;
        std::optional<QString> pfad;
        if (m_p->schreibtDatei) {
            QFile datei(m_p->ziel);
            if (datei.open(QIODevice::WriteOnly) && datei.write("m4a") == 3)
                pfad = m_p->ziel;
        }
        m_p->antworte = [this, pfad] { emit gestoppt(pfad); };
        if (m_p->antwortetSofort)
            std::exchange(m_p->antworte, {})();
    }

private:
    std::shared_ptr<RekorderProtokoll> m_p;
};

// A signed-in user on step 2 of the onboarding page, with a recorder that writes a stand-in
// file when stopped.
struct AufnahmeSeite
{
    QTemporaryDir tmp;
    std::shared_ptr<RekorderProtokoll> rekorder = std::make_shared<RekorderProtokoll>();
    TestUhr *uhr = nullptr;
    std::unique_ptr<AppKontext> kontext;
    StillerOeffner oeffner;
    std::unique_ptr<HauptFenster> fenster;

    AufnahmeSeite()
    {
        auto eigeneUhr = std::make_unique<TestUhr>();
        uhr = eigeneUhr.get();
        auto optionen = AppKontextOptionen::unter(tmp.path(), std::move(eigeneUhr));
        optionen.audiorekorder = [p = rekorder] {
            return std::make_unique<AufzeichnenderRekorder>(p);
        };
        kontext = std::make_unique<AppKontext>(std::move(optionen));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        cloudtest::warteBis([&] { return bereit; });
        fenster = std::make_unique<HauptFenster>(*kontext, &oeffner);
        fenster->resize(1280, 800);
        fenster->show();
        EXPECT_TRUE(cloudtest::warte(
            kontext->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim123"_s)));
        // Signed in with an empty profile, the guard leads to the onboarding.
        cloudtest::warteBis([&] {
            return fenster->router().ort() == u"/onboarding"_s
                && !kontext->konto().nutzerprofil().laedt();
        });
        QCoreApplication::processEvents();
        fensterdruck::ersetze(finde<FormularTextfeld>(u"onboardingFirma"_s)->eingabe(),
                              u"Licht GmbH"_s);
        fensterdruck::ersetze(finde<FormularTextfeld>(u"onboardingName"_s)->eingabe(),
                              u"Anna Licht"_s);
        klicke(u"onboardingWeiter"_s);
    }
    ~AufnahmeSeite() { fenster.reset(); }

    template <typename T> T *finde(const QString &name) const
    {
        auto *w = fenster->router().aktuelleSeite()->findChild<T *>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    void klicke(const QString &knopf) const { fenstereingabe::klicke(finde<QPushButton>(knopf)); }
    [[nodiscard]] bool sichtbar(const QString &name) const
    {
        return finde<QWidget>(name)->isVisible();
    }
    // Which of the three states the recording area shows.
    [[nodiscard]] QString bereich() const
    {
        QStringList sichtbare;
        for (const QString &name : {u"onboardingAufnehmen"_s,
                                    u"onboardingAufnahmeLaeuft"_s,
                                    u"onboardingAufnahmeGespeichert"_s})
            if (sichtbar(name))
                sichtbare << name;
        return sichtbare.join(u", "_s);
    }
    [[nodiscard]] QString laeuftText() const
    {
        return finde<QLabel>(u"onboardingAufnahmeText"_s)->text();
    }
    // The label as shown: "&&" is how a button writes one "&".
    [[nodiscard]] QString abschlussText() const
    {
        return finde<QPushButton>(u"onboardingAbschliessen"_s)->text().replace(u"&&"_s, u"&"_s);
    }
    [[nodiscard]] QString hinweis() const
    {
        return fenster->findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text();
    }
    [[nodiscard]] QString ziel() const
    {
        return QDir(kontext->pfade().dokumente).filePath(u"stimm_snippet.m4a"_s);
    }
    void abschliessen()
    {
        klicke(u"onboardingAbschliessen"_s);
        QCoreApplication::processEvents();
    }

    // Saves a picture of the window when the developer asks for one.
    void foto(const QString &name) const
    {
        const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
        if (ordner.isEmpty())
            return;
        QDir().mkpath(ordner);
        // Nested layouts settle one level per pass of the event loop.
        for (int runde = 0; runde < 4; ++runde)
            QCoreApplication::processEvents();
        fenster->grab().save(QDir(ordner).filePath(name + u".png"_s));
    }
};

const QString aufnehmen = u"onboardingAufnehmen"_s;
const QString laeuft = u"onboardingAufnahmeLaeuft"_s;
const QString gespeichert = u"onboardingAufnahmeGespeichert"_s;

} // namespace

// Without the permission, without a device and when the start itself fails the page says so
// and stays as it was.
TEST(OnboardingAufnahme, OhneMikrofonBleibtDerStartzustand)
{
    const struct
    {
        bool berechtigung, geraet, startGelingt;
        int starts;
        const char16_t *hinweis;
    } faelle[] = {
        {false, true, true, 0, u"Mikrofon-Berechtigung nicht erteilt"},
        {true, false, true, 0, u"Kein Mikrofon gefunden — bitte ein Mikrofon anschließen."},
        {true, true, false, 1, u"Mikrofon-Fehler: Die Aufnahme konnte nicht gestartet werden."},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.hinweis).toStdString());
        AufnahmeSeite s;
        s.rekorder->berechtigung = f.berechtigung;
        s.rekorder->geraet = f.geraet;
        s.rekorder->startGelingt = f.startGelingt;
        ASSERT_EQ(s.bereich(), aufnehmen);
        s.klicke(aufnehmen);
        EXPECT_EQ(s.hinweis(), QString::fromUtf16(f.hinweis));
        EXPECT_EQ(s.rekorder->starts, f.starts);
        EXPECT_EQ(s.bereich(), aufnehmen);
        EXPECT_EQ(s.abschlussText(), u"Überspringen & starten"_s);
        EXPECT_TRUE(s.sichtbar(u"onboardingSpaeter"_s));
    }
}

TEST(OnboardingAufnahme, FuenfSekundenWerdenAlsReferenzGespeichert)
{
    AufnahmeSeite s;
    s.foto(u"onboarding_stimme_start"_s);
    s.klicke(aufnehmen);
    ASSERT_EQ(s.rekorder->starts, 1);
    EXPECT_EQ(s.rekorder->ziel, s.ziel());
    const AufnahmeKonfiguration erwartet {
        AufnahmeKonfiguration::Kodierung::aacLc, 64'000, 44'100, 2, false, false, false};
    EXPECT_EQ(s.rekorder->konfiguration, erwartet);
    EXPECT_EQ(s.bereich(), laeuft);
    EXPECT_EQ(s.laeuftText(), u"Aufnahme läuft … 0 / 5 s"_s);

    // A second press while recording starts nothing.
    s.klicke(aufnehmen);
    EXPECT_EQ(s.rekorder->starts, 1);

    s.uhr->vorspulen(1000);
    EXPECT_EQ(s.laeuftText(), u"Aufnahme läuft … 1 / 5 s"_s);
    s.uhr->vorspulen(2000);
    EXPECT_EQ(s.laeuftText(), u"Aufnahme läuft … 3 / 5 s"_s);
    EXPECT_EQ(s.finde<QProgressBar>(u"onboardingAufnahmeFortschritt"_s)->value(), 3);
    s.foto(u"onboarding_stimme_laeuft"_s);
    s.uhr->vorspulen(1999);
    EXPECT_EQ(s.rekorder->stopps, 0);
    s.uhr->vorspulen(1);
    EXPECT_EQ(s.rekorder->stopps, 1);
    EXPECT_EQ(s.bereich(), gespeichert);
    EXPECT_EQ(s.abschlussText(), u"Los geht's  ✓"_s);
    EXPECT_FALSE(s.sichtbar(u"onboardingSpaeter"_s));
    s.foto(u"onboarding_stimme_gespeichert"_s);
    s.uhr->vorspulen(10'000);
    EXPECT_EQ(s.rekorder->stopps, 1) << "the seconds stop with the recording";

    NutzerprofilModel erwartetesProfil = *s.kontext->konto().nutzerprofil().profil();
    erwartetesProfil.stimmSnippetPfad = s.ziel();
    s.abschliessen();
    EXPECT_EQ(s.kontext->konto().nutzerprofil().profil(), erwartetesProfil);
    EXPECT_EQ(s.fenster->router().ort(), u"/"_s);
}

TEST(OnboardingAufnahme, StoppNachZweiSekunden)
{
    // The recorder answers at once or only once the file is complete.
    for (const bool sofort : {true, false}) {
        SCOPED_TRACE(sofort);
        AufnahmeSeite s;
        s.rekorder->antwortetSofort = sofort;
        s.klicke(aufnehmen);
        s.uhr->vorspulen(2000);
        s.klicke(u"onboardingStopp"_s);
        if (!sofort) {
            EXPECT_EQ(s.bereich(), laeuft) << "until the recorder has answered";
            s.uhr->vorspulen(10'000);
            EXPECT_EQ(s.rekorder->stopps, 1) << "no second stop while the first is pending";
            ASSERT_TRUE(s.rekorder->antworte);
            std::exchange(s.rekorder->antworte, {})();
        }
        EXPECT_EQ(s.bereich(), gespeichert);
        EXPECT_EQ(s.rekorder->stopps, 1);
        s.uhr->vorspulen(10'000);
        EXPECT_EQ(s.rekorder->stopps, 1);
        s.abschliessen();
        EXPECT_EQ(s.kontext->konto().nutzerprofil().profil()->stimmSnippetPfad, s.ziel());
    }
}

TEST(OnboardingAufnahme, ErneutVergisstDenPfadUndBehaeltDieDatei)
{
    AufnahmeSeite s;
    s.klicke(aufnehmen);
    s.uhr->vorspulen(5000);
    ASSERT_EQ(s.bereich(), gespeichert);
    s.klicke(u"onboardingErneut"_s);
    EXPECT_EQ(s.bereich(), aufnehmen);
    EXPECT_EQ(s.abschlussText(), u"Überspringen & starten"_s);
    EXPECT_TRUE(QFile::exists(s.ziel()));
    const auto vorher = s.kontext->konto().nutzerprofil().profil();
    s.abschliessen();
    EXPECT_EQ(s.kontext->konto().nutzerprofil().profil(), vorher);
    EXPECT_FALSE(s.kontext->konto().nutzerprofil().profil()->stimmSnippetPfad);
}

TEST(OnboardingAufnahme, OhneDateiBleibtEsBeimStartzustand)
{
    AufnahmeSeite s;
    s.rekorder->schreibtDatei = false;
    s.klicke(aufnehmen);
    s.uhr->vorspulen(5000);
    EXPECT_EQ(s.rekorder->stopps, 1);
    EXPECT_EQ(s.bereich(), aufnehmen);
    EXPECT_EQ(s.abschlussText(), u"Überspringen & starten"_s);
    // The next try records again.
    s.rekorder->schreibtDatei = true;
    s.klicke(aufnehmen);
    EXPECT_EQ(s.rekorder->starts, 2);
    s.uhr->vorspulen(5000);
    EXPECT_EQ(s.bereich(), gespeichert);
}

TEST(OnboardingAufnahme, UeberspringenLaesstDasProfilUnveraendert)
{
    AufnahmeSeite s;
    // A reference recorded earlier stays when the user skips.
    NutzerprofilModel p = *s.kontext->konto().nutzerprofil().profil();
    p.stimmSnippetPfad = u"/alt/stimm_snippet.m4a"_s;
    s.kontext->konto().nutzerprofil().speichern(p);
    s.abschliessen();
    EXPECT_EQ(s.kontext->konto().nutzerprofil().profil(), p);
    EXPECT_EQ(s.fenster->router().ort(), u"/"_s);
}

TEST(OnboardingAufnahme, SchliessenWaehrendDerAufnahme)
{
    // Closed while the seconds run, and closed while the recorder has yet to answer a stop.
    for (const bool stoppOffen : {false, true}) {
        SCOPED_TRACE(stoppOffen);
        AufnahmeSeite s;
        s.rekorder->antwortetSofort = !stoppOffen;
        s.klicke(aufnehmen);
        s.uhr->vorspulen(2000);
        if (stoppOffen)
            s.klicke(u"onboardingStopp"_s);
        const auto vorher = s.kontext->konto().nutzerprofil().profil();
        s.fenster->router().gehe(u"/"_s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(s.rekorder->lebende, 0) << "the recorder goes with the page";
        s.uhr->vorspulen(10'000);
        QCoreApplication::processEvents();
        EXPECT_EQ(s.kontext->konto().nutzerprofil().profil(), vorher);
    }
}
