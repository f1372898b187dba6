#include "provider/aufgaben/AufgabenStore.h"

#include "../TrennbareDokumente.h"
#include "../kollaboration/VersetzteUhr.h"
#include "AufgabenGeraet.h"
#include "hilfen/TestHilfen.h"
#include "kern/Datum.h"
#include "logik/aufgaben/Wiederholung.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/AppKontext.h"
#include "provider/NeuesKonto.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/aufgaben/AufgabenDatenbank.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/kollaboration/CloudUhr.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/sync/StorageService.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace aufgabenstoretest {

using aufgabengeraet::dateiDa;
using aufgabengeraet::kontextUnter;

// Anna and Bernd, each on a device of his own, on one cloud.
struct ZweiKonten
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> a = kontextUnter(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    std::unique_ptr<AppKontext> b = kontextUnter(tmp.filePath(u"b"_s), tmp.filePath(u"heim"_s));
    AufgabenStore &anna = a->aufgaben().store();
    AufgabenStore &bernd = b->aufgaben().store();
    QString annaUid;
    QString berndUid;

    ZweiKonten()
    {
        annaUid = cloudtest::registriereMitRechten(*a, u"anna@licht.de"_s, u"geheim123"_s).uid;
        berndUid = cloudtest::registriereMitRechten(*b, u"bernd@licht.de"_s, u"geheim123"_s).uid;
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !anna.laedt() && !bernd.laedt(); }));
        cloudtest::warte(bernd.verzeichnisEintragen());
    }
    void sync(AufgabenStore &s) { cloudtest::warte(s.synchronisiere()); }
    // Uploads are not waited for: true once the cloud's copy of the task is the version `s`
    // holds, so that a change made elsewhere after it comes later in the cloud too.
    bool hochgeladen(const AufgabenStore &s, const QString &id)
    {
        return cloudtest::warteBisHoechstens([&] {
            const auto hier = s.finde(id);
            const Dokument d = cloudtest::warte(a->dokumente().lies(u"todo_aufgaben/"_s + id));
            return hier
                && datum::ausIso(d.daten.value(u"geaendertAm"_s).textOder()) == hier->geaendertAm;
        });
    }
    // Uploads are not waited for: true once the cloud's copy of the task has `titel`.
    bool imCloud(const QString &id, const QString &titel)
    {
        return cloudtest::warteBisHoechstens([&] {
            return cloudtest::warte(a->dokumente().lies(u"todo_aufgaben/"_s + id))
                       .daten.value(u"titel"_s)
                       .textOder()
                == titel;
        });
    }
    // Anna's task shared with Bernd with full access, its copy in the cloud and on his device.
    bool beideHaben(const QString &id)
    {
        if (cloudtest::warte(anna.teilen(id, u"bernd@licht.de"_s, true)) != std::nullopt)
            return false;
        sync(anna);
        return hochgeladen(anna, id) && syncBis(bernd, [&] { return bernd.finde(id).has_value(); });
    }
    // Anna changes the title three minutes ahead of Bernd's clock: true once the cloud holds it.
    bool annaAendertSpaeter(const QString &id, const QString &titel)
    {
        static_cast<TestUhr &>(a->uhr()).vorspulen(180'000);
        AufgabeModel vonAnna = *anna.finde(id);
        vonAnna.titel = titel;
        cloudtest::warte(anna.speichern(vonAnna));
        return imCloud(id, titel);
    }
    // A task of Anna's that both hold, then changed by her later: its id, empty where a step
    // failed.
    QString geteiltUndVonAnnaGeaendert(const QString &titel, const QString &annasTitel)
    {
        const AufgabeModel t = aufgabe::neu(titel, anna.jetzt());
        cloudtest::warte(anna.hinzufuegen(t));
        return beideHaben(t.id) && annaAendertSpaeter(t.id, annasTitel) ? t.id : QString();
    }
    // what `s` tells the user of changes not stored, from now on
    static std::shared_ptr<QStringList> meldungenVon(AufgabenStore &s)
    {
        auto meldungen = std::make_shared<QStringList>();
        QObject::connect(&s, &AufgabenStore::fassungUebernommen, &s, [meldungen](const QString &m) {
            *meldungen << m;
        });
        return meldungen;
    }
    // The other side's copies go up without being waited for: pulls until `da` holds.
    bool syncBis(AufgabenStore &s, const std::function<bool()> &da)
    {
        return cloudtest::warteBisHoechstens([&] {
            sync(s);
            return da();
        });
    }
};

std::optional<AufgabeModel> mitTitel(const AufgabenStore &s, const QString &titel, bool erledigt)
{
    for (const AufgabeModel &a : s.liste())
        if (a.titel == titel && a.erledigt == erledigt)
            return a;
    return std::nullopt;
}

