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
        projektimport::importiere(&u.fenster, wahl, liste, u.kontext->uhr(), [&](auto t, bool f) {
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
