#include "provider/profil/NutzerprofilNotifier.h"

#include "../sync/TestKontext.h"
#include "hilfen/TestHilfen.h"
#include "plattform/Einstellungen.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/BenachrichtigungEinstellungenNotifier.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

void neuLaden(AppKontext &k)
{
    bool fertig = false;
    k.konto().nutzerprofil().laden([&] { fertig = true; });
    cloudtest::warteBis([&] { return fertig; });
}

} // namespace

TEST(NutzerprofilNotifier, SpeichernLadenUndAbmelden)
{
    QTemporaryDir tmp;
    auto k = gestarteterKontext(tmp.path());
    neuLaden(*k);
    NutzerprofilModel p = *k->konto().nutzerprofil().profil();
    p.name = u"Anna"_s;
    p.firma = u"Licht GmbH"_s;
    p.firmenLizenzSchluessel = u"K1"_s;
    p.stimmSnippetPfad = u"/tmp/s.m4a"_s;
    k->konto().nutzerprofil().speichern(p);
    p.firmenLizenzSchluessel.reset();
    p.stimmSnippetPfad.reset();
    k->konto().nutzerprofil().speichern(p);
    EXPECT_FALSE(k->einstellungen().enthaelt(u"profil_stimm_snippet_pfad"_s));
    EXPECT_FALSE(k->einstellungen().enthaelt(u"profil_firmen_lizenz_schluessel"_s))
        << "ein geleerter Wert kommt beim nächsten Laden nicht zurück";
    neuLaden(*k);
    EXPECT_EQ(k->konto().nutzerprofil().profil()->firma, u"Licht GmbH"_s);

    k->konto().nutzerprofil().themeModeAendern(ThemeMode::light);
    EXPECT_EQ(k->einstellungen().text(u"profil_theme_mode"_s), u"light"_s);

    k->konto().nutzerprofil().accountDatenLoeschen();
    EXPECT_FALSE(k->konto().nutzerprofil().profil()) << "nichts vom alten Profil bleibt sichtbar";
    cloudtest::warteBis([&] { return !k->konto().nutzerprofil().laedt(); });
    EXPECT_TRUE(k->einstellungen().schluessel(u"profil_"_s).isEmpty());
    EXPECT_EQ(k->konto().nutzerprofil().profil()->name, QString());
    EXPECT_EQ(k->konto().nutzerprofil().profil()->themeMode, ThemeMode::dark);
}

TEST(NutzerprofilNotifier, CloudKopieNurOhneLokalenNamen)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto erstes = gestarteterKontext(tmp.filePath(u"a"_s), heim);
    ASSERT_TRUE(
        cloudtest::warte(erstes->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim1"_s)));
    neuLaden(*erstes);
    NutzerprofilModel p = *erstes->konto().nutzerprofil().profil();
    p.name = u"Anna"_s;
    p.firma = u"Licht GmbH"_s;
    erstes->konto().nutzerprofil().speichern(p);
    cloudtest::warteBis([&] {
        return cloudtest::warte(erstes->dokumente().lies(
                                    u"users/"_s + erstes->konto().anmeldeZustand().nutzerUid()
                                    + u"/daten/profil"_s))
            .existiert;
    });

    // The scheme changed just before signing out still reaches the account: the sign-out waits
    // for the write instead of taking the token from under it.
    erstes->konto().nutzerprofil().themeModeAendern(ThemeMode::light);
    cloudtest::warte(erstes->konto().auth().abmelden());

    // A second device of the same user without a profile takes the cloud copy, with the scheme
    // that travels with the account already in it when the load reports back (not a moment
    // later, which showed the device's scheme first).
    auto zweites = gestarteterKontext(tmp.filePath(u"b"_s), heim);
    ASSERT_TRUE(
        cloudtest::warte(zweites->konto().auth().anmelden(u"anna@licht.de"_s, u"geheim1"_s)));
    std::optional<ThemeMode> schemaBeimLaden;
    zweites->konto().nutzerprofil().laden(
        [&] { schemaBeimLaden = zweites->konto().nutzerprofil().profil()->themeMode; });
    cloudtest::warteBis([&] { return schemaBeimLaden.has_value(); });
    EXPECT_EQ(schemaBeimLaden, ThemeMode::light);
    EXPECT_EQ(zweites->einstellungen().text(u"profil_theme_mode"_s), u"light"_s);
    EXPECT_EQ(zweites->konto().nutzerprofil().profil()->firma, u"Licht GmbH"_s);
    EXPECT_EQ(zweites->einstellungen().text(u"profil_name"_s), u"Anna"_s);

    // A named local profile always wins.
    NutzerprofilModel lokal = *zweites->konto().nutzerprofil().profil();
    lokal.name = u"Anna L."_s;
    zweites->konto().nutzerprofil().speichern(lokal);
    bool fertig = false;
    zweites->konto().nutzerprofil().firestoreSyncAusfuehren([&] { fertig = true; });
    cloudtest::warteBis([&] { return fertig; });
    EXPECT_EQ(zweites->konto().nutzerprofil().profil()->name, u"Anna L."_s);
}

// What the user saves while a load or a cloud sync is still on its way stays: the older
// profile they read never replaces it, neither in memory nor in the preferences.
TEST(NutzerprofilNotifier, SpeichernWaehrendLadenUndSyncBleibt)
{
    QTemporaryDir tmp;
    auto k = gestarteterKontext(tmp.path());
    ASSERT_TRUE(cloudtest::warte(k->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim1"_s)));
    neuLaden(*k);
    NutzerprofilNotifier &n = k->konto().nutzerprofil();

    bool geladen = false;
    n.laden([&] { geladen = true; });
    NutzerprofilModel p = *n.profil();
    p.strasse = u"Lichtweg 3"_s;
    n.speichern(p);
    cloudtest::warteBis([&] { return geladen; });
    EXPECT_EQ(n.profil()->strasse, u"Lichtweg 3"_s);

    bool synchron = false;
    n.firestoreSyncAusfuehren([&] { synchron = true; });
    p.kmPauschale = 0.9;
    n.speichern(p);
    cloudtest::warteBis([&] { return synchron; });
    EXPECT_DOUBLE_EQ(n.profil()->kmPauschale, 0.9);
    EXPECT_EQ(n.profil()->strasse, u"Lichtweg 3"_s);
    neuLaden(*k);
    EXPECT_DOUBLE_EQ(n.profil()->kmPauschale, 0.9) << "die Einstellungen tragen das Gespeicherte";
}

TEST(BenachrichtigungEinstellungenNotifier, FalscheArtLaesstLadenScheitern)
{
    QTemporaryDir tmp;
    auto k = gestarteterKontext(tmp.path());
    auto &n = k->konto().benachrichtigungen();
    EXPECT_EQ(n.wert(), BenachrichtigungEinstellungen {});
    BenachrichtigungEinstellungen e;
    e.kundenGeburtstag = false;
    n.speichern(e);
    EXPECT_EQ(k->einstellungen().flag(u"notif_geburtstag"_s), false);
    EXPECT_EQ(k->einstellungen().flag(u"notif_chat"_s), true);
    k->einstellungen().setzeText(u"notif_todo"_s, u"ja"_s);
    n.laden();
    EXPECT_FALSE(n.wert());
    EXPECT_TRUE(n.angezeigt().kundenGeburtstag) << "die Seite zeigt dann alles an";
}
