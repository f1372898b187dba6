#include "provider/anmeldung/MitgliedschaftsAbgleich.h"

#include "hilfen/TestHilfen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/anmeldung/MitgliedschaftsQuelle.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Member records in memory; records what the lookup writes.
struct FakeQuelle final : MitgliedschaftsQuelle
{
    // owner's address -> company key
    QMap<QString, QString> inhaber;
    QList<EigenerMitgliedsEintrag> eintraege;
    QMap<QString, QString> branchen;
    QStringList aktiviert;
    QStringList vermerkt;
    int abfragen = 0;

    QFuture<std::optional<QString>> inhaberSchluessel(const QString &email) override
    {
        return QtFuture::makeReadyFuture(
            inhaber.contains(email) ? std::optional(inhaber.value(email)) : std::nullopt);
    }
    QFuture<std::optional<EigenerMitgliedsEintrag>> eigenerEintrag(const QString &email) override
    {
        ++abfragen;
        for (const auto &e : eintraege)
            if (e.email == email && (e.status == u"eingeladen"_s || e.status == u"aktiv"_s))
                return QtFuture::makeReadyFuture(std::optional(e));
        return QtFuture::makeReadyFuture(std::optional<EigenerMitgliedsEintrag>());
    }
    QFuture<std::optional<QString>> branche(const QString &schluessel) override
    {
        return QtFuture::makeReadyFuture(branchen.contains(schluessel)
                                             ? std::optional(branchen.value(schluessel))
                                             : std::nullopt);
    }
    QFuture<void> aktivieren(const QString &id) override
    {
        aktiviert << id;
        for (auto &e : eintraege)
            if (e.id == id)
                e.status = u"aktiv"_s;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> passwortGeaendertVermerken(const QString &email) override
    {
        vermerkt << email;
        return QtFuture::makeReadyFuture();
    }
};

struct AbgleichAufbau
{
    QTemporaryDir tmp;
    FakeQuelle *quelle = nullptr;
    std::unique_ptr<AppKontext> kontext;

    AbgleichAufbau()
    {
        auto optionen = AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>());
        optionen.mitgliedschaftsQuelle = [this](Dokumente &) {
            auto q = std::make_unique<FakeQuelle>();
            quelle = q.get();
            return q;
        };
        kontext = std::make_unique<AppKontext>(std::move(optionen));
        cloudtest::warteBis([&] { return !kontext->konto().nutzerprofil().laedt(); });
    }

    void abgleichen(const QString &email)
    {
        bool fertig = false;
        auto verbindung = QObject::connect(&kontext->konto().mitgliedschaft(),
                                           &MitgliedschaftsAbgleich::beendet,
                                           [&] { fertig = true; });
        kontext->konto().mitgliedschaft().mitgliedschaftAbgleichen(email);
        cloudtest::warteBis([&] { return fertig; });
        QObject::disconnect(verbindung);
    }
    const NutzerprofilModel &profil() const { return *kontext->konto().nutzerprofil().profil(); }
};

EigenerMitgliedsEintrag monteurEintrag()
{
    EigenerMitgliedsEintrag e;
    e.id = u"K1_1"_s;
    e.email = u"max@lichtbau.de"_s;
    e.status = u"eingeladen"_s;
    e.lizenzSchluessel = u"K1"_s;
    e.passwortGeaendert = false;
    e.qualifikation = u"geselle"_s;
    e.stundensatzId = u"S2"_s;
    e.vorname = u"Max"_s;
    e.nachname = u"Muster"_s;
    e.rolle = u"monteur"_s;
    return e;
}

} // namespace

TEST(MitgliedschaftsAbgleich, EingeladenerMonteurWirdAktivUndMussDasPasswortSetzen)
{
    AbgleichAufbau a;
    a.quelle->eintraege = {monteurEintrag()};
    a.quelle->branchen = {{u"K1"_s, u"handwerksbetrieb"_s}};
    a.abgleichen(u"  Max@Lichtbau.DE "_s);
    EXPECT_EQ(a.quelle->aktiviert, QStringList {u"K1_1"_s});
    EXPECT_TRUE(a.kontext->konto().passwortPflicht().wert());
    EXPECT_EQ(a.profil().rolle, NutzerRolle::monteur);
    EXPECT_EQ(a.profil().name, u"Max Muster"_s);
    EXPECT_EQ(a.profil().qualifikation, Qualifikation::geselle);
    EXPECT_EQ(a.profil().stundensatzId, u"S2"_s);
    EXPECT_EQ(a.profil().firmenLizenzSchluessel, u"K1"_s);

    // The duty ends when the changed password is noted.
    cloudtest::warte(a.kontext->konto().passwortPflicht().alsErledigtMarkieren());
    EXPECT_FALSE(a.kontext->konto().passwortPflicht().wert());
    // a lookup that read the record before the change was noted (the sign-in with the new
    // password starts one; on a company server it can answer after the change) sends him
    // back to the password page no more
    a.quelle->eintraege.first().passwortGeaendert = false;
    a.abgleichen(u"max@lichtbau.de"_s);
    EXPECT_FALSE(a.kontext->konto().passwortPflicht().wert());
}