// The whole way of a shared repeating task: Anna makes it for a project with two sub-items and
// a photo and shares it with Bernd by his address as typed; Bernd sees it, completes it, and the
// next one appears for both; the photo stays with the series.
TEST(AufgabenStore, GeteilteWiederkehrendeAufgabe)
{
    ZweiKonten w;
    AufgabeModel t = aufgabe::neu(u"Zähler ablesen"_s, w.anna.jetzt());
    t.projektId = u"P1"_s;
    t.faelligkeitDatum = QDateTime(QDate(2026, 1, 31), QTime(9, 0));
    t.wiederholungsTyp = WiederholungsTyp::monatlich;
    t.unterpunkte = {aufgabe::neuerUnterpunkt(t, u"Foto machen"_s)};
    t.unterpunkte << aufgabe::neuerUnterpunkt(t, u"Stand eintragen"_s);
    cloudtest::warte(w.anna.hinzufuegen(t));
    AufgabenAnhangModel foto = aufgabe::neuerAnhang(TodoAnhangTyp::bild, u"zaehler.jpg"_s);
    cloudtest::warte(w.anna.anhangHinzufuegen(t.id, std::nullopt, foto, "JPEG", u"image/jpeg"_s));
    const auto gespeichert = w.anna.finde(t.id);
    ASSERT_TRUE(gespeichert);
    ASSERT_EQ(gespeichert->anhaenge.size(), 1);
    const QString dateiPfad = gespeichert->anhaenge[0].storagePfad.value_or(QString());
    EXPECT_TRUE(dateiPfad.startsWith(u"aufgaben_dateien/"_s + t.id + u'/'));
    EXPECT_EQ(gespeichert->erstelltVonUid, w.annaUid);

    // an address no account uses: nothing is shared
    EXPECT_EQ(cloudtest::warte(w.anna.teilen(t.id, u"niemand@licht.de"_s, true)),
              u"Nutzer mit E-Mail niemand@licht.de nicht gefunden. Er muss sich zuerst "
              "registrieren."_s);
    EXPECT_TRUE(w.anna.finde(t.id)->vollzugriffUids.isEmpty());
    EXPECT_EQ(cloudtest::warte(w.anna.teilen(t.id, u"  Bernd@Licht.DE "_s, true)), std::nullopt);
    EXPECT_EQ(w.anna.finde(t.id)->vollzugriffUids, QList<QString> {w.berndUid});
    // Anna's device has pushed what it holds before Bernd works on it: a copy of hers still on
    // the way would arrive after his, be refused and be read back on her device
    w.sync(w.anna);
    ASSERT_TRUE(w.hochgeladen(w.anna, t.id));

    ASSERT_TRUE(w.syncBis(w.bernd, [&] { return w.bernd.finde(t.id).has_value(); }));
    const auto beiBernd = w.bernd.finde(t.id);
    ASSERT_TRUE(beiBernd);
    EXPECT_EQ(beiBernd->unterpunkte.size(), 2);
    EXPECT_TRUE(aufgabe::istGeteiltErhalten(*beiBernd, w.berndUid));
    // the shared photo is his to read
    EXPECT_TRUE(dateiDa(*w.b, dateiPfad));

    cloudtest::warte(w.bernd.erledigenUmschalten(t.id));
    const auto folgeBernd = w.bernd.finde(wiederholung::folgeId(t.id));
    ASSERT_TRUE(folgeBernd);
    EXPECT_EQ(folgeBernd->faelligkeitDatum, QDateTime(QDate(2026, 2, 28), QTime(9, 0)));
    // reopening and completing again makes no second one
    cloudtest::warte(w.bernd.erledigenUmschalten(t.id));
    cloudtest::warte(w.bernd.erledigenUmschalten(t.id));
    qsizetype offen = 0;
    for (const AufgabeModel &a : w.bernd.liste())
        offen += a.titel == u"Zähler ablesen"_s && !a.erledigt ? 1 : 0;
    EXPECT_EQ(offen, 1);

    // Bernd's three versions go up side by side and may arrive in any order, the cloud keeping
    // the newest: Anna's device may pull the reopened one on the way, so it is waited for his
    // last one
    const QDateTime zuletzt = w.bernd.finde(t.id)->geaendertAm;
    ASSERT_TRUE(w.syncBis(w.anna, [&] {
        const auto beiAnna = w.anna.finde(t.id);
        return beiAnna && beiAnna->geaendertAm >= zuletzt
            && w.anna.finde(wiederholung::folgeId(t.id));
    }));
    const auto erledigt = w.anna.finde(t.id);
    ASSERT_TRUE(erledigt);
    EXPECT_TRUE(erledigt->erledigt);
    EXPECT_EQ(erledigt->erledigtVonUid, w.berndUid);
    const auto folgeAnna = w.anna.finde(wiederholung::folgeId(t.id));
    ASSERT_TRUE(folgeAnna);
    EXPECT_TRUE(aufgabe::darfAendern(*folgeAnna, w.annaUid));
    ASSERT_EQ(folgeAnna->anhaenge.size(), 1);
    EXPECT_EQ(folgeAnna->anhaenge[0].storagePfad, dateiPfad);
    // the history holds who did what
    bool erledigtVonBernd = false;
    for (const AufgabenEreignis &e : w.bernd.ereignisse(u"P1"_s))
        erledigtVonBernd |= e.aufgabeId == t.id && e.typ == AufgabenEreignisTyp::erledigt;
    EXPECT_TRUE(erledigtVonBernd);
}

