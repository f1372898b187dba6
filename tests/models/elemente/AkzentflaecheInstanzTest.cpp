#include "models/elemente/AkzentflaecheInstanz.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

namespace {

const char *akzentVoll = R"({"id":"a1","raumId":"r1","bezeichnung":"Bild","flaechenBreiteM":3.0,)"
                         R"("flaechenHoeheM":2.5,"wandabstandM":1.5,"anzahlStrahler":3,)"
                         R"("lumenProStrahler":800,"abstrahlwinkelGrad":24.0,"emMittel":412.5,)"
                         R"("gleichmaessigkeit":0.71})";

} // namespace

TEST(AkzentflaecheInstanz, RundreiseInSchluesselfolge)
{
    const json::Json ein = parse(akzentVoll);
    EXPECT_EQ(elementtest::rundreise<AkzentflaecheInstanz>(ein), ein);
    EXPECT_EQ(elementtest::schluessel(json::schreibe(json::lese<AkzentflaecheInstanz>(ein))),
              (QStringList {u"id"_s,
                            u"raumId"_s,
                            u"bezeichnung"_s,
                            u"flaechenBreiteM"_s,
                            u"flaechenHoeheM"_s,
                            u"wandabstandM"_s,
                            u"anzahlStrahler"_s,
                            u"lumenProStrahler"_s,
                            u"abstrahlwinkelGrad"_s,
                            u"emMittel"_s,
                            u"gleichmaessigkeit"_s}));
}

TEST(AkzentflaecheInstanz, FehlendeWerte)
{
    json::Json ohne = parse(akzentVoll);
    ohne.erase("bezeichnung");
    ohne.erase("id");
    ohne["anzahlStrahler"] = 3.7;
    const auto a = json::lese<AkzentflaecheInstanz>(ohne);
    EXPECT_EQ(a.bezeichnung, u"Akzentfläche"_s);
    EXPECT_FALSE(a.id.isEmpty());
    EXPECT_EQ(a.anzahlStrahler, 3);
    json::Json nullName = parse(akzentVoll);
    nullName["bezeichnung"] = nullptr;
    EXPECT_EQ(json::lese<AkzentflaecheInstanz>(nullName).bezeichnung, u"Akzentfläche"_s);

    json::Json kaputt = parse(akzentVoll);
    kaputt.erase("emMittel");
    EXPECT_EQ(elementtest::fehlerPfad<AkzentflaecheInstanz>(kaputt), u"$.emMittel"_s);
}

// One damaged record in a room's list costs that record only, never the project.
TEST(AkzentflaecheInstanz, ListeUeberspringtKaputteEintraege)
{
    json::Json kaputt = parse(akzentVoll);
    kaputt.erase("emMittel");
    json::Json liste = json::Json::array({parse(akzentVoll), kaputt, 5, parse(akzentVoll)});
    Warnungen w;
    const QList<AkzentflaecheInstanz> gelesen = elemente::akzentflaechenAus(liste, w);
    EXPECT_EQ(gelesen.size(), 2);
    ASSERT_EQ(w.size(), 2);
    EXPECT_TRUE(w[0].ort.contains(u"akzentflaechen[1]"_s));
    EXPECT_TRUE(elemente::akzentflaechenAus(json::Json(nullptr), w).isEmpty());
    EXPECT_EQ(elemente::alsJson(gelesen).size(), 2u);
}
