/*
 * Plays two devices of one registered account against one shared cloud store, and runs each test
 * once per backend. The fixture starts an app context and waits until its cloud is ready; a test
 * then registers an account, waits for the right it needs and builds two devices on the context's
 * documents. Each device has its own database, clock and connection switch, so orders can pass
 * between them only through the shared store. Saves and syncs are awaited one at a time, which
 * fixes the order in which the devices act.
 */
#include "../TrennbareDokumente.h"
#include "hilfen/TestHilfen.h"
#include "kern/Id.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/auftraege/AuftragDefinition.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/firma/RechteStore.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace auftraegezweigeraetetest {

using namespace Qt::StringLiterals;

namespace {

// One device: its own order file, the shared account's cloud behind a switch.
struct AzGeraet
{
    // Declared first because the database file lies in this directory: members are built in this
    // order and destroyed in reverse, so the notifier goes before the database, cloud and clock it
    // was given, and the directory is removed last.
    QTemporaryDir tmp;
    TestUhr uhr {QDateTime(QDate(2025, 7, 3), QTime(9, 0))};
    std::unique_ptr<Datenbank> db;
    TrennbareDokumente cloud;
    AuftragListeNotifier auftraege;

    AzGeraet(Dokumente &echt, std::function<BereichsNutzer()> nutzer)
        : db(Datenbank::oeffne(tmp.filePath(auftrag::definition().dateiName),
                               auftrag::definition().bereich.schema))
        , cloud(echt)
        , auftraege({*db, cloud, uhr, std::move(nutzer), {}})
    {
        auftraege.ladeJetzt();
    }

    // Asks for a confirmed order and returns it as the save stored it, which may differ: with the
    // cloud cut off it comes back as a draft with an empty number.
    AuftragModel neu(const QString &kunde)
    {
        AuftragModel a;
        a.id = ids::uuid();
        a.kundenname = kunde;
        a.status = AuftragStatus::bestaetigt;
        a.bestaetigtAm = uhr.jetzt();
        a.erstelltAm = uhr.jetzt();
        return cloudtest::warte(auftraege.auftragSpeichern(a));
    }
};

struct AzBackend
{
    const char *name;
    // True runs against a fresh Postgres database, false leaves the context's server option unset.
    bool server;
};

class AuftraegeZweiGeraete : public ::testing::TestWithParam<AzBackend>
{
protected:
    void SetUp() override
    {
        if (GetParam().server) {
            QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
            m_datenbank = cloudtest::pgNeueDatenbank();
        }
        auto optionen = AppKontextOptionen::unter(
            m_tmp.filePath(u"k"_s), std::make_unique<TestUhr>(), m_tmp.filePath(u"heim"_s));
        if (GetParam().server)
            optionen.server = cloudtest::pgCloudOptionen(m_datenbank);
        m_kontext = std::make_unique<AppKontext>(std::move(optionen));
        bool bereit = false;
        // The start reports back through the callback, so the flag is polled; if it stays false,
        // the assertion ends the setup and the test body does not run.
        m_kontext->starteCloud([&] { bereit = true; });
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
    }

    QTemporaryDir m_tmp;
    QString m_datenbank;
    // Declared after the directory so that the context is destroyed before its files are removed.
    std::unique_ptr<AppKontext> m_kontext;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Backends,
                         AuftraegeZweiGeraete,
                         ::testing::Values(AzBackend {"Heim", false}, AzBackend {"Postgres", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// Two devices of one company make orders while offline: each keeps them as drafts without a
// number. Back online, each draft draws its number at its next save from the company's
// counter, and after both have synced they hold the same orders under six different numbers.
TEST_P(AuftraegeZweiGeraete, OfflineAuftraegeTeilenNachDemAbgleichKeineNummer)
{
    AppKontext &k = *m_kontext;
    cloudtest::warte(k.anmeldung().registrieren(u"auftrag@licht.de"_s, u"geheim123"_s));
    // The right is polled for, since the finished registration alone is not taken as proof that it
    // has arrived.
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return k.firma().rechte().darf(Modul::auftraege, Recht::anlegen); }));
    // The pointer is captured by value, so the copies of the lambda held by both devices stay
    // valid; user and company are read anew at each call.
    AppKontext *kp = &k;
    const auto nutzer = [kp] {
        const auto n = kp->anmeldung().nutzer();
        return BereichsNutzer {
            n ? n->uid : QString(), kp->konto().firmenSchluessel(), kp->firma().firma().firmaId()};
    };
    AzGeraet a(k.dokumente(), nutzer);
    AzGeraet b(k.dokumente(), nutzer);
    // one order online first, so both counters have moved before the devices go offline
    const AuftragModel online = a.neu(u"Vorab"_s);
    ASSERT_FALSE(online.nummer.isEmpty());

