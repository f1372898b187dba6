#include "plattform/cloud/CloudWert.h"

#include "hilfen/TestHilfen.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/heim/DokumentDaten.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct JsonFall
{
    const char *json;
    CloudWert wert;
};

// A field "f" with the value `json`, read as the cloud home reads a stored document.
CloudWert gespeichertGelesen(const char *json)
{
    const QByteArray dokument = "{\"f\":" + QByteArray(json) + '}';
    return heim::dekodiere(dokument).value(u"f"_s);
}

} // namespace

// The record form and the stored form read plain JSON alike; only the stored form knows its
// own spellings of timestamps and non-finite reals.
TEST(CloudWertJson, BeideFormenLesenSchlichtesJsonGleich)
{
    const JsonFall faelle[] = {
        {"null", CloudWert()},
        {"true", CloudWert(true)},
        {"42", CloudWert(qint64(42))},
        {"-7", CloudWert(qint64(-7))},
        {"2.5", CloudWert(2.5)},
        {"\"Lüfter\"", CloudWert(u"Lüfter"_s)},
        {"[1,\"a\",[false]]", CloudWert(CloudListe {qint64(1), u"a"_s, CloudListe {false}})},
        {"{\"a\":{\"b\":1}}", CloudWert(CloudMap {{u"a"_s, CloudMap {{u"b"_s, qint64(1)}}}})},
        // Beyond the integer range a number is kept as a real, never wrapped to a negative one.
        {"18446744073709551615", CloudWert(18446744073709551615.0)},
        {"9223372036854775807", CloudWert(std::numeric_limits<qint64>::max())},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        const CloudWert schlicht = cloud::ausJson(json::lies(QByteArray(fall.json)));
        EXPECT_EQ(schlicht, fall.wert);
        EXPECT_EQ(schlicht.art(), fall.wert.art());
        const CloudWert gespeichert = gespeichertGelesen(fall.json);
        EXPECT_EQ(gespeichert, fall.wert);
        EXPECT_EQ(gespeichert.art(), fall.wert.art());
    }
}

TEST(CloudWertJson, GespeicherteFormBehaeltZeitenRealsUndDollarSchluessel)
{
    const CloudMap daten {
        {u"zeit"_s, Zeitstempel {1'767'225'600'123'456}},
        {u"unendlich"_s, std::numeric_limits<double>::infinity()},
        {u"minus"_s, -std::numeric_limits<double>::infinity()},
        {u"$zeit"_s, qint64(5)},
        {u"$$doppelt"_s, u"x"_s},
        {u"innen"_s, CloudMap {{u"$real"_s, u"NaN"_s}, {u"liste"_s, CloudListe {Zeitstempel {7}}}}},
    };
    const QByteArray text = heim::kodiere(daten);
    EXPECT_EQ(heim::dekodiere(text), daten);
    // Escaped on disk: a field named like a marker never reads back as a timestamp.
    EXPECT_TRUE(text.contains("\"$$zeit\":5")) << text.constData();
    EXPECT_TRUE(text.contains("\"$$$doppelt\"")) << text.constData();

    const CloudWert nan = heim::dekodiere(heim::kodiere({{u"n"_s, std::nan("")}})).value(u"n"_s);
    ASSERT_EQ(nan.art(), CloudWert::Art::real);
    EXPECT_TRUE(std::isnan(*nan.zahl()));

    // A marker object with more than the marker, or a marker of the wrong kind, is a map.
    EXPECT_EQ(gespeichertGelesen("{\"$zeit\":\"gestern\"}").art(), CloudWert::Art::map);
    EXPECT_EQ(gespeichertGelesen("{\"$zeit\":1,\"b\":2}").art(), CloudWert::Art::map);

    try {
        (void)heim::kodiere({{u"t"_s, CloudWert::serverZeit()}});
        ADD_FAILURE() << "a transform was stored";
    } catch (const CloudFehler &f) {
        EXPECT_EQ(f.code(), u"invalid-argument"_s);
    }
}

TEST(CloudWertJson, RecordFormKenntKeineMarker)
{
    const CloudMap daten {
        {u"zeit"_s, Zeitstempel {1'767'225'600'123'456}},
        {u"nan"_s, std::nan("")},
        {u"transform"_s, CloudWert::erhoehen(1)},
        {u"$frei"_s, qint64(1)},
    };
    const json::Json j = cloud::zuJson(daten);
    EXPECT_EQ(j.at("zeit"), "2026-01-01T00:00:00.123Z");
    EXPECT_TRUE(j.at("nan").is_null());
    EXPECT_TRUE(j.at("transform").is_null());
    EXPECT_EQ(j.at("$frei"), 1);
    // What looks like a stored marker is an ordinary map here.
    const CloudMap gelesen = cloud::mapAusJson(json::lies("{\"$zeit\":5}"));
    EXPECT_EQ(gelesen, (CloudMap {{u"$zeit"_s, qint64(5)}}));
    EXPECT_TRUE(cloud::mapAusJson(json::lies("[1]")).isEmpty());
}
