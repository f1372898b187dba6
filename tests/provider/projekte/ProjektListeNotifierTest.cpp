#include "provider/projekte/ProjektListeNotifier.h"

#include "GespeicherteListe.h"
#include "hilfen/ProjektSchreibSperre.h"
#include "hilfen/TestHilfen.h"
#include "kern/Datum.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/austausch/ProjektDateiLeser.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/heim/CloudHeim.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"
#include "provider/projekte/ProjektAufgaben.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/ProjektSyncService.h"
#include "provider/sync/TestKontext.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString passwort = u"geheim123"_s;

// One machine: a context on a temporary folder and its project list.
struct Rechner
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;
    std::unique_ptr<ProjektListeNotifier> store;

    explicit Rechner(const QString &heim = {})
        : kontext(gestarteterKontext(tmp.path(), heim))
    {}

    ProjektListeNotifier &liste()
    {
        if (!store) {
            store = std::make_unique<ProjektListeNotifier>(kontext->einstellungen(),
                                                           kontext->anmeldung(),
                                                           kontext->dokumente(),
                                                           kontext->dateien(),
                                                           kontext->uhr(),
                                                           kontext->pfade().dokumente);
            warteGeladen();
        }
        return *store;
    }
    void warteGeladen()
    {
        cloudtest::warteBis([&] { return !store->zustand().laedt; });
    }
    TestUhr &uhr() { return static_cast<TestUhr &>(kontext->uhr()); }
    Einstellungen &einstellungen() { return kontext->einstellungen(); }
    [[nodiscard]] QString gespeichert(const QString &uid = {}) const
    {
        if (store)
            store->schreibenAbwarten();
        return gespeicherteListe(kontext->einstellungen(), uid);
    }
    [[nodiscard]] QStringList gespeicherteNamen(const QString &uid = {}) const
    {
        QStringList namen;
        for (const ProjektModel &p : projekte::lesen(gespeichert(uid)).projekte)
            namen.append(p.name);
        return namen;
    }
    QString registriere(const QString &email)
    {
        const QString uid =
            cloudtest::warte(kontext->anmeldung().registrieren(email, passwort)).uid;
        if (store)
            warteGeladen();
        return uid;
    }
    void melde(const QString &email)
    {
        cloudtest::warte(kontext->anmeldung().anmelden(email, passwort));
        if (store)
            warteGeladen();
    }
    void abmelden()
    {
        cloudtest::warte(kontext->anmeldung().abmelden());
        if (store)
            warteGeladen();
    }
    ProjektModel projekt(const QString &name) { return neuesProjekt(name, uhr().jetzt()); }
};

QStringList namen(const QList<ProjektModel> &liste)
{
    QStringList n;
    for (const ProjektModel &p : liste)
        n.append(p.name);
    return n;
}

using SchreibSperre = ProjektSchreibSperre;

class AufgabenProtokoll final : public ProjektAufgaben
{
public:
    QStringList aufrufe;
    QFuture<void> aufgabenFuerProjektErledigen(const QString &id) override
    {
        aufrufe.append(u"erledigt:"_s + id);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> aufgabenFuerProjektWiederoeffnen(const QString &id) override
    {
        aufrufe.append(u"offen:"_s + id);
        return QtFuture::makeReadyFuture();
    }
};

} // namespace

TEST(ProjektListeNotifier, AbgemeldetLokalerSchluesselOhneCloud)
{
    Rechner r;
    auto &liste = r.liste();
    EXPECT_EQ(liste.zustand().daten, QList<ProjektModel>());
    const ProjektModel halle = r.projekt(u"Halle"_s);
    cloudtest::warte(liste.projektHinzufuegen(halle));
    EXPECT_EQ(r.gespeicherteNamen(), QStringList {u"Halle"_s});
    const QString uid = r.registriere(u"a@b.de"_s);
    // Nothing reached the cloud while nobody was signed in.
    EXPECT_FALSE(
        cloudtest::warte(r.kontext->dokumente().lies(u"projekt_meta/"_s + halle.id)).existiert);
    // The signed-in user has a list of his own.
    EXPECT_TRUE(liste.liste().isEmpty());
    EXPECT_EQ(r.gespeichert(uid), u"[]"_s);
    r.abmelden();
    EXPECT_EQ(namen(liste.liste()), QStringList {u"Halle"_s});
}

TEST(ProjektListeNotifier, AlteListeGehtAnDenErstenNutzer)
{
    Rechner r;
    const QString alt = projekte::schreiben({r.projekt(u"Alt"_s)});
    r.einstellungen().setzeText(u"projekte_v2"_s, alt);
    r.liste();
    const QString uid = r.registriere(u"a@b.de"_s);
    EXPECT_EQ(r.gespeichert(uid), alt);
    EXPECT_FALSE(r.einstellungen().enthaelt(u"projekte_v2"_s));
    EXPECT_EQ(namen(r.liste().liste()), QStringList {u"Alt"_s});

    // A user with a list of his own keeps it; the legacy entry goes all the same.
    r.abmelden();
    r.einstellungen().setzeText(u"projekte_v2"_s, alt);
    const ProjektModel eigenesProjekt = r.projekt(u"Eigen"_s);
    const QString eigen = projekte::schreiben({eigenesProjekt});
    r.melde(u"a@b.de"_s);
    EXPECT_EQ(namen(r.liste().liste()), QStringList {u"Alt"_s});
    r.abmelden();
    speichereListe(r.einstellungen(), uid, {eigenesProjekt});
    r.einstellungen().setzeText(u"projekte_v2"_s, alt);
    r.melde(u"a@b.de"_s);
    EXPECT_EQ(r.gespeichert(uid), eigen);
    EXPECT_FALSE(r.einstellungen().enthaelt(u"projekte_v2"_s));
}

