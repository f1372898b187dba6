#include "provider/leuchten/LeuchtenSync.h"

#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "models/leuchte/LeuchteModel.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/heim/CloudHeim.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"
#include "provider/AppKontext.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/leuchten/LeuchtenTabelle.h"
#include "provider/sync/SyncRegister.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace leuchtensynctest {

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<AppKontext> leuchtenKontext(const QString &wurzel, const QString &heim)
{
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
    return kontext;
}

LeuchteModel eigene(const QString &id, const QString &name)
{
    LeuchteModel l;
    l.id = id;
    l.hersteller = u"Lichtwerk"_s;
    l.modellName = name;
    l.leistungW = 20;
    l.importiertAm = QDateTime(QDate(2025, 2, 1), QTime(8, 0));
    return l;
}

bool geladen(AppKontext &k)
{
    return !k.leuchten().store().laedt();
}

} // namespace

// Two computers of one account: A's import and its file reach the cloud; B's sync brings the
// type, pushes B's own one that the cloud lacks, and standard types stay local on both.
TEST(LeuchtenSync, ZweiGeraeteEinesKontos)
{
    const logbuch::Mitschnitt mitschnitt;
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto a = leuchtenKontext(tmp.filePath(u"a"_s), heim);
    auto b = leuchtenKontext(tmp.filePath(u"b"_s), heim);
    cloudtest::warte(a->anmeldung().registrieren(u"lena@licht.de"_s, u"geheim123"_s));
    cloudtest::warte(b->anmeldung().anmelden(u"lena@licht.de"_s, u"geheim123"_s));
    const QString uid = a->anmeldung().nutzer()->uid;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return geladen(*a) && geladen(*b); }));

    ASSERT_TRUE(a->leuchten().store().hinzufuegen(eigene(u"panel.ldt"_s, u"Panel"_s), "LDT"));
    const QString dok = LeuchtenSync::dokumentPfad(uid, u"panel.ldt"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return cloudtest::warte(a->dokumente().lies(dok, Dokumente::Quelle::standard))
                   .daten.value(u"ldtStorageRef"_s)
            == CloudWert(LeuchtenSync::ldtPfad(uid, u"panel.ldt"_s));
    }));
    EXPECT_EQ(
        cloudtest::warte(a->dateien().herunterladen(LeuchtenSync::ldtPfad(uid, u"panel.ldt"_s))),
        QByteArray("LDT"));

    ASSERT_TRUE(b->leuchten().store().hinzufuegen(eigene(u"nur_b.ldt"_s, u"Nur B"_s)));
    cloudtest::warte(b->leuchten().sync().synchronisiere());
    const auto panel = b->leuchten().store().finde(u"panel.ldt"_s);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ldtStorageRef, LeuchtenSync::ldtPfad(uid, u"panel.ldt"_s));
    EXPECT_EQ(panel->modellName, u"Panel"_s);
    EXPECT_TRUE(
        cloudtest::warte(a->dokumente().lies(LeuchtenSync::dokumentPfad(uid, u"nur_b.ldt"_s),
                                             Dokumente::Quelle::standard))
            .existiert);
    for (const LeuchteModel &l : b->leuchten().store().liste()) {
        if (!l.isStandard)
            continue;
        EXPECT_FALSE(cloudtest::warte(a->dokumente().lies(LeuchtenSync::dokumentPfad(uid, l.id),
                                                          Dokumente::Quelle::standard))
                         .existiert)
            << l.id.toStdString();
    }

    // A deletion on A removes the cloud copy; fetching by id finds only what the cloud holds.
    ASSERT_TRUE(a->leuchten().store().loeschen(u"panel.ldt"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !cloudtest::warte(a->dokumente().lies(dok, Dokumente::Quelle::standard)).existiert;
    }));
    cloudtest::warte(a->leuchten().store().laden());
    EXPECT_EQ(cloudtest::warte(a->leuchten().sync().sicherstelleVorhanden(
                  {u"nur_b.ldt"_s, u"panel.ldt"_s, u"std_led_stripe_300"_s, u"nur_b.ldt"_s})),
              1);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return geladen(*a); }));
    EXPECT_TRUE(a->leuchten().store().finde(u"nur_b.ldt"_s));
    EXPECT_FALSE(a->leuchten().store().finde(u"panel.ldt"_s));
}