// Sharing taken back: the task leaves Bernd's list with his next sync; a task shared only to
// read he cannot change, and the cloud refuses it from him as well.
TEST(AufgabenStore, FreigabeEntzogenUndNurLesen)
{
    ZweiKonten w;
    AufgabeModel t = aufgabe::neu(u"Baustelle sichern"_s, w.anna.jetzt());
    cloudtest::warte(w.anna.hinzufuegen(t));
    EXPECT_EQ(cloudtest::warte(w.anna.teilen(t.id, u"bernd@licht.de"_s, false)), std::nullopt);
    ASSERT_TRUE(w.syncBis(w.bernd, [&] { return w.bernd.finde(t.id).has_value(); }));
    EXPECT_FALSE(aufgabe::darfAendern(*w.bernd.finde(t.id), w.berndUid));
    EXPECT_THROW(cloudtest::warte(w.bernd.erledigenUmschalten(t.id)), std::exception);
    EXPECT_FALSE(w.bernd.finde(t.id)->erledigt);

    cloudtest::warte(w.anna.freigabeEntziehen(t.id, w.berndUid));
    // the removal follows a pull once the refused read has answered
    EXPECT_TRUE(w.syncBis(w.bernd, [&] { return !w.bernd.finde(t.id); }));
    // Anna keeps it
    EXPECT_TRUE(w.anna.finde(t.id));
}

// Bernd, with full access to Anna's task, deletes it: his tombstone keeps her as the owner and
// the sharing lists as they stand, which only she may change, so the cloud takes it, and the
// task goes from Anna's list too instead of living on in the cloud.
TEST(AufgabenStore, VollzugriffLoeschtGeteilteAufgabe)
{
    ZweiKonten w;
    AufgabeModel t = aufgabe::neu(u"Leiter zurückbringen"_s, w.anna.jetzt());
    cloudtest::warte(w.anna.hinzufuegen(t));
    EXPECT_EQ(cloudtest::warte(w.anna.teilen(t.id, u"bernd@licht.de"_s, true)), std::nullopt);
    w.sync(w.anna);
    ASSERT_TRUE(w.syncBis(w.bernd, [&] { return w.bernd.finde(t.id).has_value(); }));

    // a moment later, as a deletion comes: the test clocks stand otherwise
    static_cast<TestUhr &>(w.b->uhr()).vorspulen(1000);
    cloudtest::warte(w.bernd.loeschen(t.id));
    EXPECT_FALSE(w.bernd.finde(t.id));
    const auto imCloud = [&] {
        return cloudtest::warte(w.a->dokumente().lies(u"todo_aufgaben/"_s + t.id));
    };
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return imCloud().daten.value(u"geloescht"_s) == CloudWert(true); }));
    EXPECT_EQ(imCloud().daten.value(u"eigentuemerId"_s).textOder(), w.annaUid);
    EXPECT_TRUE(w.syncBis(w.anna, [&] { return !w.anna.finde(t.id); }));
    // nothing left to send: a later sync of Bernd's stays quiet and the task stays gone
    w.sync(w.bernd);
    EXPECT_FALSE(w.bernd.finde(t.id));
}