TEST(ProjektListeNotifier, DreiAenderungenInnerhalbVon300msEinSchreiben)
{
    Rechner r;
    auto &liste = r.liste();
    cloudtest::warte(liste.projektHinzufuegen(r.projekt(u"P"_s)));
    const QString vorher = r.gespeichert();
    // The cloud keeps a timer of its own on the same clock.
    const int andere = r.uhr().aktiveWecker();
    for (const QString &name : {u"A"_s, u"B"_s, u"C"_s}) {
        QList<ProjektModel> neu = liste.liste();
        neu[0].name = name;
        liste.internalZustandAktualisieren(neu);
        // The pages see every change at once.
        EXPECT_EQ(liste.zustand().daten->at(0).name, name);
        EXPECT_EQ(r.uhr().aktiveWecker(), andere + 1);
        r.uhr().vorspulen(100);
    }
    // 200 ms after the last change nothing has been written yet.
    EXPECT_EQ(r.gespeichert(), vorher);
    r.uhr().vorspulen(199);
    EXPECT_EQ(r.gespeichert(), vorher);
    r.uhr().vorspulen(1);
    EXPECT_EQ(r.gespeicherteNamen(), QStringList {u"C"_s});
    EXPECT_EQ(r.uhr().aktiveWecker(), andere);
}

TEST(ProjektListeNotifier, SofortigesSpeichernNimmtDieVerzoegerteAenderungMit)
{
    Rechner r;
    auto &liste = r.liste();
    cloudtest::warte(liste.projektHinzufuegen(r.projekt(u"Eins"_s)));
    const int andere = r.uhr().aktiveWecker();
    QList<ProjektModel> neu = liste.liste();
    neu[0].name = u"Eins geändert"_s;
    liste.internalZustandAktualisieren(neu);
    r.uhr().vorspulen(100);
    cloudtest::warte(liste.projektHinzufuegen(r.projekt(u"Zwei"_s)));
    const QStringList beide = {u"Zwei"_s, u"Eins geändert"_s};
    EXPECT_EQ(r.gespeicherteNamen(), beide);
    EXPECT_EQ(r.uhr().aktiveWecker(), andere);
    r.uhr().vorspulen(1000);
    EXPECT_EQ(r.gespeicherteNamen(), beide);
}

// A failed save at once puts the list back and fails the operation; the edit whose delayed
// save it had cancelled is still written.
TEST(ProjektListeNotifier, FehlgeschlagenesSofortSpeichernVerliertKeineAenderung)
{
    Rechner r;
    auto &liste = r.liste();
    cloudtest::warte(liste.projektHinzufuegen(r.projekt(u"Eins"_s)));
    QList<ProjektModel> neu = liste.liste();
    neu[0].name = u"Eins geändert"_s;
    liste.internalZustandAktualisieren(neu);
    {
        SchreibSperre sperre(ProjektListeSpeicher::tabellenPfad(r.einstellungen()), QString());
        auto f = liste.projektHinzufuegen(r.projekt(u"Zwei"_s));
        EXPECT_THROW(cloudtest::warte(f), std::exception);
        EXPECT_EQ(namen(*liste.zustand().daten), QStringList {u"Eins geändert"_s});
    }
    r.uhr().vorspulen(300);
    EXPECT_EQ(r.gespeicherteNamen(), QStringList {u"Eins geändert"_s});
}

// A save at once that fails takes back only its own change: an edit published while it was
// awaited stays, and is written once saving works again.
TEST(ProjektListeNotifier, FehlgeschlagenesSofortSpeichernBehaeltSpaetereAenderungen)
{
    Rechner r;
    auto &liste = r.liste();
    cloudtest::warte(liste.projektHinzufuegen(r.projekt(u"Eins"_s)));
    {
        SchreibSperre sperre(ProjektListeSpeicher::tabellenPfad(r.einstellungen()), QString());
        auto f = liste.projektHinzufuegen(r.projekt(u"Zwei"_s));
        QList<ProjektModel> neu = liste.liste();
        ASSERT_EQ(namen(neu), (QStringList {u"Zwei"_s, u"Eins"_s}));
        neu[1].name = u"Eins geändert"_s;
        liste.internalZustandAktualisieren(neu);
        EXPECT_THROW(cloudtest::warte(f), std::exception);
        EXPECT_EQ(namen(liste.liste()), QStringList {u"Eins geändert"_s});
        EXPECT_EQ(namen(*liste.zustand().daten), QStringList {u"Eins geändert"_s});
    }
    r.uhr().vorspulen(300);
    EXPECT_EQ(r.gespeicherteNamen(), QStringList {u"Eins geändert"_s});
}

// The store is built at once and reads its list in the background, so the window never waits
// for it; what is handed in meanwhile is kept beside what was stored.
TEST(ProjektListeNotifier, ListeWirdImHintergrundGeladen)
{
    Rechner r;
    speichereListe(r.einstellungen(), {}, {r.projekt(u"Gespeichert"_s)});
    ProjektListeNotifier liste(r.kontext->einstellungen(),
                               r.kontext->anmeldung(),
                               r.kontext->dokumente(),
                               r.kontext->dateien(),
                               r.kontext->uhr(),
                               r.kontext->pfade().dokumente);
    EXPECT_TRUE(liste.zustand().laedt);
    EXPECT_FALSE(liste.zustand().daten);
    const auto f = liste.projektHinzufuegen(r.projekt(u"Neu"_s));
    cloudtest::warteBis([&] { return !liste.zustand().laedt; });
    cloudtest::warte(f);
    EXPECT_EQ(namen(liste.liste()), (QStringList {u"Neu"_s, u"Gespeichert"_s}));
    liste.schreibenAbwarten();
    QStringList gespeichert = r.gespeicherteNamen();
    gespeichert.sort();
    EXPECT_EQ(gespeichert, (QStringList {u"Gespeichert"_s, u"Neu"_s}));
}

