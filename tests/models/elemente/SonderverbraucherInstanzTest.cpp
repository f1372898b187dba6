/*
 * Checks a special consumer whose type supplies name, fuse rating, three-phase flag and RCD duty
 * wherever the JSON leaves them out. Stored values override those of the type, and unknown type
 * names become benutzerdefiniert. The last test pins the per-type table from which such defaults
 * are looked up.
 */
#include "models/elemente/SonderverbraucherInstanz.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(SonderverbraucherInstanz, LeeresObjekt)
{
    const auto v = json::lese<SonderverbraucherInstanz>(parse("{}"));
    EXPECT_EQ(v.typ, SonderverbraucherTyp::benutzerdefiniert);
    // Even the name is filled from the type, here from the fallback benutzerdefiniert.
    EXPECT_EQ(v.bezeichnung, u"Eigener Verbraucher"_s);
    EXPECT_EQ(v.absicherungA, 16);
    EXPECT_FALSE(v.drehstrom || v.rcdPflicht);
    EXPECT_EQ(v.anzahl, 1);
    EXPECT_TRUE(v.raumId.isEmpty());
    EXPECT_EQ(v.zuweisungId, std::nullopt);
    // Nine members would be possible with zuweisungId; being unset, it is left out rather than
    // written as null.
    EXPECT_EQ(json::schreibe(v).size(), 8u);
}

TEST(SonderverbraucherInstanz, HerdUndGespeicherteWerte)
{
    // "herd" is accepted as another name for herdMitBackofen, and all type-dependent values then
    // follow the resolved type, such as 25 A instead of the 16 A of the fallback.
    const auto herd = json::lese<SonderverbraucherInstanz>(parse(R"({"typ":"herd"})"));
    EXPECT_EQ(herd.typ, SonderverbraucherTyp::herdMitBackofen);
    EXPECT_EQ(herd.bezeichnung, u"Herd mit Backofen (Drehstrom)"_s);
    EXPECT_EQ(herd.absicherungA, 25);
    EXPECT_TRUE(herd.drehstrom);
    EXPECT_TRUE(herd.rcdPflicht);
    // the stored fuse rating wins over the type's
    const auto wallbox =
        json::lese<SonderverbraucherInstanz>(parse(R"({"typ":"wallbox","absicherungA":16})"));
    EXPECT_EQ(wallbox.absicherungA, 16);
    // Overriding one value leaves the others alone: drehstrom is not stored and still comes from
    // the type.
    EXPECT_TRUE(wallbox.drehstrom);
    EXPECT_EQ(json::lese<SonderverbraucherInstanz>(parse(R"({"typ":"mikrowelle"})")).typ,
              SonderverbraucherTyp::benutzerdefiniert);
    // An element created by neu takes the rating of its type too, 32 A here, not the general 16 A.
    EXPECT_EQ(
        SonderverbraucherInstanz::neu(u"r"_s, SonderverbraucherTyp::durchlauferhitzer).absicherungA,
        32);
}

TEST(SonderverbraucherInstanz, FalscheArten)
{
    // Wrong kinds are reported instead of replaced by the default. A number as typ is an error,
    // although an unknown text is not.
    EXPECT_EQ(elementtest::fehlerPfad<SonderverbraucherInstanz>(parse(R"({"absicherungA":16.0})")),
              u"$.absicherungA"_s);
    EXPECT_EQ(elementtest::fehlerPfad<SonderverbraucherInstanz>(parse(R"({"drehstrom":"ja"})")),
              u"$.drehstrom"_s);
    EXPECT_EQ(elementtest::fehlerPfad<SonderverbraucherInstanz>(parse(R"({"typ":4})")), u"$.typ"_s);
}

TEST(SonderverbraucherInstanz, Typtabelle)
{
    struct Fall
    {
        SonderverbraucherTyp typ;
        int standard;
        int minimum;
        bool drehstrom;
        bool rcd;
    };
    // Columns are the standard rating, the minimum rating, three-phase and RCD duty. The minimum
    // may equal the standard, as for sauna with 16 and 16, and the two flags are independent:
    // sauna is three-phase without RCD duty, backofen the reverse.
    const Fall faelle[] = {{SonderverbraucherTyp::backofen, 16, 6, false, true},
                           {SonderverbraucherTyp::warmwasserspeicher, 25, 16, false, true},
                           {SonderverbraucherTyp::klimaanlage, 16, 10, false, false},
                           {SonderverbraucherTyp::sauna, 16, 16, true, false}};
    for (const auto &fall : faelle) {
        EXPECT_EQ(elemente::sonderverbraucherStandardAbsicherung(fall.typ), fall.standard);
        EXPECT_EQ(elemente::sonderverbraucherMinAbsicherung(fall.typ), fall.minimum);
        EXPECT_EQ(elemente::sonderverbraucherIstDrehstrom(fall.typ), fall.drehstrom);
        EXPECT_EQ(elemente::sonderverbraucherRcdPflicht(fall.typ), fall.rcd);
    }
    EXPECT_EQ(elemente::anzeige(SonderverbraucherTyp::wallbox), u"Wallbox / E-Auto"_s);
}
