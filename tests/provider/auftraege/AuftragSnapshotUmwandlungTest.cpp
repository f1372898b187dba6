#include "provider/auftraege/AuftragSnapshotUmwandlung.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragDefinition.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/firma/RechteStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektListeTabelle.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One device: its order file, and a project list that answers as the real one does.
struct SuGeraet
{
    QTemporaryDir tmp;
    TestUhr uhr {QDateTime(QDate(2025, 7, 3), QTime(9, 0))};
    std::unique_ptr<Datenbank> db;
    bool darfAnlegen = true;
    QString uid = u"U1"_s;
    AuftragListeNotifier auftraege;
    QList<ProjektModel> projekte;
    bool projekteGeladen = true;
    int projektSchreibungen = 0;
    std::unique_ptr<AuftragSnapshotUmwandlung> umwandlung;

    explicit SuGeraet(Dokumente &dokumente)
        : db(Datenbank::oeffne(tmp.filePath(auftrag::definition().dateiName),
                               auftrag::definition().bereich.schema))
        , auftraege({*db,
                     dokumente,
                     uhr,
                     [this] {
                         return BereichsNutzer {uid, u"K1"_s, u"F1"_s};
                     },
                     [this](Modul, Recht r) {
                         if (r == Recht::anlegen && !darfAnlegen)
                             throw Fehler(u"Keine Berechtigung: Aufträge anlegen"_s);
                     }})
    {
        auftraege.ladeJetzt();
        neueUmwandlung();
    }

    // as at the next start of the application
    void neueUmwandlung()
    {
        umwandlung = std::make_unique<AuftragSnapshotUmwandlung>(
            AuftragSnapshotUmwandlung::Dienste {auftraege,
                                                [this] { return projekteGeladen; },
                                                [this] { return projekte; },
                                                [this](const ProjektModel &p) {
                                                    for (ProjektModel &q : projekte)
                                                        if (q.id == p.id)
                                                            q = p;
                                                    ++projektSchreibungen;
                                                    return QtFuture::makeReadyFuture();
                                                },
                                                [this] { return uhr.jetzt(); }});
    }

    int lauf() { return cloudtest::warte(umwandlung->versuche()); }

    [[nodiscard]] const ProjektModel &projekt(const QString &id) const
    {
        for (const ProjektModel &p : projekte)
            if (p.id == id)
                return p;
        throw Fehler(u"kein Projekt "_s + id);
    }
};

ProjektModel suProjekt(const QString &id, std::optional<QByteArray> snapshot)
{
    ProjektModel p;
    p.id = id;
    p.name = u"Projekt "_s + id;
    p.kundenname = u"Kunde "_s + id;
    if (snapshot)
        p.legacyAuftragSnapshotJson = json::lies(*snapshot);
    return p;
}

const QByteArray suDreiZeilen = R"({"beauftragtAm":"2021-03-10T09:30:00.000","positionen":[
    {"bezeichnung":"Leuchte","menge":2,"einzelpreisVk":10},
    {"bezeichnung":"Kabel","menge":50,"einheit":"m","einzelpreisVk":1.2},
    {"bezeichnung":"Montage","einzelpreisVk":55}]})";

} // namespace

