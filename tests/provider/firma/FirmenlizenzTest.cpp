#include "hilfen/TestHilfen.h"
#include "models/firma/Rolle.h"
#include "models/kunden/KundeModel.h"
#include "plattform/Pfade.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/heim/CloudHeim.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/betrieb/FirmenlizenzBefehl.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/firma/FirmenAdminRegeln.h"
#include "provider/firma/FirmenAdminStore.h"
#include "provider/firma/FirmenDokumentStore.h"
#include "provider/firma/FirmenSlots.h"
#include "provider/firma/FirmenSlotsStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/sync/FirmenMirrorSyncHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The company licence is made outside the application, by the platform: on a machine without
// a company server by the application's command, on a company server by the operator's script.
// From there on the path runs through the application's own stores on either backend.
namespace {

struct Backend
{
    const char *name;
    bool server;
};

class Firmenlizenz : public ::testing::TestWithParam<Backend>
{
protected:
    void SetUp() override
    {
        if (GetParam().server) {
            QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
            m_datenbank = cloudtest::pgNeueDatenbank();
        }
    }

    std::unique_ptr<AppKontext> kontext(const QString &name)
    {
        auto optionen = optionenFuer(name);
        auto k = std::make_unique<AppKontext>(std::move(optionen));
        bool bereit = false;
        k->starteCloud([&] { bereit = true; });
        cloudtest::warteBis([&] { return bereit; });
        return k;
    }

