/*
 * Checks the JSON form of three drawing elements: text, arrow line and polygon. They differ in
 * what they require: a text needs its position and a polygon its id and points, while an arrow
 * line can be read from an empty object.
 */
#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/TextAnnotationInstanz.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(TextAnnotationInstanz, StandardtextSchreibtDreiSchluessel)
{
    TextAnnotationInstanz t;
    t.positionM = {1, 2};
    t.text = u"Technik"_s;
    // Styling that still has its default is left out, which keeps the output to three keys.
    EXPECT_EQ(elementtest::schluessel(json::schreibe(t)),
              (QStringList {u"id"_s, u"positionM"_s, u"text"_s}));
    EXPECT_EQ(elementtest::fehlerPfad<TextAnnotationInstanz>(parse(R"({"id":"t"})")),
              u"$.positionM"_s);
    // a text without id gets one
    EXPECT_FALSE(
        json::lese<TextAnnotationInstanz>(parse(R"({"positionM":{"x":0,"y":0}})")).id.isEmpty());
}

TEST(PfeilLinieInstanz, LeeresObjektUndFarbe)
{
    const auto p = json::lese<PfeilLinieInstanz>(parse("{}"));
    EXPECT_FALSE(p.id.isEmpty());
    EXPECT_EQ(p.startM, QPointF(0, 0));
    EXPECT_EQ(p.endM, QPointF(1, 0));
    EXPECT_EQ(p.dickeMm, 1.0);
    EXPECT_FALSE(p.istPfeil);
    // This value exceeds the range of a signed 32-bit integer, so the colour needs an unsigned or
    // wider type.
    EXPECT_EQ(p.farbeArgb, 4279907136);
    // Missing coordinates are filled one by one: only y is given, so x keeps the 1 of the default
    // end point (1, 0).
    EXPECT_EQ(json::lese<PfeilLinieInstanz>(parse(R"({"endM":{"y":2}})")).endM, QPointF(1, 2));
    // unlike a text, an arrow's colour must be an integer
    EXPECT_EQ(elementtest::fehlerPfad<PfeilLinieInstanz>(parse(R"({"farbeArgb":4278190080.0})")),
              u"$.farbeArgb"_s);
    PfeilLinieInstanz pfeil = p;
    pfeil.istPfeil = true;
    EXPECT_EQ(json::schreibe(pfeil)["istPfeil"], true);
}

TEST(CanvasPolygon, BezeichnungWirdImmerGeschrieben)
{
    const auto c = json::lese<CanvasPolygon>(parse(R"({"id":"c","punkte":[{"dx":1,"dy":2}]})"));
    EXPECT_EQ(c.punkte, (QList<QPointF> {{1, 2}}));
    // An empty name is still written, as empty text.
    EXPECT_EQ(json::schreibe(c)["bezeichnung"], "");
    EXPECT_EQ(elementtest::fehlerPfad<CanvasPolygon>(parse(R"({"id":"c"})")), u"$.punkte"_s);
    // An empty list of points is accepted, so the missing id is what fails here; unlike a text, a
    // polygon gets no new one.
    EXPECT_EQ(elementtest::fehlerPfad<CanvasPolygon>(parse(R"({"punkte":[]})")), u"$.id"_s);
}