// A project with a snapshot and no order gets one confirmed, numbered order owned and keyed
// as any new one; a project already linked to an order only loses its snapshot; a project
// without snapshot is not written. The next start finds nothing left to convert.
TEST(AuftragSnapshotUmwandlung, JedesProjektHoechstensEinmal)
{
    ProtokollDokumente dokumente;
    SuGeraet g(dokumente);
    AuftragModel vorhanden;
    vorhanden.id = u"vorhanden"_s;
    vorhanden.projektId = u"P2"_s;
    vorhanden.erstelltAm = vorhanden.geaendertAm = g.uhr.jetzt();
    vorhanden = cloudtest::warte(g.auftraege.auftragSpeichern(vorhanden));
    g.projekte = {suProjekt(u"P1"_s, suDreiZeilen),
                  suProjekt(u"P2"_s, QByteArray(R"({"positionen":[{"bezeichnung":"X"}]})")),
                  suProjekt(u"P3"_s, std::nullopt)};

    EXPECT_EQ(g.lauf(), 1);

    const QList<AuftragModel> p1 = g.auftraege.fuerProjekt(u"P1"_s);
    ASSERT_EQ(p1.size(), 1);
    const AuftragModel &a = p1[0];
    EXPECT_EQ(a.status, AuftragStatus::bestaetigt);
    EXPECT_EQ(a.nummer, u"AB-2025-0000002"_s);
    EXPECT_EQ(a.kundenname, u"Kunde P1"_s);
    EXPECT_EQ(a.eigentuemerId, u"U1"_s);
    EXPECT_EQ(a.lizenzSchluessel, u"K1"_s);
    ASSERT_EQ(a.positionen.size(), 3);
    EXPECT_EQ(a.positionen[2].positionsNummer, 30);
    EXPECT_EQ(a.nettoSummeInCent(), 2000 + 6000 + 5500);
    // stored as the next start reads it
    g.auftraege.ladeJetzt();
    EXPECT_EQ(g.auftraege.auftrag(a.id)->positionen.size(), 3);

    EXPECT_EQ(g.auftraege.fuerProjekt(u"P2"_s).size(), 1);
    EXPECT_EQ(g.auftraege.liste().size(), 2);
    EXPECT_FALSE(g.projekt(u"P1"_s).legacyAuftragSnapshotJson);
    EXPECT_FALSE(g.projekt(u"P2"_s).legacyAuftragSnapshotJson);
    EXPECT_EQ(g.projektSchreibungen, 2);

    // later changes of the list and the next start find nothing more to convert
    EXPECT_EQ(g.lauf(), 0);
    g.neueUmwandlung();
    EXPECT_EQ(g.lauf(), 0);
    EXPECT_EQ(g.auftraege.liste().size(), 2);
    EXPECT_EQ(g.projektSchreibungen, 2);
}

// Nothing runs before the project list was read, and a refused save leaves the snapshot for a
// later start, logged once, with the list as the store holds it.
TEST(AuftragSnapshotUmwandlung, WartetAufProjekteUndBehaeltSnapshotBeiFehler)
{
    ProtokollDokumente dokumente;
    SuGeraet g(dokumente);
    g.projekte = {suProjekt(u"P1"_s, suDreiZeilen)};
    g.projekteGeladen = false;
    EXPECT_EQ(g.lauf(), 0);
    EXPECT_FALSE(g.umwandlung->laeuft());

    g.projekteGeladen = true;
    g.darfAnlegen = false;
    logbuch::Mitschnitt log;
    EXPECT_EQ(g.lauf(), 0);
    EXPECT_TRUE(log.enthaelt(u"[AuftragMigration] Fehler: Keine Berechtigung: Aufträge anlegen"_s))
        << log.zeilen().join(u'\n').toStdString();
    // the next change of the project list in this run does not try it again
    const qsizetype zeilen = log.zeilen().size();
    EXPECT_EQ(g.lauf(), 0);
    EXPECT_EQ(log.zeilen().size(), zeilen);
    EXPECT_TRUE(g.auftraege.liste().isEmpty());
    EXPECT_TRUE(g.projekt(u"P1"_s).legacyAuftragSnapshotJson);
    EXPECT_EQ(g.projektSchreibungen, 0);

    g.darfAnlegen = true;
    g.neueUmwandlung();
    EXPECT_EQ(g.lauf(), 1);
    EXPECT_FALSE(g.projekt(u"P1"_s).legacyAuftragSnapshotJson);
}

