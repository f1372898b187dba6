#include "models/leuchte/LeuchteModel.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Schema.h"
#include "models/leuchte/LeuchtenMerkmale.h"
#include "models/leuchte/LeuchtenReihe.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

json::Json minimaleKarte()
{
    return json::Json::parse(R"({
        "id": "typ1", "hersteller": "Muster", "modellName": "Panel",
        "leistungW": 36, "effizienzLmW": 100.5, "dimmTyp": "dali", "lichtstromLm": 3600,
        "cctK": 4000, "cri": 80, "lorl": 1, "wartungsfaktor": 0.8, "form": "rechteckig",
        "laengeM": 0.6, "breiteM": 0.6, "hoeheM": 0.05, "durchmesserM": 0,
        "lichtaustrittLaengeM": 0.58, "lichtaustrittBreiteM": 0.58, "isym": 4,
        "importiertAm": "2024-05-01T10:20:30.123"})");
}

LeuchteModel lies(const json::Json &karte)
{
    return json::lese<LeuchteModel>(karte);
}

} // namespace

TEST(LeuchteModel, MinimaleKarteGibtVorgaben)
{
    const LeuchteModel l = lies(minimaleKarte());
    EXPECT_EQ(l.leistungW, 36.0);
    EXPECT_EQ(l.artikelNummer, u""_s);
    EXPECT_EQ(l.ugrKategorie, u"Unbekannt"_s);
    EXPECT_EQ(l.lebensdauerLxx, 80);
    EXPECT_EQ(l.lebensdauerStunden, 50000);
    EXPECT_EQ(l.cct3000Faktor, 0.92);
    EXPECT_EQ(l.stripeAbstrahlwinkelGrad, 110.0);
    EXPECT_EQ(l.bauart, Bauart::unknown);
    EXPECT_EQ(l.leuchteTyp, LeuchteTyp::normal);
    EXPECT_EQ(l.bereich, LeuchtenBereich::innen);
    EXPECT_FALSE(l.ugrTabelle.has_value());
    EXPECT_TRUE(l.cAngles.isEmpty());
}

TEST(LeuchteModel, TolerantesBereichsfeld)
{
    const struct
    {
        json::Json wert;
        LeuchtenBereich erwartet;
    } faelle[] = {{nullptr, LeuchtenBereich::innen},
                  {"", LeuchtenBereich::innen},
                  {"draussen", LeuchtenBereich::innen},
                  {7, LeuchtenBereich::innen},
                  {"aussen", LeuchtenBereich::aussen}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.wert.dump());
        json::Json karte = minimaleKarte();
        karte["bereich"] = fall.wert;
        EXPECT_EQ(lies(karte).bereich, fall.erwartet);
    }
}

TEST(LeuchteModel, MontageArtenAlsText)
{
    json::Json karte = minimaleKarte();
    karte["montageArten"] = "";
    EXPECT_TRUE(lies(karte).montageArten.isEmpty());
    karte["montageArten"] = "einbau,,pendel";
    EXPECT_EQ(lies(karte).montageArten,
              (QList<MontageArt> {MontageArt::einbau, MontageArt::pendel}));
    karte["montageArten"] = "einbau, pendel";
    EXPECT_THROW(lies(karte), json::LeseFehler);
}

TEST(LeuchteModel, ZahlenartenStreng)
{
    json::Json karte = minimaleKarte();
    karte["cctK"] = 4000.0;
    EXPECT_THROW(lies(karte), json::LeseFehler);

    karte = minimaleKarte();
    karte["lebensdauerStunden"] = 49999.7;
    EXPECT_EQ(lies(karte).lebensdauerStunden, 49999);

    for (const char *pflicht : {"id", "leistungW", "dimmTyp", "importiertAm", "isym"}) {
        SCOPED_TRACE(pflicht);
        karte = minimaleKarte();
        karte.erase(pflicht);
        EXPECT_THROW(lies(karte), json::LeseFehler);
    }
    karte = minimaleKarte();
    karte["importiertAm"] = "gestern";
    EXPECT_THROW(lies(karte), json::LeseFehler);
    // A type nobody stamped is written with the empty text and read back whole, as project
    // files carry it.
    karte = minimaleKarte();
    karte["importiertAm"] = "";
    const LeuchteModel ohneZeit = lies(karte);
    EXPECT_FALSE(ohneZeit.importiertAm.isValid());
    EXPECT_EQ(json::schreibe(ohneZeit)["importiertAm"], "");
    EXPECT_EQ(lies(json::schreibe(ohneZeit)), ohneZeit);
    karte = minimaleKarte();
    karte["bauart"] = "kronleuchter";
    EXPECT_THROW(lies(karte), json::LeseFehler);
    karte = minimaleKarte();
    karte["preisAbfragedatum"] = "kein Datum";
    EXPECT_FALSE(lies(karte).preisAbfragedatum.has_value());
    karte["schienensystem"] = "";
    EXPECT_FALSE(lies(karte).schienensystem.has_value());
}

