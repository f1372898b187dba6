/*
 * Follows material colours from the material list to the painted faces. materialFarben turns the
 * materials into a table by id, szenenFarben uses it to fill one map per kind of element, and
 * etagenSzene takes those maps to colour its faces. Both tests share one floor but hand over
 * different material lists, so the same floor yields different colours in each.
 */
#include "logik/plan/SzenenFarben.h"

#include "logik/plan/EtagenSzene.h"
#include "models/elemente/DachData.h"

#include <QPointF>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using dreid::matFarbe;

namespace {

// Without a value the material gets no optics at all, which is how the tests make a material that
// is known but has no colour.
Material gefaerbt(const QString &id, std::optional<qint64> rgb)
{
    Material m;
    m.id = id;
    if (rgb) {
        MaterialOptik o;
        o.rgbHex = *rgb;
        m.optik = o;
    }
    return m;
}

// a floor painted with materials: a room, a wall, an edge, an opening, a column, a desk and a
// washbasin
EtageModel bemalteEtage()
{
    // Two ids are there to fail: "ohne-optik" is listed as a material without a colour, and
    // "unbekannt" is missing from both material lists. Elements that name only these must not turn
    // up in the maps.
    EtageModel e;
    e.id = u"eg"_s;
    e.deckenhoehe = 2.6;
    RaumModel r;
    r.id = u"r"_s;
    r.deckenhoehe = 2.6;
    r.polygon = {{0, 0}, {200, 0}, {200, 150}, {0, 150}};
    r.materialIdBoden = u"eiche"_s;
    r.materialIdDecke = u"ohne-optik"_s;
    WandOeffnung o;
    o.id = u"tuer"_s;
    o.materialIdRahmen = u"weiss"_s;
    o.materialIdRahmenSeite2 = u"eiche"_s;
    o.materialIdFuellung = u"glas"_s;
    r.oeffnungen = {o};
    WandOeffnung ohne;
    ohne.id = u"fenster"_s;
    ohne.materialIdRahmen = u"unbekannt"_s;
    r.oeffnungen.append(ohne);
    e.raeume = {r};
    WandModel w;
    w.id = u"w"_s;
    w.materialIdSeite2 = u"weiss"_s;
    WandModel grau;
    grau.id = u"grau"_s;
    e.waende = {w, grau};
    // The key is the room's id and a number after a colon, and it comes back unchanged in
    // wandFarbenProKante.
    e.wandKantenMaterial = {{u"r:0"_s, u"eiche"_s}, {u"r:1"_s, u"unbekannt"_s}};
    StuetzeInstanz s;
    s.id = u"stuetze"_s;
    s.materialId = u"weiss"_s;
    e.stuetzen = {s};
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.materialId = u"eiche"_s;
    tisch.teilMaterialIds = {{0, u"weiss"_s}, {1, u"unbekannt"_s}};
    // Place and size play no part in the colour maps; they give the desk its body in the scene
    // test.
    tisch.positionM = {2, 1.5};
    tisch.breiteM = 1.2;
    tisch.tiefeM = 0.6;
    tisch.hoeheM = 0.75;
    SanitaerInstanz becken;
    becken.id = u"becken"_s;
    becken.materialId = u"weiss"_s;
    SanitaerInstanz wc;
    wc.id = u"wc"_s;
    wc.teilMaterialIds = {{2, u"glas"_s}};
    e.moebel = {tisch};
    e.sanitaer = {becken, wc};
    return e;
}

} // namespace

