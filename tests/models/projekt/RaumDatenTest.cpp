#include "ProjektTestHilfen.h"
#include "models/projekt/HintergrundBildModel.h"
#include "models/projekt/RaumNutzungsDefaults.h"
#include "models/projekt/RaumWohnflaecheDaten.h"
#include "models/projekt/RettungswegModel.h"
#include "models/projekt/ZonenModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using projekttest::lies;

TEST(RaumNutzungsProfil, LeeresObjekt)
{
    const auto p = lies<RaumNutzungsProfil>("{}");
    EXPECT_EQ(p.id.size(), 36);
    EXPECT_EQ(p.typ, RaumNutzungsTyp::benutzerdefiniert);
    EXPECT_EQ(p.betriebsstundenProTag, 8);
    EXPECT_EQ(p.aussenLuftFlaechenStromMpHProQm, 0.7);
    const json::Json j = json::schreibe(p);
    for (const char *s : {"wohnbauNennLueftungMpH", "nachhallzeitSollS", "notiz"})
        EXPECT_FALSE(j.contains(s)) << s;
    EXPECT_EQ(j["typ"], "benutzerdefiniert");
    EXPECT_EQ(lies<RaumNutzungsProfil>(R"({"typ":"Buero"})").typ,
              RaumNutzungsTyp::benutzerdefiniert);
    EXPECT_EQ(json::schreibe(lies<RaumNutzungsProfil>(R"({"notiz":" "})"))["notiz"], " ");
    EXPECT_THROW((void)lies<RaumNutzungsProfil>(R"({"personenzahl":2.0})"), json::LeseFehler);
}

TEST(RaumNutzungsProfil, Nachhallzeiten)
{
    struct Fall
    {
        RaumNutzungsTyp typ;
        std::optional<double> volumen;
        std::optional<double> soll;
    };
    using T = RaumNutzungsTyp;
    const Fall faelle[] = {
        {T::klassenzimmer, 200, 0.57},
        {T::klassenzimmer, 10, 0.4},
        {T::einzelbuero, 30, 0.48},
        {T::flur, 20, 0.32},
        {T::wohnzimmer, 20, 0.4},
        {T::restaurant, 500, {}},
        {T::wcInnenliegend, 10, {}},
        {T::flur, 0, {}},
        {T::hoersaal, {}, {}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.typ));
        const auto soll = projekt::nachhallSollFuer(f.typ, f.volumen);
        ASSERT_EQ(soll.has_value(), f.soll.has_value());
        if (soll) {
            EXPECT_DOUBLE_EQ(*soll, *f.soll);
        }
    }
    EXPECT_EQ(projekt::profilFuer(T::schlafzimmer).betriebsstundenProTag, 8);
    const RaumNutzungsProfil kueche = projekt::profilFuer(T::kueche, 40);
    EXPECT_EQ(kueche.wohnbauNennLueftungMpH, 45);
    EXPECT_EQ(kueche.feuchteklasse, 3);
    EXPECT_DOUBLE_EQ(*kueche.nachhallzeitSollS, 0.41);
    EXPECT_NE(kueche.id, projekt::profilFuer(T::kueche, 40).id);
}

TEST(RaumWohnflaecheDaten, NurAbweichungenWerdenGeschrieben)
{
    const auto d = lies<RaumWohnflaecheDaten>("{}");
    EXPECT_EQ(d, RaumWohnflaecheDaten {});
    EXPECT_EQ(json::schreibe(d), json::Json::object());
    const auto b = lies<RaumWohnflaecheDaten>(
        R"({"woflvTyp":"balkonLoggia","balkonAnrechnung":0.5,"din277":"garage"})");
    EXPECT_EQ(b.din277, Din277Kategorie::nutzungsflaeche);
    EXPECT_EQ(json::schreibe(b),
              json::Json::parse(R"({"woflvTyp":"balkonLoggia","balkonAnrechnung":0.5})"));
    EXPECT_EQ(lies<RaumWohnflaecheDaten>(R"({"woflvTyp":"gibtsNicht"})").woflvTyp,
              WoFlVRaumTyp::wohnraum);
    EXPECT_EQ(projekttest::fehlerPfad<RaumWohnflaecheDaten>(
                  R"({"schraegen":[{"minHoeheM":1,"maxHoeheM":2}]})"),
              u"$.schraegen[0].grundflaecheM2"_s);
}

