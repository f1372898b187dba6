#include "oberflaeche/seiten/projekte/ProjektExport.h"

#include "../daten/FakeDateiWahl.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Hinweise.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace projektexporttest {

using namespace Qt::StringLiterals;

// An IFC export of a floor drawn without a ceiling height is written, and the notice says which
// height it went out with instead of a plain success.
TEST(ProjektExport, IfcHinweisInDerMeldung)
{
    QTemporaryDir tmp;
    QMainWindow fenster;
    auto *seite = new QWidget;
    fenster.setCentralWidget(seite);
    auto *leiste = new Hinweisleiste(&fenster);
    fenster.show();

    const QDateTime jetzt(QDate(2026, 3, 5), QTime(10, 0));
    ProjektModel p = neuesProjekt(u"Halle"_s, jetzt);
    RaumModel r;
    r.id = u"r"_s;
    r.bezeichnung = u"Halle"_s;
    r.polygon = {{0, 0}, {500, 0}, {500, 400}, {0, 400}};
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    e.raeume = {r};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};

    FakeDateiWahl wahl;
    wahl.speichernAntwort = tmp.filePath(u"halle.ifc"_s);
    std::optional<ExportErgebnis> ergebnis;
    projektexport::exportiere(
        seite, wahl, jetzt, ExportArt::ifc, p, {}, {}, [&](const ExportErgebnis &x) {
            ergebnis = x;
        });
    ASSERT_TRUE(ergebnis);
    ASSERT_TRUE(ergebnis->erfolg) << qPrintable(ergebnis->fehler.value_or(QString()));
    EXPECT_TRUE(QFile::exists(*wahl.speichernAntwort));
    projektexport::zeigeErgebnis(seite, *ergebnis);
    EXPECT_EQ(leiste->text(),
              u"Gespeichert: "_s + *wahl.speichernAntwort
                  + u" — Etage „EG“ hat keine Deckenhöhe; exportiert mit 2,80 m."_s);
}

} // namespace projektexporttest
