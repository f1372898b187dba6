#include "models/elemente/LeuchtenInstanz.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

#include <cmath>
#include <limits>
#include <string>

using namespace Qt::StringLiterals;
using elementtest::parse;

namespace {
LeuchtenInstanz platzierung()
{
    LeuchtenInstanz l;
    l.id = u"l1"_s;
    l.leuchtenId = u"kat"_s;
    l.position = {1, 2};
    l.montagehoeheM = 2.8;
    return l;
}
} // namespace

TEST(LeuchtenInstanz, StandardplatzierungSchreibtGenauZwoelfSchluessel)
{
    const json::Json aus = json::schreibe(platzierung());
    EXPECT_EQ(elementtest::schluessel(aus),
              (QStringList {u"id"_s,
                            u"leuchtenId"_s,
                            u"posX"_s,
                            u"posY"_s,
                            u"montagehoeheM"_s,
                            u"rotationZ"_s,
                            u"neigungTilt"_s,
                            u"eigendrehungGrad"_s,
                            u"dimmlevel"_s,
                            u"querAusgerichtet"_s,
                            u"kontext"_s,
                            u"erkennungsweiteM"_s}));
    EXPECT_EQ(aus["kontext"], "allgemein");
    EXPECT_EQ(elementtest::text(aus["erkennungsweiteM"]), "20.0");
    EXPECT_EQ(elementtest::text(aus["posX"]), "1.0");
}

TEST(LeuchtenInstanz, LesenMitStandardwertenUndNamen)
{
    const auto l = json::lese<LeuchtenInstanz>(parse(
        R"({"id":"a","leuchtenId":"k","posX":3,"posY":4,"montagehoeheM":3,"kontext":"notleuchte",)"
        R"("piktogramm":"unbekannt","lichtbandMontageArt":"decke","betriebsdauer":"h24"})"));
    EXPECT_EQ(l.position, QPointF(3.0, 4.0));
    EXPECT_EQ(l.kontext, LeuchtenKontext::allgemein);
    EXPECT_EQ(l.piktogramm, std::nullopt);
    EXPECT_EQ(l.betriebsdauer, std::nullopt);
    EXPECT_EQ(l.lichtbandMontageArt, LichtbandMontageArt::decke);
    EXPECT_EQ(l.dimmlevel, 1.0);
    EXPECT_EQ(l.erkennungsweiteM, 20.0);
    EXPECT_FALSE(l.istStripeStuetzstelle);
    EXPECT_TRUE(l.extras.leer());
}