// Bernd's clock runs three minutes behind Anna's (within what the cloud allows; each device's
// cloud here keeps its own clock): his change, made after hers, carries the older time.
// The cloud keeps Anna's; Bernd's device reads hers back and tells him his change is not stored.
// His next change, on her version, goes up.
TEST(AufgabenStore, AeltereFassungVerliertMitMeldung)
{
    ZweiKonten w;
    const QString id =
        w.geteiltUndVonAnnaGeaendert(u"Verteiler prüfen"_s, u"Verteiler prüfen – Anna"_s);
    ASSERT_FALSE(id.isEmpty());
    const auto meldungenP = ZweiKonten::meldungenVon(w.bernd);
    const QStringList &meldungen = *meldungenP;
    AufgabeModel vonBernd = *w.bernd.finde(id);
    vonBernd.titel = u"Verteiler prüfen – Bernd"_s;
    cloudtest::warte(w.bernd.speichern(vonBernd));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !meldungen.isEmpty(); }));
    EXPECT_EQ(w.bernd.finde(id)->titel, u"Verteiler prüfen – Anna"_s);
    EXPECT_TRUE(meldungen[0].contains(u"Verteiler prüfen – Anna"_s)) << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(u"nicht gespeichert"_s));
    // Anna's stays in the cloud
    w.sync(w.anna);
    EXPECT_EQ(w.anna.finde(id)->titel, u"Verteiler prüfen – Anna"_s);

    AufgabeModel weiter = *w.bernd.finde(id);
    weiter.titel = u"Verteiler prüfen – beide"_s;
    cloudtest::warte(w.bernd.speichern(weiter));
    EXPECT_TRUE(w.syncBis(
        w.anna, [&] { return w.anna.finde(id)->titel == u"Verteiler prüfen – beide"_s; }));
    EXPECT_EQ(meldungen.size(), 1);
}

// Bernd's change loses to Anna's newer one, and the moment his device holds hers again he
// deletes the task: his deletion comes after the version it removes and stands. No word of the
// lost change then (the task it was made on is gone as he wanted), and none naming a task by
// its id.
TEST(AufgabenStore, LoeschenWaehrendDesNachholensBleibtOhneMeldung)
{
    ZweiKonten w;
    const QString id = w.geteiltUndVonAnnaGeaendert(u"Zähler setzen"_s, u"Zähler setzen – Anna"_s);
    ASSERT_FALSE(id.isEmpty());
    const auto meldungenP = ZweiKonten::meldungenVon(w.bernd);
    const QStringList &meldungen = *meldungenP;
    // the moment his device holds Anna's copy again, before it has told him, he deletes it
    bool geloescht = false;
    QObject::connect(&w.bernd, &AufgabenStore::geaendert, &w.bernd, [&] {
        const auto a = w.bernd.finde(id);
        if (geloescht || !a || a->titel != u"Zähler setzen – Anna"_s)
            return;
        geloescht = true;
        (void)w.bernd.loeschen(id);
    });
    AufgabeModel vonBernd = *w.bernd.finde(id);
    vonBernd.titel = u"Zähler setzen – Bernd"_s;
    cloudtest::warte(w.bernd.speichern(vonBernd));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return geloescht
            && cloudtest::warte(w.a->dokumente().lies(u"todo_aufgaben/"_s + id))
                   .daten.value(u"geloescht"_s)
            == CloudWert(true);
    }));
    w.sync(w.bernd);
    EXPECT_TRUE(w.syncBis(w.anna, [&] { return !w.anna.finde(id); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.bernd.finde(id));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
}

// The same with a deletion: Anna deletes, on her clock behind, what Bernd changed after. The
// cloud refuses her tombstone as older; her device takes Bernd's copy back, says so, and keeps no
// tombstone that every later sync would send and have refused again. The task's photo stays: it
// goes only with a deletion the cloud has taken.
TEST(AufgabenStore, AelteresLoeschenWeichtDerNeuerenFassung)
{
    ZweiKonten w;
    AufgabeModel t = aufgabe::neu(u"Leitung prüfen"_s, w.anna.jetzt());
    cloudtest::warte(w.anna.hinzufuegen(t));
    cloudtest::warte(
        w.anna.anhangHinzufuegen(t.id,
                                 std::nullopt,
                                 aufgabe::neuerAnhang(TodoAnhangTyp::bild, u"leitung.jpg"_s),
                                 "JPEG",
                                 u"image/jpeg"_s));
    const QString pfad = *w.anna.finde(t.id)->anhaenge[0].storagePfad;
    ASSERT_TRUE(w.beideHaben(t.id));

    static_cast<TestUhr &>(w.b->uhr()).vorspulen(180'000);
    AufgabeModel vonBernd = *w.bernd.finde(t.id);
    vonBernd.titel = u"Leitung prüfen – Bernd"_s;
    cloudtest::warte(w.bernd.speichern(vonBernd));
    // his copy goes up without being waited for: Anna deletes once the cloud holds it, or her
    // deletion would simply come first
    ASSERT_TRUE(w.imCloud(t.id, u"Leitung prüfen – Bernd"_s));

    QStringList meldungen;
    QObject::connect(&w.anna, &AufgabenStore::fassungUebernommen, &w.anna, [&](const QString &m) {
        meldungen << m;
    });
    cloudtest::warte(w.anna.loeschen(t.id));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !meldungen.isEmpty(); }));
    ASSERT_TRUE(w.anna.finde(t.id));
    EXPECT_EQ(w.anna.finde(t.id)->titel, u"Leitung prüfen – Bernd"_s);
    EXPECT_TRUE(meldungen[0].contains(u"Leitung prüfen – Bernd"_s)) << meldungen[0].toStdString();
    const auto datei = Datenbank::oeffne(
        QDir(w.a->pfade().dokumente).filePath(aufgabendb::dateiName), aufgabendb::schema());
    EXPECT_TRUE(datei->grabsteine(aufgabendb::tabelle().tabelle).isEmpty());
    EXPECT_EQ(w.anna.finde(t.id)->anhaenge.size(), 1);
    EXPECT_TRUE(dateiDa(*w.a, pfad));
    EXPECT_TRUE(dateiDa(*w.b, pfad));
    EXPECT_TRUE(aufgabendb::dateienNachLoeschen(*datei, t.id).isEmpty());

    // nothing waits to go up: later syncs keep the task on both sides and tell nothing more
    w.sync(w.anna);
    w.sync(w.bernd);
    EXPECT_TRUE(w.anna.finde(t.id));
    EXPECT_TRUE(w.bernd.finde(t.id));
    EXPECT_EQ(meldungen.size(), 1);
    // a deletion made on the newer copy goes through
    cloudtest::warte(w.anna.loeschen(t.id));
    EXPECT_TRUE(w.syncBis(w.bernd, [&] { return !w.bernd.finde(t.id); }));
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return datei->grabsteine(aufgabendb::tabelle().tabelle).isEmpty(); }));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !dateiDa(*w.a, pfad); }));
}