// An own type fetched by id takes its intensity table and data from its EULUMDAT file; a file
// that cannot be read leaves the cloud record as it stands.
TEST(LeuchtenSync, EigenerTypAusSeinerDatei)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto a = leuchtenKontext(tmp.filePath(u"a"_s), heim);
    auto b = leuchtenKontext(tmp.filePath(u"b"_s), heim);
    cloudtest::warte(a->anmeldung().registrieren(u"jonas@licht.de"_s, u"geheim123"_s));
    cloudtest::warte(b->anmeldung().anmelden(u"jonas@licht.de"_s, u"geheim123"_s));
    const QString uid = a->anmeldung().nutzer()->uid;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return geladen(*a) && geladen(*b); }));

    QFile datei(testDatei(u"eulumdat/lambert_lorl80.ldt"_s));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    ASSERT_TRUE(a->leuchten().store().hinzufuegen(eigene(u"lambert.ldt"_s, u"Aus der Cloud"_s),
                                                  datei.readAll()));
    ASSERT_TRUE(a->leuchten().store().hinzufuegen(eigene(u"kaputt.ldt"_s, u"Kaputt"_s), "LDT"));
    for (const QString &id : {u"lambert.ldt"_s, u"kaputt.ldt"_s})
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return cloudtest::warte(a->dokumente().lies(LeuchtenSync::dokumentPfad(uid, id),
                                                        Dokumente::Quelle::standard))
                       .daten.value(u"ldtStorageRef"_s)
                == CloudWert(LeuchtenSync::ldtPfad(uid, id));
        }));

    EXPECT_EQ(cloudtest::warte(
                  b->leuchten().sync().sicherstelleVorhanden({u"lambert.ldt"_s, u"kaputt.ldt"_s})),
              2);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return geladen(*b); }));
    const auto lambert = b->leuchten().store().finde(u"lambert.ldt"_s);
    ASSERT_TRUE(lambert);
    EXPECT_NE(lambert->modellName, u"Aus der Cloud"_s);
    EXPECT_FALSE(lambert->candelaMatrix.isEmpty());
    EXPECT_EQ(lambert->ldtStorageRef, LeuchtenSync::ldtPfad(uid, u"lambert.ldt"_s));
    const auto kaputt = b->leuchten().store().finde(u"kaputt.ldt"_s);
    ASSERT_TRUE(kaputt);
    EXPECT_EQ(kaputt->modellName, u"Kaputt"_s);
}

// Without an account nothing is read or written in the personal collection, and signing out
// leaves only the standard types.
// "Ja, einreichen": the submission is filed under the submitter's own id, which the cloud's
// rules ask for, also when its photo went up first; without an account nothing is filed.
TEST(LeuchtenSync, CommunityEinreichungKommtAn)
{
    const logbuch::Mitschnitt still;
    QTemporaryDir tmp;
    auto k = leuchtenKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return geladen(*k); }));
    const LeuchteModel ohneKonto = eigene(u"anonym.ldt"_s, u"Anonym"_s);
    EXPECT_THROW(cloudtest::warte(k->leuchten().sync().einreichen(ohneKonto)), std::exception);

    cloudtest::warte(k->anmeldung().registrieren(u"lena@licht.de"_s, u"geheim123"_s));
    const QString uid = k->anmeldung().nutzer()->uid;
    const auto eintrag = [&](const QString &id) {
        return cloudtest::warte(
            k->dokumente().lies(u"community_leuchten/"_s + id, Dokumente::Quelle::nurServer));
    };
    cloudtest::warte(k->leuchten().sync().einreichen(eigene(u"panel.ldt"_s, u"Panel"_s)));
    const Dokument panel = eintrag(u"panel.ldt"_s);
    ASSERT_TRUE(panel.existiert);
    EXPECT_EQ(panel.daten.value(u"eigentuemerId"_s).textOder(), uid);
    EXPECT_EQ(panel.daten.value(u"eingereichtVon"_s).textOder(), uid);
    EXPECT_EQ(panel.daten.value(u"modellName"_s).textOder(), u"Panel"_s);

    cloudtest::warte(k->leuchten().sync().fotoHochladen(u"spot.ldt"_s, "JPEG", u"spot.jpg"_s));
    cloudtest::warte(k->leuchten().sync().einreichen(eigene(u"spot.ldt"_s, u"Spot"_s)));
    const Dokument spot = eintrag(u"spot.ldt"_s);
    ASSERT_TRUE(spot.existiert);
    EXPECT_FALSE(spot.daten.value(u"fotoStorageRef"_s).textOder().isEmpty());
    EXPECT_EQ(spot.daten.value(u"eingereichtVon"_s).textOder(), uid);
    EXPECT_EQ(spot.daten.value(u"verifiziert"_s), CloudWert(false));
    EXPECT_FALSE(eintrag(u"anonym.ldt"_s).existiert);
}