TEST(ProjektListeNotifier, NutzerwechselSchreibtAusstehendeListeBeimRichtigenNutzer)
{
    Rechner r;
    auto &liste = r.liste();
    const QString a = r.registriere(u"a@b.de"_s);
    cloudtest::warte(liste.projektHinzufuegen(r.projekt(u"Von A"_s)));
    QList<ProjektModel> neu = liste.liste();
    neu[0].name = u"Von A geändert"_s;
    liste.internalZustandAktualisieren(neu);
    const QString b = r.registriere(u"b@b.de"_s);
    EXPECT_TRUE(liste.liste().isEmpty());
    EXPECT_EQ(r.gespeicherteNamen(a), QStringList {u"Von A geändert"_s});
    r.uhr().vorspulen(1000);
    EXPECT_TRUE(r.gespeichert(b).isEmpty() || r.gespeicherteNamen(b).isEmpty());
    EXPECT_EQ(r.gespeicherteNamen(a), QStringList {u"Von A geändert"_s});
    r.melde(u"a@b.de"_s);
    EXPECT_EQ(namen(liste.liste()), QStringList {u"Von A geändert"_s});
}

TEST(ProjektListeNotifier, UnlesbaresBleibtGespeichert)
{
    Rechner r;
    QFile f(testDatei(u"projekte/liste_mit_defektem.json"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    r.einstellungen().setzeText(u"projekte_v2_local"_s, QString::fromUtf8(f.readAll()));
    auto &liste = r.liste();
    EXPECT_EQ(namen(liste.liste()), (QStringList {u"Eins"_s, u"Drei"_s}));
    ASSERT_EQ(liste.unlesbareProjekte().size(), 2);
    EXPECT_EQ(liste.unlesbareProjekte()[0].name, u"Kaputt"_s);
    cloudtest::warte(liste.projektArchivieren(u"p1"_s));
    const auto gelesen = projekte::lesen(r.gespeichert());
    EXPECT_EQ(gelesen.projekte.size(), 2);
    EXPECT_EQ(gelesen.unlesbar, liste.unlesbareProjekte());

    // Text that is no list at all.
    Rechner leer;
    leer.einstellungen().setzeText(u"projekte_v2_local"_s, u"{\"kaputt\":"_s);
    EXPECT_TRUE(leer.liste().liste().isEmpty());
    cloudtest::warte(leer.liste().projektHinzufuegen(leer.projekt(u"Neu"_s)));
    const auto wieder = projekte::lesen(leer.gespeichert());
    EXPECT_EQ(namen(wieder.projekte), QStringList {u"Neu"_s});
    ASSERT_EQ(wieder.unlesbar.size(), 1);
    EXPECT_EQ(wieder.unlesbar[0].roh, json::Json("{\"kaputt\":"));
}

TEST(ProjektListeNotifier, OperationenAufGanzeProjekte)
{
    Rechner r;
    auto &liste = r.liste();
    AufgabenProtokoll aufgaben;
    liste.setzeAufgaben(&aufgaben);
    ProjektModel p = r.projekt(u"P"_s);
    cloudtest::warte(liste.projektHinzufuegen(p));

    struct Fall
    {
        ProjektStatus status;
        QStringList aufrufe;
    };
    const Fall faelle[] = {
        {ProjektStatus::abgeschlossen, {u"erledigt:"_s + p.id}},
        {ProjektStatus::inBearbeitung, {u"offen:"_s + p.id}},
        {ProjektStatus::angebotErstellt, {}},
        {ProjektStatus::abgerechnet, {}},
    };
    for (const Fall &fall : faelle) {
        aufgaben.aufrufe.clear();
        ProjektModel neu = liste.liste()[0];
        neu.status = fall.status;
        cloudtest::warte(liste.projektAktualisieren(neu));
        EXPECT_EQ(aufgaben.aufrufe, fall.aufrufe);
        EXPECT_EQ(projekte::lesen(r.gespeichert()).projekte[0].status, fall.status);
    }

    aufgaben.aufrufe.clear();
    cloudtest::warte(liste.projektStatusBeauftragt(p.id));
    EXPECT_EQ(liste.liste()[0].status, ProjektStatus::beauftragt);
    EXPECT_TRUE(aufgaben.aufrufe.isEmpty());
    const QString nachBeauftragt = r.gespeichert();
    r.uhr().vorspulen(1000);
    cloudtest::warte(liste.projektStatusBeauftragt(p.id));
    EXPECT_EQ(r.gespeichert(), nachBeauftragt);

    cloudtest::warte(liste.projektArchivieren(u"gibt-es-nicht"_s));
    EXPECT_EQ(r.gespeichert(), nachBeauftragt);
    cloudtest::warte(liste.projektArchivieren(p.id));
    EXPECT_EQ(projekte::lesen(r.gespeichert()).projekte[0].status, ProjektStatus::archiviert);
    EXPECT_TRUE(aufgaben.aufrufe.isEmpty());
}

// Two machines of one user on one cloud: a project goes up from one and comes down on the
// other, and an edit there comes back.
TEST(ProjektListeNotifier, ZweiRechnerSynchronisierenBeideRichtungen)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    Rechner zwei(heim.path());
    const QString uid = eins.registriere(u"a@b.de"_s);
    zwei.melde(u"a@b.de"_s);
    auto &l1 = eins.liste();
    auto &l2 = zwei.liste();

    ProjektModel p = eins.projekt(u"Schule"_s);
    cloudtest::warte(l1.projektHinzufuegen(p));
    const QString meta = u"projekt_meta/"_s + p.id;
    cloudtest::warteBis(
        [&] { return cloudtest::warte(eins.kontext->dokumente().lies(meta)).existiert; });

    cloudtest::warte(l2.firestoreSyncAusfuehren());
    ASSERT_EQ(namen(l2.liste()), QStringList {u"Schule"_s});
    EXPECT_EQ(l2.liste()[0].eigentuemerId, uid);
    zwei.uhr().vorspulen(300);
    EXPECT_EQ(zwei.gespeicherteNamen(uid), QStringList {u"Schule"_s});

    ProjektModel geaendert = l2.liste()[0];
    geaendert.name = u"Schule Nord"_s;
    aenderungStempeln(geaendert, geaendert.geaendertAm.plusSekunden(60));
    cloudtest::warte(l2.projektAktualisieren(geaendert));
    cloudtest::warteBis([&] {
        return cloudtest::warte(zwei.kontext->dokumente().lies(meta))
                   .daten.value(u"name"_s)
                   .textOder()
            == u"Schule Nord"_s;
    });

    cloudtest::warte(l1.firestoreSyncAusfuehren());
    EXPECT_EQ(namen(l1.liste()), QStringList {u"Schule Nord"_s});

    // Nothing newer: the state stays as it is.
    int meldungen = 0;
    QObject::connect(&l1, &ProjektListeNotifier::geaendert, [&] { ++meldungen; });
    cloudtest::warte(l1.firestoreSyncAusfuehren());
    EXPECT_EQ(meldungen, 0);
}

// An edit made while the sync waited for the cloud is newer than what the sync brings; it stays.
TEST(ProjektListeNotifier, AenderungWaehrendDesSyncsBleibt)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    Rechner zwei(heim.path());
    eins.registriere(u"a@b.de"_s);
    zwei.melde(u"a@b.de"_s);
    auto &l1 = eins.liste();
    auto &l2 = zwei.liste();
    ProjektModel p = eins.projekt(u"Cloud"_s);
    cloudtest::warte(l1.projektHinzufuegen(p));
    cloudtest::warteBis([&] {
        return cloudtest::warte(eins.kontext->dokumente().lies(u"projekt_meta/"_s + p.id))
            .existiert;
    });
    ProjektModel lokal = zwei.projekt(u"Lokal"_s);
    cloudtest::warte(l2.projektHinzufuegen(lokal));

    auto sync = l2.firestoreSyncAusfuehren();
    // The edit arrives while the sync waits for its first answer.
    QList<ProjektModel> neu = l2.liste();
    neu[0].name = u"Lokal geändert"_s;
    aenderungStempeln(neu[0], neu[0].geaendertAm.plusSekunden(5));
    l2.internalZustandAktualisieren(neu);
    cloudtest::warte(sync);
    EXPECT_EQ(namen(l2.liste()), (QStringList {u"Lokal geändert"_s, u"Cloud"_s}));
}

