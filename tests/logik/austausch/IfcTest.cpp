#include "hilfen/TestHilfen.h"
#include "logik/austausch/FormatFehler.h"
#include "logik/austausch/IfcExport.h"
#include "logik/austausch/IfcImport.h"
#include "logik/austausch/StepDatei.h"

#include <QLineF>
#include <QRectF>
#include <QSet>

#include <gtest/gtest.h>

namespace ifctest {

using namespace Qt::StringLiterals;

namespace {

// plan metres as the file writes them, six decimals
constexpr double dateiToleranz = 1e-5;

const QDateTime jetzt(QDate(2025, 3, 7), QTime(14, 5, 9));

ifc::ExportUmgebung umgebung()
{
    auto zaehler = std::make_shared<int>(0);
    return {jetzt, [zaehler](int grenze) { return (*zaehler)++ % grenze; }};
}

RaumModel rechteckRaum(const QString &id, QRectF m)
{
    RaumModel r;
    r.id = id;
    r.bezeichnung = u"Raum "_s + id;
    r.deckenhoehe = 2.6;
    r.polygon = {m.topLeft() * 50, m.topRight() * 50, m.bottomRight() * 50, m.bottomLeft() * 50};
    return r;
}

WandModel wand(const QString &id, QPointF a, QPointF b, const QString &raumId)
{
    WandModel w;
    w.id = id;
    w.start = a;
    w.end = b;
    w.dickeM = 0.24;
    w.material = WandMaterial::beton;
    w.reflexionsgrad = 0.4;
    w.raumIds = {raumId};
    return w;
}

EtageModel etage(int nummer, double hoehe)
{
    EtageModel e;
    e.id = u"e"_s + QString::number(nummer);
    e.bezeichnung = u"Etage "_s + QString::number(nummer);
    e.etageNummer = nummer;
    e.deckenhoehe = hoehe;
    RaumModel r = rechteckRaum(e.id + u"r"_s, QRectF(0, 0, 5, 4));
    r.deckenhoehe = hoehe;
    // the room's bottom edge runs from (5,4) to (0,4); its wall the other way round
    WandOeffnung tuer;
    tuer.id = u"t"_s;
    tuer.kanteIndex = 2;
    tuer.positionEntlangM = 1.0;
    tuer.breiteM = 0.9;
    tuer.typ = WandOeffnungsTyp::tuer;
    WandOeffnung fenster;
    fenster.id = u"f"_s;
    fenster.kanteIndex = 0;
    fenster.positionEntlangM = 2.5;
    fenster.breiteM = 1.2;
    fenster.fensterhoeheM = 1.4;
    fenster.bruestungshoeheM = 0.9;
    fenster.typ = WandOeffnungsTyp::fenster;
    r.oeffnungen = {tuer, fenster};
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.leuchtenId = u"typ"_s;
    l.position = QPointF(2.0, 1.5);
    l.montagehoeheM = 2.4;
    l.rotationZ = 90;
    r.leuchten = {l};
    e.raeume = {r};
    e.waende = {wand(u"w0"_s, {0, 0}, {5, 0}, r.id), wand(u"w2"_s, {0, 4}, {5, 4}, r.id)};
    return e;
}

ProjektModel beispielProjekt()
{
    GebaeudeModel b;
    b.bezeichnung = u"Haus"_s;
    // stored out of order: the writer sorts by number
    b.etagen = {etage(1, 3.0), etage(-1, 2.5), etage(0, 2.8)};
    GrundstueckModel g;
    g.bezeichnung = u"Grund"_s;
    g.breitengrad = -0.5;
    g.laengengrad = 52.52;
    g.gebaeude = {b};
    ProjektModel p;
    p.id = u"p"_s;
    p.name = u"Halle 'Süd'"_s;
    p.strasse = u"Karlstraße 1"_s;
    p.plz = u"89073"_s;
    p.ort = u"Neu Ulm"_s;
    p.ifcGuid = u"2abcdefghijklmnopqrstu"_s;
    p.grundstuecke = {g};
    return p;
}

LeuchteModel typ()
{
    LeuchteModel l;
    l.id = u"typ"_s;
    l.hersteller = u"Hersteller"_s;
    l.modellName = u"Linie"_s;
    l.laengeM = 1.2;
    l.breiteM = 0.1;
    l.cctK = 3000;
    l.lichtstromLm = 4000;
    l.cAngles = {0, 90};
    l.gAngles = {0, 90};
    l.candelaMatrix = {{100, 0}, {90, 0}};
    return l;
}

} // namespace

TEST(IfcExport, ZahlenWinkelUndKennungen)
{
    const struct
    {
        double wert;
        QString text;
    } zahlen[] = {{2.5, u"2.5"_s},
                  {3, u"3.0"_s},
                  {0.1234567, u"0.123457"_s},
                  {0.0000001, u"0.0"_s},
                  {-0.0000001, u"-0.0"_s},
                  {std::nan(""), u"0.0"_s}};
    for (const auto &z : zahlen)
        EXPECT_EQ(ifc::zahl(z.wert), z.text);

    EXPECT_EQ(ifc::gpsTupel(52.52), u"(52,31,12,0)"_s);
    EXPECT_EQ(ifc::gpsTupel(-33.5), u"(-33,-30,0,0)"_s);
    // below one degree the sign still shows, and the reader takes it back
    EXPECT_EQ(ifc::gpsTupel(-0.5), u"(0,-30,0,0)"_s);
    EXPECT_DOUBLE_EQ(*ifc::gpsDezimal({0, -30, 0, 0}), -0.5);
    EXPECT_DOUBLE_EQ(*ifc::gpsDezimal({-12, -30, 0, 0}), -12.5);
    EXPECT_DOUBLE_EQ(*ifc::gpsDezimal({-12, 30, 0, 0}), -12.5);
    EXPECT_FALSE(ifc::gpsDezimal({}));

    // a GlobalId holds 128 bits: its first symbol is one of 0–3
    for (int start : {0, 3, 63}) {
        int n = start;
        const QString g = ifc::neueGuid([&n](int grenze) { return n++ % grenze; });
        EXPECT_EQ(g.size(), 22);
        EXPECT_TRUE(QStringView(u"0123").contains(g[0])) << qPrintable(g);
    }
}

TEST(IfcExport, KopfSchemaUndIfc2x3Formen)
{
    const QString text =
        QString::fromUtf8(ifc::erstelleIfc(beispielProjekt(), {{u"typ"_s, typ()}}, umgebung()));
    EXPECT_TRUE(text.startsWith(u"ISO-10303-21;\nHEADER;\n"_s));
    EXPECT_TRUE(text.contains(u"FILE_NAME('QV_Halle ''Süd''.ifc','2025-03-07T"_s));
    EXPECT_TRUE(text.contains(u"FILE_SCHEMA(('IFC2X3'));"_s));
    EXPECT_TRUE(text.endsWith(u"ENDSEC;\nEND-ISO-10303-21;\n"_s));
    EXPECT_TRUE(text.contains(u"#19=IFCPROJECT('2abcdefghijklmnopqrstu',#5,'Halle ''Süd''',"_s));
    EXPECT_TRUE(text.contains(u"(0,-30,0,0),(52,31,12,0),0.0,'Karlstraße 1, 89073 Neu Ulm',$)"_s));
    // IFC2X3 forms: no light fixture occurrence, openings with eight attributes
    EXPECT_FALSE(text.contains(u"IFCLIGHTFIXTURE("_s));
    EXPECT_TRUE(text.contains(u"IFCFLOWTERMINAL("_s));
    const step::Datei d = step::lies(text.toUtf8());
    for (const auto *o : d.nachTyp(u"IFCOPENINGELEMENT"_s))
        EXPECT_EQ(o->args.size(), 8u);
    // the light source sits in the fixture's shape, not among the storey's products
    QSet<qint64> enthalten;
    for (const auto *r : d.nachTyp(u"IFCRELCONTAINEDINSPATIALSTRUCTURE"_s))
        for (qint64 id : r->argRefList(4))
            enthalten.insert(id);
    for (const auto *q : d.nachTyp(u"IFCLIGHTSOURCEGONIOMETRIC"_s))
        EXPECT_FALSE(enthalten.contains(q->id));
    EXPECT_EQ(d.nachTyp(u"IFCLIGHTSOURCEGONIOMETRIC"_s).size(), 3);
    EXPECT_TRUE(text.contains(u"IFCCOLOURRGB($,1.0,0.95,0.75)"_s));
    // floor 0 at 0.0, the basement below it
    QList<double> hoehen;
    for (const auto *s : d.nachTyp(u"IFCBUILDINGSTOREY"_s))
        hoehen << *s->argDouble(9);
    EXPECT_EQ(hoehen, (QList<double> {-2.5, 0.0, 2.8}));
}

// Out and in again: storeys, spaces, walls, openings and luminaires survive.
TEST(IfcImport, RundreiseBehaeltGebaeude)
{
    const ProjektModel original = beispielProjekt();
    const auto e =
        ifc::importiere(ifc::erstelleIfc(original, {{u"typ"_s, typ()}}, umgebung()), jetzt);
    EXPECT_TRUE(e.warnungen.isEmpty()) << qPrintable(e.warnungen.join(u'\n'));
    const ProjektModel &p = e.projekt;
    EXPECT_EQ(p.name, u"Halle 'Süd'"_s);
    EXPECT_EQ(p.ifcGuid, original.ifcGuid);
    EXPECT_EQ(p.strasse, u"Karlstraße 1"_s);
    EXPECT_EQ(p.plz, u"89073"_s);
    EXPECT_EQ(p.ort, u"Neu Ulm"_s);
    ASSERT_EQ(p.grundstuecke.size(), 1);
    const GrundstueckModel &g = p.grundstuecke[0];
    EXPECT_NEAR(*g.breitengrad, -0.5, 1e-9);
    EXPECT_NEAR(*g.laengengrad, 52.52, 1e-6);
    ASSERT_EQ(g.gebaeude.size(), 1);
    const auto &etagen = g.gebaeude[0].etagen;
    ASSERT_EQ(etagen.size(), 3);
    EXPECT_EQ(e.anzahlen.value(u"IfcLightFixture"_s), 3);
    EXPECT_EQ(e.anzahlen.value(u"IFCDOOR"_s), 3);
    EXPECT_EQ(e.anzahlen.value(u"IFCWINDOW"_s), 3);
    EXPECT_EQ(e.neueLeuchten.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const EtageModel &ist = etagen[i];
        const EtageModel soll = etage(i - 1, ist.deckenhoehe);
        EXPECT_EQ(ist.etageNummer, i - 1);
        EXPECT_EQ(ist.bezeichnung, soll.bezeichnung);
        ASSERT_EQ(ist.raeume.size(), 1);
        const RaumModel &r = ist.raeume[0];
        ASSERT_EQ(r.polygon.size(), 4);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(QLineF(r.polygon[k], soll.raeume[0].polygon[k]).length(), 0, 1e-3);
        ASSERT_EQ(ist.waende.size(), 2);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(
                QLineF(ist.waende[k].start, soll.waende[k].start).length(), 0, dateiToleranz);
            EXPECT_NEAR(QLineF(ist.waende[k].end, soll.waende[k].end).length(), 0, dateiToleranz);
            EXPECT_EQ(ist.waende[k].material, WandMaterial::beton);
            EXPECT_DOUBLE_EQ(ist.waende[k].reflexionsgrad, 0.4);
        }
        // each storey has its own door and window only, on the edge they were drawn on
        ASSERT_EQ(r.oeffnungen.size(), 2);
        const WandOeffnung &tuer = r.oeffnungen[0];
        EXPECT_EQ(tuer.typ, WandOeffnungsTyp::tuer);
        EXPECT_EQ(tuer.kanteIndex, 2);
        EXPECT_NEAR(tuer.positionEntlangM, 1.0, dateiToleranz);
        EXPECT_NEAR(tuer.breiteM, 0.9, dateiToleranz);
        const WandOeffnung &fenster = r.oeffnungen[1];
        EXPECT_EQ(fenster.kanteIndex, 0);
        EXPECT_NEAR(fenster.positionEntlangM, 2.5, dateiToleranz);
        EXPECT_NEAR(fenster.fensterhoeheM, 1.4, dateiToleranz);
        EXPECT_NEAR(fenster.bruestungshoeheM, 0.9, dateiToleranz);
        ASSERT_EQ(r.leuchten.size(), 1);
        EXPECT_NEAR(QLineF(r.leuchten[0].position, QPointF(2.0, 1.5)).length(), 0, dateiToleranz);
        EXPECT_NEAR(r.leuchten[0].montagehoeheM, 2.4, dateiToleranz);
        EXPECT_NEAR(r.leuchten[0].rotationZ, 90, 1e-4);
    }
    // every fixture its own stub, also with one name
    EXPECT_NE(e.neueLeuchten[0].id, e.neueLeuchten[1].id);
    EXPECT_EQ(e.neueLeuchten[0].modellName, u"Hersteller Linie"_s);
}

