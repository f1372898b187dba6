#include "provider/projekte/ProjektListeNotifier.h"

#include "ProjektListeRechner.h"
#include "hilfen/ProjektSchreibSperre.h"
#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/projekte/ProjektAufgaben.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeSpeicher.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projektlistenotifiertest {

using namespace projektlisterechner;

namespace {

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

} // namespace projektlistenotifiertest