TEST(ProjektListeNotifier, FremdesProjektNurMitVollzugriffHochgeladen)
{
    QTemporaryDir heim;
    Rechner eigentuemer(heim.path());
    Rechner gast(heim.path());
    const QString a = eigentuemer.registriere(u"a@b.de"_s);
    const QString b = gast.registriere(u"b@b.de"_s);

    // Shared for reading and with full access through the project documents.
    auto teile = [&](const QString &name, const QString &liste) {
        ProjektModel p = eigentuemer.projekt(name);
        p.eigentuemerId = a;
        (liste == u"voll"_s ? p.vollzugriffUids : p.freigegebeneUids).append(b);
        cloudtest::warte(eigentuemer.kontext->dokumente().setze(
            u"projekte/"_s + p.id, cloud::mapAusJson(json::schreibe(p)), Schreibart::ersetzen));
        return p;
    };
    const ProjektModel lesen = teile(u"Lesen"_s, u"lesen"_s);
    const ProjektModel voll = teile(u"Voll"_s, u"voll"_s);

    auto &lg = gast.liste();
    cloudtest::warte(lg.firestoreSyncAusfuehren());
    ASSERT_EQ(lg.liste().size(), 2);
    const QList<ProjektModel> geteilt = lg.liste();
    for (ProjektModel p : geteilt) {
        p.name += u" (Gast)"_s;
        aenderungStempeln(p, p.geaendertAm.plusSekunden(10));
        cloudtest::warte(lg.projektAktualisieren(p));
    }
    cloudtest::warte(lg.firestoreSyncAusfuehren());
    const auto dok = [&](const ProjektModel &p) {
        return cloudtest::warte(eigentuemer.kontext->dokumente().lies(u"projekte/"_s + p.id))
            .daten.value(u"name"_s)
            .textOder();
    };
    cloudtest::warteBis([&] { return dok(voll) == u"Voll (Gast)"_s; });
    EXPECT_EQ(dok(lesen), u"Lesen"_s);
    // The guest wrote no file or metadata of his own for either.
    for (const ProjektModel &p : {lesen, voll})
        EXPECT_FALSE(
            cloudtest::warte(eigentuemer.kontext->dokumente().lies(u"projekt_meta/"_s + p.id))
                .existiert);
    // Saved locally all the same.
    EXPECT_EQ(gast.gespeicherteNamen(b).size(), 2);

    auto &le = eigentuemer.liste();
    cloudtest::warte(le.firestoreSyncAusfuehren());
    QStringList bei = namen(le.liste());
    bei.sort();
    EXPECT_EQ(bei, (QStringList {u"Lesen"_s, u"Voll (Gast)"_s}));
}

