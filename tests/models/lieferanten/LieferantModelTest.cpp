#include "models/lieferanten/LieferantModel.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Schema.h"
#include "models/kunden/KundeModel.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lieferantmodelltest {

LieferantModel ausText(const char *text)
{
    return json::lese<LieferantModel>(json::lies(QByteArray(text)));
}

} // namespace lieferantmodelltest

// Rows and cloud maps read alike; what cannot be read takes the field's fallback.
TEST(LieferantModel, LiestZeileUndCloudFormTolerant)
{
    struct Fall
    {
        const char *json;
        std::function<void(const LieferantModel &)> pruefe;
    };
    const Fall faelle[] = {
        {R"({"zahlungsart":null})",
         [](const LieferantModel &l) {
             EXPECT_EQ(l.zahlungsart, LieferantZahlungsart::nettoTage);
         }},
        {R"({"zahlungsart":"bar"})",
         [](const LieferantModel &l) {
             EXPECT_EQ(l.zahlungsart, LieferantZahlungsart::nettoTage);
         }},
        {R"({"zahlungsart":"sepaLastschrift"})",
         [](const LieferantModel &l) {
             EXPECT_EQ(l.zahlungsart, LieferantZahlungsart::sepaLastschrift);
         }},
        {R"({"branche":"xyz"})",
         [](const LieferantModel &l) { EXPECT_EQ(l.branche, LieferantenBranche::sonstiges); }},
        {R"({"branche":null})", [](const LieferantModel &l) { EXPECT_FALSE(l.branche); }},
        {R"({"branche":"grosshandel"})",
         [](const LieferantModel &l) { EXPECT_EQ(l.branche, LieferantenBranche::grosshandel); }},
        {R"({"bpRollen":"[]"})",
         [](const LieferantModel &l) {
             EXPECT_EQ(l.bpRollen, QList<BpRolle> {BpRolle::lieferant});
         }},
        {R"({"bpRollen":"[\"x\",\"y\"]"})",
         [](const LieferantModel &l) {
             EXPECT_EQ(l.bpRollen, QList<BpRolle> {BpRolle::lieferant});
         }},
        {R"({"bpRollen":"kein json"})",
         [](const LieferantModel &l) {
             EXPECT_EQ(l.bpRollen, QList<BpRolle> {BpRolle::lieferant});
         }},
        {R"({"bpRollen":["kunde","lieferant"]})",
         [](const LieferantModel &l) {
             EXPECT_EQ(l.bpRollen, (QList<BpRolle> {BpRolle::kunde, BpRolle::lieferant}));
         }},
        {R"({"tags":"kein json"})", [](const LieferantModel &l) { EXPECT_TRUE(l.tags.isEmpty()); }},
        {R"({"tags":["a","b"]})",
         [](const LieferantModel &l) {
             EXPECT_EQ(l.tags, (QList<QString> {u"a"_s, u"b"_s}));
         }},
        {R"({"archiviert":true,"erbringtBauleistungen":1})",
         [](const LieferantModel &l) {
             EXPECT_TRUE(l.archiviert);
             EXPECT_TRUE(l.erbringtBauleistungen);
         }},
        {R"({"archiviert":"ja","erbringtBauleistungen":null})",
         [](const LieferantModel &l) {
             EXPECT_FALSE(l.archiviert);
             EXPECT_FALSE(l.erbringtBauleistungen);
         }},
        {R"({"zahlungszielTageEinkauf":"abc","lieferzeitTageStandard":null})",
         [](const LieferantModel &l) {
             EXPECT_EQ(l.zahlungszielTageEinkauf, 30);
             EXPECT_EQ(l.lieferzeitTageStandard, 7);
         }},
        {R"({"mindestbestellwert":50,"skontoProzent":"2,5"})",
         [](const LieferantModel &l) {
             EXPECT_DOUBLE_EQ(l.mindestbestellwert, 50.0);
             EXPECT_DOUBLE_EQ(l.skontoProzent, 2.5);
         }},
        {R"({"landIso":null,"hrAbteilung":null,"datenherkunft":null})",
         [](const LieferantModel &l) {
             EXPECT_EQ(l.landIso, u"DE"_s);
             EXPECT_EQ(l.hrAbteilung, u"HRB"_s);
             EXPECT_EQ(l.datenherkunft, u"manuell"_s);
         }},
        {R"({"versandAdressen":"[{\"id\":\"v1\",\"istStandard\":1}]"})",
         [](const LieferantModel &l) {
             ASSERT_EQ(l.versandAdressen.size(), 1);
             EXPECT_TRUE(l.versandAdressen[0].istStandard);
         }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.json);
        f.pruefe(lieferantmodelltest::ausText(f.json));
    }
}

