#include "provider/planerdoku/PlanerDokuSync.h"

#include "kern/Log.h"
#include "models/reisen/ReiseZeilen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/betrieb/FirmenlizenzBefehl.h"
#include "provider/planerdoku/PlanerDokuBereich.h"
#include "provider/planerdoku/PlanerDokuStore.h"
#include "provider/sync/StorageService.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace planerdokusynctest {

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<AppKontext> dokuKontext(const QString &wurzel, const QString &heim)
{
    auto kontext = std::make_unique<AppKontext>(AppKontextOptionen::unter(
        wurzel, std::make_unique<TestUhr>(QDateTime(QDate(2026, 3, 2), QTime(9, 0))), heim));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
    return kontext;
}

PlanerDokuAnhang anhang(const QString &id, const QString &pfad)
{
    PlanerDokuAnhang a;
    a.id = id;
    a.typ = PlanerDokuAnhangTyp::foto;
    a.pfad = pfad;
    a.bezeichnung = pfad.section(u'/', -1);
    return a;
}

QString datei(const QTemporaryDir &ordner, const QString &name, const QByteArray &inhalt)
{
    const QString pfad = ordner.filePath(name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    return pfad;
}

int zeilenMit(const logbuch::Mitschnitt &m, const QString &teil)
{
    int n = 0;
    for (const QString &z : m.zeilen())
        n += z.contains(teil) ? 1 : 0;
    return n;
}

} // namespace

// A's save uploads the photo that is there and writes the entry without local paths, though
// the other photo's file is missing; B, the same account on another computer, gets the entry
// with its address after the sign-in sync, and a second sign-in sync of unchanged entries
// writes nothing at all.
TEST(PlanerDokuSync, ZweiGeraeteEinesKontos)
{
    const logbuch::Mitschnitt mitschnitt;
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto a = dokuKontext(tmp.filePath(u"a"_s), heim);
    auto b = dokuKontext(tmp.filePath(u"b"_s), heim);
    cloudtest::warte(a->anmeldung().registrieren(u"pia@planbar.de"_s, u"geheim123"_s));
    cloudtest::warte(b->anmeldung().anmelden(u"pia@planbar.de"_s, u"geheim123"_s));
    const QString uid = a->anmeldung().nutzer()->uid;

    PlanerDokuModel d;
    d.id = u"d1"_s;
    d.projektId = u"P1"_s;
    d.bezeichnung = u"Halle 3"_s;
    d.anhaenge = {anhang(u"fehlt"_s, tmp.filePath(u"weg.jpg"_s)),
                  anhang(u"f1"_s, datei(tmp, u"halle.jpg"_s, "JPEGDATEN"))};
    d.anhaenge[1].skizzeJson = u"{\"canvas\":[800.0,600.0],\"objekte\":[]}"_s;
    PlanerDokuStore &storeA = a->planerDoku();
    const PlanerDokuModel gespeichert = storeA.speichern(d);
    EXPECT_EQ(gespeichert.eigentuemerUid, uid);
    const QString pfad = PlanerDokuSync::dokumentPfad(uid, u"d1"_s);
    Dokument dok;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        dok = cloudtest::warte(a->dokumente().lies(pfad));
        return dok.existiert;
    }));
    EXPECT_TRUE(mitschnitt.enthaelt(u"[PlanerDokuSync] ⚠ Anhang weg.jpg: lokale Datei fehlt"_s));
    const CloudListe cloudAnhaenge = dok.daten.value(u"anhaenge"_s).liste();
    ASSERT_EQ(cloudAnhaenge.size(), 2);
    EXPECT_EQ(cloudAnhaenge[1].map().value(u"pfad"_s), CloudWert(QString()));
    EXPECT_EQ(cloudAnhaenge[1].map().value(u"skizzeJson"_s), CloudWert(*d.anhaenge[1].skizzeJson));
    const QString url = cloudAnhaenge[1].map().value(u"storageUrl"_s).textOder();
    ASSERT_FALSE(url.isEmpty());
    EXPECT_EQ(cloudAnhaenge[0].map().value(u"storageUrl"_s), CloudWert(nullptr));
    EXPECT_EQ(cloudtest::warte(a->dateien().herunterladen(
                  PlanerDokuSync::anhangPfad(uid, u"P1"_s, u"d1"_s, u"/x/halle.jpg"_s))),
              QByteArray("JPEGDATEN"));
    EXPECT_EQ(storeA.anhaenge(u"d1"_s)[1].storageUrl, url) << "the address reaches the row";

    PlanerDokuSync &syncB = b->planerDokuBereich().sync();
    cloudtest::warte(syncB.nachAnmeldungSyncen({}));
    const auto beiB = b->planerDoku().finde(u"d1"_s);
    ASSERT_TRUE(beiB);
    EXPECT_EQ(beiB->eigentuemerUid, uid);
    EXPECT_EQ(beiB->anhaenge[1].storageUrl, url);
    EXPECT_TRUE(beiB->anhaenge[1].pfad.isEmpty()) << "A's paths never reach B";
    EXPECT_EQ(beiB->zuletztGeaendertAm, gespeichert.zuletztGeaendertAm);

    // a file that never arrives keeps the one entry up for upload; without it nothing is sent
    PlanerDokuModel ohneFehlendes = *beiB;
    ohneFehlendes.anhaenge.removeFirst();
    b->planerDoku().uebernehmen(ohneFehlendes);
    const int schreibenVorher = zeilenMit(mitschnitt, u"✓ Doku "_s);
    cloudtest::warte(syncB.nachAnmeldungSyncen({}));
    const int nachErstem = zeilenMit(mitschnitt, u"✓ Doku "_s);
    cloudtest::warte(syncB.nachAnmeldungSyncen({}));
    EXPECT_EQ(zeilenMit(mitschnitt, u"✓ Doku "_s), nachErstem) << "unchanged: no write";
    EXPECT_LE(nachErstem - schreibenVorher, 1);
}