TEST(LeuchtenInstanz, FalscheArtenUndPflichtschluesselScheitern)
{
    struct Fall
    {
        const char *json;
        QString pfad;
    };
    const Fall faelle[] = {
        {R"({"leuchtenId":"k","posX":0,"posY":0,"montagehoeheM":3})", u"$.id"_s},
        {R"({"id":"a","leuchtenId":"k","posY":0,"montagehoeheM":3})", u"$.posX"_s},
        {R"({"id":"a","leuchtenId":"k","posX":"1","posY":0,"montagehoeheM":3})", u"$.posX"_s},
        {R"({"id":"a","leuchtenId":"k","posX":0,"posY":0})", u"$.montagehoeheM"_s},
        {R"({"id":"a","leuchtenId":"k","posX":0,"posY":0,"montagehoeheM":3,"kontext":2})",
         u"$.kontext"_s},
        {R"({"id":"a","leuchtenId":"k","posX":0,"posY":0,"montagehoeheM":3,"gruppenId":5})",
         u"$.gruppenId"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        EXPECT_EQ(elementtest::fehlerPfad<LeuchtenInstanz>(parse(fall.json)), fall.pfad);
    }
}

TEST(LeuchtenInstanz, PanelhoeheFolgtDerErkennungsweite)
{
    constexpr double toleranz = 1e-12; // exact decimal fractions, only rounding of the product
    const std::pair<double, double> faelle[] = {{5, 0.06}, {20, 0.2}, {25, 0.25}, {300, 1.2}};
    for (const auto &[weite, hoehe] : faelle) {
        LeuchtenInstanz l;
        l.erkennungsweiteM = weite;
        EXPECT_NEAR(l.hoeheM(), hoehe, toleranz) << weite;
    }
}

// An exit sign of the older layout with null, missing or unknown pictogram and operating time
// reads as the defaults, and saving it again and again writes the same text each time.
TEST(LeuchtenInstanz, AltesRettungszeichenBleibtUeberSpeicherungenGleich)
{
    const char *kopf = R"({"id":"r","leuchtenId":"k","posX":1,"posY":2,"montagehoeheM":2.5)";
    const struct
    {
        const char *zusatz;
        RettungszeichenPiktogramm piktogramm;
        RzlBetriebsdauer dauer;
    } faelle[] = {
        {R"(,"piktogramm":null,"betriebsdauer":null)",
         RettungszeichenPiktogramm::fluchtRechts,
         RzlBetriebsdauer::h1},
        {"", RettungszeichenPiktogramm::fluchtRechts, RzlBetriebsdauer::h1},
        {R"(,"piktogramm":"unbekannt","betriebsdauer":"ewig")",
         RettungszeichenPiktogramm::fluchtRechts,
         RzlBetriebsdauer::h1},
        {R"(,"piktogramm":"notausgang","betriebsdauer":"h3")",
         RettungszeichenPiktogramm::notausgang,
         RzlBetriebsdauer::h3},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.zusatz);
        const LeuchtenInstanz l = LeuchtenInstanz::ausRettungszeichenMap(
            json::Json::parse(std::string(kopf) + f.zusatz + "}"));
        EXPECT_EQ(l.piktogramm, f.piktogramm);
        EXPECT_EQ(l.betriebsdauer, f.dauer);
        const json::Json eins = json::schreibe(l);
        const json::Json zwei = json::schreibe(LeuchtenInstanz::ausRettungszeichenMap(eins));
        const json::Json drei = json::schreibe(LeuchtenInstanz::ausRettungszeichenMap(zwei));
        EXPECT_EQ(zwei, eins);
        EXPECT_EQ(drei, eins);
        EXPECT_EQ(json::schreibe(json::lese<LeuchtenInstanz>(eins)), eins);
    }
}

TEST(LeuchtenInstanz, AlteNotleuchteKenntNurIhreSchluessel)
{
    const auto l = LeuchtenInstanz::ausNotleuchteMap(
        parse(R"({"id":"n","leuchtenId":"k","posX":1,"posY":2,"montagehoeheM":2.5,)"
              R"("gruppenId":"g","betriebsdauer":"h3","dimmlevel":0.2})"),
        u"rw7"_s);
    EXPECT_EQ(l.kontext, LeuchtenKontext::notbeleuchtung);
    EXPECT_EQ(l.rettungswegId, u"rw7"_s);
    EXPECT_EQ(l.gruppenId, u"g"_s);
    EXPECT_EQ(l.betriebsdauer, std::nullopt);
    EXPECT_EQ(l.dimmlevel, 1.0);
    EXPECT_EQ(elementtest::fehlerPfad<LeuchtenInstanz>(parse(R"({"id":"n"})")), u"$.leuchtenId"_s);
    try {
        (void)LeuchtenInstanz::ausRettungszeichenMap(parse(R"({"id":"r","leuchtenId":"k"})"),
                                                     {u"$.rettungszeichenleuchten[2]"_s});
        ADD_FAILURE();
    } catch (const json::LeseFehler &f) {
        EXPECT_EQ(f.pfad(), u"$.rettungszeichenleuchten[2].posX"_s);
    }
}

// A NaN height must not make the whole project unreadable: it is written as null and reads
// back as NaN.
TEST(LeuchtenInstanz, NichtEndlicheZahlenBleibenLesbar)
{
    LeuchtenInstanz l = platzierung();
    l.montagehoeheM = std::numeric_limits<double>::quiet_NaN();
    l.position.setX(std::numeric_limits<double>::infinity());
    const QByteArray text = json::schreibe(json::schreibe(l));
    EXPECT_FALSE(text.contains("nan") || text.contains("NaN") || text.contains("inf"));
    const auto zurueck = json::lese<LeuchtenInstanz>(json::lies(text));
    EXPECT_TRUE(std::isnan(zurueck.montagehoeheM));
    EXPECT_TRUE(std::isnan(zurueck.position.x()));
    EXPECT_EQ(zurueck.position.y(), 2.0);
}