TEST(IfcImport, GeometrieEinheitenUndFehler)
{
    const QByteArray kopf = "ISO-10303-21;HEADER;ENDSEC;DATA;\n";
    const QByteArray raum =
        "#1=IFCPROJECT('g',$,'P',$,$,$,$,$,$);\n"
        "#2=IFCSITE('s',$,$,$,$,$,$,$,$,$,$,$,'Weg 2, Ulm',$);\n"
        "#3=IFCBUILDING('b',$,$,$,$,$,$,$,$,$,$,$);\n"
        "#4=IFCBUILDINGSTOREY('e',$,$,$,$,$,$,$,$,0.);\n"
        "#5=IFCRELAGGREGATES('a',$,$,$,#1,(#2));#6=IFCRELAGGREGATES('a',$,$,$,#2,(#3));\n"
        "#7=IFCRELAGGREGATES('a',$,$,$,#3,(#4));#8=IFCRELAGGREGATES('a',$,$,$,#4,(#10,#20));\n"
        "#10=IFCSPACE('r',$,$,$,$,#11,#14,$,$,$,$);\n"
        "#11=IFCLOCALPLACEMENT($,#12);#12=IFCAXIS2PLACEMENT3D(#13,$,$);\n"
        "#13=IFCCARTESIANPOINT((10.,0.,0.));\n"
        "#14=IFCPRODUCTDEFINITIONSHAPE($,$,(#15));#15=IFCSHAPEREPRESENTATION($,'Body',$,(#16));\n"
        "#16=IFCEXTRUDEDAREASOLID(#17,#18,$,3.1);#17=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,4.,3.);\n"
        "#18=IFCAXIS2PLACEMENT3D(#19,$,$);#19=IFCCARTESIANPOINT((1.,2.,0.));\n"
        "#20=IFCWALL('w',$,$,$,$,#21,#25,$);\n"
        "#21=IFCLOCALPLACEMENT($,#22);#22=IFCAXIS2PLACEMENT3D(#23,$,#24);\n"
        "#23=IFCCARTESIANPOINT((5.,2.,0.));#24=IFCDIRECTION((0.,1.,0.));\n"
        "#25=IFCPRODUCTDEFINITIONSHAPE($,$,(#26));#26=IFCSHAPEREPRESENTATION($,'Body',$,(#27));\n"
        "#27=IFCEXTRUDEDAREASOLID(#28,$,$,0.4);#28=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,4.,0.24);\n";
    const auto e = ifc::importiere(kopf + raum + "ENDSEC;", jetzt);
    const EtageModel &etage = e.projekt.grundstuecke[0].gebaeude[0].etagen[0];
    EXPECT_EQ(e.projekt.ort, u"Ulm"_s);
    EXPECT_EQ(e.projekt.plz, QString());
    EXPECT_EQ(etage.raeume[0].polygon,
              (QList<QPointF> {{450, -25}, {650, -25}, {650, -175}, {450, -175}}));
    EXPECT_DOUBLE_EQ(etage.raeume[0].deckenhoehe, 3.1);
    ASSERT_EQ(etage.waende.size(), 1);
    EXPECT_NEAR(QLineF(etage.waende[0].start, QPointF(5, 0)).length(), 0, 1e-9);
    EXPECT_NEAR(QLineF(etage.waende[0].end, QPointF(5, -4)).length(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(etage.waende[0].dickeM, 0.24);
    EXPECT_FALSE(etage.waende[0].hoeheM) << "0.4 m is no wall height of its own";

    // a millimetre file keeps its size
    QByteArray mm = raum;
    mm.replace("10.,0.,0.", "10000.,0.,0.").replace("4.,3.);", "4000.,3000.);");
    mm.replace("1.,2.,0.", "1000.,2000.,0.").replace("3.1);", "3100.);");
    mm += "#90=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n";
    const auto m = ifc::importiere(kopf + mm + "ENDSEC;", jetzt);
    const RaumModel &r = m.projekt.grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    EXPECT_EQ(r.polygon[0], QPointF(450, -25));
    EXPECT_DOUBLE_EQ(r.deckenhoehe, 3.1);

    // no project: an empty one with the notice
    const auto leer = ifc::importiere(kopf + "ENDSEC;", jetzt);
    EXPECT_EQ(leer.projekt.name, u"IFC-Import (leer)"_s);
    EXPECT_EQ(leer.warnungen,
              QStringList {u"Keine IfcProject-Entität gefunden — leeres Projekt erzeugt"_s});

    // a damaged file is the reader's error, nothing else
    EXPECT_THROW((void)ifc::importiere(kopf + "#1=IFCPROJECT('x);", jetzt), FormatFehler);
}

} // namespace ifctest
