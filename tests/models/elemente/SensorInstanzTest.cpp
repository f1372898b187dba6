/*
 * Checks reading, defaults, ids and display texts of a sensor. The type accepts any text, mapping
 * some names and replacing unknown ones, whereas protocol, technology and mounting accept only
 * their known names. Most cases go through one helper that lays a change over a valid object.
 */
#include "models/elemente/SensorInstanz.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

namespace {
// Builds a valid sensor with all the members the tests rely on and then overlays zusatz. Members
// in zusatz replace those of the same name, so "{}" leaves the base unchanged.
json::Json sensor(const char *zusatz)
{
    json::Json j = parse(R"({"id":"s","raumId":"r","position":{"dx":2,"dy":3},"montagehoeheM":3,)"
                         R"("protokoll":"dali","reichweiteM":8})");
    j.update(parse(zusatz));
    return j;
}
} // namespace

TEST(SensorInstanz, StandardwerteUndAlteArten)
{
    const auto s = json::lese<SensorInstanz>(sensor("{}"));
    // The base stores 2 and 3 as integers; floating-point fields accept them.
    EXPECT_EQ(s.position, QPointF(2.0, 3.0));
    EXPECT_EQ(s.typ, SensorTyp::bewegungsmelder);
    EXPECT_EQ(s.technologie, SensorTechnologie::pir);
    EXPECT_EQ(s.montageArt, SensorMontageArt::anbau);
    EXPECT_EQ(s.protokoll, SensorProtokoll::dali);
    // "tageslichtfuehler" and "kombisensor" are both read as praesenzmelder. Writing uses the new
    // name, so the stored name is lost after one read and write.
    EXPECT_EQ(json::lese<SensorInstanz>(sensor(R"({"typ":"tageslichtfuehler"})")).typ,
              SensorTyp::praesenzmelder);
    EXPECT_EQ(json::schreibe(json::lese<SensorInstanz>(sensor(R"({"typ":"kombisensor"})")))["typ"],
              "praesenzmelder");
}

TEST(SensorInstanz, NurDerTypNimmtJedenText)
{
    struct Fall
    {
        const char *zusatz;
        QString pfad;
    };
    // Names are case-sensitive: "DALI" fails where "dali" is valid. A position is replaced as a
    // whole by the overlay, so {"dx":1} lacks dy and the path points at the inner member.
    const Fall faelle[] = {
        {R"({"protokoll":"DALI"})", u"$.protokoll"_s},
        {R"({"protokoll":null})", u"$.protokoll"_s},
        {R"({"technologie":"laser"})", u"$.technologie"_s},
        {R"({"montageArt":"wand"})", u"$.montageArt"_s},
        {R"({"typ":7})", u"$.typ"_s},
        {R"({"position":{"dx":1}})", u"$.position.dy"_s},
        {R"({"typ":"irgendwas","protokoll":"knx"})", QString()},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.zusatz);
        EXPECT_EQ(elementtest::fehlerPfad<SensorInstanz>(sensor(fall.zusatz)), fall.pfad);
    }
    // An overlay can only add or replace members, so a missing one has to be tested by erasing it
    // from the base.
    json::Json ohneReichweite = sensor("{}");
    ohneReichweite.erase("reichweiteM");
    EXPECT_EQ(elementtest::fehlerPfad<SensorInstanz>(ohneReichweite), u"$.reichweiteM"_s);
}

TEST(SensorInstanz, NeueSensorenBekommenEigeneIds)
{
    // Default construction alone must already give a unique id, without any reading or factory
    // call.
    const SensorInstanz a;
    const SensorInstanz b;
    EXPECT_FALSE(a.id.isEmpty());
    EXPECT_NE(a.id, b.id);
}

TEST(SensorInstanz, Bezeichnungen)
{
    EXPECT_EQ(elemente::sensorTypBezeichnung(SensorTyp::multisensor), u"KNX-Multisensor"_s);
    EXPECT_EQ(elemente::sensorMontageArtBezeichnung(SensorMontageArt::einbau),
              u"Einbau (Deckeneinbau)"_s);
    EXPECT_EQ(elemente::anzeige(SensorProtokoll::schaltausgang),
              u"Schaltausgang (potenzialfrei)"_s);
    EXPECT_EQ(elemente::kurzAnzeige(SensorProtokoll::dali), u"DALI"_s);
}