// A submission after an import that the cloud refuses (here: another account filed that type
// first) is told to the user through the library's notice; the first submitter's entry stays.
TEST(LeuchtenSync, AbgelehnteEinreichungNachImportWirdGemeldet)
{
    const logbuch::Mitschnitt still;
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto a = leuchtenKontext(tmp.filePath(u"a"_s), heim);
    auto b = leuchtenKontext(tmp.filePath(u"b"_s), heim);
    cloudtest::warte(a->anmeldung().registrieren(u"lena@licht.de"_s, u"geheim123"_s));
    cloudtest::warte(b->anmeldung().registrieren(u"jonas@licht.de"_s, u"geheim123"_s));
    const QString lena = a->anmeldung().nutzer()->uid;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return geladen(*a) && geladen(*b); }));
    QStringList meldungenA;
    QStringList meldungenB;
    QObject::connect(&a->leuchten().store(), &LeuchtenStore::cloudFehler, [&](const QString &t) {
        meldungenA.append(t);
    });
    QObject::connect(&b->leuchten().store(), &LeuchtenStore::cloudFehler, [&](const QString &t) {
        meldungenB.append(t);
    });

    LeuchteModel geteilt = eigene(u"spot.ldt"_s, u"Spot"_s);
    geteilt.gemeinschaftGeteilt = true;
    const auto eintrag = [&] {
        return cloudtest::warte(
            a->dokumente().lies(u"community_leuchten/spot.ldt"_s, Dokumente::Quelle::nurServer));
    };
    ASSERT_TRUE(a->leuchten().store().hinzufuegen(geteilt, "LDT"));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return eintrag().existiert; }));

    geteilt.modellName = u"Spot von Jonas"_s;
    ASSERT_TRUE(b->leuchten().store().hinzufuegen(geteilt, "LDT"));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !meldungenB.isEmpty(); }));
    EXPECT_TRUE(meldungenB.first().startsWith(u"„Spot von Jonas“ ist importiert, aber nicht bei "
                                              u"der Community-Datenbank eingereicht"_s))
        << meldungenB.first().toStdString();
    EXPECT_TRUE(meldungenA.isEmpty());
    // the import itself stands on B's device (the store's list follows its write in a read
    // behind the window, which a busy machine may end after the cloud's refusal)
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return b->leuchten().store().finde(u"spot.ldt"_s).has_value(); }));
    const Dokument spot = eintrag();
    EXPECT_EQ(spot.daten.value(u"eingereichtVon"_s).textOder(), lena);
    EXPECT_EQ(spot.daten.value(u"modellName"_s).textOder(), u"Spot"_s);
}

TEST(LeuchtenSync, OhneKontoNurLokal)
{
    QTemporaryDir tmp;
    auto k = leuchtenKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return geladen(*k); }));
    ASSERT_TRUE(k->leuchten().store().hinzufuegen(eigene(u"x.ldt"_s, u"X"_s), "LDT"));
    cloudtest::warte(k->leuchten().sync().synchronisiere());
    EXPECT_EQ(cloudtest::warte(k->leuchten().sync().sicherstelleVorhanden({u"y.ldt"_s})), 0);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return geladen(*k); }));
    EXPECT_TRUE(k->leuchten().store().finde(u"x.ldt"_s));
    k->syncs().kontoDatenLeeren();
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return geladen(*k) && !k->leuchten().store().finde(u"x.ldt"_s); }));
    EXPECT_EQ(k->leuchten().store().liste().size(), leuchten::standardleuchten().size());
}

// A project's catalogue type that the library lacks comes from the catalogue in the embedded
// cloud, whose public folders anyone may read; an id the index does not hold is skipped.
TEST(LeuchtenSync, KatalogTypenAusDerEingebettetenCloud)
{
    const logbuch::Mitschnitt mitschnitt;
    QTemporaryDir tmp;
    const QString heimOrdner = tmp.filePath(u"heim"_s);
    auto k = leuchtenKontext(tmp.filePath(u"a"_s), heimOrdner);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return geladen(*k); }));
    {
        // The catalogue is put there by the server.
        TestUhr uhr;
        CloudHeim server({heimOrdner, 1000, 500}, uhr, nullptr);
        cloudtest::warte(server.starte());
        const auto lies = [](const QString &name) {
            QFile f(testDatei(name));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const std::pair<QString, QString> dateien[] = {
            {u"leuchten_katalog/katalog_index.json"_s, u"katalog/katalog_index.json"_s},
            {u"leuchten_katalog/ugr_datenblatt_index.json"_s,
             u"katalog/ugr_datenblatt_index.json"_s},
            {u"leuchten_katalog/ldt/PANEL-600_4000K_QV.ldt"_s, u"eulumdat/lambert_lorl80.ldt"_s},
        };
        for (const auto &[pfad, datei] : dateien)
            cloudtest::warte(server.imHeim([pfad, bytes = lies(datei)](HeimArbeitsplatz &p) {
                heim::Aufrufer server = heim::Aufrufer::alsServer();
                server.uid = u"katalogpflege"_s;
                return p.dateien.hochladen(server, bytes, u"application/json"_s, pfad);
            }));
        server.beenden();
    }
    const QString panel = u"katalog_leuchten_katalog_ldt_PANEL-600_4000K_QV.ldt"_s;
    EXPECT_EQ(cloudtest::warte(k->leuchten().sync().sicherstelleVorhanden(
                  {panel, u"katalog_gibt_es_nicht"_s, u"std_led_stripe_300"_s, panel})),
              1);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return geladen(*k); }));
    const auto l = k->leuchten().store().finde(panel);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->ugrKategorie, u"UGR < 16"_s);
    EXPECT_TRUE(l->isStandard);
    // Present now: nothing is fetched again.
    EXPECT_EQ(cloudtest::warte(k->leuchten().sync().sicherstelleVorhanden({panel})), 0);
}

} // namespace leuchtensynctest