// Anna on two devices: the first one's task store on its own file, behind a switch that can hold
// its writes on the way; the second is her account's own.
struct ZweiGeraete
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> k = kontextUnter(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    QString uid = cloudtest::registriereMitRechten(*k, u"anna@licht.de"_s, u"geheim123"_s).uid;
    AufgabenStore &zweites = k->aufgaben().store();
    std::unique_ptr<Datenbank> db =
        Datenbank::oeffne(tmp.filePath(aufgabendb::dateiName), aufgabendb::schema());
    TrennbareDokumente netz {k->dokumente()};
    StorageService dateien {k->dateien(), k->anmeldung()};
    BereichsStore<AufgabeModel> bereich {
        AufgabenStore::art(),
        BereichsStore<AufgabeModel>::Dienste {*db, netz, k->uhr(), [this] {
                                                  return BereichsNutzer {uid, {}, {}};
                                              }}};
    AufgabenStore erstes {
        AufgabenStore::Dienste {bereich, *db, netz, k->uhr(), dateien, nullptr, [this] {
                                    return AufgabenAkteur {uid, u"Anna"_s, u"anna@licht.de"_s};
                                }}};
    TestUhr &uhr = static_cast<TestUhr &>(k->uhr());
    QStringList meldungen;

    ZweiGeraete()
    {
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !zweites.laedt(); }));
        bereich.ladeJetzt();
        QObject::connect(&erstes,
                         &AufgabenStore::fassungUebernommen,
                         &erstes,
                         [this](const QString &m) { meldungen << m; });
    }
    QString titelImCloud(const QString &id)
    {
        return cloudtest::warte(k->dokumente().lies(u"todo_aufgaben/"_s + id))
            .daten.value(u"titel"_s)
            .textOder();
    }
    bool imCloud(const QString &id, const QString &titel)
    {
        return cloudtest::warteBisHoechstens([&] { return titelImCloud(id) == titel; });
    }
    void aendere(AufgabenStore &s, const QString &id, const QString &titel)
    {
        uhr.vorspulen(1000);
        AufgabeModel a = *s.finde(id);
        a.titel = titel;
        cloudtest::warte(s.speichern(a));
    }
};