    // Each switch cuts off one device only; the shared store behind both keeps running.
    a.cloud.getrennt = true;
    b.cloud.getrennt = true;
    QList<AuftragModel> entwuerfe;
    for (const QString &kunde : {u"A1"_s, u"A2"_s, u"A3"_s})
        entwuerfe << a.neu(kunde);
    for (const QString &kunde : {u"B1"_s, u"B2"_s})
        entwuerfe << b.neu(kunde);
    for (const AuftragModel &e : entwuerfe) {
        EXPECT_TRUE(e.nummer.isEmpty()) << e.kundenname.toStdString();
        EXPECT_EQ(e.status, AuftragStatus::entwurf);
    }

    a.cloud.getrennt = false;
    b.cloud.getrennt = false;
    // Loops over a copy of the list, because every save changes the list itself. The order
    // numbered online is skipped.
    for (AzGeraet *g : {&a, &b})
        for (const AuftragModel &x : QList<AuftragModel>(g->auftraege.liste()))
            if (x.nummer.isEmpty())
                (void)cloudtest::warte(g->auftraege.auftragSpeichern(x));
    // Within a round a syncs before b, so what b sends only in its own turn reaches a in the
    // second round.
    for (int runde = 0; runde < 2; ++runde)
        for (AzGeraet *g : {&a, &b})
            cloudtest::warte(g->auftraege.synchronisiere());

    for (AzGeraet *g : {&a, &b}) {
        SCOPED_TRACE(g == &a ? "a" : "b");
        // Six is the one order made online plus three from a and two from b.
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return g->auftraege.liste().size() == 6; }))
            << g->auftraege.liste().size();
        // A set drops duplicates: two orders sharing a number would leave five entries.
        QSet<QString> nummern;
        for (const AuftragModel &x : g->auftraege.liste()) {
            EXPECT_TRUE(x.nummer.startsWith(u"AB-2025-"_s))
                << x.kundenname.toStdString() << " " << x.nummer.toStdString();
            EXPECT_EQ(x.status, AuftragStatus::bestaetigt) << x.kundenname.toStdString();
            nummern.insert(x.nummer);
        }
        EXPECT_EQ(nummern.size(), 6);
    }
}

// A draft deleted on one device is gone on the other after its sync, and no later sync on either
// brings it back.
TEST_P(AuftraegeZweiGeraete, GeloeschterEntwurfKommtNichtWieder)
{
    AppKontext &k = *m_kontext;
    cloudtest::warte(k.anmeldung().registrieren(u"auftrag@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return k.firma().rechte().darf(Modul::auftraege, Recht::loeschen); }));
    AppKontext *kp = &k;
    const auto nutzer = [kp] {
        const auto n = kp->anmeldung().nutzer();
        return BereichsNutzer {
            n ? n->uid : QString(), kp->konto().firmenSchluessel(), kp->firma().firma().firmaId()};
    };
    AzGeraet a(k.dokumente(), nutzer);
    AzGeraet b(k.dokumente(), nutzer);
    // Built by hand because neu() asks for a confirmed order, and only a draft can be deleted.
    AuftragModel neu;
    neu.id = ids::uuid();
    neu.kundenname = u"Huber GmbH"_s;
    neu.erstelltAm = a.uhr.jetzt();
    const AuftragModel entwurf = cloudtest::warte(a.auftraege.auftragSpeichern(neu));
    // The control: it must survive on both devices, which shows that only the deleted draft went
    // away.
    const AuftragModel bleibt = a.neu(u"Meier KG"_s);
    cloudtest::warte(b.auftraege.synchronisiere());
    // Without this the final check on b would prove nothing, as b might never have had the draft.
    ASSERT_TRUE(b.auftraege.auftrag(entwurf.id).has_value());

    // Moves only a's clock, to 09:01, so the delete is later than the save; b's stays at 09:00.
    a.uhr.vorspulen(60 * 1000);
    cloudtest::warte(a.auftraege.auftragLoeschen(entwurf.id));
    // the delete's own sync has sent the tombstone once this one, queued behind it, is done
    cloudtest::warte(a.auftraege.synchronisiere());
    // Here b goes first, so a syncs after the device that still held the draft and would get it
    // back if b had sent it again.
    for (int runde = 0; runde < 2; ++runde)
        for (AzGeraet *g : {&b, &a})
            cloudtest::warte(g->auftraege.synchronisiere());
    for (AzGeraet *g : {&a, &b}) {
        SCOPED_TRACE(g == &a ? "a" : "b");
        EXPECT_FALSE(g->auftraege.auftrag(entwurf.id).has_value());
        EXPECT_TRUE(g->auftraege.auftrag(bleibt.id).has_value());
    }
}

} // namespace auftraegezweigeraetetest