TEST(ProjektListeNotifier, ProjektOhneEigentuemerBekommtDenNutzer)
{
    Rechner r;
    auto &liste = r.liste();
    cloudtest::warte(liste.projektHinzufuegen(r.projekt(u"Offline"_s)));
    const QString uid = r.registriere(u"a@b.de"_s);
    // The signed-out list is not the user's; give him one project without owner.
    cloudtest::warte(liste.projektHinzufuegen(r.projekt(u"Ohne"_s)));
    EXPECT_TRUE(liste.liste()[0].eigentuemerId.isEmpty());
    cloudtest::warte(liste.firestoreSyncAusfuehren());
    EXPECT_EQ(liste.liste()[0].eigentuemerId, uid);
    EXPECT_EQ(projekte::lesen(r.gespeichert(uid)).projekte[0].eigentuemerId, uid);
    const auto meta =
        cloudtest::warte(r.kontext->dokumente().lies(u"projekt_meta/"_s + liste.liste()[0].id));
    EXPECT_EQ(meta.daten.value(u"eigentuemerId"_s).textOder(), uid);
    EXPECT_EQ(meta.daten.value(u"storagePfad"_s).textOder(),
              ProjektSyncService::storagePfad(uid, liste.liste()[0].id));
}

TEST(ProjektListeNotifier, ServerKopieUndEinzelnesProjekt)
{
    Rechner r;
    auto &liste = r.liste();
    const QString uid = r.registriere(u"a@b.de"_s);
    ProjektModel p = r.projekt(u"P"_s);
    p.eigentuemerId = uid;
    p.serverVersion = 3;
    cloudtest::warte(liste.projektHinzufuegen(p));

    ProjektModel gleich = p;
    gleich.name = u"gleich"_s;
    liste.projektAusServerUebernehmen(gleich);
    EXPECT_EQ(liste.liste()[0].name, u"P"_s);
    ProjektModel hoeher = gleich;
    hoeher.name = u"höher"_s;
    hoeher.serverVersion = 4;
    liste.projektAusServerUebernehmen(hoeher);
    EXPECT_EQ(liste.liste()[0].name, u"höher"_s);
    EXPECT_EQ(r.gespeicherteNamen(uid), QStringList {u"höher"_s});

    // Only in the cloud: appended at the end.
    ProjektModel nurCloud = r.projekt(u"Nur Cloud"_s);
    nurCloud.eigentuemerId = uid;
    cloudtest::warte(r.kontext->dokumente().setze(u"projekte/"_s + nurCloud.id,
                                                  cloud::mapAusJson(json::schreibe(nurCloud)),
                                                  Schreibart::ersetzen));
    cloudtest::warte(liste.einzelnesProjektSyncen(nurCloud.id));
    EXPECT_EQ(namen(liste.liste()), (QStringList {u"höher"_s, u"Nur Cloud"_s}));
    EXPECT_FALSE(cloudtest::warte(liste.konfliktPruefen({}, nurCloud.id)));
    // Every write raises the server's version.
    cloudtest::warte(r.kontext->dokumente().setze(
        u"projekte/"_s + nurCloud.id, {{u"name"_s, u"Anders"_s}}, Schreibart::zusammenfuehren));
    EXPECT_TRUE(cloudtest::warte(liste.konfliktPruefen({}, nurCloud.id)));
    EXPECT_FALSE(cloudtest::warte(liste.konfliktPruefen({}, u"fehlt"_s)));
}

TEST(ProjektListeNotifier, TitelbildHochUndAufDemAnderenRechnerHerunter)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    Rechner zwei(heim.path());
    eins.registriere(u"a@b.de"_s);
    zwei.melde(u"a@b.de"_s);
    auto &l1 = eins.liste();
    const QString bild = eins.tmp.filePath(u"Titel.PNG"_s);
    QFile f(bild);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PNG");
    f.close();
    ProjektModel p = eins.projekt(u"Mit Bild"_s);
    p.titelbildPfad = bild;
    const QFuture<void> hinzu = l1.projektHinzufuegen(p);
    // The address arrives later and makes a newer version: the clock moves before the upload's
    // answer can come back through the event loop, however fast the upload is.
    eins.uhr().vorspulen(1000);
    cloudtest::warte(hinzu);
    cloudtest::warteBis([&] { return l1.liste()[0].titelbildStorageUrl.has_value(); });
    EXPECT_GT(l1.liste()[0].geaendertAm, p.geaendertAm);
    cloudtest::warteBis([&] {
        return cloudtest::warte(eins.kontext->dokumente().lies(u"projekt_meta/"_s + p.id))
                   .daten.value(u"geaendertAm"_s)
                   .textOder()
            == l1.liste()[0].geaendertAm.isoText();
    });

    // The other machine does not have the file the project names.
    ASSERT_TRUE(QFile::remove(bild));
    auto &l2 = zwei.liste();
    cloudtest::warte(l2.firestoreSyncAusfuehren());
    const QString erwartet =
        QDir(zwei.kontext->pfade().dokumente).filePath(u"tvpro_titelbilder/"_s + p.id + u".png"_s);
    cloudtest::warteBis([&] { return QFile::exists(erwartet); });
    cloudtest::warteBis([&] { return l2.liste()[0].titelbildPfad == erwartet; });
}