// The merge keeps the later copy: an equal change time leaves the local entry, a millisecond
// newer replaces it; attachments not yet uploaded survive, uploaded ones the cloud dropped go,
// and the folder names the owner whatever the document claims.
TEST(PlanerDokuSync, VereinigenNachAenderungszeit)
{
    const logbuch::Mitschnitt mitschnitt;
    QTemporaryDir tmp;
    auto a = dokuKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    cloudtest::warte(a->anmeldung().registrieren(u"ole@planbar.de"_s, u"geheim123"_s));
    const QString uid = a->anmeldung().nutzer()->uid;
    PlanerDokuStore &store = a->planerDoku();
    PlanerDokuSync &sync = a->planerDokuBereich().sync();

    PlanerDokuModel lokal;
    lokal.id = u"d2"_s;
    lokal.projektId = u"P1"_s;
    lokal.bezeichnung = u"Lokal"_s;
    lokal.eigentuemerUid = uid;
    lokal.erstelltAm = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
    lokal.zuletztGeaendertAm = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    PlanerDokuAnhang neu = anhang(u"neu"_s, u"/lokal/neu.jpg"_s);
    PlanerDokuAnhang weg = anhang(u"weg"_s, u"/lokal/weg.jpg"_s);
    weg.storageUrl = u"https://x/weg"_s;
    PlanerDokuAnhang beide = anhang(u"beide"_s, u"/lokal/beide.jpg"_s);
    beide.storageUrl = u"https://x/beide"_s;
    lokal.anhaenge = {neu, weg, beide};
    store.uebernehmen(lokal);

    PlanerDokuModel wolke = lokal;
    wolke.bezeichnung = u"Aus der Cloud"_s;
    wolke.eigentuemerUid = u"jemand"_s;
    wolke.anhaenge = {beide};
    wolke.anhaenge[0].pfad.clear();
    const QString pfad = PlanerDokuSync::dokumentPfad(uid, u"d2"_s);
    cloudtest::warte(
        a->dokumente().setze(pfad, PlanerDokuSync::dokumentDaten(wolke), Schreibart::ersetzen));
    cloudtest::warte(sync.projektSyncen(u"P1"_s));
    EXPECT_EQ(store.finde(u"d2"_s)->bezeichnung, u"Lokal"_s) << "equal time: local kept";
    EXPECT_TRUE(mitschnitt.enthaelt(
        u"[PlanerDokuSync] ⏭ Doku d2 übersprungen — lokaler Stand ist aktueller"_s));

    wolke.zuletztGeaendertAm = lokal.zuletztGeaendertAm.addMSecs(1);
    cloudtest::warte(
        a->dokumente().setze(pfad, PlanerDokuSync::dokumentDaten(wolke), Schreibart::ersetzen));
    cloudtest::warte(sync.projektSyncen(u"P1"_s));
    const auto gemischt = store.finde(u"d2"_s);
    ASSERT_TRUE(gemischt);
    EXPECT_EQ(gemischt->bezeichnung, u"Aus der Cloud"_s);
    EXPECT_EQ(gemischt->eigentuemerUid, uid) << "the folder's user owns it";
    ASSERT_EQ(gemischt->anhaenge.size(), 2);
    EXPECT_EQ(gemischt->anhaenge[0].id, u"beide"_s);
    EXPECT_EQ(gemischt->anhaenge[0].pfad, u"/lokal/beide.jpg"_s) << "the local path is kept";
    EXPECT_EQ(gemischt->anhaenge[1].id, u"neu"_s) << "not uploaded yet: survives";

    // a local entry without readable change time takes the cloud copy; a document of the wrong
    // kind is skipped with its line and the pull goes on
    (void)a->dokumente().setze(
        PlanerDokuSync::dokumentPfad(uid, u"kaputt"_s),
        {{u"projektId"_s, CloudWert(u"P1"_s)}, {u"prioritaet"_s, CloudWert(u"dringend"_s)}},
        Schreibart::ersetzen);
    cloudtest::warte(sync.projektSyncen(u"P1"_s));
    EXPECT_TRUE(
        mitschnitt.enthaelt(u"[PlanerDokuSync] ✗ Doku kaputt konnte nicht gespeichert werden: "_s));
    EXPECT_FALSE(store.finde(u"kaputt"_s));
}

