#include "models/firma/RechteMatrix.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RechteSet, FromMapNimmtNurWahrheitswerte)
{
    EXPECT_EQ(RechteSet::fromMap(json::Json::parse(R"({"ansehen":true})")),
              RechteSet::nurAnsehen());
    EXPECT_EQ(RechteSet::fromMap(json::Json::object()), RechteSet {});
    EXPECT_EQ(RechteSet::fromMap(json::Json::parse(R"({"ansehen":null,"loeschen":true})")),
              (RechteSet {false, false, false, true, false}));
    // A flag stored as text fails the strict reading ...
    const json::Json text = json::Json::parse(R"({"ansehen":true,"anlegen":"ja"})");
    EXPECT_THROW((void)RechteSet::fromMap(text), json::LeseFehler);
    // ... and reads false with a warning in a lenient one.
    Warnungen warnungen;
    EXPECT_EQ(RechteSet::fromMap(text, {u"$"_s, &warnungen}), RechteSet::nurAnsehen());
    ASSERT_EQ(warnungen.size(), 1);
    EXPECT_EQ(warnungen[0].ort, u"$.anlegen"_s);
}

TEST(RechteSet, CopyWithRechtAendertNurDasEine)
{
    const RechteSet neu = RechteSet::nurAnsehen().copyWithRecht(Recht::freigeben, true);
    EXPECT_EQ(neu, (RechteSet {true, false, false, false, true}));
    for (Recht r : firma::alleRechte())
        EXPECT_EQ(RechteSet {}.copyWithRecht(r, true).hat(r), true);
    EXPECT_EQ(RechteSet::alle().copyWithRecht(Recht::ansehen, false).hat(Recht::ansehen), false);
}

TEST(RechteMatrix, LesenUeberspringtFremdeSchluesselUndNichtObjekte)
{
    const json::Json form = json::Json::parse(R"({
        "kunden": {"ansehen": true, "anlegen": true, "bearbeiten": false},
        "gibtEsNicht": {"ansehen": true},
        "projekte": "alles"
    })");
    const RechteMatrix matrix = firma::matrixFromFirestore(form);
    EXPECT_EQ(matrix, (RechteMatrix {{Modul::kunden, {true, true, false, false, false}}}));
    // Written back: only the known entry, with all five keys.
    EXPECT_EQ(firma::matrixToFirestore(matrix),
              json::Json::parse(R"({"kunden":{"ansehen":true,"anlegen":true,"bearbeiten":false,)"
                                R"("loeschen":false,"freigeben":false}})"));
    EXPECT_TRUE(firma::matrixFromFirestore(json::Json()).isEmpty());
    EXPECT_THROW((void)firma::matrixFromFirestore(json::Json(u8"alles")), json::LeseFehler);
}

TEST(RechteMatrix, FehlendesModulHatKeinRecht)
{
    const RechteMatrix matrix {{Modul::kunden, RechteSet::alle()}};
    EXPECT_EQ(firma::rechteIn(matrix, Modul::lager), RechteSet {});
    EXPECT_EQ(firma::rechteIn(matrix, Modul::kunden), RechteSet::alle());
}

TEST(Modul, FuenfzehnModuleMitAttributen)
{
    ASSERT_EQ(firma::alleModule().size(), 15);
    EXPECT_EQ(firma::alleModule().front(), Modul::angebote);
    EXPECT_EQ(firma::alleModule().back(), Modul::personalEinsatzplan);
    const struct
    {
        Modul modul;
        QString anzeige;
        bool freigabe;
        bool loeschung;
    } faelle[] = {
        {Modul::angebote, u"Angebote"_s, true, false},
        {Modul::lager, u"Lager"_s, false, true},
        {Modul::kunden, u"Kunden"_s, false, false},
        {Modul::wartungsvertraege, u"Wartung"_s, false, false},
        {Modul::personalZeit, u"Stempeluhr"_s, false, true},
        {Modul::personalUrlaub, u"Urlaub"_s, true, true},
        {Modul::personalReise, u"Geschäftsreisen"_s, true, true},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(firma::textForm(fall.modul).toStdString());
        EXPECT_EQ(firma::anzeige(fall.modul), fall.anzeige);
        EXPECT_EQ(firma::unterstuetztFreigabe(fall.modul), fall.freigabe);
        EXPECT_EQ(firma::unterstuetztLoeschung(fall.modul), fall.loeschung);
    }
    EXPECT_EQ(firma::modulVonKey(u"personalZeit"_s), Modul::personalZeit);
    EXPECT_EQ(firma::modulVonKey(u"Kunden"_s), std::nullopt);
    EXPECT_EQ(firma::anzeige(Recht::loeschen), u"Löschen"_s);
    EXPECT_EQ(firma::textForm(Recht::freigeben), u"Recht.freigeben"_s);
}