// The construction flag has always been the integer 1 or 0, also in the cloud copy; the other
// flags are booleans there.
TEST(LieferantModel, CloudFormSchreibtFlagsWieGespeichert)
{
    LieferantModel l =
        LieferantModel::neu(u"Elektro Groß AG"_s, true, QDateTime::currentDateTime());
    l.erbringtBauleistungen = true;
    l.lizenzSchluessel = u"K"_s;
    const json::Json j = json::schreibe(l);
    EXPECT_TRUE(j.at("erbringtBauleistungen").is_number_integer());
    EXPECT_EQ(j.at("erbringtBauleistungen").get<qint64>(), 1);
    EXPECT_TRUE(j.at("istGrosshandel").is_boolean());
    EXPECT_EQ(j.at("lizenzSchluessel").get<std::string>(), "K");
    EXPECT_EQ(json::lese<LieferantModel>(j), l);
}

// A note this build cannot read keeps its place: the next save must not write back an empty
// list over the company's notes. Customers and suppliers read their notes the same way.
TEST(LieferantModel, EineUnlesbareNotizLeertDieListeNicht)
{
    const char *zeile =
        R"({"besprechungsNotizen":"[{\"id\":\"n1\",\"titel\":\"Start\"},42,{\"id\":\"n2\",\"status\":\"??\"}]"})";
    const LieferantModel l = lieferantmodelltest::ausText(zeile);
    ASSERT_EQ(l.besprechungsNotizen.size(), 3);
    EXPECT_EQ(besprechung::id(l.besprechungsNotizen[0]), u"n1"_s);
    EXPECT_EQ(besprechung::id(l.besprechungsNotizen[2]), u"n2"_s);
    EXPECT_EQ(json::schreibe(l).at("besprechungsNotizen").size(), 3u);

    const KundeModel k = json::lese<KundeModel>(json::lies(QByteArray(zeile)));
    ASSERT_EQ(k.besprechungsNotizen.size(), 3);
    EXPECT_EQ(besprechung::titel(k.besprechungsNotizen[1]), u"Besprechung"_s);
}

TEST(LieferantModel, AdresseUndStandardVersandAdresse)
{
    LieferantModel l;
    l.adresseFreitext = u"Am Hafen 1, Kiel"_s;
    EXPECT_EQ(l.adresseFormatiert(), u"Am Hafen 1, Kiel"_s);
    l.plz = u"24103"_s;
    EXPECT_EQ(l.adresseFormatiert(), u"24103"_s);
    l.strasse = u"Kai 2"_s;
    l.landIso = u"DK"_s;
    EXPECT_EQ(l.adresseFormatiert(), u"Kai 2, 24103, DK"_s);

    EXPECT_FALSE(l.standardVersandAdresse());
    LieferantenVersandAdresse a, b;
    a.id = u"a"_s;
    b.id = u"b"_s;
    l.versandAdressen = {a, b};
    EXPECT_EQ(l.standardVersandAdresse()->id, u"a"_s);
    l.versandAdressen[1].istStandard = true;
    EXPECT_EQ(l.standardVersandAdresse()->id, u"b"_s);
}

TEST(LieferantModel, KonditionLiestFehlendeAlsNull)
{
    const auto k = json::lese<LieferantKondition>(
        json::lies(QByteArray(R"({"rabatt1":12.5,"bonus":"3","versteckterBonus":null})")));
    EXPECT_DOUBLE_EQ(k.rabatt1, 12.5);
    EXPECT_DOUBLE_EQ(k.bonus, 3.0);
    EXPECT_DOUBLE_EQ(k.versteckterBonus, 0.0);
    EXPECT_DOUBLE_EQ(k.rabatt2, 0.0);
}