// Signed out, a save stays local and says so; an entry of a colleague is never written into
// the own folder; deleting an own entry removes its cloud copy, so no pull brings it back.
TEST(PlanerDokuSync, AbgemeldetFremdUndLoeschen)
{
    const logbuch::Mitschnitt mitschnitt;
    QTemporaryDir tmp;
    auto a = dokuKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    PlanerDokuStore &store = a->planerDoku();
    PlanerDokuSync &sync = a->planerDokuBereich().sync();
    PlanerDokuModel d;
    d.id = u"d3"_s;
    d.projektId = u"P1"_s;
    d.bezeichnung = u"Ohne Anmeldung"_s;
    (void)store.speichern(d);
    EXPECT_TRUE(store.finde(u"d3"_s));
    EXPECT_TRUE(mitschnitt.enthaelt(u"[PlanerDokuSync] ⚠ Kein User eingeloggt — Doku \"Ohne "
                                    "Anmeldung\" wird NICHT hochgeladen"_s));

    cloudtest::warte(a->anmeldung().registrieren(u"eva@planbar.de"_s, u"geheim123"_s));
    const QString uid = a->anmeldung().nutzer()->uid;
    PlanerDokuModel fremd = *store.finde(u"d3"_s);
    fremd.id = u"fremd"_s;
    fremd.eigentuemerUid = u"kollege"_s;
    store.uebernehmen(fremd);
    cloudtest::warte(sync.lokaleSchieben(u"P1"_s));
    EXPECT_TRUE(
        cloudtest::warte(a->dokumente().lies(PlanerDokuSync::dokumentPfad(uid, u"d3"_s))).existiert)
        << "the ownerless entry is claimed and uploaded";
    EXPECT_EQ(store.finde(u"d3"_s)->eigentuemerUid, uid);
    EXPECT_FALSE(
        cloudtest::warte(a->dokumente().lies(PlanerDokuSync::dokumentPfad(uid, u"fremd"_s)))
            .existiert);

    store.loeschen(u"d3"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !cloudtest::warte(a->dokumente().lies(PlanerDokuSync::dokumentPfad(uid, u"d3"_s)))
                    .existiert;
    }));
    cloudtest::warte(sync.nachAnmeldungSyncen({}));
    EXPECT_FALSE(store.finde(u"d3"_s));
}

