#include "logik/austausch/DxfExport.h"

#include "PythonLeser.h"
#include "hilfen/TestHilfen.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dxfexporttest {

using namespace Qt::StringLiterals;

namespace {

ProjektModel plan()
{
    RaumModel r;
    r.id = u"r"_s;
    r.bezeichnung = u"Küche"_s;
    r.polygon = {{0, 0}, {250, 0}, {250, 200}, {0, 200}};
    WandOeffnung t;
    t.kanteIndex = 7; // beyond the outline: the last edge
    t.positionEntlangM = 1;
    t.breiteM = 0.9;
    r.oeffnungen = {t};
    LeuchtenInstanz a;
    a.leuchtenId = u"typ"_s;
    a.position = {2, 3};
    a.rotationZ = 90;
    a.montagehoeheM = 2.8;
    LeuchtenInstanz b = a;
    b.position = {1, 1};
    LeuchtenInstanz c = a;
    c.montagehoeheM = 3.0;
    LeuchtenInstanz fremd;
    fremd.leuchtenId = u"unbekannt"_s;
    fremd.kontext = LeuchtenKontext::notbeleuchtung;
    r.leuchten = {a, b, c, fremd};
    SensorInstanz melder;
    melder.position = {2.5, 2};
    melder.reichweiteM = 8;
    r.sensoren = {melder};
    EtageModel e;
    e.nordwinkelGrad = 90;
    e.raeume = {r};
    GebaeudeModel g;
    g.etagen = {e};
    GrundstueckModel s;
    s.gebaeude = {g};
    ProjektModel p;
    p.name = u"Halle"_s;
    p.grundstuecke = {s};
    return p;
}

QHash<QString, LeuchteModel> typen()
{
    LeuchteModel l;
    l.id = u"typ"_s;
    l.modellName = u"Linie"_s;
    l.laengeM = 1.2;
    l.breiteM = 0.5;
    return {{l.id, l}};
}

} // namespace

TEST(DxfExport, GruppenKopfUndTexte)
{
    EXPECT_EQ(dxf::escape(u"Küche"_s), u"K\\U+00FCche"_s);
    EXPECT_EQ(dxf::escape(u"a😀"_s), u"a\\U+1F600"_s);
    const QString text = QString::fromUtf8(dxf::erstelleDxf(plan(), typen(), QDate(2025, 3, 7)));
    EXPECT_TRUE(text.startsWith(u"  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n"_s));
    EXPECT_TRUE(text.contains(u"  9\n$ANGBASE\n 50\n0.000000\n"_s));
    EXPECT_TRUE(text.endsWith(u"  0\nEOF\n"_s));
    EXPECT_FALSE(text.contains(u"\n\n"_s));
    EXPECT_TRUE(text.contains(u"Gesamt: 4 Leuchten"_s));
    EXPECT_TRUE(text.contains(u"Erstellt mit Quorvane  |  Projekt: Halle  |  07.03.2025"_s));
    const QString leer = QString::fromUtf8(dxf::erstelleDxf({}, {}, QDate(2025, 3, 7)));
    EXPECT_TRUE(leer.contains(u"$ANGBASE\n 50\n1.570796\n"_s));
    EXPECT_FALSE(leer.contains(u"STUECKLISTE\n 10"_s));
}

// An independent reader sees the layers, the room with its label, the luminaires turned where
// they stand and the parts list.
TEST(DxfExport, UnabhaengigerLeserSiehtPlan)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"plan.dxf"_s);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dxf::erstelleDxf(plan(), typen(), QDate(2025, 3, 7)));
    f.close();
    const auto lauf = python(uR"(import sys
try:
    import ezdxf
except ImportError:
    print('OHNE-EZDXF'); sys.exit(0)
doc = ezdxf.readfile(sys.argv[1])
print('layers', ','.join(l.dxf.name for l in doc.layers if l.dxf.name not in ('0', 'Defpoints')))
msp = doc.modelspace()
def punkte(e): return [(round(v.dxf.location.x, 3), round(v.dxf.location.y, 3)) for v in e.vertices]
raeume = [e for e in msp.query('POLYLINE[layer=="RAUM"]')]
print('raeume', len(raeume), raeume[0].is_closed, punkte(raeume[0]))
texte = [e.dxf.text for e in msp.query('TEXT[layer=="BESCHRIFTUNG"]')]
print('kueche', 'K\\U+00FCche' in texte)
leuchten = [punkte(e) for e in msp.query('POLYLINE[layer=="LEUCHTE"]')]
print('leuchte', leuchten[0])
print('leuchten', len(leuchten), len(msp.query('POLYLINE[layer=="NOTLEUCHTE"]')))
print('gesamt', [e.dxf.text for e in msp.query('TEXT[layer=="STUECKLISTE"]')][-1])
def radius(e):
    xs = [v.dxf.location.x for v in e.vertices]
    return round((max(xs) - min(xs)) / 2, 2)
print('reichweite', sorted(radius(e) for e in msp.query('POLYLINE[layer=="SENSOR"]')))
)"_s,
                             {pfad});
    if (!lauf)
        GTEST_SKIP() << "python3 fehlt";
    ASSERT_EQ(lauf->code, 0) << qPrintable(lauf->ausgabe);
    if (lauf->ausgabe.startsWith(u"OHNE-EZDXF"_s)) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "python3-ezdxf fehlt in CI";
        GTEST_SKIP() << "python3-ezdxf fehlt: scripts/install-deps.sh installiert es";
    }
    const QStringList z = lauf->ausgabe.split(u'\n');
    EXPECT_EQ(z[0],
              u"layers GELAENDE,GEBAEUDE,RAUM,ZONE,ARBEITSPLATZ,LEUCHTE,NOTLEUCHTE,"
              "RETTUNGSZEICHEN,WANDOEFFNUNG,RETTUNGSWEG,WANDAUSLASS,SENSOR,UV,BESCHRIFTUNG,"
              "LEGENDE,STUECKLISTE"_s);
    EXPECT_EQ(z[1], u"raeume 1 True [(0.0, 0.0), (5.0, 0.0), (5.0, -4.0), (0.0, -4.0)]"_s);
    EXPECT_EQ(z[2], u"kueche True"_s);
    EXPECT_EQ(z[3], u"leuchte [(1.75, -2.4), (1.75, -3.6), (2.25, -3.6), (2.25, -2.4)]"_s);
    // three placements and the legend's symbol; the unknown type on the emergency layer
    EXPECT_EQ(z[4], u"leuchten 4 2"_s);
    EXPECT_EQ(z[5], u"gesamt Gesamt: 4 Leuchten"_s);
    // the stored range is a diameter, as the canvas and the plan sheets draw it: 8 m, 4 m radius
    EXPECT_EQ(z[6], u"reichweite [4.0]"_s);
}

} // namespace dxfexporttest