// Both machines change a project offline. Whatever the times say, neither version is lost: the
// one the rule drops stays as a marked copy, the page is told and a line logged, and after the
// next syncs both machines hold both versions.
TEST(ProjektListeNotifier, GleichzeitigeOfflineAenderungenBleibenBeideErhalten)
{
    struct Fall
    {
        const char *name;
        // of the second machine's change against the first's
        qint64 versatzSekunden;
        // whose version the project keeps
        QString gezeigt;
    };
    const Fall faelle[] = {
        {"später auf dem zweiten", 7200, u"Monteur"_s},
        {"gleiche Zeit", 0, u"Monteur"_s},
        {"früher auf dem zweiten", -1800, u"Büro"_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir heim;
        Rechner eins(heim.path());
        Rechner zwei(heim.path());
        eins.registriere(u"a@b.de"_s);
        zwei.melde(u"a@b.de"_s);
        auto &l1 = eins.liste();
        auto &l2 = zwei.liste();
        const ProjektModel p = eins.projekt(u"Schule"_s);
        cloudtest::warte(l1.projektHinzufuegen(p));
        const auto metaZeit = [&](const Rechner &r) {
            return cloudtest::warte(r.kontext->dokumente().lies(u"projekt_meta/"_s + p.id))
                .daten.value(u"geaendertAm"_s)
                .textOder();
        };
        cloudtest::warteBis([&] { return metaZeit(eins) == p.geaendertAm.isoText(); });
        cloudtest::warte(l2.firestoreSyncAusfuehren());
        ASSERT_EQ(namen(l2.liste()), QStringList {u"Schule"_s});

        // The office saves and pushes; the fitter works on without a connection.
        ProjektModel buero = l1.liste()[0];
        buero.notizen = u"Büro"_s;
        aenderungStempeln(buero, p.geaendertAm.plusSekunden(3600));
        cloudtest::warte(l1.projektAktualisieren(buero));
        cloudtest::warteBis([&] { return metaZeit(eins) == buero.geaendertAm.isoText(); });
        ProjektModel monteur = l2.liste()[0];
        monteur.notizen = u"Monteur"_s;
        aenderungStempeln(monteur, buero.geaendertAm.plusSekunden(fall.versatzSekunden));
        (void)l2.internalZustandAktualisieren({monteur});

        logbuch::Mitschnitt log;
        QStringList hinweise;
        QObject::connect(&l2, &ProjektListeNotifier::konfliktErkannt, [&](const QString &h) {
            hinweise.append(h);
        });
        cloudtest::warte(l2.firestoreSyncAusfuehren());
        ASSERT_EQ(l2.liste().size(), 2);
        const ProjektModel *gezeigt = projekte::findeProjekt(l2.liste(), p.id);
        ASSERT_TRUE(gezeigt);
        EXPECT_EQ(gezeigt->notizen, fall.gezeigt);
        const ProjektModel &kopie = l2.liste()[0].id == p.id ? l2.liste()[1] : l2.liste()[0];
        EXPECT_NE(kopie.notizen, fall.gezeigt);
        EXPECT_TRUE(kopie.name.startsWith(u"Schule (Konfliktkopie"_s)) << kopie.name.toStdString();
        EXPECT_EQ(hinweise.size(), 1);
        EXPECT_TRUE(log.enthaelt(u"[ProjektSync] Konflikt bei Schule"_s));

        // The next syncs carry both versions to the other machine, without a new conflict.
        cloudtest::warte(l2.firestoreSyncAusfuehren());
        cloudtest::warteBis([&] {
            cloudtest::warte(l1.firestoreSyncAusfuehren());
            return l1.liste().size() == 2;
        });
        for (const ProjektListeNotifier *l : {&l1, &l2}) {
            QStringList notizen;
            for (const ProjektModel &q : l->liste())
                notizen.append(q.notizen);
            notizen.sort();
            EXPECT_EQ(notizen, (QStringList {u"Büro"_s, u"Monteur"_s}));
            EXPECT_EQ(projekte::findeProjekt(l->liste(), p.id)->notizen, fall.gezeigt);
        }
        EXPECT_EQ(hinweise.size(), 1);
    }
}

// A recording of a meeting note goes up when the notes are saved; its address is stored with
// the note and pushed, and the other machine downloads the recording it lacks into its audio
// folder.
TEST(ProjektListeNotifier, BesprechungsaudioHochUndAufDemAnderenRechnerHerunter)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    Rechner zwei(heim.path());
    eins.registriere(u"a@b.de"_s);
    zwei.melde(u"a@b.de"_s);
    auto &l1 = eins.liste();
    const ProjektModel p = eins.projekt(u"Baustelle"_s);
    cloudtest::warte(l1.projektHinzufuegen(p));
    const QString aufnahme = eins.tmp.filePath(u"Notiz.M4A"_s);
    QFile f(aufnahme);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("AUDIO");
    f.close();
    json::Json notizen = json::Json::array();
    notizen.push_back({{"id", "n1"}, {"text", "Kabel fehlt"}, {"audioPfad", json::utf8(aufnahme)}});
    l1.besprechungsNotizenAktualisieren(p.id, notizen);
    const auto adresse = [](const ProjektListeNotifier &l) {
        return json::textOder(l.liste()[0].besprechungsNotizen[0], "audioStorageUrl");
    };
    cloudtest::warteBis([&] { return !adresse(l1).isEmpty(); });
    // Only the address is new; the note keeps its text and local file.
    EXPECT_EQ(json::textOder(l1.liste()[0].besprechungsNotizen[0], "text"), u"Kabel fehlt"_s);
    // No full sync on the first machine: the address travels with the upload's own push.
    cloudtest::warteBis([&] {
        return cloudtest::warte(eins.kontext->dokumente().lies(u"projekt_meta/"_s + p.id))
                   .daten.value(u"geaendertAm"_s)
                   .textOder()
            == l1.liste()[0].geaendertAm.isoText();
    });

    ASSERT_TRUE(QFile::remove(aufnahme));
    auto &l2 = zwei.liste();
    const QString erwartet =
        QDir(zwei.kontext->pfade().dokumente).filePath(u"tvpro_audio/"_s + p.id + u"/n1.m4a"_s);
    // On a loaded machine the second machine's own list may still be loading when its first
    // sync ends; the download then comes with the next sync, as after a failed one.
    cloudtest::warteBis([&] {
        cloudtest::warte(l2.firestoreSyncAusfuehren());
        return cloudtest::warteBisHoechstens([&] { return QFile::exists(erwartet); },
                                             std::chrono::seconds(2));
    });
    cloudtest::warteBis([&] {
        return json::textOder(l2.liste()[0].besprechungsNotizen[0], "audioPfad") == erwartet;
    });
    QFile geladen(erwartet);
    ASSERT_TRUE(geladen.open(QIODevice::ReadOnly));
    EXPECT_EQ(geladen.readAll(), QByteArray("AUDIO"));
    EXPECT_EQ(adresse(l2), adresse(l1));
}