// Uploads are not awaited, so a task's older copy may reach the cloud after its newer one and
// be refused as older. That change went up within the newer copy: the device reads nothing back
// for it and tells of no lost change, even where the cloud holds a later version from another of
// Anna's devices by then, which her next sync takes without a word.
TEST(AufgabenStore, UeberholteEigeneFassungIstKeinVerlust)
{
    ZweiGeraete g;
    const AufgabeModel t = aufgabe::neu(u"Kabel"_s, g.erstes.jetzt());
    cloudtest::warte(g.erstes.hinzufuegen(t));
    ASSERT_TRUE(g.imCloud(t.id, u"Kabel"_s));
    // the older of two changes made here is held on the way; the newer goes up
    g.netz.aufhalten = true;
    g.aendere(g.erstes, t.id, u"Kabel 3x1,5"_s);
    g.netz.aufhalten = false;
    g.aendere(g.erstes, t.id, u"Kabel 5x1,5"_s);
    ASSERT_TRUE(g.imCloud(t.id, u"Kabel 5x1,5"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        cloudtest::warte(g.zweites.synchronisiere());
        return g.zweites.finde(t.id) && g.zweites.finde(t.id)->titel == u"Kabel 5x1,5"_s;
    }));
    g.aendere(g.zweites, t.id, u"Kabel 5x2,5"_s);
    ASSERT_TRUE(g.imCloud(t.id, u"Kabel 5x2,5"_s));

    const QList<QFuture<void>> spaet = g.netz.gibFrei();
    ASSERT_EQ(spaet.size(), 1);
    EXPECT_THROW(cloudtest::warte(spaet.first()), std::exception);
    cloudtest::warte(g.erstes.synchronisiere());
    EXPECT_EQ(g.titelImCloud(t.id), u"Kabel 5x2,5"_s);
    EXPECT_EQ(g.erstes.finde(t.id)->titel, u"Kabel 5x2,5"_s);
    EXPECT_TRUE(g.meldungen.isEmpty()) << g.meldungen.join(u'|').toStdString();
}

// A change on Anna's first device is held on the way while her second one deletes the task: the
// change reaches the cloud after the deletion and is refused as older. The first device takes
// the deletion and tells her, without a title it no longer has.
TEST(AufgabenStore, AenderungVerliertGegenLoeschenAnderswo)
{
    ZweiGeraete g;
    const AufgabeModel t = aufgabe::neu(u"Kabel"_s, g.erstes.jetzt());
    cloudtest::warte(g.erstes.hinzufuegen(t));
    ASSERT_TRUE(g.imCloud(t.id, u"Kabel"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        cloudtest::warte(g.zweites.synchronisiere());
        return g.zweites.finde(t.id).has_value();
    }));
    g.netz.aufhalten = true;
    g.aendere(g.erstes, t.id, u"Kabel 3x1,5"_s);
    g.netz.aufhalten = false;
    g.uhr.vorspulen(1000);
    cloudtest::warte(g.zweites.loeschen(t.id));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return cloudtest::warte(g.k->dokumente().lies(u"todo_aufgaben/"_s + t.id))
                   .daten.value(u"geloescht"_s)
            == CloudWert(true);
    }));

    const QList<QFuture<void>> spaet = g.netz.gibFrei();
    ASSERT_EQ(spaet.size(), 1);
    EXPECT_THROW(cloudtest::warte(spaet.first()), std::exception);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !g.meldungen.isEmpty(); }));
    EXPECT_FALSE(g.erstes.finde(t.id));
    EXPECT_EQ(g.meldungen,
              QStringList {u"Eine Aufgabe wurde inzwischen auf einem anderen Gerät gelöscht; die "
                           "Änderung auf diesem Gerät ist nicht gespeichert."_s});
}

// Anna's computer runs an hour ahead of the cloud. Her changes carry the cloud's time: the cloud
// refuses times that far ahead, and a copy stamped so would win every later conflict.
TEST(AufgabenStore, VorgehendeUhrStempeltDieZeitDerCloud)
{
    QTemporaryDir tmp;
    auto cloudZeit = std::make_shared<TestUhr>();
    auto optionen = AppKontextOptionen::unter(tmp.filePath(u"a"_s),
                                              std::make_unique<VersetzteUhr>(cloudZeit, 3'600'000),
                                              tmp.filePath(u"heim"_s));
    optionen.cloudUhr = cloudZeit;
    AppKontext k(std::move(optionen));
    bool bereit = false;
    k.starteCloud([&] { bereit = true; });
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
    (void)cloudtest::registriereMitRechten(k, u"anna@licht.de"_s, u"geheim123"_s);
    AufgabenStore &anna = k.aufgaben().store();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !anna.laedt(); }));
    // the sign-in's sync measures the cloud's clock; here it is waited for
    cloudtest::warte(k.kollaboration().cloudUhr().abgleichen());

    const AufgabeModel t = aufgabe::neu(u"Notlicht prüfen"_s, anna.jetzt());
    cloudtest::warte(anna.hinzufuegen(t));
    AufgabeModel geaendert = *anna.finde(t.id);
    geaendert.titel = u"Notlicht prüfen und eintragen"_s;
    cloudtest::warte(anna.speichern(geaendert));
    const QDateTime erlaubt = cloudZeit->jetzt().addSecs(cloud::aenderungszeitVorlaufSek);
    EXPECT_LE(anna.finde(t.id)->geaendertAm, erlaubt);
    EXPECT_LE(anna.finde(t.id)->erstelltAm, erlaubt);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        try {
            return cloudtest::warte(k.dokumente().lies(u"todo_aufgaben/"_s + t.id))
                       .daten.value(u"titel"_s)
                == CloudWert(u"Notlicht prüfen und eintragen"_s);
        } catch (const std::exception &) {
            return false;
        }
    }));
}