TEST(MitgliedschaftsAbgleich, GrosshandelBehaeltDieRolleOhneVermerkKeinePflicht)
{
    AbgleichAufbau a;
    EigenerMitgliedsEintrag e = monteurEintrag();
    e.passwortGeaendert.reset();
    e.status = u"aktiv"_s;
    a.quelle->eintraege = {e};
    a.quelle->branchen = {{u"K1"_s, u"grosshandel"_s}};
    a.abgleichen(u"max@lichtbau.de"_s);
    EXPECT_TRUE(a.quelle->aktiviert.isEmpty());
    EXPECT_FALSE(a.kontext->konto().passwortPflicht().wert());
    EXPECT_EQ(a.profil().rolle, NutzerRolle::sonstiges);
}

// The owner has no member record; his licence gives his profile the company key, and nothing
// else of his profile changes.
TEST(MitgliedschaftsAbgleich, InhaberNimmtDenSchluesselSeinerLizenzFremdeBleibenUnberuehrt)
{
    AbgleichAufbau a;
    NutzerprofilModel p;
    p.name = u"Clara Chef"_s;
    p.rolle = NutzerRolle::sonstiges;
    a.kontext->konto().nutzerprofil().speichern(p);
    a.quelle->inhaber = {{u"chef@lichtbau.de"_s, u"QV-K1"_s}};
    a.quelle->eintraege = {monteurEintrag()};
    a.abgleichen(u" Chef@Lichtbau.de"_s);
    EXPECT_EQ(a.quelle->abfragen, 0) << "der Inhaber wird nicht gesucht";
    EXPECT_EQ(a.profil().firmenLizenzSchluessel, u"QV-K1"_s);
    EXPECT_EQ(a.profil().name, u"Clara Chef"_s);
    EXPECT_EQ(a.profil().rolle, NutzerRolle::sonstiges);
    EXPECT_FALSE(a.kontext->konto().passwortPflicht().wert());

    // Signing in again with the key in place saves nothing.
    int aenderungen = 0;
    QObject::connect(&a.kontext->konto().nutzerprofil(), &NutzerprofilNotifier::geaendert, [&] {
        ++aenderungen;
    });
    a.abgleichen(u"chef@lichtbau.de"_s);
    EXPECT_EQ(aenderungen, 0);

    // A key that would address another document is not taken.
    AbgleichAufbau b;
    b.quelle->inhaber = {{u"chef@lichtbau.de"_s, u"QV-K1/../x"_s}};
    b.abgleichen(u"chef@lichtbau.de"_s);
    const auto &ohne = b.kontext->konto().nutzerprofil().profil();
    EXPECT_TRUE(!ohne || !ohne->firmenLizenzSchluessel);

    a.abgleichen(u"max@lichtbau.de"_s);
    EXPECT_FALSE(a.kontext->konto().passwortPflicht().wert())
        << "ohne Firmendatensatz keine Mitgliedschaft";
    EXPECT_TRUE(a.quelle->aktiviert.isEmpty());
}

TEST(MitgliedschaftsAbgleich, VollstaendigesMonteurProfilWirdNichtGespeichert)
{
    AbgleichAufbau a;
    NutzerprofilModel p;
    p.name = u"M. Muster"_s;
    p.rolle = NutzerRolle::monteur;
    p.qualifikation = Qualifikation::geselle;
    p.stundensatzId = u"S2"_s;
    p.firmenLizenzSchluessel = u"K1"_s;
    a.kontext->konto().nutzerprofil().speichern(p);
    int aenderungen = 0;
    QObject::connect(&a.kontext->konto().nutzerprofil(), &NutzerprofilNotifier::geaendert, [&] {
        ++aenderungen;
    });
    a.quelle->eintraege = {monteurEintrag()};
    a.quelle->branchen = {{u"K1"_s, u"handwerksbetrieb"_s}};
    a.abgleichen(u"max@lichtbau.de"_s);
    EXPECT_EQ(aenderungen, 0);
    EXPECT_EQ(a.profil().name, u"M. Muster"_s);
}

// The guard keeps a fitter on the site pages, so only a record with the fitter's role may make
// the profile a fitter's; office staff of a craft business keep their pages.
TEST(MitgliedschaftsAbgleich, RolleDesEintragsEntscheidetUeberDasMonteurProfil)
{
    struct Fall
    {
        const char *name;
        std::optional<QString> eintragsRolle;
        NutzerRolle vorher;
        NutzerRolle erwartet;
    };
    const Fall faelle[] = {
        {"Monteur wird Monteur", u"monteur"_s, NutzerRolle::sonstiges, NutzerRolle::monteur},
        {"Buchhaltung bleibt im Büro",
         u"buchhalter"_s,
         NutzerRolle::sonstiges,
         NutzerRolle::sonstiges},
        {"ohne Rolle kein Monteur", std::nullopt, NutzerRolle::sonstiges, NutzerRolle::sonstiges},
        {"früherer Monteur jetzt Planer",
         u"planer"_s,
         NutzerRolle::monteur,
         NutzerRolle::sonstiges},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        AbgleichAufbau a;
        NutzerprofilModel p;
        p.rolle = f.vorher;
        a.kontext->konto().nutzerprofil().speichern(p);
        EigenerMitgliedsEintrag e = monteurEintrag();
        e.rolle = f.eintragsRolle;
        a.quelle->eintraege = {e};
        a.quelle->branchen = {{u"K1"_s, u"handwerksbetrieb"_s}};
        a.abgleichen(u"max@lichtbau.de"_s);
        EXPECT_EQ(a.profil().rolle, f.erwartet);
        EXPECT_EQ(a.profil().firmenLizenzSchluessel, u"K1"_s);
        EXPECT_EQ(a.profil().stundensatzId, u"S2"_s);
        EXPECT_TRUE(a.kontext->konto().passwortPflicht().wert());
    }
}