// An edit of the tree puts its push off; the detail page's close pushes the project as the list
// holds it then, once.
TEST(ProjektListeNotifier, VorgemerkterPushErstBeimSchliessen)
{
    Rechner r;
    auto &liste = r.liste();
    r.registriere(u"a@b.de"_s);
    const ProjektModel p = r.projekt(u"P"_s);
    cloudtest::warte(liste.projektHinzufuegen(p));
    const auto metaName = [&] {
        return cloudtest::warte(r.kontext->dokumente().lies(u"projekt_meta/"_s + p.id))
            .daten.value(u"name"_s)
            .textOder();
    };
    cloudtest::warteBis([&] { return metaName() == u"P"_s; });

    QList<ProjektModel> neu = liste.liste();
    neu[0].name = u"P1"_s;
    aenderungStempeln(neu[0], neu[0].geaendertAm.plusSekunden(1));
    (void)liste.internalZustandAktualisieren(neu, neu[0]);
    neu[0].name = u"P2"_s;
    aenderungStempeln(neu[0], neu[0].geaendertAm.plusSekunden(1));
    (void)liste.internalZustandAktualisieren(neu, neu[0]);
    r.uhr().vorspulen(1000);
    EXPECT_EQ(metaName(), u"P"_s);

    liste.firestoreSyncAusfuehrenFuerProjekt(p.id);
    cloudtest::warteBis([&] { return metaName() == u"P2"_s; });
    // Nothing queued any more: a second close pushes nothing.
    QList<ProjektModel> spaeter = liste.liste();
    spaeter[0].name = u"P3"_s;
    (void)liste.internalZustandAktualisieren(spaeter);
    liste.firestoreSyncAusfuehrenFuerProjekt(p.id);
    r.uhr().vorspulen(1000);
    EXPECT_EQ(metaName(), u"P2"_s);
}

// A company member's full sync stamps the company key on his projects and writes each project's
// document as metadata that names the file; another machine's first list, shown after its
// pull, reads the project from that file.
TEST(ProjektListeNotifier, FirmenSchluesselUndErsteListeAusDerDatei)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    Rechner zwei(heim.path());
    const QString uid = eins.registriere(u"a@b.de"_s);
    zwei.melde(u"a@b.de"_s);
    // only members of a company may carry its key
    const QString firma =
        cloudtest::firmaAnlegen(eins.kontext->funktionen(), "Lichtbau").lizenzSchluessel;
    auto &l1 = eins.liste();
    l1.setzeLizenzSchluessel(firma);
    ProjektModel p = eins.projekt(u"Gross"_s);
    // Larger than a document may be.
    p.notizen = QString(1200 * 1000, u'x');
    cloudtest::warte(l1.projektHinzufuegen(p));
    cloudtest::warte(l1.firestoreSyncAusfuehren());
    EXPECT_EQ(l1.liste()[0].lizenzSchluessel, firma);
    EXPECT_EQ(projekte::lesen(eins.gespeichert(uid)).projekte[0].lizenzSchluessel, firma);
    const auto dok = [&] {
        return cloudtest::warte(eins.kontext->dokumente().lies(u"projekte/"_s + p.id));
    };
    cloudtest::warteBis([&] { return dok().existiert; });
    const CloudMap daten = dok().daten;
    EXPECT_EQ(daten.value(u"storagePfad"_s).textOder(), ProjektSyncService::storagePfad(uid, p.id));
    EXPECT_EQ(daten.value(u"lizenzSchluessel"_s).textOder(), firma);
    EXPECT_FALSE(daten.contains(u"notizen"_s));
    EXPECT_FALSE(daten.contains(u"grundstuecke"_s));

    zwei.store = std::make_unique<ProjektListeNotifier>(zwei.kontext->einstellungen(),
                                                        zwei.kontext->anmeldung(),
                                                        zwei.kontext->dokumente(),
                                                        zwei.kontext->dateien(),
                                                        zwei.kontext->uhr(),
                                                        zwei.kontext->pfade().dokumente);
    zwei.store->setzeLizenzSchluessel(firma);
    zwei.warteGeladen();
    ASSERT_TRUE(zwei.store->zustand().daten);
    ASSERT_EQ(namen(*zwei.store->zustand().daten), QStringList {u"Gross"_s});
    EXPECT_EQ(zwei.store->liste()[0].notizen.size(), p.notizen.size());
    EXPECT_EQ(zwei.store->liste()[0].lizenzSchluessel, firma);
}