// Once a licence has made the user's company, the sign-in sync also asks for the company's
// entries across every "items" collection, luminaire libraries among them. The query is
// allowed for a member, because only documents carrying his company's key can answer it; it
// was refused as a whole, and the second device never got the company's entries that way.
TEST(PlanerDokuSync, FirmenEintraegeNachNeuerLizenz)
{
    const logbuch::Mitschnitt mitschnitt;
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto a = dokuKontext(tmp.filePath(u"a"_s), heim);
    cloudtest::warte(a->anmeldung().registrieren(u"ina@planbar.de"_s, u"geheim123"_s));
    cloudtest::warte(a->anmeldung().abmelden());
    QString aus;
    QString fehler;
    QTextStream ausStrom(&aus);
    QTextStream fehlerStrom(&fehler);
    ASSERT_EQ(firmenlizenzbefehl::ausfuehren({u"quorvane"_s,
                                              u"--firmenlizenz-anlegen"_s,
                                              u"ina@planbar.de"_s,
                                              u"--firma"_s,
                                              u"Planbar GmbH"_s},
                                             AppKontextOptionen::unter(tmp.filePath(u"plattform"_s),
                                                                       std::make_unique<TestUhr>(),
                                                                       heim),
                                             ausStrom,
                                             fehlerStrom),
              0)
        << (aus + fehler).toStdString();
    cloudtest::warte(a->anmeldung().anmelden(u"ina@planbar.de"_s, u"geheim123"_s));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return !a->konto().firmenSchluessel().isEmpty(); }));
    const QString schluessel = a->konto().firmenSchluessel();

    PlanerDokuModel d;
    d.id = u"d5"_s;
    d.projektId = u"P1"_s;
    d.bezeichnung = u"Werkhalle"_s;
    const PlanerDokuModel gespeichert = a->planerDoku().speichern(d);
    EXPECT_EQ(gespeichert.lizenzSchluessel, schluessel);
    const QString pfad = PlanerDokuSync::dokumentPfad(a->anmeldung().nutzer()->uid, u"d5"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return cloudtest::warte(a->dokumente().lies(pfad)).existiert; }));

    auto b = dokuKontext(tmp.filePath(u"b"_s), heim);
    cloudtest::warte(b->anmeldung().anmelden(u"ina@planbar.de"_s, u"geheim123"_s));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return b->konto().firmenSchluessel() == schluessel; }));
    cloudtest::warte(b->planerDokuBereich().sync().nachAnmeldungSyncen(schluessel));
    EXPECT_EQ(zeilenMit(mitschnitt, u"✗ Firma-Sync-Fehler"_s), 0);
    EXPECT_TRUE(
        mitschnitt.enthaelt(u"[PlanerDokuSync] 📥 Firma-Sync: 1 Dokus in Lizenz "_s + schluessel));
    EXPECT_TRUE(b->planerDoku().finde(u"d5"_s));
}

} // namespace planerdokusynctest
