#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/AppKontext.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/TestKontext.h"
#include "provider/sync/VollSync.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Rooms with calculated grids, as a planner's projects have them; all changed at one time.
ProjektModel neustartProjekt(int nr, int raeume)
{
    ProjektModel p =
        neuesProjekt(u"Projekt %1"_s.arg(nr), QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    GrundstueckModel g;
    g.id = p.id + u"-g"_s;
    g.parentId = p.id;
    GebaeudeModel b;
    b.id = p.id + u"-b"_s;
    b.parentId = g.id;
    EtageModel e;
    e.id = b.id + u"-e"_s;
    e.parentId = b.id;
    e.bezeichnung = u"EG"_s;
    e.deckenhoehe = 2.8;
    for (int i = 0; i < raeume; ++i) {
        RaumModel r;
        r.id = u"%1-r%2"_s.arg(e.id).arg(i);
        r.parentId = e.id;
        r.bezeichnung = u"Raum %1"_s.arg(i);
        r.deckenhoehe = 2.8;
        const double x = i * 212.0;
        r.polygon = {{x, 0}, {x, 150}, {x + 200, 150}, {x + 200, 0}};
        r.emMittelwert = 512.5;
        r.luxGitterDaten = projekt::Gitter(4, 5, 300.25 + i);
        e.raeume.append(r);
    }
    b.etagen.append(e);
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    return p;
}

std::unique_ptr<AppKontext> neustartKontext(const QString &wurzel, const QString &heim)
{
    auto kontext = gestarteterKontext(wurzel, heim);
    cloudtest::warteBis([&] { return kontext->projekte().liste().listeGehalten(); });
    return kontext;
}

QStringList neustartNamen(const QList<ProjektModel> &liste)
{
    QStringList namen;
    for (const ProjektModel &p : liste)
        namen.append(p.id + u' ' + p.name);
    return namen;
}

// project id → the serverVersion of its record in the cloud
QHash<QString, qint64> serverVersionen(AppKontext &kontext, const QList<ProjektModel> &liste)
{
    QHash<QString, qint64> v;
    for (const ProjektModel &p : liste) {
        const Dokument d = cloudtest::warte(kontext.dokumente().lies(u"projekte/"_s + p.id));
        v.insert(p.id, d.daten.value(u"serverVersion"_s).ganz().value_or(-1));
    }
    return v;
}

// A signed-in user's home after a full sync: 12 projects in step with the cloud, the first with
// `raeumeImGroessten` rooms. Then every project file in the cloud is made unreadable: a file
// read again would be logged.
struct ImGleichschritt
{
    QList<ProjektModel> vorher;
    QHash<QString, qint64> versionen;
};

ImGleichschritt
gleichschrittAnlegen(const QString &wurzel, const QString &heim, int raeumeImGroessten = 1)
{
    ImGleichschritt stand;
    {
        auto kontext = neustartKontext(wurzel, heim);
        cloudtest::warte(kontext->anmeldung().registrieren(u"plan@licht.de"_s, u"geheim123"_s));
        ProjektListeNotifier &liste = kontext->projekte().liste();
        cloudtest::warteBis([&] { return liste.listeGehalten(); });
        for (int i = 0; i < 12; ++i)
            cloudtest::warte(liste.projektHinzufuegen(
                neustartProjekt(i, i == 0 ? raeumeImGroessten : 1 + i % 4)));
        cloudtest::warteBis([&] {
            for (const ProjektModel &p : liste.liste())
                if (p.serverVersion == 0)
                    return false;
            return true;
        });
        cloudtest::warte(kontext->vollSync().syncAlle());
        stand.vorher = liste.liste();
        stand.versionen = serverVersionen(*kontext, stand.vorher);
        liste.schreibenAbwarten();
    }
    const QDir dateien(QDir(heim).filePath(u"dateien"_s));
    const QStringList namen = dateien.entryList(QDir::Files);
    EXPECT_FALSE(namen.isEmpty());
    for (const QString &name : namen) {
        QFile datei(dateien.filePath(name));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write("kein Projekt");
    }
    return stand;
}

void nichtsGelesen(const logbuch::Mitschnitt &log)
{
    EXPECT_FALSE(log.enthaelt(u"Konflikt"_s));
    EXPECT_FALSE(log.enthaelt(u"Parse-Fehler"_s)) << log.zeilen().join(u'\n').toStdString();
    EXPECT_FALSE(log.enthaelt(u"Download fehlgeschlagen"_s));
}

} // namespace

// A signed-in user quits after a full sync and starts again without editing anything: the
// sync at the start finds every project in step with the cloud, so it makes no conflict copy,
// uploads nothing and reads no project file.
TEST(NeustartSync, NachVollemSyncKeinKonfliktUndKeinUpload)
{
    QTemporaryDir tmp;
    const QString wurzel = tmp.filePath(u"rechner"_s);
    const QString heim = tmp.filePath(u"heim"_s);
    const ImGleichschritt stand = gleichschrittAnlegen(wurzel, heim);

    logbuch::Mitschnitt log;
    auto kontext = neustartKontext(wurzel, heim);
    ASSERT_TRUE(kontext->anmeldung().nutzer()) << "die Sitzung bleibt über den Neustart";
    ProjektListeNotifier &liste = kontext->projekte().liste();
    int konflikte = 0;
    QObject::connect(&liste, &ProjektListeNotifier::konfliktErkannt, [&] { ++konflikte; });
    cloudtest::warteBis([&] { return liste.liste().size() == stand.vorher.size(); });
    cloudtest::warte(kontext->vollSync().syncAlle());
    cloudtest::warte(kontext->vollSync().syncAlle());

    EXPECT_EQ(konflikte, 0);
    nichtsGelesen(log);
    EXPECT_EQ(neustartNamen(liste.liste()), neustartNamen(stand.vorher));
    EXPECT_EQ(serverVersionen(*kontext, stand.vorher), stand.versionen)
        << "nichts wurde hochgeladen";
}

// The sync at a start is asked for while the stored list is still being read: it waits for the
// list, or it would compare every cloud copy with an empty list and read every project's file
// beside the list's own reading. A large project keeps the list reading longer than the
// sync's first cloud queries take.
TEST(NeustartSync, SyncWaehrendDesLadensWartetAufDieListe)
{
    QTemporaryDir tmp;
    const QString wurzel = tmp.filePath(u"rechner"_s);
    const QString heim = tmp.filePath(u"heim"_s);
    const ImGleichschritt stand = gleichschrittAnlegen(wurzel, heim, 600);

    logbuch::Mitschnitt log;
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim));
    ProjektListeNotifier &liste = kontext->projekte().liste();
    // The kept session names the user: the list starts reading his projects, and the sync is
    // asked for in the same turn, as the start's sync after sign-in is. The list's reading is
    // handed over through the event loop, so it cannot be there yet.
    std::optional<QFuture<void>> sync;
    QObject::connect(&kontext->anmeldung(), &Anmeldung::nutzerGeaendert, [&] {
        if (sync || !kontext->anmeldung().nutzer())
            return;
        EXPECT_TRUE(liste.zustand().laedt);
        sync = liste.firestoreSyncAusfuehren();
    });
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit && sync.has_value(); });
    cloudtest::warte(*sync);
    cloudtest::warteBis([&] { return liste.liste().size() == stand.vorher.size(); });

    nichtsGelesen(log);
    EXPECT_EQ(neustartNamen(liste.liste()), neustartNamen(stand.vorher));
    EXPECT_EQ(serverVersionen(*kontext, stand.vorher), stand.versionen)
        << "nichts wurde hochgeladen";
}
