/*
 * Checks the JSON form of a sub-distribution board, of its configuration and of a junction box.
 * The board holds nested lists and optional parts, and an error inside one of them is reported
 * with the full path from the root. Optional parts that are unset are left out when writing,
 * whereas empty lists are written.
 */
#include "models/elemente/UnterverteilungInstanz.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/VerteilerdoseInstanz.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(UnterverteilungInstanz, NeueVerteilungSchreibtFuenfSchluessel)
{
    UnterverteilungInstanz uv;
    uv.id = u"u"_s;
    uv.position = {1, 2};
    uv.montageArt = UvMontageArt::aufputz;
    // Coordinates are written as floating-point numbers, 1.0 rather than 1. The two unset
    // configurations have no key, while both empty lists do.
    EXPECT_EQ(elementtest::text(json::schreibe(uv)),
              R"({"id":"u","position":{"dx":1.0,"dy":2.0},"montageArt":"aufputz",)"
              R"("sonderverbraucher":[],"besteckung":[]})");
}

TEST(UnterverteilungInstanz, LesenUndFehler)
{
    const auto uv =
        json::lese<UnterverteilungInstanz>(parse(R"({"id":"u","position":{"dx":1,"dy":2}})"));
    EXPECT_EQ(uv.montageArt, UvMontageArt::unterputz);
    EXPECT_FALSE(uv.konfiguration || uv.hakKonfiguration);
    struct Fall
    {
        const char *zusatz;
        QString pfad;
    };
    // null counts as absent for the optional configurations, but an empty list is not an object
    // and fails. The mounting kind accepts only known names. In the nested cases the path combines
    // list index and member, as in besteckung[0].slotIndex, where 2.0 is refused as an integer.
    const Fall faelle[] = {
        {R"({"montageArt":"wand"})", u"$.montageArt"_s},
        {R"({"konfiguration":[]})", u"$.konfiguration"_s},
        {R"({"konfiguration":null,"hakKonfiguration":null})", QString()},
        {R"({"besteckung":[{"typ":"fi2pol","slotIndex":2.0}]})", u"$.besteckung[0].slotIndex"_s},
        {R"({"sonderverbraucher":[{"anzahl":1.5}]})", u"$.sonderverbraucher[0].anzahl"_s},
        {R"({"hakKonfiguration":{"nennstrom":"a40"}})", u"$.hakKonfiguration.nennstrom"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.zusatz);
        // The base is parsed anew in each pass; otherwise members of earlier cases would stay in
        // it and be reported instead.
        json::Json j = parse(R"({"id":"u","position":{"dx":1,"dy":2}})");
        j.update(parse(fall.zusatz));
        EXPECT_EQ(elementtest::fehlerPfad<UnterverteilungInstanz>(j), fall.pfad);
    }
    // The overlay cannot remove a member, so the missing position needs an object of its own.
    EXPECT_EQ(elementtest::fehlerPfad<UnterverteilungInstanz>(parse(R"({"id":"u"})")),
              u"$.position"_s);
    EXPECT_EQ(elemente::uvMontageArtBezeichnung(UvMontageArt::unterputz), u"Unterputz (UP)"_s);
}

TEST(UnterverteilungKonfiguration, LeeresObjekt)
{
    const auto k = json::lese<UnterverteilungKonfiguration>(parse("{}"));
    // An empty object must equal a default-constructed configuration, including its non-zero
    // counts of 2 and 12.
    EXPECT_EQ(k, UnterverteilungKonfiguration {});
    EXPECT_EQ(k.anzahlFiSchutzschalter, 2);
    EXPECT_EQ(k.anzahlLsSchalter, 12);
    EXPECT_EQ(elementtest::text(json::schreibe(k)),
              R"({"anzahlFiSchutzschalter":2,"anzahlLsSchalter":12,"daliNetzteil":false,)"
              R"("knxNetzteil":false,"anzahlReihenklemmen":0})");
}

TEST(VerteilerdoseInstanz, OhneWandauslass)
{
    const auto d = json::lese<VerteilerdoseInstanz>(
        parse(R"({"id":"d","raumId":"r","position":{"dx":1,"dy":2}})"));
    EXPECT_EQ(d.zugehoerigWandauslassId, std::nullopt);
    // The unset link to a wall outlet is left out, not written as null.
    EXPECT_EQ(elementtest::schluessel(json::schreibe(d)),
              (QStringList {u"id"_s, u"raumId"_s, u"position"_s}));
    // The room is required here, unlike the link to a wall outlet.
    EXPECT_EQ(elementtest::fehlerPfad<VerteilerdoseInstanz>(
                  parse(R"({"id":"d","position":{"dx":1,"dy":2}})")),
              u"$.raumId"_s);
}