    // The platform's step; the exit code, and what it said.
    int lizenzAnlegen(const QString &email,
                      const QString &firma,
                      const QString &branche,
                      QString &ausgabe)
    {
        if (!GetParam().server) {
            QStringList argumente = {email, u"--firma"_s, firma};
            if (!branche.isEmpty())
                argumente << u"--branche"_s << branche;
            QString aus;
            QString fehler;
            QTextStream ausStrom(&aus);
            QTextStream fehlerStrom(&fehler);
            const int code = firmenlizenzbefehl::ausfuehren(
                QStringList {u"quorvane"_s, u"--firmenlizenz-anlegen"_s} + argumente,
                optionenFuer(u"plattform"_s, false),
                ausStrom,
                fehlerStrom);
            ausgabe = aus + fehler;
            return code;
        }
        QProcess skript;
        skript.setProcessChannelMode(QProcess::MergedChannels);
        skript.start(u"bash"_s,
                     QStringList {QDir(QStringLiteral(QUORVANE_TESTDATEN))
                                      .filePath(u"../../scripts/firmenlizenz-anlegen.sh"_s),
                                  cloudtest::pgAlsPruefer(m_datenbank),
                                  email,
                                  firma}
                         + (branche.isEmpty() ? QStringList() : QStringList {branche}));
        EXPECT_TRUE(skript.waitForFinished(60'000));
        ausgabe = QString::fromUtf8(skript.readAll());
        return skript.exitCode();
    }

private:
    AppKontextOptionen optionenFuer(const QString &name, bool mitServer = true)
    {
        auto optionen = AppKontextOptionen::unter(
            m_tmp.filePath(name), std::make_unique<TestUhr>(), m_tmp.filePath(u"heim"_s));
        if (GetParam().server && mitServer)
            optionen.server = cloudtest::pgCloudOptionen(m_datenbank);
        return optionen;
    }

    QTemporaryDir m_tmp;
    QString m_datenbank;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Backends,
                         Firmenlizenz,
                         ::testing::Values(Backend {"Heim", false}, Backend {"Postgres", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The licence made for the owner's address; the owner signs in and holds the member
// administration, invites a salesman, who signs in with the invitation's first password (which
// accepts the invitation), takes his own one and reads the customer the owner keeps in the
// company's copy.
TEST_P(Firmenlizenz, InhaberErreichtVerwaltungUndMitgliedSiehtKunden)
{
    auto inhaber = kontext(u"inhaber"_s);
    cloudtest::warte(inhaber->anmeldung().registrieren(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
    // A customer he kept before his company existed; it carries no company key yet.
    KundenListeNotifier &listeInhaber = inhaber->kunden().liste();
    cloudtest::warteBis([&] { return inhaber->firma().rechte().vollzugriff(); });
    const KundeModel frueher =
        KundeModel::neu(u"K-0"_s, u"Elektro Alt KG"_s, inhaber->uhr().jetzt());
    cloudtest::warte(listeInhaber.kundeHinzufuegen(frueher));
    cloudtest::warte(listeInhaber.synchronisiere());
    cloudtest::warte(inhaber->anmeldung().abmelden());

    QString ausgabe;
    ASSERT_EQ(
        lizenzAnlegen(u"Inhaber@Lichtbau.de"_s, u"Lichtbau GmbH"_s, u"handwerksbetrieb"_s, ausgabe),
        0)
        << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.startsWith(u"Firmenlizenz QV-"_s)) << ausgabe.toStdString();
    // One company per owner; an address without an account gets none.
    EXPECT_NE(lizenzAnlegen(u"inhaber@lichtbau.de"_s, u"Zweite"_s, {}, ausgabe), 0);
    EXPECT_TRUE(ausgabe.contains(u"gehört schon zu einer Firma"_s)) << ausgabe.toStdString();
    EXPECT_NE(lizenzAnlegen(u"niemand@lichtbau.de"_s, u"Keine"_s, {}, ausgabe), 0);
    EXPECT_TRUE(ausgabe.contains(u"registriert sich zuerst"_s)) << ausgabe.toStdString();

    cloudtest::warte(inhaber->anmeldung().anmelden(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
    FirmenDokumentStore &dokument = inhaber->firma().firmenDokument();
    cloudtest::warteBis([&] { return dokument.dokument().has_value(); });
    EXPECT_EQ(dokument.dokument()->branche, FirmenBranche::handwerksbetrieb);
    EXPECT_TRUE(firmenadmin::nutzerIstInhaber(u"inhaber@lichtbau.de"_s, *dokument.dokument()));
    cloudtest::warteBis([&] { return inhaber->firma().rechte().vollzugriff(); });
    const QString schluessel = dokument.dokument()->schluessel;
    // His licence gives his profile the company key, which his records then carry.
    cloudtest::warteBis([&] { return inhaber->konto().firmenSchluessel() == schluessel; });

    std::optional<FirmenAdminStore::Einladungstext> text;
    std::optional<QString> fehler;
    bool da = false;
    FirmenAdminStore::NeuesMitglied neu;
    neu.email = u"verkauf@lichtbau.de"_s;
    neu.lizenzSchluessel = schluessel;
    neu.vorname = u"Vera"_s;
    neu.nachname = u"Kauf"_s;
    neu.rolle = Rolle::verkaeufer;
    // the place the member dialog offers: the next free one of the company's list
    FirmenSlotsStore &plaetze = inhaber->firma().firmenSlots().fuer(schluessel);
    cloudtest::warteBis([&] { return plaetze.geladen(); });
    neu.slotNr = firmenadmin::naechsteSlotNr(plaetze.liste());
    EXPECT_EQ(neu.slotNr, 1);
    inhaber->firma().admin().monteurEinladen(neu, [&](const auto &t, const auto &f) {
        text = t;
        fehler = f;
        da = true;
    });
    cloudtest::warteBis([&] { return da; });
    ASSERT_FALSE(fehler) << fehler->toStdString();
    ASSERT_TRUE(text);
    const QString erstes = text->text.section(u"Erstes Passwort: "_s, 1).section(u'\n', 0, 0);

    auto mitglied = kontext(u"mitglied"_s);
    // A clock at its very start counts as no sign-in yet.
    static_cast<TestUhr &>(mitglied->uhr()).vorspulen(1000);
    cloudtest::warte(mitglied->anmeldung().anmelden(u"verkauf@lichtbau.de"_s, erstes));
    const QString eintrag = u"mitgliedsEintraege/"_s + schluessel + u"_1"_s;
    cloudtest::warteBis([&] {
        return cloudtest::warte(inhaber->dokumente().lies(eintrag)).daten.value(u"status"_s)
            == CloudWert(u"aktiv"_s);
    });
    cloudtest::warte(mitglied->anmeldung().passwortAendern(u"eigenes456"_s));
    cloudtest::warte(mitglied->anmeldung().abmelden());
    cloudtest::warte(mitglied->anmeldung().anmelden(u"verkauf@lichtbau.de"_s, u"eigenes456"_s));

    // The owner's customer goes to the company's copy; the member, now a member of the
    // company, reads it there.
    cloudtest::warteBis([&] { return !listeInhaber.laedt(); });
    const QString firmaId = inhaber->firma().firma().firmaId();
    ASSERT_FALSE(firmaId.isEmpty());
    cloudtest::warteBis([&] { return mitglied->firma().firma().firmaId() == firmaId; });
    const KundeModel kunde = KundeModel::neu(u"K-1"_s, u"Huber & Söhne"_s, inhaber->uhr().jetzt());
    cloudtest::warte(listeInhaber.kundeHinzufuegen(kunde));
    QObject kontext;
    const QString kopie = u"firmen/"_s + firmaId + u"/kunden/"_s + kunde.id;
    cloudtest::warteBis([&] {
        const auto angebote = cloudtest::warte(FirmenMirrorSyncHelper::ladeAngebote(
            mitglied->dokumente(),
            mitglied->anmeldung().nutzer()->uid,
            {u"kunden"_s, firmaId, u"kunden"_s, u"KundenSync"_s, schluessel},
            &kontext));
        return std::any_of(angebote.begin(), angebote.end(), [&](const Dokument &d) {
            return d.pfad == kopie && d.daten.value(u"firma"_s) == CloudWert(u"Huber & Söhne"_s);
        });
    });

    // The owner's sync stamps his key on the customers that lack it, the new one and the one
    // from before; the member's sync brings both into the list his customer page shows.
    cloudtest::warte(listeInhaber.synchronisiere());
    cloudtest::warteBis([&] {
        return listeInhaber.liste().size() == 2
            && std::all_of(listeInhaber.liste().begin(),
                           listeInhaber.liste().end(),
                           [&](const KundeModel &k) { return k.lizenzSchluessel == schluessel; });
    });
    cloudtest::warteBis([&] { return mitglied->konto().firmenSchluessel() == schluessel; });
    KundenListeNotifier &listeMitglied = mitglied->kunden().liste();
    const auto gelistet = [&](const QString &firma) {
        return std::any_of(listeMitglied.liste().begin(),
                           listeMitglied.liste().end(),
                           [&](const KundeModel &k) { return k.firma == firma; });
    };
    cloudtest::warteBis([&] {
        cloudtest::warte(listeMitglied.synchronisiere());
        return gelistet(u"Huber & Söhne"_s) && gelistet(u"Elektro Alt KG"_s);
    });
}

// The command as the README writes it, run as the installed program, finds the home the
// application made for the signed-in user (the same folders below the user's data folder)
// and founds the company there.
TEST(FirmenlizenzBefehl, WieImReadmeAufDemHeimDerAnwendung)
{
    QTemporaryDir tmp;
    const QByteArray daten = tmp.filePath(u"daten"_s).toUtf8();
    const QByteArray altDaten = qgetenv("XDG_DATA_HOME");
    const QString altName = QCoreApplication::applicationName();
    const QString altOrganisation = QCoreApplication::organizationName();
    qputenv("XDG_DATA_HOME", daten);
    Pfade::anwendungBenennen();
    const QString heimOrdner = QDir(Pfade::standard().anwendungsdaten).filePath(u"cloud_heim"_s);
    QCoreApplication::setApplicationName(altName);
    QCoreApplication::setOrganizationName(altOrganisation);
    if (altDaten.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", altDaten);
    ASSERT_TRUE(heimOrdner.startsWith(QString::fromUtf8(daten) + u"/Quorvane/Quorvane/"_s));
    {
        TestUhr uhr;
        CloudHeim heim(CloudHeimOptionen {heimOrdner, 1000, 500}, uhr, nullptr);
        cloudtest::warte(heim.starte());
        cloudtest::warte(heim.anmeldung().registrieren(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
        heim.beenden();
    }

    QProcess befehl;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"HOME"_s, tmp.path());
    umgebung.insert(u"XDG_DATA_HOME"_s, QString::fromUtf8(daten));
    umgebung.insert(u"XDG_CONFIG_HOME"_s, tmp.filePath(u"konfiguration"_s));
    // No keyring of the one who runs the tests is asked.
    umgebung.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/nonexistent"_s);
    befehl.setProcessEnvironment(umgebung);
    befehl.setProcessChannelMode(QProcess::MergedChannels);
    befehl.start(QStringLiteral(QUORVANE_PROGRAMM),
                 {u"--firmenlizenz-anlegen"_s,
                  u"inhaber@lichtbau.de"_s,
                  u"--firma"_s,
                  u"Lichtbau GmbH"_s,
                  u"--branche"_s,
                  u"handwerksbetrieb"_s});
    ASSERT_TRUE(befehl.waitForFinished(60'000));
    const QString ausgabe = QString::fromUtf8(befehl.readAll());
    EXPECT_EQ(befehl.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(u"Firmenlizenz QV-"_s)) << ausgabe.toStdString();
}