// A deleted task takes the files only it named along; the next task of a series keeps them.
TEST(AufgabenStore, AnhaengeGehenMitIhrerAufgabe)
{
    ZweiKonten w;
    AufgabeModel t = aufgabe::neu(u"Messprotokoll"_s, w.anna.jetzt());
    cloudtest::warte(w.anna.hinzufuegen(t));
    cloudtest::warte(
        w.anna.anhangHinzufuegen(t.id,
                                 std::nullopt,
                                 aufgabe::neuerAnhang(TodoAnhangTyp::sprachmemo, u"m.m4a"_s),
                                 "M4A",
                                 u"audio/mp4"_s));
    const QString pfad = *w.anna.finde(t.id)->anhaenge[0].storagePfad;
    EXPECT_TRUE(dateiDa(*w.a, pfad));
    cloudtest::warte(w.anna.loeschen(t.id));
    EXPECT_FALSE(w.anna.finde(t.id));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !dateiDa(*w.a, pfad); }));
    // the deletion spreads: Bernd's device, had it been shared, would not bring it back
    w.sync(w.anna);
    EXPECT_FALSE(w.anna.finde(t.id));
}

// Saved with the editor's list, a task's new photo or memo goes up with the save, so the device
// it is shared with can fetch it; one already stored is not sent again (nor needs its file
// here), one whose file cannot be read refuses the whole save, and one taken out loses its
// cloud copy while the local file stays.
TEST(AufgabenStore, SpeichernLaedtNeueDateienHoch)
{
    ZweiKonten w;
    const QString memoDatei = w.tmp.filePath(u"memo.m4a"_s);
    QFile f(memoDatei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("M4A-Aufnahme");
    f.close();
    AufgabeModel t = aufgabe::neu(u"Zähler tauschen"_s, w.anna.jetzt());
    t.anhaenge << aufgabe::neuerAnhang(TodoAnhangTyp::sprachmemo, memoDatei)
               << aufgabe::neuerAnhang(TodoAnhangTyp::link, u"https://licht.de"_s);
    cloudtest::warte(w.anna.hinzufuegen(t));
    const AufgabenAnhangModel memo = w.anna.finde(t.id)->anhaenge[0];
    ASSERT_TRUE(memo.storagePfad);
    EXPECT_EQ(*memo.storagePfad, AufgabenStore::dateiPfad(t.id, memo, memoDatei));
    EXPECT_FALSE(w.anna.finde(t.id)->anhaenge[1].storagePfad) << "a link has no file";
    ASSERT_TRUE(w.beideHaben(t.id));
    EXPECT_EQ(cloudtest::warte(w.bernd.anhangLaden(w.bernd.finde(t.id)->anhaenge[0])),
              QByteArray("M4A-Aufnahme"));

    // Bernd has no file of the memo: his save keeps its cloud copy and sends nothing
    AufgabeModel vonBernd = *w.bernd.finde(t.id);
    vonBernd.titel = u"Zähler tauschen (Keller)"_s;
    vonBernd.anhaenge[0].storagePfad.reset();
    cloudtest::warte(w.bernd.speichern(vonBernd));
    EXPECT_EQ(w.bernd.finde(t.id)->anhaenge[0].storagePfad, memo.storagePfad);

    AufgabeModel mitFehlendem = *w.anna.finde(t.id);
    mitFehlendem.anhaenge << aufgabe::neuerAnhang(TodoAnhangTyp::bild,
                                                  w.tmp.filePath(u"weg.jpg"_s));
    EXPECT_THROW(cloudtest::warte(w.anna.speichern(mitFehlendem)), std::exception);
    EXPECT_EQ(w.anna.finde(t.id)->anhaenge.size(), 2) << "nothing stored";

    AufgabeModel ohneMemo = *w.anna.finde(t.id);
    ohneMemo.anhaenge.removeFirst();
    cloudtest::warte(w.anna.speichern(ohneMemo));
    EXPECT_EQ(w.anna.finde(t.id)->anhaenge.size(), 1);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !dateiDa(*w.a, *memo.storagePfad); }));
    EXPECT_TRUE(QFile::exists(memoDatei));
}