// A material colours an element when it has a colour: opaque, from the low 24 bits of its RGB
// value. Each map holds the elements that have at least one colour, under the keys the scene
// builders look up.
TEST(SzenenFarben, KartenAusDenMaterialien)
{
    const dreid::MaterialFarben farben =
        dreid::materialFarben({gefaerbt(u"eiche"_s, 0x7F8B5A2B),
                               gefaerbt(u"weiss"_s, 0xF4F4F4),
                               gefaerbt(u"glas"_s, 0xBFD4DA),
                               gefaerbt(u"ohne-optik"_s, std::nullopt)});
    EXPECT_EQ(matFarbe(farben, u"eiche"_s), 0xFF8B5A2Bu) << "higher bits are no colour";
    EXPECT_FALSE(matFarbe(farben, u"ohne-optik"_s));
    EXPECT_FALSE(matFarbe(farben, u"unbekannt"_s));
    EXPECT_FALSE(matFarbe(farben, std::nullopt));

    // Two buildings, one with a roof and one without: the second must leave no entry in
    // dachFarben.
    GebaeudeModel haus;
    haus.id = u"haus"_s;
    DachData dach;
    dach.materialIdGiebel = u"weiss"_s;
    haus.dach = dach;
    GebaeudeModel ohneDach;
    ohneDach.id = u"schuppen"_s;
    const dreid::SzenenFarben s = dreid::szenenFarben({bemalteEtage()}, {haus, ohneDach}, farben);

    EXPECT_EQ(s.raumFarben.size(), 1);
    // The ceiling's material has no colour, so its place stays empty, but the floor's colour is
    // enough to keep the room in the map.
    EXPECT_EQ(s.raumFarben.value(u"r"_s), (RaumFarben {0xFF8B5A2Bu, std::nullopt, std::nullopt}));
    EXPECT_EQ(s.wandFarben.keys(), QList {u"w"_s}) << "a wall without a colour is left out";
    EXPECT_EQ(s.wandFarben.value(u"w"_s), (WandSeitenFarben {std::nullopt, 0xFFF4F4F4u}));
    EXPECT_EQ(s.wandFarbenProKante, (QHash<QString, quint32> {{u"r:0"_s, 0xFF8B5A2Bu}}));
    // One opening can fill three entries: its plain id for the frame, "#s2" for the frame's second
    // side and "#fuellung" for the filling. The window, whose only material is unknown, fills
    // none.
    EXPECT_EQ(s.oeffnungFarben,
              (QHash<QString, quint32> {{u"tuer"_s, 0xFFF4F4F4u},
                                        {u"tuer#s2"_s, 0xFF8B5A2Bu},
                                        {u"tuer#fuellung"_s, 0xFFBFD4DAu}}));
    EXPECT_EQ(s.architekturFarben, (QHash<QString, quint32> {{u"stuetze"_s, 0xFFF4F4F4u}}));
    // a sanitary object's own material gives it no colour; its parts do
    EXPECT_EQ(s.moebelFarben, (QHash<QString, quint32> {{u"tisch"_s, 0xFF8B5A2Bu}}));
    // Part 1 of the desk names an unknown material and is dropped, while part 0 keeps its entry
    // under its own index.
    EXPECT_EQ(s.teilFarben,
              (QHash<QString, QMap<int, quint32>> {{u"tisch"_s, {{0, 0xFFF4F4F4u}}},
                                                   {u"wc"_s, {{2, 0xFFBFD4DAu}}}}));
    EXPECT_EQ(s.dachFarben,
              (QHash<QString, dreid::DachFarben> {{u"haus"_s, {std::nullopt, 0xFFF4F4F4u}}}));
}

// The floor's 3D scene paints the room's floor and the desk in their materials' colours.
TEST(SzenenFarben, SzeneInDenFarben)
{
    dreid::EtagenSzenenAuftrag a;
    a.etage = bemalteEtage();
    // Only "eiche" is listed here, so "weiss" has no colour and the desk's part 0 gets no entry of
    // its own. That is why all faces of the desk can be expected in the desk's main colour.
    a.farben =
        dreid::szenenFarben({a.etage}, {}, dreid::materialFarben({gefaerbt(u"eiche"_s, 0x8B5A2B)}));
    const Szene3D s = dreid::etagenSzene(a).szene;
    // The id alone is not enough, since a room's other faces can carry the same id as its floor;
    // the type picks out the floor.
    const auto farbe = [&s](Flaechentyp typ, const QString &id) {
        QList<quint32> r;
        for (const Flaeche3D &f : s.flaechen)
            if (f.typ == typ && f.id == id)
                r.append(f.farbe);
        return r;
    };
    const QList<quint32> boden = farbe(Flaechentyp::boden, u"r"_s);
    // std::all_of is true for an empty list, so without this check a scene lacking the floor would
    // pass.
    ASSERT_FALSE(boden.isEmpty());
    EXPECT_TRUE(
        std::all_of(boden.begin(), boden.end(), [](quint32 f) { return f == 0xFF8B5A2Bu; }));
    const QList<quint32> tisch = farbe(Flaechentyp::moebel, u"tisch"_s);
    ASSERT_FALSE(tisch.isEmpty());
    EXPECT_TRUE(
        std::all_of(tisch.begin(), tisch.end(), [](quint32 f) { return f == 0xFF8B5A2Bu; }));
}