TEST(LeuchteModel, KarteSchreibenUndZuruecklesen)
{
    LeuchteModel l = lies(minimaleKarte());
    l.cAngles = {0, 90, 180, 270, 360};
    l.gAngles = {0, 45, 90};
    l.candelaMatrix = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    l.montageArten = {MontageArt::anbau, MontageArt::pendel};
    l.ugrTabelle = UgrTabelle {{{4, 8, 19.5, std::nullopt, {}}, {2, 2, std::nullopt, 17.0, {}}}};
    l.preisAbfragedatum = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6), QTimeZone::utc());
    l.schienensystem = Schienensystem::zumtobelTecton;

    const json::Json karte = json::schreibe(l);
    EXPECT_FALSE(karte.contains("ean"));
    EXPECT_TRUE(karte.at("manuellUgr").is_null());
    EXPECT_EQ(karte.at("montageArten"), "anbau,pendel");
    EXPECT_EQ(karte.at("preisAbfragedatum"), "2024-01-02T03:04:05.006Z");
    EXPECT_EQ(karte.begin().key(), "id");
    EXPECT_EQ((--karte.end()).key(), "candelaMatrix");
    EXPECT_EQ(lies(karte), l);

    LeuchteModel ohne = lies(minimaleKarte());
    EXPECT_TRUE(json::schreibe(ohne).at("ugrTabelle").is_null());
}

TEST(LeuchteModel, ReferenzUgrUndBildschirmtauglichkeit)
{
    LeuchteModel l = lies(minimaleKarte());
    EXPECT_FALSE(referenzUgr(l).has_value());
    EXPECT_FALSE(isBapTauglich(l));

    l.ugrTabelle = UgrTabelle {{{2, 2, 22.0, 21.0, {}}}};
    l.manuellUgr = 18.5;
    EXPECT_EQ(referenzUgr(l), 18.5);
    EXPECT_TRUE(isBapTauglich(l));

    l.manuellUgr.reset();
    l.ugrTabelle = UgrTabelle {{{2, 2, std::nullopt, std::nullopt, {}}}};
    EXPECT_FALSE(referenzUgr(l).has_value());
    EXPECT_FALSE(isBapTauglich(l));

    l.manuellUgr = 19.0;
    EXPECT_TRUE(isBapTauglich(l));
    l.manuellUgr = 19.01;
    EXPECT_FALSE(isBapTauglich(l));

    EXPECT_EQ(ugrMax({1, 1, std::nullopt, 20.5, {}}), 20.5);
}

TEST(LeuchteModel, UgrTabelleStrengeGanzzahlen)
{
    const auto tabelle = json::lese<UgrTabelle>(json::Json::parse(R"([{"xH":2,"yH":4,"c0":18}])"));
    ASSERT_EQ(tabelle.eintraege.size(), 1);
    EXPECT_EQ(tabelle.eintraege[0].c0, 18.0);
    EXPECT_THROW(json::lese<UgrTabelle>(json::Json::parse(R"([{"xH":2.0,"yH":4}])")),
                 json::LeseFehler);
    EXPECT_EQ(json::schreibe(tabelle).dump(), R"([{"xH":2,"yH":4,"c0":18.0}])");
}

TEST(LeuchtenMerkmale, EtimTexte)
{
    const auto m = LeuchtenMerkmale::aus({{u"EF001858"_s, u"12,5"_s},
                                          {u"EF001822"_s, u"1500"_s},
                                          {u"EF000019"_s, u"3000"_s},
                                          {u"EF000013"_s, u"82,9"_s},
                                          {u"EF000046"_s, u"IP20"_s}});
    EXPECT_EQ(m.nennleistungW, 12.5);
    EXPECT_EQ(m.lichtstromLm, 1500.0);
    EXPECT_EQ(m.farbtemperaturK, 3000);
    EXPECT_EQ(m.farbwiedergabeRa, 82);
    EXPECT_EQ(m.schutzartIp, u"IP20"_s);

    const auto leer = LeuchtenMerkmale::aus({{u"EF001858"_s, u""_s}});
    EXPECT_FALSE(leer.nennleistungW || leer.lichtstromLm || leer.farbtemperaturK
                 || leer.farbwiedergabeRa || leer.schutzartIp);
    EXPECT_EQ(laengePx(LeuchtenReihe {u"r"_s, {3, 4}, {3, 4}, u"g"_s}), 0.0);
}
