#include "logik/austausch/ProjektDateiLeser.h"

#include "hilfen/TestHilfen.h"
#include "kern/Zeitpunkt.h"
#include "kern/json/Schema.h"
#include "logik/austausch/ProjektMappe.h"
#include "logik/austausch/ZipSchreiber.h"
#include "models/leuchte/LeuchteModel.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ProjektModel beispiel()
{
    RaumModel r;
    r.id = u"r1"_s;
    r.bezeichnung = u"Büro"_s;
    r.polygon = {{0, 0}, {250, 0}, {250, 200}, {0, 200}};
    LeuchtenInstanz l;
    l.id = u"i1"_s;
    l.leuchtenId = u"L1"_s;
    r.leuchten = {l};
    EtageModel e;
    e.id = u"eg"_s;
    e.raeume = {r};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    ProjektModel p =
        neuesProjekt(u"Kanzlei Roth"_s, Zeitpunkt::ausIso(u"2025-03-07T14:05:09Z"_s).value());
    p.grundstuecke = {g};
    p.eigentuemerId = u"fremd"_s;
    p.freigegebeneUids = {u"kollege"_s};
    p.lizenzSchluessel = u"FIRMA-X"_s;
    p.serverVersion = 7;
    p.titelbildPfad = u"/home/fremd/bild.jpg"_s;
    return p;
}

} // namespace

TEST(ProjektDateiLeser, EigenerExportKommtZurueck)
{
    // as the store holds it: read once, so the walls the floor derives are there
    const ProjektModel p = json::lese<ProjektModel>(json::schreibe(beispiel()));
    LeuchteModel l;
    l.id = u"L1"_s;
    const QByteArray datei = austausch::projektDatei(p, {l}, QDateTime(QDate(2025, 3, 7), {}));
    const auto e = austausch::liesProjektDatei(datei);
    ASSERT_TRUE(e.ok()) << qPrintable(e.fehler);
    EXPECT_EQ(*e.wert, p);

    // as a new project of this user: a fresh id, nobody else's owner, sharing or cloud state
    const Zeitpunkt jetzt = Zeitpunkt::ausIso(u"2026-01-02T03:04:05Z"_s).value();
    const ProjektModel neu = austausch::alsNeuesProjekt(*e.wert, u"neu"_s, jetzt);
    EXPECT_EQ(neu.id, u"neu"_s);
    EXPECT_EQ(neu.geaendertAm, jetzt);
    EXPECT_TRUE(neu.eigentuemerId.isEmpty());
    EXPECT_TRUE(neu.freigegebeneUids.isEmpty());
    EXPECT_TRUE(neu.lizenzSchluessel.isEmpty());
    EXPECT_EQ(neu.serverVersion, 0);
    EXPECT_FALSE(neu.titelbildPfad);
    EXPECT_EQ(neu.grundstuecke, p.grundstuecke);
    EXPECT_EQ(neu.name, p.name);
}

TEST(ProjektDateiLeser, FremdeUndKaputteDateienWerdenAbgelehnt)
{
    const QString keine = u"Die Datei ist keine Projektdatei."_s;
    const QByteArray gut =
        austausch::projektDatei(beispiel(), {}, QDateTime(QDate(2025, 3, 7), {}));
    QByteArray kaputtesProjekt = gut;
    kaputtesProjekt.replace("\"name\": \"Kanzlei Roth\"", "\"name\": 42");
    ASSERT_NE(kaputtesProjekt, gut);
    const struct
    {
        const char *fall;
        QByteArray datei;
        QString anfang;
    } faelle[] = {
        {"empty", "", keine},
        {"no JSON", "0\nSECTION\n", keine},
        {"cut off", gut.left(gut.size() / 2), keine},
        {"array", "[1,2]", keine},
        {"other kind", R"({"version":2,"typ":"backup","projekt":{}})", keine},
        {"no version", R"({"typ":"einzelprojekt","projekt":{}})", keine},
        {"version as text", R"({"version":"2","typ":"einzelprojekt","projekt":{}})", keine},
        {"version 0", R"({"version":0,"typ":"einzelprojekt","projekt":{}})", keine},
        {"newer version",
         R"({"version":3,"typ":"einzelprojekt","projekt":{}})",
         u"Die Projektdatei stammt aus einer neueren Version (Format 3)"_s},
        {"project no object", R"({"version":2,"typ":"einzelprojekt","projekt":[]})", keine},
        {"bad field", kaputtesProjekt, u"Die Projektdatei ist beschädigt: "_s},
        {"backup archive",
         austausch::schreibeZip({{u"backup.json"_s, "{}"}}, QDateTime(QDate(2025, 3, 7), {})),
         u"Die Datei ist eine Datensicherung"_s},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        const auto e = austausch::liesProjektDatei(f.datei);
        EXPECT_FALSE(e.ok());
        EXPECT_TRUE(e.fehler.startsWith(f.anfang)) << qPrintable(e.fehler);
    }
}

TEST(ProjektDateiLeser, GespeicherteDatei)
{
    QFile f(testDatei(u"austausch/klein.qvz"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto e = austausch::liesProjektDatei(f.readAll());
    ASSERT_TRUE(e.ok()) << qPrintable(e.fehler);
    EXPECT_EQ(e.wert->name, u"Kanzlei Roth"_s);
    const EtageModel &eg = e.wert->grundstuecke.value(0).gebaeude.value(0).etagen.value(0);
    ASSERT_EQ(eg.raeume.size(), 1);
    EXPECT_EQ(eg.raeume[0].polygon.size(), 4);
    EXPECT_EQ(eg.raeume[0].leuchten.value(0).leuchtenId, u"L1"_s);
    EXPECT_EQ(eg.waende.size(), 4);
}