// The application's projects area hands its edits to its own list: a renamed project is in the
// list at once and in the stored rows after the save.
TEST(ProjektListeNotifier, BereichsOperationenAendernDieListeDesBereichs)
{
    Rechner r;
    ProjekteBereich &bereich = r.kontext->projekte();
    cloudtest::warteBis([&] { return !bereich.liste().zustand().laedt; });
    const ProjektModel halle = r.projekt(u"Halle"_s);
    cloudtest::warte(bereich.liste().projektHinzufuegen(halle));

    AenderungsArt sofort;
    sofort.sicherung = Sicherung::sofort;
    const Aenderung a = cloudtest::warte(bereich.operationen().aendereProjekt(
        halle.id, sofort, [](ProjektModel &p) { p.name = u"Halle Nord"_s; }));
    EXPECT_EQ(a.ausgang, Ausgang::angewendet);
    EXPECT_EQ(namen(bereich.liste().liste()), QStringList {u"Halle Nord"_s});
    bereich.liste().schreibenAbwarten();
    QStringList gespeichert;
    for (const ProjektModel &p : projekte::lesen(gespeicherteListe(r.einstellungen(), {})).projekte)
        gespeichert.append(p.name);
    EXPECT_EQ(gespeichert, QStringList {u"Halle Nord"_s});
}

// Older cloud data may hold a project document whose data name another project: taken in, it
// would replace that project. The pull leaves the user's project as it is.
TEST(ProjektListeNotifier, ProjektDokumentMitFremderIdErsetztNichts)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    const QString uid = eins.registriere(u"a@b.de"_s);
    auto &liste = eins.liste();
    const ProjektModel p = eins.projekt(u"Schule"_s);
    cloudtest::warte(liste.projektHinzufuegen(p));

    ProjektModel falsch = p;
    falsch.name = u"gekapert"_s;
    falsch.eigentuemerId = uid;
    aenderungStempeln(falsch, p.geaendertAm.plusSekunden(24 * 3600));
    {
        // written past the rules, as older data may be
        TestUhr uhr;
        CloudHeim alt(CloudHeimOptionen {heim.path(), 1000, 500}, uhr, nullptr);
        cloudtest::warte(alt.starte());
        const QList<Schreibvorgang> vorbei = {{Schreibvorgang::Art::ersetzen,
                                               u"projekte/Y"_s,
                                               cloud::ausJson(json::schreibe(falsch)).map()}};
        cloudtest::warte(alt.imHeim([vorbei, jetzt = alt.jetzt()](HeimArbeitsplatz &h) {
            h.dokumente.schreibe(heim::Aufrufer::alsServer(), vorbei, jetzt);
        }));
    }
    cloudtest::warte(liste.firestoreSyncAusfuehren());
    EXPECT_EQ(namen(liste.liste()), QStringList {u"Schule"_s});
    EXPECT_EQ(eins.gespeicherteNamen(uid), QStringList {u"Schule"_s});
}

// The list may leave a project's owner open while the cloud's copy names him. That alone is no
// local change: a newer copy from his other machine is taken over, not kept as a conflict copy.
TEST(ProjektListeNotifier, OffenerEigentuemerIstKeineLokaleAenderung)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    Rechner zwei(heim.path());
    eins.registriere(u"a@b.de"_s);
    zwei.melde(u"a@b.de"_s);
    auto &l1 = eins.liste();
    auto &l2 = zwei.liste();
    const ProjektModel p = eins.projekt(u"Schule"_s);
    ASSERT_TRUE(p.eigentuemerId.isEmpty());
    cloudtest::warte(l1.projektHinzufuegen(p));
    cloudtest::warteBis([&] { return l1.liste()[0].serverVersion > 0; });
    ASSERT_TRUE(l1.liste()[0].eigentuemerId.isEmpty());

    cloudtest::warte(l2.firestoreSyncAusfuehren());
    ASSERT_EQ(namen(l2.liste()), QStringList {u"Schule"_s});
    ProjektModel geaendert = l2.liste()[0];
    geaendert.name = u"Schule Nord"_s;
    aenderungStempeln(geaendert, geaendert.geaendertAm.plusSekunden(60));
    cloudtest::warte(l2.projektAktualisieren(geaendert));
    const QString satz = u"projekte/"_s + p.id;
    cloudtest::warteBis([&] {
        return cloudtest::warte(zwei.kontext->dokumente().lies(satz))
                   .daten.value(u"name"_s)
                   .textOder()
            == u"Schule Nord"_s;
    });

    int konflikte = 0;
    QObject::connect(&l1, &ProjektListeNotifier::konfliktErkannt, [&] { ++konflikte; });
    cloudtest::warte(l1.einzelnesProjektSyncen(p.id));
    EXPECT_EQ(namen(l1.liste()), QStringList {u"Schule Nord"_s});
    EXPECT_EQ(konflikte, 0);
}

// A project read from a file and uploaded is, after a restart, the cloud's copy of itself: the
// next sync takes nothing over and makes no conflict copy.
TEST(ProjektListeNotifier, EingelesenesProjektNachNeustartOhneKonfliktkopie)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    eins.registriere(u"a@b.de"_s);
    QFile datei(testDatei(u"bericht/referenzbuero.json"_s));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const ProjektModel gelesen = json::lese<ProjektModel>(json::lies(datei.readAll()));
    const ProjektModel neu = austausch::alsNeuesProjekt(gelesen, u"import-1"_s, eins.uhr().jetzt());
    cloudtest::warte(eins.liste().projektHinzufuegen(neu));
    cloudtest::warteBis([&] { return eins.liste().liste()[0].serverVersion > 0; });
    eins.store->schreibenAbwarten();

    eins.store.reset();
    ProjektListeNotifier &nachStart = eins.liste();
    int konflikte = 0;
    QObject::connect(&nachStart, &ProjektListeNotifier::konfliktErkannt, [&] { ++konflikte; });
    cloudtest::warte(nachStart.firestoreSyncAusfuehren());
    EXPECT_EQ(konflikte, 0);
    EXPECT_EQ(namen(nachStart.liste()), QStringList {gelesen.name});
}
