// A project file read back becomes a new project of the list; a bad or foreign file is refused
// and leaves the list as it was.

#include "oberflaeche/seiten/projekte/ProjektImport.h"

#include "../../SeitenUmgebung.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "logik/austausch/ProjektMappe.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ProjektImport, DateiWirdNeuesProjektOderNichts)
{
    SeitenUmgebung u;
    EXPECT_TRUE(cloudtest::warte(
        u.kontext->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim123"_s)));
    cloudtest::warteBis(
        [&] { return u.kontext->firma().rechte().darf(Modul::projekte, Recht::anlegen); });
    ProjektListeNotifier &liste = u.kontext->projekte().liste();
    ProjektModel p = neuesProjekt(u"Kanzlei Roth"_s, u.kontext->uhr().jetzt());
    EtageModel e;
    e.id = u"eg"_s;
    // a height the floor's sheet takes: the file reads back unchanged
    e.deckenhoehe = 2.8;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(liste.projektHinzufuegen(p));
    const QString datei = u.tmp.filePath(u"QV_Kanzlei_Roth_20250307.qvz"_s);
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(austausch::projektDatei(p, {}, u.kontext->uhr().jetzt()));
    }

    FakeDateiWahl wahl;
    std::optional<std::pair<QString, bool>> antwort;
    const auto importiere = [&](const std::optional<QString> &pfad) {
        antwort.reset();
        wahl.oeffnenAntwort = pfad;
        projektimport::importiere(
            &u.fenster, wahl, liste, nullptr, u.kontext->uhr(), [&](auto t, bool f) {
                antwort = std::pair {t, f};
            });
    };

    // the same file twice: two more projects, each with its own id, the original untouched
    for (int mal = 0; mal < 2; ++mal) {
        importiere(datei);
        cloudtest::warteBis([&] { return antwort.has_value(); });
        EXPECT_EQ(antwort, (std::pair {u"Projekt importiert: Kanzlei Roth"_s, false}));
    }
    ASSERT_EQ(liste.liste().size(), 3);
    QSet<QString> ids;
    for (const ProjektModel &q : liste.liste()) {
        ids.insert(q.id);
        EXPECT_EQ(q.name, u"Kanzlei Roth"_s);
        EXPECT_EQ(q.grundstuecke, p.grundstuecke);
    }
    EXPECT_EQ(ids.size(), 3);

    // refused files change nothing; a cancelled dialog says nothing
    const QString kaputt = u.tmp.filePath(u"kaputt.qvz"_s);
    {
        QFile f(kaputt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(austausch::projektDatei(p, {}, u.kontext->uhr().jetzt()).left(200));
    }
    importiere(kaputt);
    cloudtest::warteBis([&] { return antwort.has_value(); });
    EXPECT_EQ(antwort,
              (std::pair {u"Import fehlgeschlagen: Die Datei ist keine Projektdatei."_s, true}));
    importiere(u.tmp.filePath(u"fehlt.qvz"_s));
    cloudtest::warteBis([&] { return antwort.has_value(); });
    EXPECT_TRUE(antwort->second);
    importiere(std::nullopt);
    QApplication::processEvents();
    EXPECT_FALSE(antwort);
    EXPECT_EQ(liste.liste().size(), 3);
    liste.schreibenAbwarten();
}

TEST(ProjektImport, PlatzierteLeuchtentypenKommenMitOhneEigeneZuUeberschreiben)
{
    SeitenUmgebung u;
    EXPECT_TRUE(cloudtest::warte(
        u.kontext->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim123"_s)));
    cloudtest::warteBis(
        [&] { return u.kontext->firma().rechte().darf(Modul::projekte, Recht::anlegen); });
    ProjektListeNotifier &liste = u.kontext->projekte().liste();
    LeuchtenStore &leuchten = u.kontext->leuchten().store();
    cloudtest::warte(leuchten.laden());

    // written elsewhere: a room with two placements of the writer's type "fremd-1"
    LeuchteModel typ;
    typ.id = u"fremd-1"_s;
    typ.hersteller = u"Lichtwerk"_s;
    typ.modellName = u"Panel 600"_s;
    typ.lichtstromLm = 3400;
    typ.importiertAm = QDateTime(QDate(2025, 1, 2), QTime(8, 0));
    typ.cAngles = {0, 90, 180, 270};
    typ.gAngles = {0, 45, 90};
    typ.candelaMatrix = QList<QList<double>>(4, {300, 200, 0});
    LeuchteModel nichtPlatziert = typ;
    nichtPlatziert.id = u"fremd-2"_s;
    RaumModel r;
    r.id = u"r1"_s;
    r.polygon = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    r.deckenhoehe = 2.8;
    for (const QString &id : {u"i1"_s, u"i2"_s}) {
        LeuchtenInstanz l;
        l.id = id;
        l.leuchtenId = typ.id;
        l.montagehoeheM = 2.8;
        r.leuchten.append(l);
    }
    EtageModel e;
    e.id = u"eg"_s;
    e.deckenhoehe = 2.8;
    e.raeume = {r};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    ProjektModel p = neuesProjekt(u"Kanzlei Roth"_s, u.kontext->uhr().jetzt());
    p.grundstuecke = {g};
    const QString datei = u.tmp.filePath(u"QV_Kanzlei_Roth.qvz"_s);
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(austausch::projektDatei(p, {typ, nichtPlatziert}, u.kontext->uhr().jetzt()));
    }

    FakeDateiWahl wahl;
    std::optional<std::pair<QString, bool>> antwort;
    const auto importiere = [&] {
        antwort.reset();
        wahl.oeffnenAntwort = datei;
        projektimport::importiere(
            &u.fenster, wahl, liste, &leuchten, u.kontext->uhr(), [&](auto t, bool f) {
                antwort = std::pair {t, f};
            });
        cloudtest::warteBis([&] { return antwort.has_value(); });
    };
    importiere();
    EXPECT_EQ(antwort,
              (std::pair {u"Projekt importiert: Kanzlei Roth, 1 Leuchtentyp übernommen"_s, false}));
    cloudtest::warte(leuchten.laden());
    const auto da = leuchten.finde(typ.id);
    ASSERT_TRUE(da);
    EXPECT_EQ(da->candelaMatrix, typ.candelaMatrix);
    EXPECT_EQ(da->lichtstromLm, 3400);
    EXPECT_FALSE(leuchten.finde(nichtPlatziert.id));

    // the user's own change to the type survives a second import of the same file
    LeuchteModel geaendert = *da;
    geaendert.modellName = u"Panel 600 (angepasst)"_s;
    ASSERT_TRUE(leuchten.hinzufuegen(geaendert));
    importiere();
    EXPECT_EQ(antwort, (std::pair {u"Projekt importiert: Kanzlei Roth"_s, false}));
    cloudtest::warte(leuchten.laden());
    EXPECT_EQ(leuchten.finde(typ.id)->modellName, u"Panel 600 (angepasst)"_s);
    EXPECT_EQ(liste.liste().size(), 2);
    liste.schreibenAbwarten();
}
