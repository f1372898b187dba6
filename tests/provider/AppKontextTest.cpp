#include "provider/AppKontext.h"

#include "hilfen/FakeSchluesselbund.h"
#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"
#include "provider/DebugFlags.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/firma/EigenerEintragStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/firma/FirmenDokumentStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/sync/FirmenMirrorSyncHelper.h"
#include "provider/sync/SyncRegister.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AppKontext, BautAllesUnterDemTestordner)
{
    QTemporaryDir tmp;
    {
        AppKontext kontext(AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()));
        EXPECT_TRUE(kontext.pfade().datenbankOrdner().startsWith(tmp.path()));
        EXPECT_TRUE(QDir(kontext.pfade().datenbankOrdner()).exists());
        EXPECT_TRUE(kontext.pfade().datenbankOrdner().endsWith(u"/torvalumen_pro"_s));
        EXPECT_EQ(kontext.pfade().bereichsDatenbank(u"firma"_s),
                  QDir(kontext.pfade().dokumente).filePath(u"torvalumen_firma.db"_s));
        kontext.einstellungen().setzeFlag(u"debug_flag_lightmap"_s, true);

        bool bereit = false;
        kontext.starteCloud([&] { bereit = true; });
        cloudtest::warteBis([&] { return bereit; });
        EXPECT_FALSE(kontext.anmeldung().nutzer());
    }
    // Debug flags are loaded from the preferences when the context is built.
    AppKontext wieder(AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()));
    EXPECT_TRUE(wieder.debugFlags().lightmap());
}

namespace {

std::unique_ptr<AppKontext> gestartet(const QString &wurzel, const QString &heim)
{
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    return kontext;
}

struct Kunde
{
    QString id;
    QDateTime geaendertAm;
};

} // namespace

// Two contexts on one cloud home, as two processes on one machine: a customer of the owner,
// shared for reading with a member of the owner's company (a salesman, whose role may see
// customers) and mirrored under the company, reaches the member once; the member changes it
// with the customers' right to edit, but giving himself full access is refused.
TEST(AppKontext, ZweiKontexteTeilenEinCloudHeim)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto inhaber = gestartet(tmp.filePath(u"a"_s), heim);
    auto mitglied = gestartet(tmp.filePath(u"b"_s), heim);

    const QString uidA = cloudtest::warte(inhaber->anmeldung().registrieren(
                                              u"inhaber@lichtbau.de"_s, u"geheim123"_s))
                             .uid;
    const auto [schluessel, firmaId] =
        cloudtest::firmaAnlegen(inhaber->funktionen(), "Lichtbau", "handwerksbetrieb");
    const QString passwort = cloudtest::monteurEinladen(
        inhaber->funktionen(), schluessel, "verkauf@lichtbau.de", {{"rolle", "verkaeufer"}});
    const QString uidB =
        cloudtest::warte(mitglied->anmeldung().anmelden(u"verkauf@lichtbau.de"_s, passwort)).uid;

    const CloudMap kunde = {{u"id"_s, u"K1"_s},
                            {u"eigentuemerId"_s, uidA},
                            {u"freigegebeneUids"_s, CloudListe {uidB}},
                            {u"vollzugriffUids"_s, CloudListe {}},
                            {u"lizenzSchluessel"_s, schluessel},
                            {u"geaendertAm"_s, u"2026-01-15T09:00:00.000"_s}};
    cloudtest::warte(
        inhaber->dokumente().setze(u"kunden/K1"_s, kunde, Schreibart::zusammenfuehren));
    cloudtest::warte(inhaber->dokumente().setze(
        u"firmen/"_s + firmaId + u"/kunden/K1"_s, kunde, Schreibart::zusammenfuehren));

    QObject kontext;
    const auto angebote = cloudtest::warte(FirmenMirrorSyncHelper::ladeAngebote(
        mitglied->dokumente(),
        uidB,
        {u"kunden"_s, firmaId, u"kunden"_s, u"KundenSync"_s, schluessel},
        &kontext));
    // read list, company key and mirror
    EXPECT_EQ(angebote.size(), 3);
    const auto kunden = FirmenMirrorSyncHelper::fuehreZusammen<Kunde>(
        angebote,
        [](const json::Json &j) {
            return Kunde {
                json::textOder(j, "id"),
                QDateTime::fromString(json::textOder(j, "geaendertAm"), Qt::ISODateWithMs)};
        },
        [](const Kunde &k) { return k.geaendertAm; },
        [](const Kunde &k) { return k.id; },
        u"KundenSync"_s);
    EXPECT_EQ(kunden.size(), 1);
    EXPECT_TRUE(kunden.contains(u"K1"_s));

    cloudtest::warte(mitglied->dokumente().setze(
        u"kunden/K1"_s, {{u"firma"_s, u"Geändert"_s}}, Schreibart::zusammenfuehren));
    logbuch::Mitschnitt log;
    try {
        cloudtest::warte(mitglied->dokumente().setze(u"kunden/K1"_s,
                                                     {{u"vollzugriffUids"_s, CloudListe {uidB}}},
                                                     Schreibart::zusammenfuehren));
        ADD_FAILURE() << "Vollzugriff ohne den Eigentümer wurde angenommen";
    } catch (const CloudFehler &f) {
        EXPECT_EQ(f.code(), u"permission-denied"_s);
    }
    EXPECT_TRUE(log.enthaelt(u"🚫 RULES BLOCKIEREN zusammenführen → kunden/K1 — "_s));
}