// Deleted offline: the task is gone here at once, its voice memo stays in cloud storage while
// the cloud has not taken the deletion, also across a restart, and goes when it has.
TEST(AufgabenStore, OfflineGeloeschtBehaeltDieDateiBisZurCloud)
{
    QTemporaryDir tmp;
    auto k = kontextUnter(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    const QString uid =
        cloudtest::registriereMitRechten(*k, u"anna@licht.de"_s, u"geheim123"_s).uid;
    const QString dbPfad = tmp.filePath(u"geraet/"_s + aufgabendb::dateiName);
    ASSERT_TRUE(QDir().mkpath(tmp.filePath(u"geraet"_s)));
    TrennbareDokumente netz(k->dokumente());
    StorageService dateien(k->dateien(), k->anmeldung());
    const auto starte = [&] {
        return aufgabengeraet::Geraet::starte(dbPfad, netz, k->uhr(), dateien, uid);
    };
    auto g = std::make_unique<aufgabengeraet::Geraet>(starte());
    const AufgabeModel t = aufgabe::neu(u"Kabel bestellen"_s, g->store->jetzt());
    cloudtest::warte(g->store->hinzufuegen(t));
    cloudtest::warte(
        g->store->anhangHinzufuegen(t.id,
                                    std::nullopt,
                                    aufgabe::neuerAnhang(TodoAnhangTyp::sprachmemo, u"k.m4a"_s),
                                    "M4A",
                                    u"audio/mp4"_s));
    const QString pfad = *g->store->finde(t.id)->anhaenge[0].storagePfad;
    cloudtest::warte(g->store->synchronisiere());
    ASSERT_TRUE(dateiDa(*k, pfad));

    netz.getrennt = true;
    static_cast<TestUhr &>(k->uhr()).vorspulen(1000);
    cloudtest::warte(g->store->loeschen(t.id));
    EXPECT_FALSE(g->store->finde(t.id));
    cloudtest::warte(g->store->synchronisiere());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(dateiDa(*k, pfad));
    EXPECT_EQ(aufgabendb::dateienNachLoeschen(*g->db, t.id), QStringList {pfad});

    // closed and started again, still offline: nothing forgotten
    g.reset();
    g = std::make_unique<aufgabengeraet::Geraet>(starte());
    EXPECT_FALSE(g->store->finde(t.id));
    EXPECT_TRUE(dateiDa(*k, pfad));

    netz.getrennt = false;
    cloudtest::warte(g->store->synchronisiere());
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !dateiDa(*k, pfad); }));
    EXPECT_TRUE(aufgabendb::dateienNachLoeschen(*g->db, t.id).isEmpty());
    EXPECT_EQ(cloudtest::warte(k->dokumente().lies(u"todo_aufgaben/"_s + t.id))
                  .daten.value(u"geloescht"_s),
              CloudWert(true));
}

// The stored row reads back as the record: sub-items with their attachments, sharing and
// recurrence anchor in the row's cells.
TEST(AufgabenStore, ZeileLiestSichZurueck)
{
    QTemporaryDir tmp;
    const auto db = Datenbank::oeffne(tmp.filePath(aufgabendb::dateiName), aufgabendb::schema());
    const BereichsCodec<AufgabeModel> codec(aufgabendb::tabelle().spaltenNamen());
    AufgabeModel a = aufgabe::neu(u"Prüfen"_s, QDateTime(QDate(2026, 3, 1), QTime(8, 0, 0, 123)));
    a.beschreibung = u"mit Protokoll"_s;
    a.wiederholungsTyp = WiederholungsTyp::jaehrlich;
    a.wiederholungAnker = QDateTime(QDate(2028, 2, 29), QTime(10, 0));
    a.vollzugriffUids = {u"u2"_s};
    a.freigabeEmails = {{u"u2"_s, u"b@x.de"_s}};
    UnterpunktModel u = aufgabe::neuerUnterpunkt(a, u"Messung"_s);
    u.anhaenge = {aufgabe::neuerAnhang(TodoAnhangTyp::email, {})};
    a.unterpunkte = {u, aufgabe::neuerUnterpunkt(a, u"Zweite"_s)};
    a.unterpunkte[1].sortierung = 1;
    db->ausfuehren(bereich::upsertSql(aufgabendb::tabelle()), codec.zeile(a));
    const auto zeile = db->eine(u"SELECT * FROM todo_aufgaben"_s);
    ASSERT_TRUE(zeile);
    EXPECT_EQ(codec.ausZeile(*zeile), a);
}

} // namespace aufgabenstoretest