TEST(ZonenModel, StandardwerteUndErgebnisse)
{
    const auto z = lies<ZonenModel>(R"({"id":"z","parameter":{"wartungsfaktor":0.67}})");
    EXPECT_EQ(z.emSoll, 500);
    EXPECT_EQ(z.ugrMax, 19);
    EXPECT_DOUBLE_EQ(z.uoMin, 0.6);
    EXPECT_DOUBLE_EQ(z.parameter.wartungsfaktor, 0.67);
    EXPECT_DOUBLE_EQ(z.parameter.hoeheM, 3.0);
    EXPECT_EQ(projekttest::schluessel(json::schreibe(z)),
              (std::vector<std::string> {"id",
                                         "projektId",
                                         "name",
                                         "isOutdoor",
                                         "geometrie",
                                         "parameter",
                                         "normBereich",
                                         "emSoll",
                                         "ugrMax",
                                         "uoMin"}));
    ZonenModel mit = z;
    mit.emMittelwert = 480;
    mit.letzteBerechnung = BerechnungsCache {480, 300, 600, 0.62, std::nullopt};
    const auto wieder = json::lese<ZonenModel>(json::schreibe(mit));
    EXPECT_EQ(wieder.emMittelwert, 480);
    EXPECT_FALSE(wieder.letzteBerechnung);
}

TEST(Etagenteile, HintergrundBildUndRettungsweg)
{
    const auto bild = lies<HintergrundBildModel>(
        R"({"bytes":"AAEC/w==","bildBreitePx":800,"bildHoehePx":600,"p1x":0,"p1y":0,)"
        R"("p2x":500,"p2y":0,"distanzM":10})");
    EXPECT_EQ(bild.bytes, QByteArray::fromHex("000102ff"));
    EXPECT_DOUBLE_EQ(bild.opazitaet, 0.6);
    EXPECT_DOUBLE_EQ(skalierung(bild), 1);
    const json::Json j = json::schreibe(bild);
    EXPECT_EQ(j.size(), 12u);
    EXPECT_EQ(json::lese<HintergrundBildModel>(j), bild);
    HintergrundBildModel gleich = bild;
    gleich.p2 = gleich.p1;
    EXPECT_DOUBLE_EQ(skalierung(gleich), 1);
    EXPECT_THROW((void)lies<HintergrundBildModel>(
                     R"({"bytes":"***","bildBreitePx":1,"bildHoehePx":1,"p1x":0,"p1y":0,)"
                     R"("p2x":1,"p2y":0,"distanzM":1})"),
                 json::LeseFehler);

    const auto weg = lies<RettungswegModel>(R"({"id":"w","parentId":"e","bezeichnung":"W"})");
    EXPECT_DOUBLE_EQ(weg.breiteM, 1.2);
    EXPECT_EQ(json::schreibe(weg),
              json::Json::parse(
                  R"({"id":"w","parentId":"e","bezeichnung":"W","breiteM":1.2,"aeste":[]})"));
    // the maximum the 40:1 rule needs is written after the minimum and read back as written
    RettungswegModel berechnet = weg;
    berechnet.emMittelwert = 1.5;
    berechnet.emMinimum = 1.0;
    berechnet.emMaximum = 41.0;
    const json::Json geschrieben = json::schreibe(berechnet);
    EXPECT_EQ(geschrieben["emMaximum"], 41.0);
    EXPECT_EQ(json::lese<RettungswegModel>(geschrieben), berechnet);
}