// Another account signing in on this device, also without a sign-out between (the voluntary
// sign-in page), neither sees nor uploads what the earlier account left on the device.
TEST(AppKontext, AndererNutzerSiehtDieDatenDesVorigenNicht)
{
    QTemporaryDir tmp;
    auto kontext = gestartet(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    int geleert = 0;
    kontext->syncs().registriereKontoLeeren(u"Projekte"_s, [&] { ++geleert; });
    ASSERT_TRUE(
        cloudtest::warte(kontext->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim1"_s)));
    NutzerprofilModel p;
    p.name = u"Anna"_s;
    p.firma = u"Licht GmbH"_s;
    kontext->konto().nutzerprofil().speichern(p);
    EXPECT_EQ(geleert, 0) << "das erste Konto übernimmt die Daten des Geräts";

    ASSERT_TRUE(
        cloudtest::warte(kontext->konto().auth().registrieren(u"bernd@bau.de"_s, u"geheim2"_s)));
    EXPECT_EQ(geleert, 1);
    EXPECT_FALSE(kontext->einstellungen().text(u"profil_name"_s));
    cloudtest::warteBis([&] { return !kontext->konto().nutzerprofil().laedt(); });
    EXPECT_EQ(kontext->konto().nutzerprofil().profil()->name, QString());
    const QString uidB = kontext->konto().anmeldeZustand().nutzerUid();
    const Dokument wolke =
        cloudtest::warte(kontext->dokumente().lies(u"users/"_s + uidB + u"/daten/profil"_s));
    EXPECT_FALSE(wolke.existiert);

    // The same account again clears nothing.
    cloudtest::warte(kontext->anmeldung().abmelden());
    ASSERT_TRUE(
        cloudtest::warte(kontext->konto().auth().anmelden(u"bernd@bau.de"_s, u"geheim2"_s)));
    EXPECT_EQ(geleert, 1);
}

// The session of the embedded cloud goes to the key ring the context is given, never into the
// file beside the databases, and a restart with the same key ring is signed in again.
TEST(AppKontext, SitzungImSchluesselbund)
{
    QTemporaryDir tmp;
    const auto bund = std::make_shared<FakeSchluesselbund::Inhalt>();
    const auto starte = [&] {
        auto kontext = std::make_unique<AppKontext>(
            AppKontextOptionen::unter(tmp.path(),
                                      std::make_unique<TestUhr>(),
                                      {},
                                      std::make_unique<FakeSchluesselbund>(bund)));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        cloudtest::warteBis([&] { return bereit; });
        return kontext;
    };
    QString uid;
    {
        auto kontext = starte();
        uid = cloudtest::warte(kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim1"_s))
                  .uid;
        cloudtest::warteBis([&] { return !bund->werte.isEmpty(); });
        const QString datei =
            QDir(kontext->pfade().datenbankOrdner()).filePath(u"geheimnisse.json"_s);
        QFile f(datei);
        EXPECT_TRUE(!f.exists() || (f.open(QIODevice::ReadOnly) && f.readAll() == "{}"))
            << "die Sitzung steht nicht in der Datei";
    }
    auto wieder = starte();
    ASSERT_TRUE(wieder->anmeldung().nutzer());
    EXPECT_EQ(wieder->anmeldung().nutzer()->uid, uid);
}

TEST(AppKontext, SyncRegisterStartetNachRangMitFirmenschluessel)
{
    QTemporaryDir tmp;
    AppKontext kontext(AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()));
    cloudtest::warteBis([&] { return !kontext.konto().nutzerprofil().laedt(); });
    NutzerprofilModel p;
    p.firmenLizenzSchluessel = u"K7"_s;
    kontext.konto().nutzerprofil().speichern(p);
    QStringList folge;
    kontext.syncs().registriereKurzSync(
        syncRang::aufgaben, u"Aufgaben"_s, [&](const QString &k) { folge << u"Aufgaben "_s + k; });
    kontext.syncs().registriereKurzSync(syncRang::projekte, u"Projekte"_s, [&](const QString &k) {
        folge << u"Projekte "_s + k;
        throw Fehler(u"kaputt"_s);
    });
    kontext.syncs().kurzSyncAusfuehren();
    EXPECT_EQ(folge, (QStringList {u"Projekte K7"_s, u"Aufgaben K7"_s}));
}

// Each area registers its syncs and its clearing when the context is built: the project list
// first in both triggers, the profile only after a new sign-in; of the account's data on the
// device, the profile is cleared.
TEST(AppKontext, BereicheMeldenIhreSyncsAn)
{
    QTemporaryDir tmp;
    AppKontext kontext(AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()));
    EXPECT_EQ(kontext.syncs().kurzSyncNamen(),
              (QStringList {u"Rechte"_s,
                            u"Projekte"_s,
                            u"Kunden"_s,
                            u"Rechnungen"_s,
                            u"Eingangsrechnungen"_s,
                            u"Wartungsverträge"_s,
                            u"Aufträge"_s,
                            u"Anfragen"_s,
                            u"Lieferant-Angebote"_s,
                            u"Angebote"_s,
                            u"Lager"_s,
                            u"Lieferscheine"_s,
                            u"Bestellungen"_s,
                            u"Reklamationen"_s,
                            u"Lieferanten"_s,
                            u"App-Artikel"_s,
                            u"Aufgaben"_s,
                            u"Reisen"_s,
                            u"Nachträge"_s,
                            u"Arbeitszeit"_s,
                            u"Urlaub"_s,
                            u"Termine"_s,
                            u"Mitglieder"_s,
                            u"Personalakten"_s,
                            u"Planer-Doku"_s}));
    EXPECT_EQ(
        kontext.syncs().anmeldeSyncNamen(),
        (QStringList {
            u"Projekte"_s,         u"Kunden"_s,        u"Rechnungen"_s,    u"Eingangsrechnungen"_s,
            u"Wartungsverträge"_s, u"Aufträge"_s,      u"Anfragen"_s,      u"Lieferant-Angebote"_s,
            u"Angebote"_s,         u"Lager"_s,         u"Lieferscheine"_s, u"Bestellungen"_s,
            u"Reklamationen"_s,    u"Lieferanten"_s,   u"App-Artikel"_s,   u"Leuchten"_s,
            u"Profil"_s,           u"Reisen"_s,        u"Nachträge"_s,     u"Arbeitszeit"_s,
            u"Urlaub"_s,           u"Personalakten"_s, u"Planer-Doku"_s}));
    EXPECT_EQ(kontext.syncs().kontoLeerenNamen(),
              (QStringList {u"Profil"_s,
                            u"Kunden"_s,
                            u"Lieferanten"_s,
                            u"Rechnungen"_s,
                            u"Eingangsrechnungen"_s,
                            u"Wartungsverträge"_s,
                            u"Aufträge"_s,
                            u"Anfragen"_s,
                            u"Lieferant-Angebote"_s,
                            u"Angebote"_s,
                            u"App-Artikel"_s,
                            u"Lager"_s,
                            u"Reklamationen"_s,
                            u"Leuchten"_s}));
    // the company's hourly rates take part in the full sync from their own area
    QStringList voll;
    for (const auto &[modul, sync] : kontext.syncs().vollSyncs())
        voll << modul;
    EXPECT_TRUE(voll.contains(u"Stundensätze"_s)) << voll.join(u", "_s).toStdString();
    EXPECT_TRUE(voll.contains(u"Lieferscheine"_s)) << voll.join(u", "_s).toStdString();
    EXPECT_TRUE(voll.contains(u"App-Artikel"_s)) << voll.join(u", "_s).toStdString();
}

// The membership search runs through the cloud's access rules: the member finds his company
// (the second of two) by his own address, the result is kept for the next start, his rights are
// the template of his role, and nobody else can look his membership up by his address.
TEST(AppKontext, MitgliedschaftUeberDieZugriffsregelnGefunden)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto erster = gestartet(tmp.filePath(u"a"_s), heim);
    auto zweiter = gestartet(tmp.filePath(u"b"_s), heim);
    auto mitglied = gestartet(tmp.filePath(u"c"_s), heim);

    cloudtest::warte(erster->anmeldung().registrieren(u"chef@erste.de"_s, u"geheim123"_s));
    cloudtest::firmaAnlegen(erster->funktionen(), "Erste");
    cloudtest::warte(zweiter->anmeldung().registrieren(u"chef@lichtbau.de"_s, u"geheim123"_s));
    const auto [schluessel, firmaId] =
        cloudtest::firmaAnlegen(zweiter->funktionen(), "Lichtbau", "handwerksbetrieb");
    const QString passwort =
        cloudtest::monteurEinladen(zweiter->funktionen(), schluessel, "max@lichtbau.de");

    const QString uid =
        cloudtest::warte(mitglied->anmeldung().anmelden(u"Max@Lichtbau.de "_s, passwort)).uid;
    cloudtest::warteBis([&] {
        return !mitglied->firma().firma().laedt()
            && mitglied->firma().eigenerEintrag().eintrag().has_value()
            && mitglied->firma().firmenDokument().dokument().has_value();
    });
    EXPECT_EQ(mitglied->firma().firma().firmaId(), firmaId);
    EXPECT_EQ(cloudtest::warte(mitglied->dokumente().lies(u"nutzer_firmen/"_s + uid))
                  .daten.value(u"firmaId"_s),
              CloudWert(firmaId));
    EXPECT_TRUE(mitglied->firma().rechte().darf(Modul::auftraege, Recht::bearbeiten));
    EXPECT_FALSE(mitglied->firma().rechte().darf(Modul::rechnungen, Recht::anlegen));
    EXPECT_FALSE(mitglied->firma().rechte().vollzugriff());

    // Another company's owner asks for the member's entry by his address: refused.
    try {
        (void)cloudtest::warte(erster->dokumente().abfragen(
            Abfrage::gruppe(u"mitglieder"_s)
                .wo(u"email"_s, Vergleich::gleich, u"max@lichtbau.de"_s)));
        ADD_FAILURE() << "fremde Mitgliedschaft wurde herausgegeben";
    } catch (const CloudFehler &f) {
        EXPECT_EQ(f.code(), u"permission-denied"_s);
    }

    // The next start takes the membership from the user's own document.
    mitglied.reset();
    auto wieder = gestartet(tmp.filePath(u"c"_s), heim);
    cloudtest::warteBis([&] { return !wieder->firma().firma().laedt(); });
    EXPECT_EQ(wieder->firma().firma().firmaId(), firmaId);
}