// The same project file reached a second device before its snapshot was cleared: the second
// device pulls the first one's order before it looks, and makes none of its own.
TEST(AuftragSnapshotUmwandlung, ZweitesGeraetFindetDenAuftragDesErsten)
{
    ProtokollDokumente dokumente;
    SuGeraet a(dokumente);
    SuGeraet b(dokumente);
    a.projekte = {suProjekt(u"P1"_s, suDreiZeilen)};
    b.projekte = a.projekte;
    EXPECT_EQ(a.lauf(), 1);
    const QString id = a.auftraege.fuerProjekt(u"P1"_s).value(0).id;
    ASSERT_FALSE(id.isEmpty());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return dokumente.daten(u"auftraege/"_s + id).has_value(); }));

    EXPECT_EQ(b.lauf(), 0);
    const QList<AuftragModel> beiB = b.auftraege.fuerProjekt(u"P1"_s);
    ASSERT_EQ(beiB.size(), 1);
    EXPECT_EQ(beiB[0].id, id);
    EXPECT_FALSE(b.projekt(u"P1"_s).legacyAuftragSnapshotJson);
}

// The application as a user starts it on a project row an older build wrote with its order
// inside: that start turns it into an order of the project and the project loses the
// snapshot; the start after that finds nothing more to convert.
TEST(AuftragSnapshotUmwandlung, BeimNaechstenStartDerAnwendung)
{
    QTemporaryDir tmp;
    const auto kontext = [&] {
        auto k = std::make_unique<AppKontext>(AppKontextOptionen::unter(
            tmp.filePath(u"a"_s), std::make_unique<TestUhr>(), tmp.filePath(u"heim"_s)));
        bool bereit = false;
        k->starteCloud([&] { bereit = true; });
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
        return k;
    };
    QString uid;
    {
        auto k = kontext();
        cloudtest::warte(k->anmeldung().registrieren(u"alt@licht.de"_s, u"geheim123"_s));
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return k->firma().rechte().darf(Modul::auftraege, Recht::anlegen); }));
        ASSERT_TRUE(
            cloudtest::warteBisHoechstens([&] { return k->projekte().liste().listeGehalten(); }));
        cloudtest::warte(k->projekte().liste().projektHinzufuegen(suProjekt(u"P1"_s, {})));
        k->projekte().liste().schreibenAbwarten();
        uid = k->anmeldung().nutzer()->uid;
    }
    QDirIterator dateien(tmp.path(), {u"projekte.db"_s}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(dateien.hasNext());
    {
        // the row as the older build left it
        ProjektListeTabelle tabelle(dateien.next());
        QList<ProjektListeTabelle::Zeile> zeilen = tabelle.zeilen(uid);
        ASSERT_EQ(zeilen.size(), 1);
        json::Json p = json::lies(zeilen[0].json);
        p["auftragSnapshot"] = json::lies(suDreiZeilen);
        zeilen[0].json = json::schreibe(p);
        zeilen[0].hash.clear();
        ProjektListeTabelle::Aenderung a;
        a.schreiben = zeilen;
        tabelle.anwenden(uid, a);
    }
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        auto k = kontext();
        // the signed-in user's projects arrive after the signed-out list; the order follows them
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            const auto &p = k->projekte().liste().liste();
            return !k->auftraege().liste().fuerProjekt(u"P1"_s).isEmpty()
                && !k->auftraege().umwandlung()->laeuft() && p.size() == 1
                && !p[0].legacyAuftragSnapshotJson;
        }));
        const QList<AuftragModel> auftraege = k->auftraege().liste().fuerProjekt(u"P1"_s);
        ASSERT_EQ(auftraege.size(), 1);
        EXPECT_EQ(auftraege[0].positionen.size(), 3);
        EXPECT_EQ(auftraege[0].status, AuftragStatus::bestaetigt);
        EXPECT_FALSE(auftraege[0].nummer.isEmpty());
        ASSERT_EQ(k->projekte().liste().liste().size(), 1);
        EXPECT_FALSE(k->projekte().liste().liste()[0].legacyAuftragSnapshotJson);
        k->projekte().liste().schreibenAbwarten();
    }
}
